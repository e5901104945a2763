#pragma once
// Which languages are written right to left: pages in them are published with dir="rtl".

#include <string_view>

// True for a language tag whose script is written right to left: the script the tag names
// ("az-Arab"), or else the likely script of its language, in the region it names ("pa-PK")
// or on its own ("ar", "he-IL"), as Unicode's CLDR gives it. Letter case does not matter, and
// "_" separates subtags as "-" does.
bool IsRightToLeftLanguage(std::string_view tag);
