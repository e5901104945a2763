/*
 * Decides the direction of a language tag by splitting it into lower-case subtags and reading them
 * from the left until a script or a region settles it. A script is looked up alone, a region
 * together with the language, and the bare language is the last resort. The lookups are binary
 * searches, so they hold only while the tables stay sorted and in lower case.
 */
#include "host/publish/RightToLeftLanguages.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "host/publish/RightToLeftLanguagesData.h"

namespace {

bool IsAsciiLetters(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char ch) { return (ch | 0x20) >= 'a' && (ch | 0x20) <= 'z'; });
}

bool IsAsciiDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// The subtags of a tag, in lower case.
std::vector<std::string> Subtags(std::string_view tag) {
  // Starts with one empty subtag, so that front() in IsRightToLeftLanguage is valid even for an
  // empty tag.
  std::vector<std::string> subtags(1);
  for (const char ch : tag) {
    if (ch == '-' || ch == '_') {
      subtags.emplace_back();
    } else {
      subtags.back().push_back(ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch | 0x20) : ch);
    }
  }
  return subtags;
}

bool Holds(std::span<const std::string_view> sorted, std::string_view subtag) {
  return std::binary_search(sorted.begin(), sorted.end(), subtag);
}

// Answers nothing when the pair has no row, which differs from a row that says false: "sd-IN" is
// settled as left to right, while "he-IL" goes on to the language alone.
std::optional<bool> DirectionInRegion(std::string_view language, std::string_view region) {
  const std::span<const LanguageInRegion> table = LanguagesInRegions();
  const auto key = [](const LanguageInRegion& entry) { return std::pair(entry.language, entry.region); };
  const auto found =
      std::lower_bound(table.begin(), table.end(), std::pair(language, region),
                       [&key](const LanguageInRegion& entry, const auto& wanted) { return key(entry) < wanted; });
  if (found == table.end() || key(*found) != std::pair(language, region)) return std::nullopt;
  return found->rightToLeft;
}

}  // namespace

bool IsRightToLeftLanguage(std::string_view tag) {
  const std::vector<std::string> subtags = Subtags(tag);
  const std::string& language = subtags.front();
  // language[-extlang][-script][-region]...; a private-use part ("x-...") ends what is read.
  for (std::size_t i = 1; i < subtags.size() && subtags[i] != "x"; ++i) {
    const std::string& subtag = subtags[i];
    // A named script outranks the language, so "ar-Latn" gives false although "ar" is in the
    // language table.
    if (subtag.size() == 4 && IsAsciiLetters(subtag)) return Holds(RightToLeftScripts(), subtag);
    const bool region = (subtag.size() == 2 && IsAsciiLetters(subtag)) || (subtag.size() == 3 && IsAsciiDigits(subtag));
    if (region) {
      if (const std::optional<bool> inRegion = DirectionInRegion(language, subtag)) return *inRegion;
      break;
    }
    // An extended language subtag (three letters) may stand before the script.
    if (!(subtag.size() == 3 && IsAsciiLetters(subtag))) break;
  }
  return Holds(RightToLeftLanguages(), language);
}
