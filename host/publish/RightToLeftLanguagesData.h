#pragma once
// The tables of the scripts and languages written right to left (RightToLeftLanguagesData.cpp,
// generated), each sorted for a binary search.

#include <span>
#include <string_view>

// A language whose script, in the region, runs the other way than its likely one ("pa" in
// "pk" is written in Arabic letters, "sd" in "in" in Devanagari).
struct LanguageInRegion {
  std::string_view language;
  std::string_view region;
  bool rightToLeft;
};

// Script subtags in lower case.
std::span<const std::string_view> RightToLeftScripts();
// Language subtags in lower case whose likely script is written right to left.
std::span<const std::string_view> RightToLeftLanguages();
// By language, then region, both in lower case.
std::span<const LanguageInRegion> LanguagesInRegions();
