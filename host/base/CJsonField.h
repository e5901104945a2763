#pragma once
// One value of a hand-written JSON file, with the path that names it ("pages[1].objects[0].id"),
// so that every complaint says which file and which field is wrong.

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

class CJsonField {
 public:
  CJsonField(const nlohmann::json& value, std::string path, const std::filesystem::path& file)
      : value_(value), path_(std::move(path)), file_(file) {}

  // Parses a whole file of at most kLargestSiteFile bytes; throws CHostError naming the file,
  // and the field or the line and column, on bad JSON (see ParseJsonFile).
  static nlohmann::json ParseFile(const std::filesystem::path& file);

  const std::string& Path() const { return path_; }
  bool IsNull() const { return value_.is_null(); }

  // Throws CHostError naming the file and this field.
  [[noreturn]] void Fail(const std::string& problem) const;

  // An object whose keys are all among the allowed ones.
  void RequireObject(std::initializer_list<std::string_view> allowedKeys) const;
  bool Has(std::string_view key) const;
  // The member of an object; a missing required member is an error.
  CJsonField Member(std::string_view key) const;
  std::optional<CJsonField> OptionalMember(std::string_view key) const;

  // The members of an object, in the file's order of keys as the library keeps it.
  std::vector<std::pair<std::string, CJsonField>> Members() const;
  std::vector<CJsonField> Elements() const;
  std::string Text() const;
  // A text that is not empty.
  std::string NonEmptyText() const;
  int Integer() const;
  bool Boolean() const;

 private:
  const nlohmann::json& value_;
  std::string path_;
  const std::filesystem::path& file_;
};
