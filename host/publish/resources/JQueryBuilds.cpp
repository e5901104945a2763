/*
 * Reads versions out of jQuery file names and compares them number by number, to reduce a list of
 * names to one build of the 1.x line. The list is walked twice: the first pass finds the newest
 * build, the second copies the names and puts that build where the first of its line stood.
 */
#include "host/publish/resources/JQueryBuilds.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

constexpr std::string_view kPrefix = "jquery-";
constexpr std::string_view kSuffix = ".min.js";

// The cast matters: isdigit is undefined for negative values, which a plain char can hold.
bool IsDigit(char ch) { return std::isdigit(static_cast<unsigned char>(ch)) != 0; }

// The next number of a version from `position`, without leading zeros, so that numbers of any
// length compare as texts of digits.
std::string_view NextNumber(std::string_view version, std::size_t& position) {
  // Without a further dot, find gives npos and the minimum makes it the text's end; the position
  // then lands one past the size, which ends the caller's loop.
  const std::size_t end = std::min(version.find('.', position), version.size());
  std::string_view number = version.substr(position, end - position);
  position = end + 1;
  while (number.size() > 1 && number.front() == '0') number.remove_prefix(1);
  return number;
}

// The dot keeps versions such as "11.0" out of the line.
bool IsOfLineOne(const std::string& version) { return version == "1" || version.starts_with("1."); }

}  // namespace

std::optional<std::string> JQueryVersionOf(const std::string& name) {
  if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return std::nullopt;
  // Prefix and suffix cannot overlap, as the suffix has no "-", so the length never goes below
  // zero.
  const std::string version = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  // Numbers joined by single dots.
  const bool wellFormed = !version.empty() && IsDigit(version.front()) && IsDigit(version.back()) &&
                          version.find("..") == std::string::npos &&
                          std::all_of(version.begin(), version.end(), [](char ch) { return ch == '.' || IsDigit(ch); });
  if (!wellFormed) return std::nullopt;
  return version;
}

bool IsOlderVersion(const std::string& a, const std::string& b) {
  std::size_t positionA = 0;
  std::size_t positionB = 0;
  while (positionA <= a.size() || positionB <= b.size()) {
    // A version that has run out counts as 0, so "1.12" and "1.12.0" are equally old.
    const std::string_view numberA = positionA <= a.size() ? NextNumber(a, positionA) : "0";
    const std::string_view numberB = positionB <= b.size() ? NextNumber(b, positionB) : "0";
    // Without leading zeros the longer number is the greater: 9 comes before 12, though as text it
    // would not.
    if (numberA.size() != numberB.size()) return numberA.size() < numberB.size();
    if (numberA != numberB) return numberA < numberB;
  }
  return false;
}

std::vector<std::string> WithNewestJQueryOfLineOne(const std::vector<std::string>& names) {
  std::optional<std::string> newest;
  for (const std::string& name : names) {
    const std::optional<std::string> version = JQueryVersionOf(name);
    if (!version || !IsOfLineOne(*version)) continue;
    // Of equal versions the first name stays.
    if (!newest || IsOlderVersion(*JQueryVersionOf(*newest), *version)) newest = name;
  }
  std::vector<std::string> result;
  bool placed = false;
  for (const std::string& name : names) {
    const std::optional<std::string> version = JQueryVersionOf(name);
    if (!version || !IsOfLineOne(*version)) {
      result.push_back(name);
    } else if (!placed) {
      result.push_back(*newest);
      placed = true;
    }
  }
  return result;
}
