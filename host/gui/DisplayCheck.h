#pragma once
// Whether a window can be shown: Qt shows windows on the platform QT_QPA_PLATFORM names, or
// else on the X11 or Wayland display of the session.

#include <functional>
#include <optional>
#include <string>

using EnvironmentLookup = std::function<const char*(const char* name)>;

// Why no window can be shown, or nothing when one can.
std::optional<std::string> MissingDisplay(const EnvironmentLookup& environment);
// The same for the process's own environment.
std::optional<std::string> MissingDisplay();
