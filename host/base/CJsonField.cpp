/*
 * Reads typed values out of a parsed JSON document through small views, each holding a pointer to
 * the document, an index and a pointer to the file's path. A caller parses first, keeps the
 * document and the path alive, makes the root field, and walks down by member or element to the
 * value it wants. The typed readers check the kind before touching the value, and each mismatch
 * ends in one throwing function that adds file and path.
 */
#include "host/base/CJsonField.h"

#include <limits>
#include <unordered_map>

#include "host/base/HostError.h"
#include "host/base/HostFiles.h"
#include "host/base/JsonFileParser.h"
#include "host/base/MessageText.h"

CJsonDocument CJsonField::ParseFile(const std::filesystem::path& file) { return ParseJsonFile(file, kLargestSiteFile); }

// The text is already in memory, so no size limit is passed on, unlike for a file.
CJsonDocument CJsonField::ParseText(std::string_view text, const std::filesystem::path& file) {
  return ParseJsonText(text, file);
}

std::string CJsonField::Describe() const {
  switch (Kind()) {
    case CJsonDocument::Kind::kNull: return "null";
    case CJsonDocument::Kind::kObject: return "an object";
    case CJsonDocument::Kind::kList: return "a list";
    case CJsonDocument::Kind::kText: return "a text";
    case CJsonDocument::Kind::kBoolean: return "true or false";
    // The integer, unsigned and float kinds all share this wording.
    default: return "a number";
  }
}

void CJsonField::Fail(const std::string& problem) const {
  // The root's path is empty, so a root that is a list reads "site.json: the whole file: must be
  // an object, not a list".
  const std::string path = Path();
  throw CHostError(file_->string() + ": " + (path.empty() ? "the whole file" : path) + ": " + problem);
}

void CJsonField::RequireObject(std::initializer_list<std::string_view> allowedKeys) const {
  // The span borrows the caller's braced list, which lives until the call returns.
  RequireObject(std::span<const std::string_view>(allowedKeys.begin(), allowedKeys.size()));
}

void CJsonField::RequireObject(std::span<const std::string_view> allowedKeys) const {
  if (Kind() != CJsonDocument::Kind::kObject) Fail("must be an object, not " + Describe());
  // Stops at the first unknown key in file order; a key given twice passes if it is allowed.
  for (std::size_t i = 0; i < document_->CountOf(value_); ++i) {
    const std::string_view key = document_->KeyOf(document_->ChildOf(value_, i));
    bool allowed = false;
    for (std::string_view name : allowedKeys) allowed = allowed || key == name;
    if (allowed) continue;
    std::string names;
    for (std::string_view name : allowedKeys) names += (names.empty() ? "" : ", ") + std::string(name);
    Fail("unknown field " + QuotedText(key) + " (known: " + names + ")");
  }
}

bool CJsonField::Has(std::string_view key) const { return document_->MemberOf(value_, key).has_value(); }

CJsonField CJsonField::Member(std::string_view key) const {
  const std::optional<CJsonDocument::Index> member = document_->MemberOf(value_, key);
  // A member whose value is null is present and does not fail here.
  if (!member) Fail("the field \"" + std::string(key) + "\" is missing");
  return CJsonField(*document_, *member, *file_);
}

std::optional<CJsonField> CJsonField::OptionalMember(std::string_view key) const {
  const std::optional<CJsonDocument::Index> member = document_->MemberOf(value_, key);
  if (!member) return std::nullopt;
  return CJsonField(*document_, *member, *file_);
}

std::vector<std::pair<std::string, CJsonField>> CJsonField::Members() const {
  if (Kind() != CJsonDocument::Kind::kObject) Fail("must be an object, not " + Describe());
  const std::size_t count = document_->CountOf(value_);
  // A key given again later is that member's.
  std::unordered_map<std::string_view, CJsonDocument::Index> last;
  // Later positions overwrite earlier ones: for {"a":1,"b":2,"a":3} the map ends with "a" at
  // position 2.
  for (std::size_t i = 0; i < count; ++i) {
    const CJsonDocument::Index member = document_->ChildOf(value_, i);
    last[document_->KeyOf(member)] = member;
  }
  std::vector<std::pair<std::string, CJsonField>> members;
  members.reserve(last.size());
  for (std::size_t i = 0; i < count; ++i) {
    const CJsonDocument::Index member = document_->ChildOf(value_, i);
    const std::string_view key = document_->KeyOf(member);
    // Keeps a key only at its last position, so that example gives b=2, then a=3.
    if (last.at(key) == member) members.emplace_back(std::string(key), CJsonField(*document_, member, *file_));
  }
  return members;
}

std::vector<CJsonField> CJsonField::Elements() const {
  if (Kind() != CJsonDocument::Kind::kList) Fail("must be a list, not " + Describe());
  std::vector<CJsonField> elements;
  elements.reserve(document_->CountOf(value_));
  for (std::size_t i = 0; i < document_->CountOf(value_); ++i) {
    elements.push_back(CJsonField(*document_, document_->ChildOf(value_, i), *file_));
  }
  return elements;
}

std::string CJsonField::Text() const {
  if (Kind() != CJsonDocument::Kind::kText) Fail("must be a text, not " + Describe());
  return std::string(document_->TextOf(value_));
}

std::string CJsonField::NonEmptyText() const {
  // A wrong kind fails here first; a text of spaces alone passes.
  std::string text = Text();
  if (text.empty()) Fail("must not be empty");
  return text;
}

int CJsonField::Integer() const {
  // Read as signed, 18446744073709551615 would become -1 and pass the range check, so this kind is
  // compared unsigned.
  if (Kind() == CJsonDocument::Kind::kUnsigned) {
    if (document_->UnsignedOf(value_) > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
      Fail("is too large");
    }
    return static_cast<int>(document_->UnsignedOf(value_));
  }
  // A value held as a float is refused even when it is whole.
  if (Kind() != CJsonDocument::Kind::kInteger) Fail("must be a whole number, not " + Describe());
  const std::int64_t number = document_->IntegerOf(value_);
  // Compared in 64 bits before narrowing, so -2147483649 fails instead of wrapping.
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) Fail("is out of range");
  return static_cast<int>(number);
}

bool CJsonField::Boolean() const {
  if (Kind() != CJsonDocument::Kind::kBoolean) Fail("must be true or false, not " + Describe());
  return document_->BooleanOf(value_);
}
