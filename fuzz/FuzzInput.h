#pragma once
// What the text targets make of the fuzzer's bytes, and a check that stops the run.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/CString.h"

// The bytes as they are, for the targets that write them into a file.
inline std::string_view BytesOfInput(const std::uint8_t* data, std::size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

// Text reaches the parsers from UTF-8 files; malformed bytes become replacement characters,
// so that every input still reaches the parser.
inline CString TextOfInput(const std::uint8_t* data, std::size_t size) {
  return CString::FromUtf8(BytesOfInput(data, size));
}

// Reports a broken property as a finding: the fuzzer keeps the input that caused it.
inline void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}
