// What the Orbalis plug-in file tells the module frame about itself.

#include "extension/ModuleHooks.h"
#include "orbalis/CZelvoraExtension.h"
#include "orbalis/OrbalisResources.h"
#include "orbalis/ui/PropertySheet.h"

LPCWSTR GetModuleDisplayName() { return u"Orbalis"; }

UINT GetModuleToolbarBitmap() { return orbalis::kToolbarBitmapResource; }

std::span<const CResourceEntry> GetModuleResources() { return orbalis::GetResources(); }

CExtensionInterface* NewModuleObject() { return new orbalis::CZelvoraExtension(orbalis::ShowPropertySheet); }
