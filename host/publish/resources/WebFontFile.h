#pragma once
// How a caption font of the site is published: a TrueType or OpenType file is cut down to the
// characters of the site's pages and compressed as WOFF2 (a tenth of the file or less); a
// file that is already a web font (WOFF or WOFF2) is published as it is.

#include <filesystem>
#include <string>

#include "host/publish/resources/CCharacterSet.h"
#include "host/publish/resources/CWebFontCache.h"

struct WebFontFile {
  std::string name;    // the published file's name
  std::string format;  // for the format() of its @font-face rule
  bool subset = false;
};

// Throws CHostError when the file is not a font by its name (.ttf, .otf, .woff, .woff2).
WebFontFile WebFontFileOf(const std::filesystem::path& source);

// The published file's bytes; throws CHostError when the source cannot be read or is no font.
// A subset always holds the printable ASCII characters besides those of the pages, so that
// text the pages' style sheets transform (capitals) still finds its glyphs. A subset made
// before of the same file and characters is taken from the cache.
std::string WebFontBytes(const std::filesystem::path& source, const WebFontFile& file, const CCharacterSet& characters,
                         const CWebFontCache& cache = CWebFontCache());
