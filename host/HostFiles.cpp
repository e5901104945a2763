#include "host/HostFiles.h"

#include "host/HostError.h"
#include "platform/FileSystem.h"

std::string ReadWholeFile(const std::filesystem::path& file) {
  std::string bytes;
  if (!ReadFileBytes(FromPath(file), bytes)) throw CHostError("cannot read " + file.string());
  return bytes;
}
