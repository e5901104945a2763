#include <gtest/gtest.h>

#include "ScratchFolder.h"
#include "host/base/HostError.h"
#include "host/publish/CResourceFileWriter.h"

namespace {

namespace fs = std::filesystem;

// A site whose jQuery 1.12.4 build (in shared files of its own) and web fonts lie in a scratch
// folder.
class ResourceFileWriterTest : public testing::Test {
 protected:
  ResourceFileWriterTest() {
    fs::create_directories(scratch_.Path() / "out");
    WriteBytes(JQuerySource(), "/*! jQuery v1.12.4 | (c) */ the script");
  }
  fs::path JQuerySource() const {
    fs::create_directories(scratch_.Path() / "shared");
    return scratch_.Path() / "shared" / "jquery-1.12.4.min.js";
  }
  // A writer of a publish run of its own.
  CResourceFileWriter Writer(CPublishedFiles& published) {
    return CResourceFileWriter(site_, scratch_.Path() / "shared", scratch_.Path() / "out", published);
  }

  ScratchFolder scratch_;
  SiteDescription site_;
};

}  // namespace

// Every page asks again for the files the first one needed; they are read and written once.
TEST_F(ResourceFileWriterTest, ReadsEachFileOnceHoweverManyPagesAskForIt) {
  CPublishedFiles published;
  CResourceFileWriter writer = Writer(published);
  writer.PublishJQuery("jquery-1.12.4.min.js", "1.12.4");
  // If the second call read the source again, these bytes would end up in the output.
  WriteBytes(JQuerySource(), "not read again");
  writer.PublishJQuery("jquery-1.12.4.min.js", "1.12.4");
  EXPECT_EQ(ReadBytes(scratch_.Path() / "out" / "jquery-1.12.4.min.js"), "/*! jQuery v1.12.4 | (c) */ the script");

  const fs::path font = scratch_.Path() / "fonts" / "Caption.ttf";
  fs::create_directories(font.parent_path());
  WriteBytes(font, "font bytes");
  writer.PublishSiteFile(font);
  // With the source gone, the next call can only succeed without reading it.
  fs::remove(font);
  writer.PublishSiteFile(font);
  EXPECT_EQ(ReadBytes(scratch_.Path() / "out" / "Caption.ttf"), "font bytes");
}

TEST_F(ResourceFileWriterTest, TwoFilesCannotTakeOneNameNorAnotherBuildTheNameOfJQuery) {
  CPublishedFiles published;
  CResourceFileWriter writer = Writer(published);
  writer.PublishJQuery("jquery-1.12.4.min.js", "1.12.4");
  // A site file is published under its own file name, so this font would land on the jQuery file
  // already written.
  const fs::path font = scratch_.Path() / "fonts" / "jquery-1.12.4.min.js";
  fs::create_directories(font.parent_path());
  WriteBytes(font, "font bytes");
  EXPECT_THROW(writer.PublishSiteFile(font), CHostError);

  WriteBytes(JQuerySource(), "/*! jQuery v1.11.1 | (c) */");
  // The run above has already published jQuery and would not read the source again; only a fresh
  // run sees the changed banner.
  CPublishedFiles nextRun;
  EXPECT_THROW(Writer(nextRun).PublishJQuery("jquery-1.12.4.min.js", "1.12.4"), CHostError);
}
