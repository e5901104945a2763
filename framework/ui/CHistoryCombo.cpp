#include "framework/ui/CHistoryCombo.h"

#include <QCoreApplication>

#include "platform/qt/QtConversions.h"

CHistoryCombo::CHistoryCombo(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  // Entries come from the history only, never from what the user is typing.
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
}

namespace {

// Entries added to an empty box become its selection; the text the user sees must stay.
class CKeptEditText {
 public:
  explicit CKeptEditText(QComboBox& box) : box_(box), text_(box.currentText()) {}
  ~CKeptEditText() {
    if (box_.isEditable()) box_.setEditText(text_);
  }
  CKeptEditText(const CKeptEditText&) = delete;
  CKeptEditText& operator=(const CKeptEditText&) = delete;
  const QString& Text() const { return text_; }

 private:
  QComboBox& box_;
  QString text_;
};

}  // namespace

void CHistoryCombo::LoadHistory(const CString& historyName) {
  const CString path = CHistoryList::KeyPath(FromQString(QCoreApplication::organizationName()),
                                             FromQString(QCoreApplication::applicationName()), historyName);
  if (m_key.Create(HKEY_CURRENT_USER, path) != ERROR_SUCCESS) return;
  m_strValuePrefix = historyName;
  const CKeptEditText kept(*this);
  const int first = history_.Count();
  history_.Load(m_key, m_strValuePrefix, m_bItemData != 0);
  for (int index = first; index < history_.Count(); ++index) AppendEntry(index);
}

int CHistoryCombo::AddToHistory(const char16_t* text) {
  const CKeptEditText kept(*this);
  const CHistoryList::CAddition addition =
      history_.Add(text, FromQString(kept.Text()), m_bItemData != 0, m_nMaxEntries);
  if (addition.index < 0) return -1;
  if (addition.removedOldest) removeItem(0);
  if (addition.appended) {
    AppendEntry(addition.index);
  } else if (const auto& companion = history_.At(addition.index).companion) {
    setItemData(addition.index, ToQString(*companion));
  }
  SaveHistory();
  return addition.index;
}

// The store gets the whole list at once, so that one press of OK writes the file once.
void CHistoryCombo::SaveHistory() {
  history_.Save(m_key, m_strValuePrefix);
  m_key.Flush();
}

CString CHistoryCombo::GetItemCompanion(int index) const { return FromQString(itemData(index).toString()); }

void CHistoryCombo::AppendEntry(int index) {
  const CHistoryList::CEntry& entry = history_.At(index);
  if (entry.companion) {
    addItem(ToQString(entry.text), ToQString(*entry.companion));
  } else {
    addItem(ToQString(entry.text));
  }
}
