#pragma once
// Gives files the stamps of a font library installed long before: a map file changed within
// the last seconds is read at every look, since a change made within its file system's time
// step may not show in its stamp, and a benchmark would measure that reading instead.

#include <chrono>
#include <filesystem>
#include <initializer_list>

inline void MarkInstalledLongBefore(std::initializer_list<std::filesystem::path> paths) {
  const auto installed = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  for (const std::filesystem::path& path : paths) std::filesystem::last_write_time(path, installed);
}
