#pragma once
// The list operations of the dialogs' combo boxes: entries added in sorted order when the box
// keeps its entries sorted, and entries found by the text they begin with.

class QComboBox;
class QString;

// Marks a combo box whose entries stay sorted (set when a template makes it with kControlSorted).
void SetComboBoxSorted(QComboBox& box, bool sorted);
bool IsComboBoxSorted(const QComboBox& box);

// Appends the entry, or inserts it at its place ignoring case in a sorted box (after entries
// that compare equal); answers its index.
int ComboBoxAddString(QComboBox& box, const QString& text);
// The first entry after startAfter (-1: from the first), wrapping round to the top, that begins
// with the prefix ignoring case; -1 when none does.
int ComboBoxFindString(const QComboBox& box, int startAfter, const QString& prefix);
// The same search for an entry equal to the text ignoring case.
int ComboBoxFindStringExact(const QComboBox& box, int startAfter, const QString& text);
// Selects the entry ComboBoxFindString finds and answers it; the selection stays when none is found.
int ComboBoxSelectString(QComboBox& box, int startAfter, const QString& prefix);
