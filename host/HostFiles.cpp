/*
 * Reads and writes whole files as raw bytes, turning a failure into a CHostError that names the
 * file.
 */
#include "host/HostFiles.h"

#include <fstream>

#include "host/HostError.h"
#include "platform/FileSystem.h"

std::string ReadWholeFile(const std::filesystem::path& file) {
  std::string bytes;
  if (!ReadFileBytes(FromPath(file), bytes)) throw CHostError("cannot read " + file.string());
  return bytes;
}

void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so the check comes after it to catch a late write error
  // too.
  stream.close();
  if (!stream) throw CHostError("cannot write " + file.string());
}
