/*
 * Copies a file unless recorded stamps or a byte comparison show that the destination already
 * matches its source. Copy asks IsStillCopied first, and what it records under the destination is
 * what the next call checks.
 */
#include "framework/CLinkedFileCopies.h"

CLinkedFileCopies& CLinkedFileCopies::OfModule() {
  static CLinkedFileCopies copies;
  return copies;
}

bool CLinkedFileCopies::IsStillCopied(const CString& source, const FileStamp& sourceStamp,
                                      const CString& destination) const {
  const auto found = copies_.find(destination);
  if (found == copies_.end()) return false;
  const Copied& copied = found->second;
  // A file changed again within the step of its file system's clock may keep its stamp.
  return IsSettled(sourceStamp) && copied.source == source && copied.sourceStamp == sourceStamp &&
         RegularFileStamp(destination) == copied.copyStamp;
}

bool CLinkedFileCopies::Copy(const CString& source, const CString& destination) {
  const std::optional<FileStamp> sourceStamp = RegularFileStamp(source);
  if (!sourceStamp) return false;
  if (IsStillCopied(source, *sourceStamp, destination)) return true;
  std::optional<FileStamp> copyStamp = RegularFileStamp(destination);
  const bool alreadyThere = copyStamp && copyStamp->size == sourceStamp->size && SameFileContent(source, destination);
  if (!alreadyThere) {
    if (!CopyFileReplacing(source, destination)) {
      // A failed copy may have changed the destination, so its entry must not vouch for it on the
      // next call.
      copies_.erase(destination);
      return false;
    }
    copyStamp = RegularFileStamp(destination);
  }
  if (copyStamp) {
    // The source stamp dates from before the copying, so a source changed meanwhile no longer
    // matches it and is checked again.
    copies_.insert_or_assign(destination, Copied{source, *sourceStamp, *copyStamp});
  } else {
    copies_.erase(destination);
  }
  return true;
}
