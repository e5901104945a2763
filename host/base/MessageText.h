#pragma once
// Texts from the command line or a file as they are quoted in zvhost's messages.

#include <string>
#include <string_view>

// The text in double quotes: whole when it is short; otherwise its start, "..." and its
// length, so that a message stays one short line whatever it quotes. Control characters,
// line breaks among them, are shown as spaces.
std::string QuotedText(std::string_view text);
