#pragma once
// The gallery pictures a manual's Markdown shows: an image written ![caption](gallery:NAME) is
// the picture NAME.png that the gallery (tests/gallery) writes.

#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kGalleryScheme = "gallery:";

// The names, in the order they first appear, each once.
std::vector<std::string> GalleryPictureNames(std::string_view markdown);
