#pragma once
// A map of texts, walked in ascending key order so that stored records are deterministic.

#include <map>
#include <utility>

#include "platform/CString.h"

class CMapStringToString {
 public:
  int GetCount() const { return static_cast<int>(pairs_.size()); }
  int GetSize() const { return GetCount(); }
  bool IsEmpty() const { return pairs_.empty(); }

  BOOL Lookup(const CString& key, CString& value) const {
    const auto found = pairs_.find(key);
    if (found == pairs_.end()) return FALSE;
    value = found->second;
    return TRUE;
  }
  // Adds the pair or replaces the value of the existing key.
  void SetAt(const CString& key, const CString& value) { pairs_[key] = value; }
  void SetAt(CString&& key, CString&& value) { pairs_.insert_or_assign(std::move(key), std::move(value)); }
  CString& operator[](const CString& key) { return pairs_[key]; }
  BOOL RemoveKey(const CString& key) { return pairs_.erase(key) ? TRUE : FALSE; }
  void RemoveAll() { pairs_.clear(); }

  auto begin() const { return pairs_.begin(); }
  auto end() const { return pairs_.end(); }

  friend bool operator==(const CMapStringToString&, const CMapStringToString&) = default;

 private:
  std::map<CString, CString> pairs_;
};
