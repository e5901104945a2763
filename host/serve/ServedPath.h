#pragma once
// The file of the served folder that a request's target names, as a path inside the folder.
// Each segment of the target is decoded on its own, so that an encoded slash can never split
// one into two, and any target that could name something outside the folder, or a hidden
// file, names nothing: "..", ".", empty segments, segments starting with ".", encoded
// slashes, NUL and malformed escapes. A target ending with "/" names the folder's index.html.

#include <optional>
#include <string>
#include <string_view>

// The target as the request line gives it, "/files/guide.pdf?x=1"; nothing when it names no
// file of the folder.
std::optional<std::string> ServedPathOf(std::string_view target);
