#pragma once
// The jQuery builds that objects ask for by file name ("jquery-1.12.4.min.js"). The builds of
// the 1.x line serve each other's scripts, so a page carries only the newest of them.

#include <optional>
#include <string>
#include <vector>

// "1.12.4" of "jquery-1.12.4.min.js"; nothing for a name that is not a jQuery build.
std::optional<std::string> JQueryVersionOf(const std::string& name);

// Whether version a is older than version b, comparing the numbers between the dots.
bool IsOlderVersion(const std::string& a, const std::string& b);

// The names in their order, with every build of the 1.x line replaced by the newest of them,
// which takes the place of the first.
std::vector<std::string> WithNewestJQueryOfLineOne(const std::vector<std::string>& names);
