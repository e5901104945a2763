/*
 * Walks the parsed JSON from the root down, checking the field names of each object before its
 * values, and fills the description on the way. The first problem ends the reading through Fail on
 * the field at hand, so later lines rely on the checks before them. Relative paths are taken from
 * the site file's folder. The files and folders named are looked up on disk at once, except the
 * records, whose paths are only resolved. The predicates at the end judge text alone and serve
 * other callers as well.
 */
#include "host/site/SiteFileReader.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>
#include <set>
#include <string_view>

#include "host/base/CJsonField.h"
#include "host/base/HostError.h"
#include "host/base/HostFiles.h"
#include "host/base/HostText.h"
#include "host/base/MessageText.h"
#include "host/plugins/PluginFolder.h"
#include "host/site/SiteFileFields.h"
#include "host/site/SitePaths.h"
#include "platform/FileSystem.h"

namespace {

namespace fs = std::filesystem;

class CReader {
 public:
  // The path is made absolute first, so that the folder taken from it does not depend on the
  // working directory later on.
  CReader(const fs::path& siteFile, SiteRecords records)
      : siteFile_(fs::absolute(siteFile).lexically_normal()), siteFolder_(siteFile_.parent_path()), records_(records) {}

  // The site file's text when it was read already.
  SiteDescription Read(std::optional<std::string_view> text) {
    const CJsonDocument document = text ? CJsonField::ParseText(*text, siteFile_) : CJsonField::ParseFile(siteFile_);
    const CJsonField root(document, siteFile_);
    root.RequireObject(SiteFileFieldNames(SiteFileObject::kSite));
    SiteDescription site;
    site.siteFile = siteFile_;
    site.recordsMayBeNew = records_ == SiteRecords::kMayBeNew;
    // The structure has to be read before the pages: ReadPages looks at siteStructureFile to
    // decide whether a page may carry a name.
    if (auto structure = root.OptionalMember("siteStructure")) ReadSiteStructure(*structure, site);
    if (auto language = root.OptionalMember("language")) site.language = LanguageTag(*language);
    if (auto icon = root.OptionalMember("icon")) site.icon = IconFile(*icon);
    if (auto rules = root.OptionalMember("publishFolders")) ReadPublishFolders(*rules, site);
    // The optional field is handed over even when it is absent, because FolderText then supplies
    // the fallback; ReadAssets below is called the same way for its default folder.
    site.fontLibraryFolder = FolderText(root.OptionalMember("fontLibraryFolder"), "");
    site.fontAwesomeFolder = FolderText(root.OptionalMember("fontAwesomeFolder"), kDefaultFontAwesomeFolder);
    if (auto fonts = root.OptionalMember("webFonts")) ReadWebFonts(*fonts, site);
    if (auto breakpoints = root.OptionalMember("breakpoints")) ReadBreakpoints(*breakpoints, site);
    ReadAssets(root.OptionalMember("assets"), site);
    ReadPages(root.Member("pages"), site);
    return site;
  }

 private:
  // A NUL would end the path where the system reads it, naming another file.
  fs::path Resolve(const std::string& text, const CJsonField& field) const {
    if (text.find('\0') != std::string::npos) field.Fail("a path holds no NUL character");
    // Most paths need no normalising (the site's folder is normal), which is the dearer part.
    if (IsNormalRelativePath(text)) return siteFolder_ / text;
    // With the site in /home/me/site, "../shared/menu.rec" gives /home/me/shared/menu.rec. An
    // absolute path replaces the site's folder, as the path operator defines it.
    return (siteFolder_ / fs::path(text)).lexically_normal();
  }

  // "records/menu.rec": relative, without empty, "." or ".." parts.
  static bool IsNormalRelativePath(std::string_view text) {
    if (text.empty() || text.front() == '/') return false;
    // The bound includes text.size() so that a closing slash is noticed: "records/" has 8
    // characters, its second round starts at 8, finds an empty part and answers false.
    // "records/menu.rec" ends its last part at 16, which moves start to 17 and ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
      const std::size_t end = std::min(text.find('/', start), text.size());
      const std::string_view part = text.substr(start, end - start);
      if (part.empty() || part == "." || part == "..") return false;
      start = end + 1;
    }
    return true;
  }

  fs::path ExistingFile(const CJsonField& field) const {
    const fs::path file = Resolve(field.NonEmptyText(), field);
    // With an error code the look-up does not throw; a failure shows in the status and is reported
    // against the field.
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (!fs::exists(status)) field.Fail("no such file: " + file.string());
    if (!fs::is_regular_file(status)) field.Fail("not a regular file: " + file.string());
    return file;
  }

