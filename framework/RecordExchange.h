#pragma once
// One field of a project record in the archive's direction, so that a record's field list
// is written once for storing and loading.

#include "platform/CArchive.h"

// Integers, colours and flags as 32-bit values; strings in the archive's string form.
template <typename Field>
void Exchange(CArchive& archive, Field& field) {
  if (archive.IsStoring()) {
    archive << field;
  } else {
    archive >> field;
  }
}
