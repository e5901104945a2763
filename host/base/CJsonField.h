#pragma once
// One value of a hand-written JSON file, which knows where it stands ("pages[1].objects[0].id"),
// so that every complaint says which file and which field is wrong.

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/CJsonDocument.h"

class CJsonField {
 public:
  // The whole document, read from `file`; both must outlive every field of it.
  CJsonField(const CJsonDocument& document, const std::filesystem::path& file)
      : CJsonField(document, document.Root(), file) {}

  // Parses a whole file of at most kLargestSiteFile bytes; throws CHostError naming the file,
  // and the field or the line and column, on bad JSON (see ParseJsonFile).
  static CJsonDocument ParseFile(const std::filesystem::path& file);
  // The same for the text of the file, read already.
  static CJsonDocument ParseText(std::string_view text, const std::filesystem::path& file);

  // "pages[1].objects[0].id"; empty for the whole file.
  std::string Path() const { return document_->PathOf(value_); }
  bool IsNull() const { return Kind() == CJsonDocument::Kind::kNull; }

  // Throws CHostError naming the file and this field.
  [[noreturn]] void Fail(const std::string& problem) const;

  // An object whose keys are all among the allowed ones.
  void RequireObject(std::initializer_list<std::string_view> allowedKeys) const;
  void RequireObject(std::span<const std::string_view> allowedKeys) const;
  bool Has(std::string_view key) const;
  // The member of an object; a missing required member is an error. Of a key given twice,
  // the later value counts.
  CJsonField Member(std::string_view key) const;
  std::optional<CJsonField> OptionalMember(std::string_view key) const;

  // The members of an object in the file's order, each key once, with its later value.
  std::vector<std::pair<std::string, CJsonField>> Members() const;
  std::vector<CJsonField> Elements() const;
  std::string Text() const;
  // A text that is not empty.
  std::string NonEmptyText() const;
  int Integer() const;
  bool Boolean() const;

 private:
  CJsonField(const CJsonDocument& document, CJsonDocument::Index value, const std::filesystem::path& file)
      : document_(&document), value_(value), file_(&file) {}

  CJsonDocument::Kind Kind() const { return document_->KindOf(value_); }
  std::string Describe() const;

  const CJsonDocument* document_;
  CJsonDocument::Index value_;
  const std::filesystem::path* file_;
};
