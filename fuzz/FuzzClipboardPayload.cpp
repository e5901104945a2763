// The clipboard payload: an array of menu nodes without the expansion flag, as the record
// reads it and as Paste reads it.

#include "RoundTrip.h"
#include "framework/CMenuBarItem.h"
#include "framework/MenuClipboardPayload.h"

namespace {

struct Payload {
  CMenuBarItemArray items;
  void Serialize(CArchive& archive) { SerializeMenuBarItems(archive, items); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  CheckRoundTrip<Payload>(bytes);
  // What Paste reads: a menu exactly when the payload loads, nothing escaping, and a menu
  // that Copy puts back as the same bytes.
  const std::optional<std::vector<CMenuItem>> menu = DecodeMenuClipboardPayload(bytes);
  Payload payload;
  if (LoadsRecord(payload, bytes) != menu.has_value()) {
    std::fprintf(stderr, "Paste and the record disagree on whether the payload reads\n");
    std::abort();
  }
  if (menu && EncodeMenuClipboardPayload(*menu) != StoreRecord(payload)) {
    std::fprintf(stderr, "a pasted menu copies as other bytes\n");
    std::abort();
  }
  return 0;
}
