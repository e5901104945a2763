#pragma once
// The name that a mistyped command, option or query was most likely meant to be, for the
// suggestion of a usage error.

#include <string>
#include <string_view>
#include <vector>

// The name of `names` nearest to `given`: the one fewest edits away (a letter added, left
// out, changed, or two letters swapped) when that is at most a third of its letters and
// two, else the only name that `given` begins; empty when none is near enough. Leading
// dashes count neither way.
std::string NearestName(std::string_view given, const std::vector<std::string>& names);
// What a usage error adds about the nearest name: "; did you mean --jobs?", the name in
// double quotes when `quoted`; empty when none is near enough.
std::string DidYouMean(std::string_view given, const std::vector<std::string>& names, bool quoted);
