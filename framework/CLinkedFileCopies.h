#pragma once
// The linked files that this module has copied into publish folders. A site links the same
// file from page after page, so a file is copied to a destination once and then only checked:
// the copy is made again when the file or its copy has changed (size or time of last change)
// or is gone, and checked byte for byte while the file's stamp is too recent to tell. A
// destination that already holds the same bytes, copied by anyone, is kept.

#include <unordered_map>

#include "platform/CString.h"
#include "platform/FileSystem.h"

class CLinkedFileCopies {
 public:
  // The copies of this module, for its whole life.
  static CLinkedFileCopies& OfModule();

  // Makes destination a copy of source; false when source is not a regular file or the copy failed.
  bool Copy(const CString& source, const CString& destination);

 private:
  struct Copied {
    CString source;
    FileStamp sourceStamp;
    FileStamp copyStamp;
  };

  bool IsStillCopied(const CString& source, const FileStamp& sourceStamp, const CString& destination) const;

  // By destination.
  std::unordered_map<CString, Copied> copies_;
};
