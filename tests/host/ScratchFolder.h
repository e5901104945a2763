#pragma once
// A fresh folder for one test, removed with everything in it when the test ends, and the
// helpers the tests read and write its files through.

#include <string>
#include <string_view>

#include "tests/support/FileBytes.h"
#include "tests/support/FolderContents.h"
#include "tests/support/TemporaryFolder.h"

class ScratchFolder : public TemporaryFolder {
 public:
  ScratchFolder() : TemporaryFolder("zvhost-test") {}

  // A path inside, as a command-line argument.
  std::string operator/(std::string_view name) const { return (Path() / name).string(); }
};
