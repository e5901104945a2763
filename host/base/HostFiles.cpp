#include "host/base/HostFiles.h"

#include <unistd.h>

#include <fstream>
#include <string>

#include "host/base/HostError.h"
#include "platform/FileSystem.h"

std::string ReadWholeFile(const std::filesystem::path& file, std::size_t limit) {
  std::string bytes;
  const FileReadResult read = ReadRegularFile(FromPath(file), limit, bytes);
  if (!read) throw CHostError("cannot read " + file.string() + ": " + DescribeFileReadError(read, limit));
  return bytes;
}

void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  stream.close();
  if (!stream) throw CHostError("cannot write " + file.string());
}

void ReplaceWholeFile(const std::filesystem::path& file, std::string_view bytes) {
  const std::filesystem::path temporary = file.string() + ".saving-" + std::to_string(getpid());
  std::error_code error;
  try {
    WriteWholeFile(temporary, bytes);
  } catch (const CHostError&) {
    std::filesystem::remove(temporary, error);
    throw CHostError("cannot write " + file.string());
  }
  std::filesystem::rename(temporary, file, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw CHostError("cannot write " + file.string() + ": " + error.message());
  }
}
