/*
 * Ties one plug-in object to a C++ lifetime: its library creates it on construction, and the same
 * library deletes it on destruction.
 */
#include "host/CHostObject.h"

#include "host/HostError.h"

CHostObject::CHostObject(const CPluginLibrary& library)
    : library_(library), object_(library.CreateExtensionObject()) {
  if (object_ == nullptr) throw CHostError(library.GetFileName() + " could not create an object");
  try {
    version_ = object_->GetVersion();
  } catch (...) {
    // The destructor does not run for a half-built CHostObject, so the object is deleted here.
    library_.DeleteExtensionObject(object_);
    throw;
  }
}

CHostObject::~CHostObject() { library_.DeleteExtensionObject(object_); }

CExtensionInterface11* CHostObject::GetInterface11() const {
  // The version is the object's own promise that the two later slots exist.
  if (version_ < kInterfaceVersionFontLibrary) return nullptr;
  return static_cast<CExtensionInterface11*>(object_);
}
