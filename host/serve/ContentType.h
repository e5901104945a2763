#pragma once
// The media type a served file is sent with, by its extension: every kind a published site
// holds (pages, style sheets, scripts, fonts, pictures, documents); any other file is sent as
// bytes for the browser to download.

#include <string_view>

std::string_view ContentTypeOf(std::string_view path);
