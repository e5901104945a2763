// The libraries a plug-in file links, read from the file without loading it, so that a process
// can load them ahead for the processes it starts.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "host/plugins/PluginLibraries.h"

namespace {

namespace fs = std::filesystem;

const fs::path kOrbalisFile = fs::path(ZV_PLUGIN_DIR) / "Orbalis.zvx";

bool Holds(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(PluginLibrariesTest, ListsWhatAPluginFileLinks) {
  const std::vector<std::string> names = NeededLibrariesOf(kOrbalisFile);
  EXPECT_TRUE(Holds(names, "libc.so.6"));
  EXPECT_TRUE(Holds(names, "libQt6Widgets.so.6"));
  EXPECT_TRUE(Holds(names, "libfreetype.so.6"));
}

// Whatever a file holds, the reader answers, and with nothing it cannot be sure of.
TEST(PluginLibrariesTest, ListsNothingForAFileThatIsNoWholeLibrary) {
  const ScratchFolder scratch;
  const std::string library = ReadBytes(kOrbalisFile);
  WriteBytes(scratch.Path() / "text.zvx", "not a library at all");
  WriteBytes(scratch.Path() / "empty.zvx", "");
  WriteBytes(scratch.Path() / "head.zvx", library.substr(0, 64));
  WriteBytes(scratch.Path() / "half.zvx", library.substr(0, 4096));
  for (const char* name : {"text.zvx", "empty.zvx", "head.zvx", "half.zvx", "missing.zvx"}) {
    EXPECT_TRUE(NeededLibrariesOf(scratch.Path() / name).empty()) << name;
  }
  EXPECT_TRUE(NeededLibrariesOf(scratch.Path()).empty()) << "a folder";
}

// Every byte of the file's headers changed in turn: the reader never reads beyond the file or
// takes a name that does not end within its table.
TEST(PluginLibrariesTest, ReadsADamagedFileSafely) {
  const ScratchFolder scratch;
  const std::string library = ReadBytes(kOrbalisFile);
  const fs::path damaged = scratch.Path() / "damaged.zvx";
  for (std::size_t at = 0; at < 256; ++at) {
    std::string bytes = library;
    bytes[at] = static_cast<char>(bytes[at] ^ 0xFF);
    WriteBytes(damaged, bytes);
    for (const std::string& name : NeededLibrariesOf(damaged)) EXPECT_LT(name.size(), 4096u);
  }
}

}  // namespace
