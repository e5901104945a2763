/*
 * Finds installed files by joining the running program's folder with folders fixed at build time.
 * No function checks that its result exists.
 */
#include "host/base/InstalledFiles.h"

#include <system_error>

#include "host/base/HostError.h"

std::filesystem::path ProgramFolder() {
  std::error_code error;
  // The kernel's link names the executable itself, so neither the working directory nor argv[0]
  // matters.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) throw CHostError("cannot find the folder of the zvhost program: " + error.message());
  return program.parent_path();
}

std::filesystem::path InstalledPluginFolder() {
  // Folds ".." by text alone, without consulting the disk.
  return (ProgramFolder() / ZV_PLUGIN_DIR_FROM_PROGRAM).lexically_normal();
}

std::filesystem::path DrawingLibraryFile() {
  return (ProgramFolder() / ZV_DRAWING_DIR_FROM_PROGRAM / "zvhost-draw.so").lexically_normal();
}

std::filesystem::path ServingLibraryFile() {
  return (ProgramFolder() / ZV_DRAWING_DIR_FROM_PROGRAM / "zvhost-serve.so").lexically_normal();
}

std::filesystem::path SharedFilesFolder() { return (ProgramFolder() / ZV_SHARED_DIR_FROM_PROGRAM).lexically_normal(); }
