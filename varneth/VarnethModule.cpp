// What the Varneth plug-in file tells the module frame about itself.

#include "extension/ModuleHooks.h"
#include "varneth/CZelvoraExtension.h"
#include "varneth/VarnethResources.h"
#include "varneth/ui/PropertySheet.h"

LPCWSTR GetModuleDisplayName() { return u"Varneth"; }

UINT GetModuleToolbarBitmap() { return varneth::kToolbarBitmapResource; }

std::span<const CResourceEntry> GetModuleResources() { return varneth::GetResources(); }

CExtensionInterface* NewModuleObject() { return new varneth::CZelvoraExtension(varneth::ShowPropertySheet); }
