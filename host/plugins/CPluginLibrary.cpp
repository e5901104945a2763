#include "host/plugins/CPluginLibrary.h"

#include <dlfcn.h>

#include <algorithm>
#include <system_error>
#include <vector>

#include "host/base/HostError.h"

namespace {

constexpr int kFirstTextCapacity = 64;
constexpr int kLargestTextCapacity = 1 << 20;

std::string LastLoaderError() {
  const char* message = dlerror();
  return message ? message : "unknown error";
}

}  // namespace

CPluginLibrary::CPluginLibrary(const std::filesystem::path& file) {
  std::error_code error;
  // An absolute path keeps the loader from searching its library folders for a bare name.
  path_ = std::filesystem::absolute(file, error);
  if (error || !std::filesystem::is_regular_file(path_, error)) {
    throw CHostError("plug-in file not found: " + file.string());
  }
  // Never unloaded, once loaded: a plug-in brings Qt into zvhost, which leaves its global
  // objects behind when it is unloaded, and unloading it again with the last plug-in would pull
  // it from under anything of it still running.
  handle_ = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (handle_ == nullptr) throw CHostError("cannot load plug-in " + file.string() + ": " + LastLoaderError());
  try {
    getToolbarBitmap_ = Resolve<GetToolbarBitmapFunction>(kGetToolbarBitmapName);
    getToolbarText_ = Resolve<GetToolbarTextFunction>(kGetToolbarTextName);
    getDescription_ = Resolve<GetDescriptionFunction>(kGetDescriptionName);
    createExtensionObject_ = Resolve<CreateExtensionObjectFunction>(kCreateExtensionObjectName);
    deleteExtensionObject_ = Resolve<DeleteExtensionObjectFunction>(kDeleteExtensionObjectName);
  } catch (...) {
    dlclose(handle_);
    throw;
  }
}

CPluginLibrary::~CPluginLibrary() { dlclose(handle_); }

template <typename Function>
Function CPluginLibrary::Resolve(const char* name) const {
  void* symbol = dlsym(handle_, name);
  if (symbol == nullptr) {
    throw CHostError(path_.filename().string() + " is not a plug-in: it has no entry point " + name);
  }
  return reinterpret_cast<Function>(symbol);
}

CString CPluginLibrary::ReadText(GetToolbarTextFunction function) {
  for (int capacity = kFirstTextCapacity;; capacity *= 2) {
    std::vector<char16_t> buffer(static_cast<std::size_t>(capacity), u'\0');
    const int answer = function(buffer.data(), capacity);
    // Reading up to the first zero within the buffer trusts nothing but the buffer itself.
    const auto end = std::find(buffer.begin(), buffer.end() - 1, u'\0');
    if (answer < capacity || capacity >= kLargestTextCapacity) {
      return CString(std::u16string(buffer.begin(), end));
    }
  }
}
