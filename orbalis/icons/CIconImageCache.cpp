/*
 * Keeps finished icon paths on two levels: a set per font file, and in it an image per character
 * and em size. ImagesOf chooses the set by the file's stamp; Get fills it on demand.
 */
#include "orbalis/icons/CIconImageCache.h"

#include "orbalis/icons/IconSvgPath.h"

namespace orbalis {

const IconImage& CFontIconImages::Get(char32_t code, int emSize) {
  // Code in the high half, em size in the low: 0xF100 at 160 gives 0xF100000000A0.
  const std::uint64_t key = (static_cast<std::uint64_t>(code) << 32) | static_cast<std::uint32_t>(emSize);
  auto [found, added] = images_.try_emplace(key);
  if (added) {
    IconImage& image = found->second;
    image.path = MakeIconSVGPath(outlines_, fontFile_, code, emSize, image.width, image.height);
  }
  return found->second;
}

CIconImageCache& CIconImageCache::OfModule() {
  static CIconImageCache cache;
  return cache;
}

std::shared_ptr<CFontIconImages> CIconImageCache::ImagesOf(const CString& fontFile) {
  const std::optional<FileStamp> stamp = RegularFileStamp(fontFile);
  const auto cached = fonts_.find(fontFile);
  // A font changed again within its file system's time step may keep its stamp.
  if (cached != fonts_.end() && cached->second.stamp == stamp && stamp && IsSettled(*stamp)) {
    return cached->second.images;
  }
  auto images = std::make_shared<CFontIconImages>(fontFile);
  // Replaces a stale set; whoever holds the old pointer can go on using it.
  fonts_.insert_or_assign(fontFile, Font{stamp, images});
  return images;
}

}  // namespace orbalis
