#pragma once
// The pictures a manual's Markdown shows by name: ![caption](gallery:NAME) is the picture
// NAME.png that the gallery (tests/gallery) takes of a dialog, ![caption](published:NAME) one
// that the build takes of the menu on a published page.

#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kGalleryScheme = "gallery:";
inline constexpr std::string_view kPublishedScheme = "published:";

// The names shown with the scheme, in the order they first appear, each once.
std::vector<std::string> PictureNames(std::string_view markdown, std::string_view scheme);
