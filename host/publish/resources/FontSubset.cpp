/*
 * Cuts a font down in one pass through HarfBuzz: the bytes become a blob, the blob a face, and the
 * face with a set of code points a smaller face, whose bytes are copied out. Smart pointers hold
 * the HarfBuzz objects, so each throw on the way releases what was made before it.
 */
#include "host/publish/resources/FontSubset.h"

#include <memory>

#include <hb-subset.h>

#include "host/base/HostError.h"

namespace {

struct BlobRelease {
  void operator()(hb_blob_t* blob) const { hb_blob_destroy(blob); }
};
struct FaceRelease {
  void operator()(hb_face_t* face) const { hb_face_destroy(face); }
};
struct InputRelease {
  void operator()(hb_subset_input_t* input) const { hb_subset_input_destroy(input); }
};

using Blob = std::unique_ptr<hb_blob_t, BlobRelease>;
using Face = std::unique_ptr<hb_face_t, FaceRelease>;
using Input = std::unique_ptr<hb_subset_input_t, InputRelease>;

}  // namespace

std::string SubsetterName() { return std::string("HarfBuzz ") + hb_version_string(); }

std::string SubsetFont(std::string_view font, const std::vector<char32_t>& characters, const std::string& what) {
  // The blob borrows the caller's bytes without copying them, so `font` must stay in place until
  // the subset is made.
  const Blob blob(
      hb_blob_create(font.data(), static_cast<unsigned>(font.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
  const Face face(hb_face_create(blob.get(), 0));
  // HarfBuzz answers unreadable bytes with an empty face, not null, so the glyph count is what
  // tells.
  if (hb_face_get_glyph_count(face.get()) == 0) throw CHostError(what + " is not a TrueType or OpenType font");
  const Input input(hb_subset_input_create_or_fail());
  if (!input) throw CHostError(what + ": out of memory while cutting the font down");
  hb_set_t* unicodes = hb_subset_input_unicode_set(input.get());
  for (const char32_t codePoint : characters) hb_set_add(unicodes, codePoint);
  const Face subset(hb_subset_or_fail(face.get(), input.get()));
  if (!subset) throw CHostError(what + ": the font cannot be cut down to the characters of the pages");
  const Blob bytes(hb_face_reference_blob(subset.get()));
  unsigned length = 0;
  const char* data = hb_blob_get_data(bytes.get(), &length);
  if (length == 0) throw CHostError(what + ": the font cannot be cut down to the characters of the pages");
  // Copied while `bytes` still owns the data.
  return std::string(data, length);
}
