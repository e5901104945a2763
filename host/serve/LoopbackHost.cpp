/*
 * Compares a Host value with the two loopback names and the port's decimal text.
 */
#include "host/serve/LoopbackHost.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

bool EqualsNoCase(std::string_view text, std::string_view lower) {
  return text.size() == lower.size() && std::equal(text.begin(), text.end(), lower.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

}  // namespace

bool IsLoopbackHost(std::string_view host, int port) {
  if (host.empty()) return true;
  const std::size_t colon = host.rfind(':');
  // Without a colon the whole value is the name and no port is checked. "localhost:" has an empty
  // port, which differs from "8470" and is refused.
  const std::string_view name = host.substr(0, colon);
  if (colon != std::string_view::npos && host.substr(colon + 1) != std::to_string(port)) return false;
  return name == "127.0.0.1" || EqualsNoCase(name, "localhost");
}
