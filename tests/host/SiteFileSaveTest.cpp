// The site editor's Save keeps every field of the site file that the user did not change, as
// it was written: the demo, and a site that uses every field a site file may hold
// (tests/fixtures/site-every-field: fields in orders of their own, an empty description, an
// object without a record, a font library outside the site's folder).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ScratchFolder.h"
#include "TestPlugins.h"
#include "host/site/CSiteEditor.h"
#include "host/site/SiteFileFields.h"
#include "host/site/SiteFileReader.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

Json ReadJson(const fs::path& file) { return Json::parse(ReadBytes(file)); }

std::string Text(const CString& text) { return text.ToUtf8(); }

template <typename T>
std::string Text(const std::optional<T>& value) {
  if (!value) return "(none)";
  if constexpr (std::is_same_v<T, fs::path>) {
    return value->string();
  } else {
    return Text(*value);
  }
}

std::string BoxText(const RECT& box) {
  return std::to_string(box.left) + "," + std::to_string(box.top) + "," + std::to_string(box.right) + "," +
         std::to_string(box.bottom);
}

// Every field of the site as the reader gives it, a line each, the paths resolved.
std::vector<std::string> Describe(const SiteDescription& site) {
  std::vector<std::string> lines = {"siteStructure " + Text(site.siteStructureFile),
                                    "language " + site.language,
                                    "icon " + Text(site.icon),
                                    "fontLibraryFolder " + Text(site.fontLibraryFolder),
                                    "fontAwesomeFolder " + Text(site.fontAwesomeFolder),
                                    "baseBreakpoint " + std::to_string(site.baseBreakpoint)};
  for (int i = 0; i < site.publishFolders.GetSize(); ++i)
    lines.push_back("publishFolder " + Text(site.publishFolders[i]));
  for (const WebFontDescription& font : site.webFonts) {
    lines.push_back("webFont " + Text(font.family) + " " + font.file.string());
  }
  for (const BreakpointDescription& breakpoint : site.mediaBreakpoints) {
    lines.push_back("breakpoint " + std::to_string(breakpoint.index) + " " + breakpoint.mediaQuery);
  }
  for (const fs::path& folder : site.assetFolders) lines.push_back("assets " + folder.string());
  for (const PageDescription& page : site.pages) {
    lines.push_back("page " + page.file + " title " + Text(page.title) + " description " + Text(page.description) +
                    " name " + Text(page.name) + " content " + Text(page.content));
    for (const ObjectDescription& object : page.objects) {
      lines.push_back("  object " + object.plugin + " " + object.id + " name " + Text(object.name) + " rect " +
                      BoxText(object.rect) + " record " + Text(object.record));
    }
  }
  return lines;
}

// The keys that some object of the document holds at a place such as "pages[].objects[]".
void CollectKeys(const Json& value, const std::string& place, std::set<std::string>& keys) {
  if (value.is_array()) {
    for (const Json& element : value) CollectKeys(element, place + "[]", keys);
  } else if (value.is_object()) {
    for (const auto& [key, member] : value.items()) {
      keys.insert(place + "." + key);
      CollectKeys(member, place + "." + key, keys);
    }
  }
}

struct SiteCase {
  const char* name;
  fs::path source;
  // Folders that lie beside the site's and that it names, copied with it.
  std::vector<fs::path> besides;
};

std::ostream& operator<<(std::ostream& out, const SiteCase& site) { return out << site.name; }

class SiteFileSaveTest : public testing::TestWithParam<SiteCase> {
 protected:
  SiteFileSaveTest() : plugins_(fs::path(kPluginFolder)) {
    fs::copy(GetParam().source, Site(), fs::copy_options::recursive);
    for (const fs::path& beside : GetParam().besides) {
      fs::copy(beside, scratch_.Path() / beside.filename(), fs::copy_options::recursive);
    }
    original_ = ReadJson(SiteFile());
  }
  fs::path Site() const { return scratch_.Path() / "site"; }
  fs::path SiteFile() const { return Site() / "site.json"; }

  ScratchFolder scratch_;
  CPluginSet plugins_;
  Json original_;
};

TEST_P(SiteFileSaveTest, WritesBackEveryFieldAsItWasWhenNothingChanged) {
  CSiteEditor editor(plugins_, SiteFile());
  for (std::size_t page = 0; page < editor.PageCount(); ++page) editor.LoadPage(page);
  editor.Save();
  // The same fields with the same values, in the same order.
  EXPECT_EQ(ReadJson(SiteFile()).dump(2), original_.dump(2));
}

