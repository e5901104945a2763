/*
 * Ties an extension object's life to this wrapper: the library creates it, its version is read
 * once, and the same library deletes it. The library is held by reference and must outlive the
 * wrapper.
 */
#include "host/plugins/CHostObject.h"

#include "host/base/HostError.h"

CHostObject::CHostObject(const CPluginLibrary& library) : library_(library), object_(library.CreateExtensionObject()) {
  if (object_ == nullptr) throw CHostError(library.GetFileName() + " could not create an object");
  try {
    version_ = object_->GetVersion();
  } catch (...) {
    // The destructor does not run when the constructor throws, so the object is deleted here.
    library_.DeleteExtensionObject(object_);
    throw;
  }
}

CHostObject::~CHostObject() { library_.DeleteExtensionObject(object_); }

CExtensionInterface11* CHostObject::GetInterface11() const {
  // The version is the object's own promise that the two later slots exist.
  if (version_ < kInterfaceVersionFontLibrary) return nullptr;
  // The cast itself checks nothing; it relies on the version test above.
  return static_cast<CExtensionInterface11*>(object_);
}

CExtensionInterface11& CHostObject::RequireInterface11(const std::string& feature) const {
  CExtensionInterface11* object11 = GetInterface11();
  if (object11 == nullptr) {
    throw CHostError(library_.GetFileName() + " reports interface version " + std::to_string(version_) +
                     ", which has no " + feature);
  }
  return *object11;
}
