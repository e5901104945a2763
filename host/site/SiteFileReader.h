#pragma once
// Reads a site file (JSON) into a SiteDescription and checks it, so that publishing starts
// only with a description it can carry out. Every complaint names the file and the field.

#include <filesystem>
#include <string_view>

#include "host/site/SiteDescription.h"

// The folder that Debian's Font Awesome package installs its font files into.
inline constexpr const char* kDefaultFontAwesomeFolder = "/usr/share/fonts-font-awesome/fonts";

// The folder beside the site file that is published as it is when the site file names no
// asset folders.
inline constexpr const char* kDefaultAssetFolder = "assets";

// Whether the record files a site names must exist: to publish, a missing one is a mistake
// (a typing error would publish a new object's menu); an editor makes them for new objects.
// Neither is looked for while the site file is read: publishing opens every record anyway, and
// LoadSiteObjectRecord tells a missing one in the words of the reader's other complaints.
enum class SiteRecords { kMustExist, kMayBeNew };

// Throws CHostError when the file cannot be read or describes no publishable site.
SiteDescription ReadSiteDescription(const std::filesystem::path& siteFile,
                                    SiteRecords records = SiteRecords::kMustExist);
// The same from the text of the site file, read already (at most kLargestSiteFile bytes).
SiteDescription ReadSiteDescription(const std::filesystem::path& siteFile, std::string_view text, SiteRecords records);

// Letters, digits, "_" and "-", not starting with a digit or "-": valid as an HTML id, a CSS
// class name and a CSS identifier alike.
bool IsObjectIdentifier(const std::string& text);
// The name a page is published under, beside the other pages.
bool IsPageFileName(const std::string& name);
// What a page's file name must be, for messages.
inline constexpr const char* kPageFileNameForm =
    "a file name ending in .html or .htm, not starting with a dot, without folders or control characters";
// A language tag for the lang attribute: "en", "de-CH", "zh-Hant-TW".
bool IsLanguageTag(const std::string& text);
// The file name of an icon that browsers take for a page's icon (.ico, .png, .svg, .gif).
bool IsSiteIconName(const std::string& name);
// "EXT|FOLDER" with a folder inside the page's folder.
bool IsPublishFolderRule(const std::string& text);
// What a publish rule must be, for messages.
inline constexpr const char* kPublishFolderRuleForm = "a rule EXT|FOLDER with a folder inside the page's folder";