  // A folder the site file names must be there; the fall-back is looked for when it is needed.
  CString FolderText(const std::optional<CJsonField>& field, const std::string& fallback) const {
    const std::string text = field ? field->Text() : fallback;
    // An empty text, given or as the fallback, means no folder and gets no separator, which would
    // turn it into the root folder.
    if (text.empty()) return CString();
    // The fallback is a path of the system and is not taken from the site's folder.
    const fs::path path = field ? Resolve(text, *field) : fs::path(text);
    if (field) {
      if (const std::string problem = FolderProblem(path); !problem.empty())
        field->Fail(problem + ": " + path.string());
    }
    CString folder = CString::FromUtf8(path.string());
    AddClosingSeparator(folder);
    return folder;
  }

  void ReadSiteStructure(const CJsonField& field, SiteDescription& site) const {
    site.siteStructureFile = ExistingFile(field);
    try {
      site.siteStructureXml = ReadUtf8File(*site.siteStructureFile, kLargestSiteStructure);
    } catch (const CHostError& error) {
      // The error is raised again through the field, so that the message also says where in the
      // site file the structure was named.
      field.Fail(error.what());
    }
  }

  static std::string LanguageTag(const CJsonField& field) {
    std::string tag = field.Text();
    if (!IsLanguageTag(tag)) field.Fail("\"" + tag + "\" is not a language tag such as \"en\" or \"de-CH\"");
    return tag;
  }

  fs::path IconFile(const CJsonField& field) const {
    fs::path file = ExistingFile(field);
    // The name alone decides; the file's content is not looked at.
    if (!IsSiteIconName(file.filename().string())) field.Fail("a site icon is an .ico, .png, .svg or .gif file");
    return file;
  }

  static void ReadPublishFolders(const CJsonField& field, SiteDescription& site) {
    for (const CJsonField& rule : field.Elements()) {
      const std::string text = rule.Text();
      if (!IsPublishFolderRule(text)) {
        rule.Fail(QuotedText(text) + " is not " + kPublishFolderRuleForm);
      }
      site.publishFolders.Add(CString::FromUtf8(text));
    }
  }

  void ReadWebFonts(const CJsonField& field, SiteDescription& site) const {
    for (const CJsonField& font : field.Elements()) {
      font.RequireObject(SiteFileFieldNames(SiteFileObject::kWebFont));
      WebFontDescription description;
      description.family = CString::FromUtf8(font.Member("family").NonEmptyText());
      description.file = ExistingFile(font.Member("file"));
      site.webFonts.push_back(std::move(description));
    }
  }

  static void ReadBreakpoints(const CJsonField& field, SiteDescription& site) {
    // Holds the numbers of both kinds of breakpoint, so a number with a media query cannot return
    // as the base one.
    std::set<int> indexes;
    bool baseGiven = false;
    for (const CJsonField& breakpoint : field.Elements()) {
      breakpoint.RequireObject(SiteFileFieldNames(SiteFileObject::kBreakpoint));
      const CJsonField indexField = breakpoint.Member("index");
      const int index = indexField.Integer();
      if (!indexes.insert(index).second) indexField.Fail("breakpoint " + std::to_string(index) + " is given twice");
      const std::optional<CJsonField> query = breakpoint.OptionalMember("mediaQuery");
      const std::string mediaQuery = query ? query->Text() : std::string();
      // In CSS a brace would end the query and open or close a block. Reading through query is
      // sound here, since a text with a brace can only have come from a field that was given.
      if (mediaQuery.find_first_of("{}") != std::string::npos) query->Fail("a media query holds no braces");
      // An empty query counts as a missing one: {"index": 0, "mediaQuery": ""} sets the base
      // breakpoint to 0. When no entry goes without a query, baseBreakpoint keeps its -1.
      if (!mediaQuery.empty()) {
        site.mediaBreakpoints.push_back({index, mediaQuery});
        continue;
      }
      if (baseGiven) breakpoint.Fail("only one breakpoint may go without a media query");
      baseGiven = true;
      site.baseBreakpoint = index;
    }
  }

