// An Orbalis project record, as another program may have written it.

#include "orbalis/CZelvoraExtension.h"
#include "RoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckRoundTrip<orbalis::CZelvoraExtension>(std::span<const std::uint8_t>(data, size));
  return 0;
}
