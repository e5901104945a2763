#pragma once
// The mount points of this process's file systems, as the system lists them: what removing a
// folder with everything in it must not cross into.

#include <filesystem>
#include <optional>

// The first mount point strictly inside the folder (a file system, or a bind mount of a file
// or folder, mounted there); none when the folder holds none or does not exist.
std::optional<std::filesystem::path> MountPointInside(const std::filesystem::path& folder);
