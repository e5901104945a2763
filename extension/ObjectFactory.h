#pragma once
// Creation of an extension object for the host, which expects null when it cannot be made.

#include <new>

template <typename Result, typename Factory>
Result* NewOrNull(Factory factory) noexcept {
  try {
    return factory();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