  // Without the field, the folder "assets" beside the site file when there is one.
  void ReadAssets(const std::optional<CJsonField>& field, SiteDescription& site) const {
    if (!field) {
      const fs::path folder = siteFile_.parent_path() / kDefaultAssetFolder;
      std::error_code error;
      // The default folder is optional, so its absence is no mistake, unlike that of a folder the
      // site file names.
      if (fs::is_directory(folder, error)) site.assetFolders.push_back(folder);
      return;
    }
    for (const CJsonField& entry : field->Elements()) {
      const fs::path folder = Resolve(entry.NonEmptyText(), entry);
      std::error_code error;
      if (!fs::is_directory(folder, error)) entry.Fail("no such folder: " + folder.string());
      // It would publish the site file and the records, and hold the output folder.
      if (PathInside(siteFile_, folder)) entry.Fail("holds the site file; name the folders of its assets instead");
      // Tested in both directions, because either folder may be the outer one: "img" after
      // "img/icons" is refused just as "img/icons" after "img" is.
      for (const fs::path& other : site.assetFolders) {
        if (PathInside(folder, other) || PathInside(other, folder)) {
          entry.Fail("overlaps the asset folder " + other.string() + " given before it");
        }
      }
      site.assetFolders.push_back(folder);
    }
  }

  void ReadPages(const CJsonField& field, SiteDescription& site) const {
    const std::vector<CJsonField> pages = field.Elements();
    if (pages.empty()) field.Fail("a site needs at least one page");
    std::set<std::string> files;
    for (const CJsonField& page : pages) {
      // The page is read and checked by itself first; what follows needs the rest of the site,
      // namely its structure and the files of the pages before.
      PageDescription description = ReadPage(page);
      // Pages are the derived structure's by their file names; a name would find nothing.
      if (description.name && !site.siteStructureFile) {
        page.Member("name").Fail(
            "names a page of the site structure, and the site file names none (the pages' "
            "file names name them; leave the name out, or give siteStructure)");
      }
      // The comparison is exact, so names that differ in case count as two files.
      if (!files.insert(description.file).second) {
        page.Member("file").Fail("two pages are published as " + description.file);
      }
      site.pages.push_back(std::move(description));
    }
  }

  PageDescription ReadPage(const CJsonField& page) const {
    page.RequireObject(SiteFileFieldNames(SiteFileObject::kPage));
    PageDescription description;
    const CJsonField file = page.Member("file");
    description.file = file.NonEmptyText();
    if (!IsPageFileName(description.file)) {
      file.Fail(std::string("must be ") + kPageFileNameForm);
    }
    // The title must be given but may be empty, whereas a name that is given must hold text, since
    // it is looked up in the site structure.
    description.title = CString::FromUtf8(page.Member("title").Text());
    if (auto summary = page.OptionalMember("description")) description.description = CString::FromUtf8(summary->Text());
    if (auto name = page.OptionalMember("name")) description.name = CString::FromUtf8(name->NonEmptyText());
    if (auto content = page.OptionalMember("content")) description.content = ExistingFile(*content);
    if (auto objects = page.OptionalMember("objects")) ReadObjects(*objects, description);
    return description;
  }

  void ReadObjects(const CJsonField& field, PageDescription& page) const {
    // Made anew for each page, so the same identifier may be used again on another page.
    std::set<std::string> ids;
    for (const CJsonField& object : field.Elements()) {
      object.RequireObject(SiteFileFieldNames(SiteFileObject::kObject));
      ObjectDescription description;
      // Kept so that a problem found after reading, when the record is loaded, can still name the
      // object's place in the site file.
      description.field = object.Path();
      const CJsonField plugin = object.Member("plugin");
      description.plugin = plugin.NonEmptyText();
      if (!IsSitePluginReference(description.plugin)) {
        plugin.Fail(QuotedText(description.plugin) + " is not a plug-in of the plug-in folder; give " +
                    DescribeSitePluginReference());
      }
      const CJsonField id = object.Member("id");
      description.id = id.Text();
      if (!IsObjectIdentifier(description.id)) {
        id.Fail(QuotedText(description.id) +
                " is not an identifier (letters, digits, _ and -, not starting with a digit or -)");
      }
      if (!ids.insert(description.id).second) id.Fail("two objects of the page are called " + description.id);
      if (auto name = object.OptionalMember("name")) description.name = CString::FromUtf8(name->NonEmptyText());
      description.rect = ReadRect(object.Member("rect"));
      // Resolved but not looked up, unlike a page's content: whether a missing record is a mistake
      // depends on recordsMayBeNew.
      if (auto record = object.OptionalMember("record")) description.record = Resolve(record->NonEmptyText(), *record);
      page.objects.push_back(std::move(description));
    }
  }

