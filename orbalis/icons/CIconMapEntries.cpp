/*
 * Packs names and codes into two texts and keeps the end of each piece; a piece starts where the
 * one before it ends. Names "ab" and "c" make "abc" with ends 2 and 3. Entries refer to codes by
 * number, so several can share one. Views answered by NameOf and Code hold only until the texts
 * next change.
 */
#include "orbalis/icons/CIconMapEntries.h"

namespace {

std::uint32_t EndOf(const std::u16string& text) { return static_cast<std::uint32_t>(text.size()); }

template <typename Ends>
std::u16string_view Between(const std::u16string& text, const Ends& ends, std::size_t index) {
  const std::size_t start = index == 0 ? 0 : ends[index - 1];
  return std::u16string_view(text).substr(start, ends[index] - start);
}

}  // namespace

std::uint32_t CIconMapEntries::AddCode(std::u16string_view code) {
  codes_.append(code);
  codeEnds_.push_back(EndOf(codes_));
  return static_cast<std::uint32_t>(codeEnds_.size() - 1);
}

void CIconMapEntries::AddEntry(std::u16string_view name, std::uint32_t code) {
  names_.append(name);
  nameEnds_.push_back(EndOf(names_));
  codeOf_.push_back(code);
}

// Needs at least one entry. With names "ab" and "c" it cuts the text back to 2, the end before the
// last, and appends the new name there.
void CIconMapEntries::RenameLast(std::u16string_view name) {
  names_.resize(nameEnds_.size() < 2 ? 0 : nameEnds_[nameEnds_.size() - 2]);
  names_.append(name);
  nameEnds_.back() = EndOf(names_);
}

std::u16string_view CIconMapEntries::NameOf(std::size_t entry) const { return Between(names_, nameEnds_, entry); }

std::u16string_view CIconMapEntries::Code(std::uint32_t code) const { return Between(codes_, codeEnds_, code); }

CString CIconMapEntries::Entry(std::size_t entry) const {
  const std::u16string_view name = NameOf(entry);
  const std::u16string_view code = Code(CodeIndexOf(entry));
  std::u16string text;
  text.reserve(name.size() + 1 + code.size());
  text.append(name).append(1, u'|').append(code);
  return CString(std::move(text));
}

void CIconMapEntries::ShrinkToFit() {
  names_.shrink_to_fit();
  codes_.shrink_to_fit();
}
