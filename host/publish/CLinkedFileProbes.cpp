/*
 * Asks the file system only on a miss; failed probes are remembered too.
 */
#include "host/publish/CLinkedFileProbes.h"

FileReadResult CLinkedFileProbes::Probe(const CString& source) {
  const auto found = probed_.find(source);
  if (found != probed_.end()) return found->second;
  const FileReadResult probe = ProbeRegularFile(source);
  probed_.emplace(source, probe);
  return probe;
}
