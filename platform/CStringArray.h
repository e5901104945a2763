#pragma once
// An ordered list of texts, as the host hands them to the plug-ins.

#include <vector>

#include "platform/CString.h"

class CStringArray {
 public:
  CStringArray() = default;
  CStringArray(std::initializer_list<CString> items) : items_(items) {}

  int GetSize() const { return static_cast<int>(items_.size()); }
  int GetCount() const { return GetSize(); }
  bool IsEmpty() const { return items_.empty(); }
  // Gives -1 for an empty array, so a loop counting up to it runs zero times.
  int GetUpperBound() const { return GetSize() - 1; }

  const CString& GetAt(int index) const { return items_[static_cast<std::size_t>(index)]; }
  CString& ElementAt(int index) { return items_[static_cast<std::size_t>(index)]; }
  void SetAt(int index, const CString& text) { items_[static_cast<std::size_t>(index)] = text; }
  const CString& operator[](int index) const { return GetAt(index); }
  CString& operator[](int index) { return ElementAt(index); }

  // The index of the new element.
  int Add(const CString& text) {
    items_.push_back(text);
    return GetUpperBound();
  }
  void InsertAt(int index, const CString& text) { items_.insert(items_.begin() + index, text); }
  void RemoveAt(int index, int count = 1) { items_.erase(items_.begin() + index, items_.begin() + index + count); }
  void RemoveAll() { items_.clear(); }
  void SetSize(int size) { items_.resize(static_cast<std::size_t>(size)); }
  void Copy(const CStringArray& other) { items_ = other.items_; }
  void Append(const CStringArray& other) { items_.insert(items_.end(), other.items_.begin(), other.items_.end()); }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  friend bool operator==(const CStringArray&, const CStringArray&) = default;

 private:
  std::vector<CString> items_;
};
