/*
 * Turns the table of site file fields into help text: a usage line and the wrapped introduction,
 * then a heading for each section with an entry for each of its fields. A field or section added
 * to the table appears with no change here.
 */
#include "host/cli/SiteFileHelp.h"

#include "host/cli/HelpText.h"

namespace {

constexpr std::size_t kFieldIndent = 2;

}  // namespace

std::string SiteFileIntroduction() {
  return "The site file is the JSON file that publish and gui read and init writes. Paths in it are relative to "
         "its folder. A site that moves with its folder keeps working when every path, and every local file a "
         "menu links to, lies inside it. docs/site-file.md, in zvhost's documentation (share/doc/zvhost/) as in "
         "its sources, describes each field with an example.";
}

std::string SiteFileFieldHelp(const SiteFileField& field) {
  // kRequiredField is a marker, not a value to fall back on, so it is printed bare; a fallback of
  // 8 would read "default: 8".
  const std::string fallback =
      field.fallback == kRequiredField ? std::string(kRequiredField) : "default: " + std::string(field.fallback);
  return std::string(field.summary) + " [" + std::string(field.type) + "; " + fallback + "]";
}

std::string SiteFileHelp() {
  std::string text = "Usage: zvhost help site\n" + WrappedParagraphs(SiteFileIntroduction(), 0);
  for (const SiteFileSection& section : SiteFileSections()) {
    text += "\nIn " + std::string(section.place) + ":\n";
    for (const SiteFileField& field : section.fields) {
      text += HelpEntry(std::string(field.name), SiteFileFieldHelp(field), kFieldIndent);
    }
  }
  return text;
}
