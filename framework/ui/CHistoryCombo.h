#pragma once
// An editable drop-down box that remembers the addresses the user entered, from one run of the
// host to the next, in the current user's settings: under the host's registry key and profile
// name, in a key named after the history, one value per entry (URL_History0, URL_History1, ...
// for the history "URL_History"). The list is unsorted, oldest first; each entry may carry a
// companion string, kept as the entry's item data.

#include <QComboBox>

#include "framework/ui/CRegKeyEx.h"
#include "framework/ui/rules/CHistoryList.h"
#include "platform/CString.h"
#include "platform/Types.h"

class CHistoryCombo : public QComboBox {
  Q_OBJECT

 public:
  explicit CHistoryCombo(QWidget* parent = nullptr);

  // Opens the history's key and appends its stored entries; without a key the list stays empty
  // and later saves write nothing.
  void LoadHistory(const CString& historyName);
  // Keeps the given text (or, with none, the box's text) and saves the history; answers the
  // entry's index, or -1 when the text is not kept (empty, a relative address, "http://").
  int AddToHistory(const char16_t* text = nullptr);
  // Writes every entry to the settings.
  void SaveHistory();
  // The companion string of an entry; empty when it has none.
  CString GetItemCompanion(int index) const;
  const CHistoryList& History() const { return history_; }

  // The history's name: the last part of its key and the beginning of every value's name.
  CString m_strValuePrefix;
  CRegKeyEx m_key;
  // Entries carry a companion string: a stored value is split at its first "|".
  BOOL m_bItemData = 1;
  int m_nMaxEntries = 16;

 private:
  void AppendEntry(int index);

  CHistoryList history_;
};
