#pragma once
// One extension object, created and deleted through its plug-in's entry points.

#include "host/plugins/CPluginLibrary.h"

class CHostObject {
 public:
  // Throws CHostError when the plug-in gives no object.
  explicit CHostObject(const CPluginLibrary& library);
  ~CHostObject();
  CHostObject(const CHostObject&) = delete;
  CHostObject& operator=(const CHostObject&) = delete;

  CExtensionInterface* operator->() const { return object_; }
  CExtensionInterface& operator*() const { return *object_; }

  const CPluginLibrary& GetLibrary() const { return library_; }
  int GetVersion() const { return version_; }
  // The operations added in version 11; null on an object of an older version.
  CExtensionInterface11* GetInterface11() const;
  // The same, or a CHostError saying that this object's version has no `feature`.
  CExtensionInterface11& RequireInterface11(const std::string& feature) const;

 private:
  const CPluginLibrary& library_;
  CExtensionInterface* object_;
  int version_;
};
