#include "host/base/CJsonField.h"

#include <limits>

#include "host/base/HostError.h"
#include "host/base/HostFiles.h"
#include "host/base/JsonFileParser.h"
#include "host/base/MessageText.h"

namespace {

std::string JoinKey(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string Describe(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::object: return "an object";
    case nlohmann::json::value_t::array: return "a list";
    case nlohmann::json::value_t::string: return "a text";
    case nlohmann::json::value_t::boolean: return "true or false";
    default: return "a number";
  }
}

}  // namespace

nlohmann::json CJsonField::ParseFile(const std::filesystem::path& file) {
  return ParseJsonFile(file, kLargestSiteFile);
}

void CJsonField::Fail(const std::string& problem) const {
  throw CHostError(file_.string() + ": " + (path_.empty() ? "the whole file" : path_) + ": " + problem);
}

void CJsonField::RequireObject(std::initializer_list<std::string_view> allowedKeys) const {
  if (!value_.is_object()) Fail("must be an object, not " + Describe(value_));
  for (const auto& [key, member] : value_.items()) {
    bool allowed = false;
    for (std::string_view name : allowedKeys) allowed = allowed || key == name;
    if (allowed) continue;
    std::string names;
    for (std::string_view name : allowedKeys) names += (names.empty() ? "" : ", ") + std::string(name);
    Fail("unknown field " + QuotedText(key) + " (known: " + names + ")");
  }
}

bool CJsonField::Has(std::string_view key) const { return value_.is_object() && value_.contains(key); }

CJsonField CJsonField::Member(std::string_view key) const {
  if (!Has(key)) Fail("the field \"" + std::string(key) + "\" is missing");
  return CJsonField(value_.at(key), JoinKey(path_, key), file_);
}

std::optional<CJsonField> CJsonField::OptionalMember(std::string_view key) const {
  if (!Has(key)) return std::nullopt;
  return Member(key);
}

std::vector<std::pair<std::string, CJsonField>> CJsonField::Members() const {
  if (!value_.is_object()) Fail("must be an object, not " + Describe(value_));
  std::vector<std::pair<std::string, CJsonField>> members;
  members.reserve(value_.size());
  for (const auto& [key, member] : value_.items())
    members.emplace_back(key, CJsonField(member, JoinKey(path_, key), file_));
  return members;
}

std::vector<CJsonField> CJsonField::Elements() const {
  if (!value_.is_array()) Fail("must be a list, not " + Describe(value_));
  std::vector<CJsonField> elements;
  elements.reserve(value_.size());
  for (std::size_t i = 0; i < value_.size(); ++i) {
    elements.emplace_back(value_[i], path_ + "[" + std::to_string(i) + "]", file_);
  }
  return elements;
}

std::string CJsonField::Text() const {
  if (!value_.is_string()) Fail("must be a text, not " + Describe(value_));
  return value_.get<std::string>();
}

std::string CJsonField::NonEmptyText() const {
  std::string text = Text();
  if (text.empty()) Fail("must not be empty");
  return text;
}

int CJsonField::Integer() const {
  const bool whole = value_.is_number_integer() || value_.is_number_unsigned();
  if (!whole) Fail("must be a whole number, not " + Describe(value_));
  if (value_.is_number_unsigned()) {
    if (value_.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
      Fail("is too large");
    }
    return static_cast<int>(value_.get<std::uint64_t>());
  }
  const std::int64_t number = value_.get<std::int64_t>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) Fail("is out of range");
  return static_cast<int>(number);
}

bool CJsonField::Boolean() const {
  if (!value_.is_boolean()) Fail("must be true or false, not " + Describe(value_));
  return value_.get<bool>();
}
