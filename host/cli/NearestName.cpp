/*
 * Finds a suggestion for a mistyped name in two passes: first by edit distance, then, if nothing
 * is close enough, by a unique prefix. DidYouMean wraps the result into the end of an error
 * message and passes an empty answer on as empty.
 */
#include "host/cli/NearestName.h"

#include <algorithm>

#include "host/base/MessageText.h"

namespace {

// Letters of prefixes shorter than this say too little to suggest a name by.
constexpr std::size_t kShortestPrefix = 3;
constexpr std::size_t kMostEdits = 2;

std::string_view WithoutDashes(std::string_view name) {
  // A name made only of dashes gives npos, which min turns into the size, so the result is an
  // empty view and substr does not throw.
  return name.substr(std::min(name.find_first_not_of('-'), name.size()));
}

// The optimal string alignment distance: insertions, deletions, substitutions and swaps of
// neighbours, each counting one.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  // d[i][j] is the distance between the first i letters of a and the first j of b; the answer
  // stands in the last cell.
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[a.size()][b.size()];
}

}  // namespace

std::string NearestName(std::string_view given, const std::vector<std::string>& names) {
  const std::string_view word = WithoutDashes(given);
  // A word of 2 letters allows no edit, 3 to 5 allow one, 6 or more allow two.
  const std::size_t allowed = std::min(kMostEdits, word.size() / 3);
  const std::string* nearest = nullptr;
  std::size_t nearestDistance = allowed + 1;
  for (const std::string& name : names) {
    const std::size_t distance = EditDistance(word, WithoutDashes(name));
    // Strictly less, so on a tie the earlier name in the list wins.
    if (distance < nearestDistance) {
      nearest = &name;
      nearestDistance = distance;
    }
  }
  if (nearest != nullptr) return *nearest;

  // "publ" is three edits from "publish" with only one allowed, so it is found here, as the only
  // name it begins.
  if (word.size() < kShortestPrefix) return {};
  const auto begins = [&](const std::string& name) { return WithoutDashes(name).starts_with(word); };
  // With two or more matches any choice would be a guess, so nothing is suggested.
  if (std::count_if(names.begin(), names.end(), begins) != 1) return {};
  return *std::find_if(names.begin(), names.end(), begins);
}

std::string DidYouMean(std::string_view given, const std::vector<std::string>& names, bool quoted) {
  const std::string nearest = NearestName(given, names);
  if (nearest.empty()) return {};
  return "; did you mean " + (quoted ? QuotedText(nearest) : nearest) + "?";
}
