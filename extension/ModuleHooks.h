#pragma once
// What each plug-in file tells the shared module frame about itself. Every plug-in module
// defines these once (OrbalisModule.cpp, VarnethModule.cpp).

#include <span>

#include "extension/CExtensionInterface.h"
#include "extension/ResourceChain.h"

// The name on the host's toolbar.
LPCWSTR GetModuleDisplayName();
// The number of the toolbar bitmap among the module's resources.
UINT GetModuleToolbarBitmap();
// Every resource of the module, findable by number while the module is loaded.
std::span<const CResourceEntry> GetModuleResources();
// A new extension object with its defaults and the plug-in's property sheet; throws
// std::bad_alloc when memory runs out.
CExtensionInterface* NewModuleObject();