  static RECT ReadRect(const CJsonField& field) {
    field.RequireObject(SiteFileFieldNames(SiteFileObject::kRect));
    const int left = field.Member("left").Integer();
    const int top = field.Member("top").Integer();
    const CJsonField widthField = field.Member("width");
    const CJsonField heightField = field.Member("height");
    const int width = widthField.Integer();
    const int height = heightField.Integer();
    if (width <= 0) widthField.Fail("must be more than 0");
    if (height <= 0) heightField.Fail("must be more than 0");
    // This has to stand before the two checks below: with a negative left, subtracting it from the
    // largest value would itself overflow.
    if (left < 0 || top < 0) field.Fail("left and top must not be negative");
    // Both edges stay within the 32 bits the rectangle has.
    if (width > std::numeric_limits<LONG>::max() - left) widthField.Fail("reaches beyond the largest coordinate");
    if (height > std::numeric_limits<LONG>::max() - top) heightField.Fail("reaches beyond the largest coordinate");
    // The rectangle holds edges, not sizes: left 10 and width 200 give a right edge of 210.
    return RECT{left, top, left + width, top + height};
  }

  // The order of these members matters: they are initialised as declared, and siteFolder_ is
  // computed from siteFile_.
  fs::path siteFile_;
  fs::path siteFolder_;
  SiteRecords records_;
};

// Compares with ASCII ranges, so the result does not depend on the locale and the bytes of
// accented UTF-8 letters are refused.
bool IsIdentifierCharacter(char ch) {
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '-';
}

}  // namespace

SiteDescription ReadSiteDescription(const std::filesystem::path& siteFile, SiteRecords records) {
  return CReader(siteFile, records).Read(std::nullopt);
}

// The path is still needed when the text is given, as the folder that relative paths are taken
// from and as the name in messages.
SiteDescription ReadSiteDescription(const std::filesystem::path& siteFile, std::string_view text, SiteRecords records) {
  return CReader(siteFile, records).Read(text);
}

bool IsObjectIdentifier(const std::string& text) {
  // The test for an empty text comes first, because the others read the first character. "_menu"
  // and "menu-1" pass, "1menu" and "-menu" do not.
  if (text.empty() || (text[0] >= '0' && text[0] <= '9') || text[0] == '-') return false;
  return std::all_of(text.begin(), text.end(), IsIdentifierCharacter);
}

bool IsPageFileName(const std::string& name) {
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return false;
  // Also refuses ".html" itself, which the test of the ending would let through.
  if (name.starts_with(".")) return false;
  // A NUL would cut the name short ("evil.sh\0.html" is written as "evil.sh").
  const auto isControl = [](char ch) { return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F; };
  if (std::any_of(name.begin(), name.end(), isControl)) return false;
  // The ending is compared with its case, so "Index.HTML" is refused.
  return name.ends_with(".html") || name.ends_with(".htm");
}

bool IsLanguageTag(const std::string& text) {
  // Subtags of one to eight letters or digits joined by "-", the first of letters only.
  std::size_t start = 0;
  bool first = true;
  // "de-CH" gives "de" up to the dash at 2, then "CH" from 3 to the end at 5, where the loop
  // answers true. "de-" goes on at 3, finds an empty subtag and is refused.
  while (true) {
    const std::size_t end = std::min(text.find('-', start), text.size());
    const std::string_view subtag = std::string_view(text).substr(start, end - start);
    if (subtag.empty() || subtag.size() > 8) return false;
    // Digits are allowed from the second subtag on, so "es-419" passes and "4es" does not.
    const bool valid = std::all_of(subtag.begin(), subtag.end(), [first](char ch) {
      const bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
      return letter || (!first && ch >= '0' && ch <= '9');
    });
    if (!valid) return false;
    if (end == text.size()) return true;
    start = end + 1;
    first = false;
  }
}

bool IsSiteIconName(const std::string& name) {
  std::string lower = name;
  // Lower case is made on a copy, so "Logo.PNG" passes. The unsigned parameter is needed because
  // tolower is undefined for negative values other than EOF.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
  return lower.ends_with(".ico") || lower.ends_with(".png") || lower.ends_with(".svg") || lower.ends_with(".gif");
}

bool IsPublishFolderRule(const std::string& text) {
  const std::size_t bar = text.find('|');
  // Asks for one bar with something before it: "pdf|files" passes, while "pdf", "|files" and
  // "pdf|a|b" do not.
  if (bar == std::string::npos || bar == 0 || text.find('|', bar + 1) != std::string::npos) return false;
  const fs::path folder(text.substr(bar + 1));
  if (folder.empty() || folder.is_absolute() || text.find('\\') != std::string::npos) return false;
  // Judges whole parts of the path, so "pdf|files/../.." is refused, while a folder called "a..b"
  // is an ordinary name and passes.
  return std::none_of(folder.begin(), folder.end(), [](const fs::path& part) { return part == ".." || part == "."; });
}
