// The five entry points of a plug-in file; compiled into every plug-in module.

#include "extension/EntryPoints.h"
#include "extension/ModuleHooks.h"
#include "extension/ObjectFactory.h"
#include "extension/ResourceChain.h"

// The host receives a new bitmap of its own, or null when the number is not found.
ZV_EXPORT HBITMAP GetToolbarBitmap() { return LoadBitmapResource(GetModuleToolbarBitmap()); }

ZV_EXPORT int GetToolbarText(char16_t* buffer, int capacity) {
  return CopyTextToBuffer(GetModuleDisplayName(), buffer, capacity);
}

ZV_EXPORT int GetDescription(char16_t* buffer, int capacity) {
  return CopyTextToBuffer(kExtensionDescription, buffer, capacity);
}

// Only std::bad_alloc becomes null; NewOrNull is noexcept, so another exception would end the
// process.
ZV_EXPORT CExtensionInterface* CreateExtensionObject() { return NewOrNull<CExtensionInterface>(NewModuleObject); }

// Deletes inside the module that allocated the object; null is accepted.
ZV_EXPORT void DeleteExtensionObject(CExtensionInterface* object) { delete object; }
