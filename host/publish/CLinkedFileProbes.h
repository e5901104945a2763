#pragma once
// Whether the local files that menus link to can be read, each looked at once: a site links
// the same files from page after page, and a publish sees each one as it was when first asked.

#include <unordered_map>

#include "platform/CString.h"
#include "platform/FileSystem.h"

class CLinkedFileProbes {
 public:
  // Whether the file can be opened for reading and is a regular file (see ProbeRegularFile).
  FileReadResult Probe(const CString& source);

 private:
  std::unordered_map<CString, FileReadResult> probed_;
};
