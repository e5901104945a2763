#pragma once
// The Font Awesome 4.7 class style sheet ("fa fa-NAME") as a published page carries it: the
// package's own sheet with its font rule replaced by one for the two font files the page
// carries (WOFF2, which every current browser takes, and the TrueType file beside it), so that
// the browser asks for nothing else.

#include <optional>
#include <string>
#include <string_view>

inline constexpr const char* kFontAwesomeFontFile = "fontawesome-webfont.ttf";
inline constexpr const char* kFontAwesomeWoff2File = "fontawesome-webfont.woff2";
inline constexpr const char* kFontAwesomeStyleSheet = "font-awesome.css";

// The @font-face rule of the family "FontAwesome" for its WOFF2 and TrueType files beside the
// page.
std::string FontAwesomeFontFace(std::string_view woff2File, std::string_view trueTypeFile);

// The sheet with its first @font-face rule replaced; nothing when it has none.
std::optional<std::string> RewriteFontAwesomeStyleSheet(std::string_view styleSheet, std::string_view woff2File,
                                                        std::string_view trueTypeFile);
