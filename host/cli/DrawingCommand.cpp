#include "host/cli/DrawingCommand.h"

#include <dlfcn.h>

#include "host/base/HostError.h"
#include "host/base/InstalledFiles.h"

namespace {

// Opened once and kept for the process's life: Qt, once loaded, is never unloaded.
DrawingEntryPoint DrawingLibraryEntry() {
  const std::filesystem::path file = DrawingLibraryFile();
  void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) throw CHostError("cannot load the drawing part of zvhost: " + std::string(dlerror()));
  void* entry = dlsym(library, kDrawingEntryPoint);
  if (entry == nullptr) throw CHostError(file.string() + " is not zvhost's drawing library");
  return reinterpret_cast<DrawingEntryPoint>(entry);
}

}  // namespace

int RunDrawingCommand(const std::string& command, CCommandContext& context) {
  static const DrawingEntryPoint entry = DrawingLibraryEntry();
  return entry(command.c_str(), context);
}
