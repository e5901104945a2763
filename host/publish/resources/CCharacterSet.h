#pragma once
// The characters that the published pages of a site show, gathered page by page, for the
// web fonts that carry only those characters.

#include <cstdint>
#include <string_view>
#include <vector>

class CCharacterSet {
 public:
  CCharacterSet();

  void Add(char32_t codePoint);
  // Every character of an HTML text, the characters it names by reference included (the
  // reference's own letters too: they stand in the text as well). Those the set did not hold
  // yet are appended to added, when it is given, in no particular order.
  void AddHtml(std::u16string_view html, std::vector<char32_t>* added = nullptr);

  bool Contains(char32_t codePoint) const;
  // In ascending order.
  std::vector<char32_t> CodePoints() const;

 private:
  void AddNew(char32_t codePoint, std::vector<char32_t>* added);

  std::vector<std::uint64_t> bits_;
};
