/*
 * Opens a plug-in library for the lifetime of one object and looks up its exported functions by
 * name. The constructor does not throw when opening fails; it keeps the loader's message, so check
 * IsLoaded first. Function pointers obtained here must not be called after the object is
 * destroyed.
 */
#pragma once
// A plug-in file of the build, loaded as the host loads it: every symbol resolved at once
// and none shared with the rest of the process.

#include <dlfcn.h>

#include <string>

#include "extension/EntryPoints.h"

inline constexpr const char* kOrbalisFile = "Orbalis.zvx";
inline constexpr const char* kVarnethFile = "Varneth.zvx64";

class CPluginModuleFile {
 public:
  explicit CPluginModuleFile(const char* fileName)
      : path_(std::string(ZV_PLUGIN_DIR) + "/" + fileName), handle_(dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    // Read at once, since later dl calls can replace or clear the message.
    if (handle_ == nullptr) error_ = dlerror();
  }
  ~CPluginModuleFile() {
    if (handle_) dlclose(handle_);
  }
  // A copy would close the same handle a second time.
  CPluginModuleFile(const CPluginModuleFile&) = delete;
  CPluginModuleFile& operator=(const CPluginModuleFile&) = delete;

  bool IsLoaded() const { return handle_ != nullptr; }
  const std::string& GetError() const { return error_; }
  const std::string& GetPath() const { return path_; }

  // Passing a null handle to dlsym could search the whole process and find a symbol from
  // elsewhere.
  void* FindSymbol(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }
  template <typename Function>
  Function Find(const char* name) const {
    // The type is not checked against the library; it must match the exported function.
    return reinterpret_cast<Function>(FindSymbol(name));
  }

  GetToolbarBitmapFunction GetToolbarBitmap() const { return Find<GetToolbarBitmapFunction>(kGetToolbarBitmapName); }
  GetToolbarTextFunction GetToolbarText() const { return Find<GetToolbarTextFunction>(kGetToolbarTextName); }
  GetDescriptionFunction GetDescription() const { return Find<GetDescriptionFunction>(kGetDescriptionName); }
  CreateExtensionObjectFunction CreateExtensionObject() const {
    return Find<CreateExtensionObjectFunction>(kCreateExtensionObjectName);
  }
  DeleteExtensionObjectFunction DeleteExtensionObject() const {
    return Find<DeleteExtensionObjectFunction>(kDeleteExtensionObjectName);
  }

 private:
  // Must stay declared before handle_, whose initialiser uses the path.
  std::string path_;
  void* handle_;
  std::string error_;
};
