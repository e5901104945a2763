#include <gtest/gtest.h>

#include "ScratchFolder.h"
#include "ZvhostProcess.h"

namespace {

namespace fs = std::filesystem;

// A site given on the command line is read before the window shows: what is wrong with it is
// reported as publish reports it, and no window opens.
TEST(ZvhostGuiTest, ReportsASiteItCannotOpenBeforeAnyWindowShows) {
  ScratchFolder folder;
  const std::vector<std::string> offscreen = {"QT_QPA_PLATFORM=offscreen"};
  const ZvhostResult missing = RunZvhostProcess({"gui", folder / "none.json"}, offscreen);
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(missing.err.ends_with("zvhost: cannot read " + (folder / "none.json") + ": no such file\n"))
      << missing.err;

  folder.Write("site.xml", "<site/>");
  folder.Write("broken.rec", "\x64\x00\x00\x00");
  folder.Write("site.json", R"({"siteStructure": "site.xml", "pages": [{"file": "index.html", "title": "Home",
    "objects": [{"plugin": "orbalis", "id": "menu", "rect": {"left": 0, "top": 0, "width": 60, "height": 300},
                 "record": "broken.rec"}]}]})");
  const ZvhostResult malformed = RunZvhostProcess({"gui", folder / "site.json"}, offscreen);
  EXPECT_EQ(malformed.exitCode, 3);
  EXPECT_NE(malformed.err.find("broken.rec, the record of object \"menu\" (pages[0].objects[0]) on page index.html"),
            std::string::npos)
      << malformed.err;
}

}  // namespace
