#pragma once
// Every field of a site file, by the object it stands in: the names the reader accepts, and
// for each its type, what it is when left out and one line on what it does. The reader takes
// its lists of known fields from here, `zvhost help site` prints them, and docs/site-file.md
// describes the same fields at length (a test holds the two together).

#include <span>
#include <string_view>
#include <vector>

// The objects of a site file that hold fields.
enum class SiteFileObject { kSite, kWebFont, kBreakpoint, kPage, kObject, kRect };

struct SiteFileField {
  std::string_view name;
  std::string_view type;
  // What the field is when it is left out; kRequiredField when it must be given.
  std::string_view fallback;
  std::string_view summary;
};

inline constexpr std::string_view kRequiredField = "required";

struct SiteFileSection {
  SiteFileObject object;
  // Where such objects stand in the file: "the site file", "pages[]", "pages[].objects[]".
  std::string_view place;
  std::span<const SiteFileField> fields;
};

// In the order a site file is read.
std::span<const SiteFileSection> SiteFileSections();
// The names of the fields the object may hold, in the order of its section.
const std::vector<std::string_view>& SiteFileFieldNames(SiteFileObject object);
