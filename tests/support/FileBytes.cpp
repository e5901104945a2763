/*
 * Moves whole files to and from strings in binary mode, so that no line ending is translated, and
 * reports stream failures as exceptions.
 */
#include "tests/support/FileBytes.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
  // Opening truncates, so no old tail remains.
  std::ofstream stream(file, std::ios::binary);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!stream) throw std::runtime_error("cannot write " + file.string());
}
