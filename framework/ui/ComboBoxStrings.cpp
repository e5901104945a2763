#include "framework/ui/ComboBoxStrings.h"

#include <QComboBox>
#include <QString>

namespace {

constexpr char kSortedProperty[] = "zvSorted";

template <typename Matches>
int FindEntry(const QComboBox& box, int startAfter, Matches matches) {
  const int count = box.count();
  if (count == 0) return -1;
  // With 5 entries and startAfter 3 the order is 4, 0, 1, 2, 3: the starting entry is tried last.
  const int first = (startAfter < 0 || startAfter >= count) ? 0 : startAfter + 1;
  for (int step = 0; step < count; ++step) {
    const int index = (first + step) % count;
    if (matches(box.itemText(index))) return index;
  }
  return -1;
}

}  // namespace

void SetComboBoxSorted(QComboBox& box, bool sorted) { box.setProperty(kSortedProperty, sorted); }

bool IsComboBoxSorted(const QComboBox& box) { return box.property(kSortedProperty).toBool(); }

int ComboBoxAddString(QComboBox& box, const QString& text) {
  if (!IsComboBoxSorted(box)) {
    box.addItem(text);
    return box.count() - 1;
  }
  int low = 0;
  int high = box.count();
  while (low < high) {
    const int middle = low + (high - low) / 2;
    // Moving past equal entries puts "beta" at index 2 in Alpha, Beta, gamma.
    if (QString::compare(box.itemText(middle), text, Qt::CaseInsensitive) <= 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  box.insertItem(low, text);
  return low;
}

int ComboBoxFindString(const QComboBox& box, int startAfter, const QString& prefix) {
  return FindEntry(box, startAfter,
                   [&](const QString& entry) { return entry.startsWith(prefix, Qt::CaseInsensitive); });
}

int ComboBoxFindStringExact(const QComboBox& box, int startAfter, const QString& text) {
  return FindEntry(box, startAfter,
                   [&](const QString& entry) { return QString::compare(entry, text, Qt::CaseInsensitive) == 0; });
}

int ComboBoxSelectString(QComboBox& box, int startAfter, const QString& prefix) {
  const int found = ComboBoxFindString(box, startAfter, prefix);
  if (found >= 0) box.setCurrentIndex(found);
  return found;
}
