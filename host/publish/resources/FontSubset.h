#pragma once
// A font cut down to the glyphs that some characters need (HarfBuzz's subsetter): the glyphs
// they map to and those their layout rules reach, with the font's names and metrics.

#include <string>
#include <string_view>
#include <vector>

// The subsetter, whose version decides the bytes it makes: "HarfBuzz 6.0.0".
std::string SubsetterName();

// The subset as TrueType or OpenType font bytes; throws CHostError when the bytes are not a
// font the subsetter can read. `what` names the font in the message.
std::string SubsetFont(std::string_view font, const std::vector<char32_t>& characters, const std::string& what);
