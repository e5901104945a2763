#pragma once
// The resources of the loaded plug-in, found by number. Each module adds its own table
// when it is loaded and takes it away when it is unloaded.

#include <span>

#include "extension/CPictureResource.h"
#include "platform/Types.h"

struct CResourceEntry {
  UINT number;
  const CPictureResource* picture;
};

// False when the chain is full; the table must outlive its time in the chain.
bool AddResourceTable(std::span<const CResourceEntry> table);
void RemoveResourceTable(std::span<const CResourceEntry> table);

// Null when no table in the chain holds the number.
const CPictureResource* FindPictureResource(UINT number);
// A new bitmap owned by the caller (freed with DeleteObject); null when the resource is
// missing or memory runs out.
HBITMAP LoadBitmapResource(UINT number);