TEST_P(SiteFileSaveTest, ChangesOnlyTheFieldsOfWhatChanged) {
  CSiteEditor editor(plugins_, SiteFile());
  const RECT box = editor.Description(0, 0).rect;
  editor.Move(0, 0, RECT{box.left + 5, box.top + 7, box.right + 5, box.bottom + 7});
  editor.SetPageProperties(1, PageProperties{"renamed.html", u"Renamed", CString(u"Now described")});
  editor.Remove(0, 1);
  editor.Save();

  Json expected = original_;
  Json& moved = expected["pages"][0]["objects"][0]["rect"];
  moved["left"] = box.left + 5;
  moved["top"] = box.top + 7;
  Json& renamed = expected["pages"][1];
  renamed["file"] = "renamed.html";
  renamed["title"] = "Renamed";
  renamed["description"] = "Now described";
  expected["pages"][0]["objects"].erase(1);
  EXPECT_EQ(ReadJson(SiteFile()).dump(2), expected.dump(2));
}

TEST_P(SiteFileSaveTest, SavedElsewhereNamesTheSameFilesAndSaysTheSameInEveryOtherField) {
  const SiteDescription before = ReadSiteDescription(SiteFile());
  CSiteEditor editor(plugins_, SiteFile());
  const fs::path elsewhere = scratch_.Path() / "elsewhere/copy.json";
  fs::create_directories(elsewhere.parent_path());
  editor.SaveAs(elsewhere);
  EXPECT_EQ(editor.Site().siteFile, elsewhere);
  EXPECT_EQ(Describe(ReadSiteDescription(elsewhere)), Describe(before));
  // The file saved from is left as it was.
  EXPECT_EQ(ReadJson(SiteFile()).dump(2), original_.dump(2));

  // Saved back into the site's folder, its files are named relative to it again.
  editor.SaveAs(SiteFile());
  EXPECT_EQ(Describe(ReadSiteDescription(SiteFile())), Describe(before));
  EXPECT_EQ(ReadBytes(SiteFile()).find(Site().string()), std::string::npos) << ReadBytes(SiteFile());
}

const SiteCase kSites[] = {
    {"demo", ZV_DEMO_SOURCE_DIR, {}},
    {"everyField", fs::path(ZV_FIXTURES_DIR) / "site-every-field", {fs::path(ZV_FIXTURES_DIR) / "icons"}},
};

INSTANTIATE_TEST_SUITE_P(Sites, SiteFileSaveTest, testing::ValuesIn(kSites),
                         [](const testing::TestParamInfo<SiteCase>& site) { return std::string(site.param.name); });

// The assets folder beside a site file is the site's without a word; saved elsewhere, the site
// file names it.
TEST(SiteFileSaveAssetsTest, SavedElsewhereASiteKeepsTheAssetsFolderBesideItsFile) {
  ScratchFolder scratch;
  scratch.Write("site/site.json", R"({"pages": [{"file": "index.html", "title": "Home"}]})");
  scratch.Write("site/assets/style.css", "");
  CPluginSet plugins{fs::path(kPluginFolder)};
  CSiteEditor editor(plugins, scratch.Path() / "site/site.json");
  const fs::path elsewhere = scratch.Path() / "copy/site.json";
  fs::create_directories(elsewhere.parent_path());
  editor.SaveAs(elsewhere);
  EXPECT_EQ(ReadJson(elsewhere)["assets"], Json::array({(scratch.Path() / "site/assets").string()}));
  EXPECT_EQ(ReadSiteDescription(elsewhere).assetFolders, std::vector<fs::path>{scratch.Path() / "site/assets"});
}

// The fixture holds every field a site file may hold, so that the tests above leave none out.
TEST(SiteFileSaveFixtureTest, UsesEveryFieldOfASiteFile) {
  std::set<std::string> used;
  CollectKeys(ReadJson(fs::path(ZV_FIXTURES_DIR) / "site-every-field/site.json"), "", used);
  for (const SiteFileSection& section : SiteFileSections()) {
    const std::string place = section.place == "the site file" ? "" : "." + std::string(section.place);
    for (const SiteFileField& field : section.fields) {
      EXPECT_TRUE(used.contains(place + "." + std::string(field.name))) << place << "." << field.name;
    }
  }
}

}  // namespace
