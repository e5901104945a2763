#pragma once
// An icon map file of a given size as an icon font tool writes it: one member per icon under
// "icons", keyed by the code point in hexadecimal, each holding the icon's name. Some icons
// carry a list of names or a nested object of tags, and a few names hold escapes, as
// exported maps do.

#include <cstdio>
#include <string>

inline std::string MakeIconMapJson(std::size_t targetBytes) {
  static const char* const kWords[] = {"arrow", "circle", "file", "user", "chart", "cloud", "heart", "lock",
                                       "map",   "star",   "tag",  "text", "video", "wifi",  "bell",  "book"};
  constexpr std::size_t kWordCount = sizeof kWords / sizeof kWords[0];
  std::string json = "{\n  \"icons\": {\n";
  json.reserve(targetBytes + 256);
  char member[160];
  for (unsigned icon = 0; json.size() < targetBytes; ++icon) {
    const char* first = kWords[icon % kWordCount];
    const char* second = kWords[(icon / kWordCount) % kWordCount];
    const unsigned code = 0xE000 + icon;
    if (icon % 16 == 5) {
      std::snprintf(member, sizeof member, "    \"%x\": {\"name\": [\"%s-%s-%u\", \"%s-%u\"]},\n", code, first, second,
                    icon, second, icon);
    } else if (icon % 16 == 11) {
      std::snprintf(member, sizeof member,
                    "    \"%x\": {\"name\": \"%s-%s-%u\", \"meta\": {\"tags\": \"%s, %s\", \"grid\": 16}},\n", code,
                    first, second, icon, first, second);
    } else if (icon % 64 == 7) {
      std::snprintf(member, sizeof member, "    \"%x\": {\"name\": \"caf\\u00e9-%s-%u\"},\n", code, first, icon);
    } else {
      std::snprintf(member, sizeof member, "    \"%x\": {\"name\": \"%s-%s-%u\"},\n", code, first, second, icon);
    }
    json += member;
  }
  json += "    \"f8ff\": {\"name\": \"last\"}\n  }\n}\n";
  return json;
}
