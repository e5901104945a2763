/*
 * Looks up three environment variables through a replaceable function; one of them being set is
 * enough, and no display is actually contacted.
 */
#include "host/gui/DisplayCheck.h"

#include <cstdlib>

namespace {

bool IsSet(const EnvironmentLookup& environment, const char* name) {
  const char* value = environment(name);
  // A variable set to an empty text counts as not set.
  return value != nullptr && *value != '\0';
}

}  // namespace

std::optional<std::string> MissingDisplay(const EnvironmentLookup& environment) {
  if (IsSet(environment, "QT_QPA_PLATFORM") || IsSet(environment, "DISPLAY") || IsSet(environment, "WAYLAND_DISPLAY")) {
    return std::nullopt;
  }
  return "neither DISPLAY nor WAYLAND_DISPLAY is set";
}

std::optional<std::string> MissingDisplay() {
  return MissingDisplay([](const char* name) { return static_cast<const char*>(std::getenv(name)); });
}
