#pragma once
// The addresses a history box remembers, oldest first, each with its companion string, and
// how they are kept in the settings store: under a key named after the history, one string
// value per entry named by the history's name and the entry's number, holding the entry's
// text, "|" and its companion.

#include <optional>
#include <vector>

#include "framework/ui/rules/CRegistryValues.h"
#include "platform/CString.h"

class CHistoryList {
 public:
  // The characters of the buffer a stored value is read into, the terminating zero included.
  static constexpr int kReadBufferLength = 260;

  struct CEntry {
    CString text;
    // Nothing for an entry of a history without companions.
    std::optional<CString> companion;
  };

  // What Add changed, for the box that shows the entries.
  struct CAddition {
    // The entry's index, or -1 when the text is not kept.
    int index = -1;
    bool removedOldest = false;
    bool appended = false;
  };

  // "Software\<registry key>\<profile name>\<history name>".
  static CString KeyPath(const CString& registryKey, const CString& profileName, const CString& historyName);
  // The value of entry i: the history's name followed by i.
  static CString ValueName(const CString& historyName, int index);
  // The text a read buffer holds: up to its first zero, or empty when it holds a control character.
  static CString TextOfBuffer(const char16_t* buffer, DWORD bytes);
  // The text to keep: the given text before its first "|" (or the box's text when none is
  // given), trimmed; nothing for an empty text, a relative address ("./") or "http://" alone.
  static std::optional<CString> Candidate(const char16_t* givenText, const CString& boxText);

  // Appends the entries stored under the history's name, from number 0 up to the first that is
  // missing, empty or too long for the read buffer; answers how many were appended.
  int Load(CRegistryValues& key, const CString& historyName, bool withCompanions);
  // Adds the text or, when an entry equals it ignoring case, gives that entry the companion
  // of the given text; a full list first drops its oldest entry.
  CAddition Add(const char16_t* givenText, const CString& boxText, bool withCompanions, int maxEntries);
  // Writes every entry; stored values beyond the count stay (the list never shrinks).
  void Save(CRegistryValues& key, const CString& historyName) const;

  // The stored form of entry i: its text, then "|" and its companion when it has one.
  CString StoredValue(int index) const;
  int Count() const { return static_cast<int>(entries_.size()); }
  const CEntry& At(int index) const { return entries_[static_cast<std::size_t>(index)]; }
  int Find(const CString& text) const;

 private:
  std::vector<CEntry> entries_;
};
