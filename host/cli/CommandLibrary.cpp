#include "host/cli/CommandLibrary.h"

#include <dlfcn.h>

#include <map>

#include "host/base/HostError.h"

namespace {

CommandEntryPoint EntryOf(const std::filesystem::path& file, const char* entryPoint) {
  // Never closed: what the library loaded (Qt, once loaded) is never unloaded.
  void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) throw CHostError("cannot load a part of zvhost: " + std::string(dlerror()));
  void* entry = dlsym(library, entryPoint);
  if (entry == nullptr) throw CHostError(file.string() + " is not the part of zvhost it should be");
  return reinterpret_cast<CommandEntryPoint>(entry);
}

}  // namespace

int RunLibraryCommand(const std::filesystem::path& library, const char* entryPoint, const std::string& command,
                      CCommandContext& context) {
  // Commands run one at a time, on the program's one thread.
  static std::map<std::filesystem::path, CommandEntryPoint> entries;
  auto found = entries.find(library);
  if (found == entries.end()) found = entries.emplace(library, EntryOf(library, entryPoint)).first;
  return found->second(command.c_str(), context);
}
