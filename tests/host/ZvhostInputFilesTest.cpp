// The files zvhost reads for a plug-in or a site: only regular files of a bounded size, each
// refusal one line that names the file and the reason.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "ZvhostProcess.h"
#include "orbalis/CZelvoraExtension.h"
#include "tests/support/MenuItemOf.h"
#include "tests/support/RecordArchive.h"

namespace {

namespace fs = std::filesystem;

struct InputKind {
  std::string name;
  // The command line that reads the file as this kind of input.
  std::vector<std::string> (*arguments)(const std::string& file, const ScratchFolder& folder);
};

const InputKind kRecord = {"record", [](const std::string& file, const ScratchFolder&) {
                             return std::vector<std::string>{"dump", "orbalis", "--record", file, "html"};
                           }};
const InputKind kSiteStructure = {
    "site structure", [](const std::string& file, const ScratchFolder&) {
      return std::vector<std::string>{"dump", "varneth", "--site-structure", file, "html"};
    }};
const InputKind kSiteFile = {"site file", [](const std::string& file, const ScratchFolder& folder) {
                               return std::vector<std::string>{"publish", file, folder / "out"};
                             }};

void ExpectRefused(const InputKind& kind, const std::string& file, const ScratchFolder& folder,
                   const std::string& reason) {
  SCOPED_TRACE(kind.name + " " + file);
  const ZvhostResult result = RunZvhostProcess(kind.arguments(file, folder));
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "zvhost: cannot read " + file + ": " + reason + "\n");
}

// A sparse file: its size without the disk space.
std::string FileOfSize(const ScratchFolder& folder, const std::string& name, std::uintmax_t size) {
  const std::string file = folder / name;
  WriteBytes(file, "");
  fs::resize_file(file, size);
  return file;
}

}  // namespace

// A font folder that was not there was handed to the plug-ins as a folder without fonts, and
// the command succeeded without a word.
TEST(ZvhostInputFilesTest, RefusesAFontFolderThatIsNotThereInOneLine) {
  const ScratchFolder folder;
  WriteBytes(folder / "file", "");
  WriteBytes(folder / "site.xml", "<site/>");
  WriteBytes(folder / "menu.rec", "");
  // A site file of its own for each field.
  const auto site = [&](const std::string& field, const std::string& path) {
    const std::string file = folder / (field + ".json");
    WriteBytes(file, R"({"siteStructure": "site.xml", ")" + field + R"(": ")" + path + R"(", "pages": []})");
    return std::vector<std::string>{"publish", file, folder / "out"};
  };
  const struct {
    std::vector<std::string> arguments;
    std::string error;
  } cases[] = {
      {{"dump", "orbalis", "--font-library", folder / "none", "html"},
       "--font-library " + (folder / "none") + ": no such folder"},
      {{"dump", "orbalis", "--font-awesome", folder / "file", "css"},
       "--font-awesome " + (folder / "file") + ": not a folder"},
      {{"edit", "orbalis", "--record", folder / "menu.rec", "--font-awesome", folder / "none"},
       "--font-awesome " + (folder / "none") + ": no such folder"},
      {site("fontLibraryFolder", "none"),
       folder / "fontLibraryFolder.json" + ": fontLibraryFolder: no such folder: " + (folder / "none")},
      {site("fontAwesomeFolder", "file"),
       folder / "fontAwesomeFolder.json" + ": fontAwesomeFolder: not a folder: " + (folder / "file")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    const ZvhostResult result = RunZvhostProcess(c.arguments);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "zvhost: " + c.error + "\n");
  }
  EXPECT_FALSE(fs::exists(folder.Path() / "out"));
}

// A pipe nobody writes to blocked for ever; a device without end grew until memory ran out; a
// folder gave a message without its name.
TEST(ZvhostInputFilesTest, ReadsOnlyRegularFiles) {
  const ScratchFolder folder;
  const std::string pipe = folder / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  fs::create_directory(folder.Path() / "folder");
  const std::string subFolder = folder / "folder";
  const struct {
    const InputKind& kind;
    std::string file;
    std::string reason;
  } cases[] = {
      {kRecord, pipe, "it is not a regular file"},
      {kRecord, "/dev/zero", "it is not a regular file"},
      {kRecord, subFolder, "it is a folder"},
      {kSiteStructure, "/dev/urandom", "it is not a regular file"},
      {kSiteStructure, subFolder, "it is a folder"},
      {kSiteFile, pipe, "it is not a regular file"},
      {kSiteFile, "/dev/zero", "it is not a regular file"},
  };
  for (const auto& c : cases) ExpectRefused(c.kind, c.file, folder, c.reason);
}

