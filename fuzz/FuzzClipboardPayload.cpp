// The clipboard payload: an array of menu nodes without the expansion flag.

#include "framework/CMenuBarItem.h"
#include "RoundTrip.h"

namespace {

struct Payload {
  CMenuBarItemArray items;
  void Serialize(CArchive& archive) { SerializeMenuBarItems(archive, items); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckRoundTrip<Payload>(std::span<const std::uint8_t>(data, size));
  return 0;
}
