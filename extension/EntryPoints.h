#pragma once
// The five plain entry points every plug-in file exports, and their signatures for the host.

#include "extension/CExtensionInterface.h"

#define ZV_EXPORT extern "C" __attribute__((visibility("default")))

using GetToolbarBitmapFunction = HBITMAP (*)();
using GetToolbarTextFunction = int (*)(char16_t* buffer, int capacity);
using GetDescriptionFunction = int (*)(char16_t* buffer, int capacity);
using CreateExtensionObjectFunction = CExtensionInterface* (*)();
using DeleteExtensionObjectFunction = void (*)(CExtensionInterface* object);

inline constexpr const char* kGetToolbarBitmapName = "GetToolbarBitmap";
inline constexpr const char* kGetToolbarTextName = "GetToolbarText";
inline constexpr const char* kGetDescriptionName = "GetDescription";
inline constexpr const char* kCreateExtensionObjectName = "CreateExtensionObject";
inline constexpr const char* kDeleteExtensionObjectName = "DeleteExtensionObject";

// Copies at most capacity - 1 characters and always a terminating zero (nothing when the
// capacity is 0); answers the smaller of the capacity and the full length.
int CopyTextToBuffer(const char16_t* text, char16_t* buffer, int capacity);

// The description both plug-ins give the host.
inline constexpr const char16_t* kExtensionDescription = u"Animated Varneth.";
