// The linked files of a publish, each looked at once however many objects link to it.

#include <gtest/gtest.h>

#include <filesystem>

#include "ScratchFolder.h"
#include "host/publish/CLinkedFileProbes.h"
#include "platform/FileSystem.h"

namespace {

namespace fs = std::filesystem;

TEST(LinkedFileProbesTest, AnswersForEachFileAsItWasWhenFirstAsked) {
  const ScratchFolder scratch;
  WriteBytes(scratch.Path() / "guide.pdf", "%PDF");
  fs::create_directory(scratch.Path() / "folder");
  const CString guide = FromPath(scratch.Path() / "guide.pdf");
  const CString missing = FromPath(scratch.Path() / "missing.pdf");
  const CString folder = FromPath(scratch.Path() / "folder");

  CLinkedFileProbes probes;
  EXPECT_TRUE(probes.Probe(guide));
  EXPECT_EQ(probes.Probe(missing).error, FileReadError::kMissing);
  EXPECT_EQ(probes.Probe(folder).error, FileReadError::kFolder);

  // Looked at again, each would answer otherwise: the probes do not look again.
  fs::remove(scratch.Path() / "guide.pdf");
  WriteBytes(scratch.Path() / "missing.pdf", "%PDF");
  EXPECT_TRUE(probes.Probe(guide));
  EXPECT_EQ(probes.Probe(missing).error, FileReadError::kMissing);
  // A publish of its own looks afresh.
  EXPECT_EQ(CLinkedFileProbes().Probe(guide).error, FileReadError::kMissing);
  EXPECT_TRUE(CLinkedFileProbes().Probe(missing));
}

}  // namespace