// Far beyond any real site, and refused before anything is read.
TEST(ZvhostInputFilesTest, RefusesFilesBeyondTheSizeOfTheirKind) {
  const ScratchFolder folder;
  ExpectRefused(kRecord, FileOfSize(folder, "huge.rec", (std::uintmax_t{256} << 20) + 1), folder,
                "it is larger than 256 MiB");
  ExpectRefused(kSiteStructure, FileOfSize(folder, "huge.xml", (std::uintmax_t{64} << 20) + 1), folder,
                "it is larger than 64 MiB");
  ExpectRefused(kSiteFile, FileOfSize(folder, "huge.json", (std::uintmax_t{256} << 20) + 1), folder,
                "it is larger than 256 MiB");
}

// The library's own message quoted the whole number and no file.
TEST(ZvhostInputFilesTest, NamesTheFileAndTheFieldOfANumberTooLargeInOneShortLine) {
  const ScratchFolder folder;
  WriteBytes(folder / "site.xml", "<site/>");
  const std::string site = folder / "site.json";
  WriteBytes(site, R"({"siteStructure": "site.xml", "pages": [{"file": "index.html", "title": "t", "objects": [
    {"plugin": "orbalis", "id": "m", "rect": {"left": 0, "top": 0, "width": )" +
                       std::string(100000, '9') + R"(, "height": 5}}]}]})");
  const ZvhostResult result = RunZvhostProcess({"publish", site, folder / "out"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "zvhost: " + site +
                            ": pages[0].objects[0].rect.width: the number "
                            "\"99999999999999999999999999999999...\" (100000 bytes) is too large\n");
}

TEST(ZvhostInputFilesTest, RefusesASiteFileNestedDeeperThanAnyItDescribes) {
  const ScratchFolder folder;
  const std::string site = folder / "site.json";
  WriteBytes(site, "{\"pages\": " + std::string(100000, '[') + std::string(100000, ']') + "}");
  const ZvhostResult result = RunZvhostProcess({"publish", site, folder / "out"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "zvhost: " + site + ": the document nests deeper than 64 levels\n");
}

// Qt's file writer reported success on a full disk, and so did the help.
TEST(ZvhostInputFilesTest, ReportsEveryWriteThatFails) {
  const ZvhostResult preview = RunZvhostProcess({"preview", "orbalis", "--rect", "0,0,40,40", "--out", "/dev/full"});
  EXPECT_EQ(preview.exitCode, 1);
  EXPECT_EQ(preview.err, "zvhost: cannot write /dev/full\n");

  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--help"}, {"dump", "varneth", "html"}}) {
    const ZvhostResult result = RunZvhostProcessWithOutput(arguments, {}, "/dev/full");
    EXPECT_EQ(result.exitCode, 1) << arguments[0];
    EXPECT_EQ(result.err, "zvhost: cannot write to standard output\n");
  }
}

namespace {

// The record of an Orbalis menu of one item with an icon of the family.
void WriteIconMenuRecord(const fs::path& file, const char16_t* family, const char16_t* icon, bool svg) {
  orbalis::CZelvoraExtension menu;
  menu.iconFontFamily = family;
  menu.publishIconsAsSvg = svg ? TRUE : FALSE;
  CMenuItem item = MenuItemOf(u"Home");
  item.m_strURL = u"./index.html";
  item.m_strIcon = icon;
  menu.menuItems = {item};
  StoreRecordFile(menu, file);
}

}  // namespace

// The outline reader opened a pipe among the fonts of an icon folder, or as the Font Awesome
// font, and waited for a writer for ever, leaving the run's folder of pages behind.
TEST(ZvhostInputFilesTest, NeverWaitsOnAPipeThatStandsForAFont) {
  struct Case {
    std::string what;
    const char16_t* family;
    const char16_t* icon;
    bool svg;
    std::string pipe;  // in the site's folder
    int exitCode;
    std::string err;  // "FILE" stands for the pipe's path
  };
  const std::vector<Case> cases = {
      {"a pipe among the fonts of a family, icons as SVG", u"Piped Icons", u"a", true, "library/Piped Icons/icons.ttf",
       0, ""},
      {"a pipe as the Font Awesome font, icons as SVG", u"Font Awesome", u"home", true,
       "awesome/fonts/fontawesome-webfont.ttf", 0, ""},
      {"a pipe as the Font Awesome font, icons as glyphs", u"Font Awesome", u"home", false,
       "awesome/fonts/fontawesome-webfont.ttf", 1,
       "zvhost: fontawesome-webfont.ttf: cannot read FILE: it is not a regular file\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScratchFolder folder;
    const fs::path site = folder.Path() / "site";
    fs::create_directories(site / "library/Piped Icons");
    fs::create_directories(site / "awesome/fonts");
    fs::create_directories(site / "awesome/css");
    fs::copy_file("/usr/share/fonts-font-awesome/css/font-awesome.min.css", site / "awesome/css/font-awesome.min.css");
    ASSERT_EQ(mkfifo((site / c.pipe).c_str(), 0600), 0);
    WriteIconMenuRecord(site / "menu.rec", c.family, c.icon, c.svg);
    WriteBytes(site / "site.xml", "<site/>");
    WriteBytes(site / "site.json", R"({"siteStructure": "site.xml", "fontLibraryFolder": "library",
      "fontAwesomeFolder": "awesome/fonts", "pages": [{"file": "index.html", "title": "T", "objects": [
        {"plugin": "orbalis", "id": "m", "rect": {"left": 0, "top": 0, "width": 60, "height": 300},
         "record": "menu.rec"}]}]})");

    const ZvhostResult result = RunZvhostProcess({"publish", "-q", (site / "site.json").string(), folder / "out"});
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    std::string err = c.err;
    if (const std::size_t at = err.find("FILE"); at != std::string::npos) err.replace(at, 4, (site / c.pipe).string());
    if (c.exitCode == 0) {
      EXPECT_TRUE(result.err.starts_with("published 1 page")) << result.err;
    } else {
      EXPECT_EQ(result.err, err);
    }
    // Nothing of the run is left beside the output.
    const std::vector<std::string> names =
        c.exitCode == 0 ? std::vector<std::string>{"out", "site"} : std::vector<std::string>{"site"};
    EXPECT_EQ(NamesIn(folder.Path()), names);
  }
}

// A jQuery build among zvhost's shared files that is a pipe was told "missing", though it is
// there: only a file that is not there is missing, and nothing waits on the pipe.
TEST(ZvhostInputFilesTest, TellsAJQueryBuildThatIsNoFileFromAMissingOne) {
  struct Case {
    std::string what;
    void (*place)(const fs::path& build);
    std::string err;  // "FILE" stands for the build's path
  };
  const std::vector<Case> cases = {
      {"missing", [](const fs::path&) {},
       "zvhost: jquery-1.12.4.min.js: FILE is missing: zvhost's shared files are not all there\n"},
      {"a pipe", [](const fs::path& build) { ASSERT_EQ(mkfifo(build.c_str(), 0600), 0); },
       "zvhost: jquery-1.12.4.min.js: cannot read FILE: it is not a regular file\n"},
      {"a folder", [](const fs::path& build) { fs::create_directory(build); },
       "zvhost: jquery-1.12.4.min.js: cannot read FILE: it is a folder\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScratchFolder folder;
    const fs::path shared = folder.Path() / "shared";
    fs::create_directory(shared);
    const fs::path build = shared / "jquery-1.12.4.min.js";
    c.place(build);

    const ZvhostResult result =
        RunZvhostProcess({"publish", "-q", (fs::path(ZV_DEMO_SOURCE_DIR) / "site.json").string(), folder / "out",
                          "--shared-files", shared.string()});
    EXPECT_EQ(result.exitCode, 1);
    std::string err = c.err;
    err.replace(err.find("FILE"), 4, build.string());
    EXPECT_EQ(result.err, err);
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"shared"}) << "nothing of the run is left";
  }
}
