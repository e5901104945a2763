#pragma once
// WOFF 2.0, the compressed web font format that every current browser reads, made by Debian's
// WOFF2 library: the glyph outlines in its compact transform and every table in one Brotli
// stream at its best quality.

#include <string>
#include <string_view>

// Brotli's best: 11 makes DejaVu Sans cut down to ASCII 13,584 bytes in 30 ms, 10 makes 13,680
// in 19 ms, 9 makes 14,544 in 10 ms (BM_Woff2Encode, docs/performance.md). Every first visit
// of a page fetches the font; it is made again only when the font or the site's characters change.
inline constexpr int kWoff2BrotliQuality = 11;

// The encoder and its setting, which decide the bytes it makes: "WOFF2 1.0.2, Brotli 1.0.9 at
// quality 11".
std::string Woff2Making();

// The WOFF2 file of a TrueType or OpenType font (not a collection), its tables compressed at
// that Brotli quality (0 to 11); throws CHostError naming `what` when the bytes are not such a
// font.
std::string EncodeWoff2(std::string_view sfnt, const std::string& what, int quality = kWoff2BrotliQuality);
