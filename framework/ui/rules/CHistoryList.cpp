/*
 * Keeps remembered texts in memory and exchanges them with numbered string values. Load appends
 * what is stored, Add filters a new text and then either reuses an equal entry or appends one, and
 * Save writes the whole list back under the same numbering. A companion travels in the same stored
 * string as its text, joined on writing and split at the first bar on reading.
 */
#include "framework/ui/rules/CHistoryList.h"

#include <algorithm>

namespace {

constexpr char16_t kCompanionSeparator = u'|';

// Covers the range below the space, and DEL together with the block from 0x80 to 0x9F.
bool IsControlCharacter(char16_t ch) { return ch < 0x20 || (ch >= 0x7F && ch <= 0x9F); }

// The part after the first "|"; empty when there is none.
CString CompanionOf(const CString& value) {
  // Only the first bar separates: "a|b|c" gives the companion "b|c", and BeforeCompanion gives
  // "a".
  const int bar = value.Find(kCompanionSeparator);
  return bar < 0 ? CString() : value.Mid(bar + 1);
}

CString BeforeCompanion(const CString& value) {
  const int bar = value.Find(kCompanionSeparator);
  return bar < 0 ? value : value.Left(bar);
}

}  // namespace

CString CHistoryList::KeyPath(const CString& registryKey, const CString& profileName, const CString& historyName) {
  CString path;
  path.Format(u"Software\\%s\\%s\\%s", registryKey, profileName, historyName);
  return path;
}

CString CHistoryList::ValueName(const CString& historyName, int index) {
  CString name;
  name.Format(u"%s%d", historyName, index);
  return name;
}

CString CHistoryList::TextOfBuffer(const char16_t* buffer, DWORD bytes) {
  // The reported size is in bytes and is capped at the buffer's length, so a larger size cannot
  // lead to a read past the buffer.
  const std::size_t units = std::min<std::size_t>(bytes / sizeof(char16_t), kReadBufferLength);
  const std::u16string_view read(buffer, units);
  // Without a zero in the data, find answers npos and substr keeps everything that was read.
  const std::u16string_view text = read.substr(0, read.find(u'\0'));
  if (std::any_of(text.begin(), text.end(), IsControlCharacter)) return {};
  return CString(text);
}

std::optional<CString> CHistoryList::Candidate(const char16_t* givenText, const CString& boxText) {
  CString candidate = givenText != nullptr ? BeforeCompanion(CString(givenText)) : boxText;
  candidate.Trim();
  if (candidate.IsEmpty() || candidate.Find(u"./") >= 0 || candidate == u"http://") return std::nullopt;
  return candidate;
}

int CHistoryList::Load(CRegistryValues& key, const CString& historyName, bool withCompanions) {
  int appended = 0;
  for (int index = 0;; ++index) {
    char16_t buffer[kReadBufferLength] = {};
    // Set again in every round, because QueryValue overwrites it with the size of the value just
    // read.
    DWORD bytes = sizeof(buffer);
    // Any error ends the list, ERROR_MORE_DATA included, so entries numbered after a gap or an
    // overlong value are not loaded.
    if (key.QueryValue(buffer, ValueName(historyName, index), &bytes) != ERROR_SUCCESS) break;
    const CString value = TextOfBuffer(buffer, bytes);
    if (value.IsEmpty()) break;
    if (withCompanions) {
      entries_.push_back(CEntry{BeforeCompanion(value), CompanionOf(value)});
    } else {
      entries_.push_back(CEntry{value, std::nullopt});
    }
    ++appended;
  }
  return appended;
}

CHistoryList::CAddition CHistoryList::Add(const char16_t* givenText, const CString& boxText, bool withCompanions,
                                          int maxEntries) {
  const std::optional<CString> candidate = Candidate(givenText, boxText);
  if (!candidate) return {};
  CAddition addition;
  const int found = Find(*candidate);
  if (found < 0) {
    // The second test keeps erase away from an empty list when maxEntries is 0 or less; the new
    // entry is then still appended. With a limit of 5 and 5 entries, the oldest goes and the count
    // stays 5.
    if (Count() >= maxEntries && Count() > 0) {
      entries_.erase(entries_.begin());
      addition.removedOldest = true;
    }
    std::optional<CString> companion;
    // A text taken from the box gets an empty companion rather than none, so StoredValue still
    // ends it with the bar.
    if (withCompanions) companion = givenText != nullptr ? CompanionOf(CString(givenText)) : CString();
    entries_.push_back(CEntry{*candidate, std::move(companion)});
    addition.appended = true;
    addition.index = Count() - 1;
  } else {
    CEntry& entry = entries_[static_cast<std::size_t>(found)];
    // A repeated entry keeps its place in the order, and its companion stays when the text came
    // from the box.
    if (entry.companion && givenText != nullptr) entry.companion = CompanionOf(CString(givenText));
    addition.index = found;
  }
  return addition;
}

void CHistoryList::Save(CRegistryValues& key, const CString& historyName) const {
  // Dropping the oldest entry shifts every index down by one, so all values are written again and
  // not just the new one.
  for (int index = 0; index < Count(); ++index) {
    key.SetStringValue(StoredValue(index), ValueName(historyName, index));
  }
}

CString CHistoryList::StoredValue(int index) const {
  const CEntry& entry = At(index);
  if (!entry.companion) return entry.text;
  return entry.text + kCompanionSeparator + *entry.companion;
}

int CHistoryList::Find(const CString& text) const {
  for (int index = 0; index < Count(); ++index) {
    if (At(index).text.CompareNoCase(text) == 0) return index;
  }
  return -1;
}
