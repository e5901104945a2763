#pragma once
// One loaded plug-in file and its five entry points. The library stays loaded for the
// life of this object, so objects it created and exceptions it threw must not outlive it (it
// is in fact never unloaded, for the Qt it loads).

#include <filesystem>

#include "extension/EntryPoints.h"

class CPluginLibrary {
 public:
  // Loads the file with every symbol resolved now and none shared with other plug-ins;
  // throws CHostError when the file is missing, cannot be loaded or lacks an entry point.
  explicit CPluginLibrary(const std::filesystem::path& file);
  ~CPluginLibrary();
  CPluginLibrary(const CPluginLibrary&) = delete;
  CPluginLibrary& operator=(const CPluginLibrary&) = delete;

  const std::filesystem::path& GetPath() const { return path_; }
  std::string GetFileName() const { return path_.filename().string(); }

  CString GetToolbarText() const { return ReadText(getToolbarText_); }
  CString GetDescription() const { return ReadText(getDescription_); }
  // The caller owns the picture and frees it with DeleteObject.
  HBITMAP GetToolbarBitmap() const { return getToolbarBitmap_(); }
  // Null when the plug-in could not make one.
  CExtensionInterface* CreateExtensionObject() const { return createExtensionObject_(); }
  void DeleteExtensionObject(CExtensionInterface* object) const { deleteExtensionObject_(object); }

 private:
  template <typename Function>
  Function Resolve(const char* name) const;
  // Asks again with a larger buffer while the answer says the text was cut.
  static CString ReadText(GetToolbarTextFunction function);

  std::filesystem::path path_;
  void* handle_ = nullptr;
  GetToolbarBitmapFunction getToolbarBitmap_ = nullptr;
  GetToolbarTextFunction getToolbarText_ = nullptr;
  GetDescriptionFunction getDescription_ = nullptr;
  CreateExtensionObjectFunction createExtensionObject_ = nullptr;
  DeleteExtensionObjectFunction deleteExtensionObject_ = nullptr;
};
