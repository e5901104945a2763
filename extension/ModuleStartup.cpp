// Start-up and shutdown of a plug-in module; compiled into every plug-in module.

#include "extension/ModuleHooks.h"
#include "extension/ResourceChain.h"

namespace {

// The module's dialogs, pages and bitmaps find its resources from the moment it is loaded.
__attribute__((constructor)) void StartModule() { AddResourceTable(GetModuleResources()); }

__attribute__((destructor)) void EndModule() { RemoveResourceTable(GetModuleResources()); }

}  // namespace
