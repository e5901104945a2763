// An Orbalis project record, as another program may have written it.

#include "RoundTrip.h"
#include "orbalis/CZelvoraExtension.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckRoundTrip<orbalis::CZelvoraExtension>(std::span<const std::uint8_t>(data, size));
  return 0;
}
