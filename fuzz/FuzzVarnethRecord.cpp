// A Varneth project record, as another program may have written it.

#include "varneth/CZelvoraExtension.h"
#include "RoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckRoundTrip<varneth::CZelvoraExtension>(std::span<const std::uint8_t>(data, size));
  return 0;
}
