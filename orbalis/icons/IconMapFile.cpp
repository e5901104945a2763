#include "orbalis/icons/IconMapFile.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/CXmlDocument.h"
#include "framework/DocumentText.h"
#include "framework/JsonResult.h"
#include "framework/JsonTokenizer.h"
#include "framework/JsonTreeWalk.h"
#include "orbalis/icons/IconFontFolders.h"
#include "platform/FileSystem.h"

namespace {

// The walk's builder that keeps the three levels of the tree a map's entries come from: the
// root's children (T), theirs (R) and theirs (S); deeper elements are passed over.
class CMapEntryBuilder {
 public:
  struct Element {
    int depth = 0;
    std::uint32_t number = 0;  // among the elements of its depth
  };

  Element AddChild(Element holder, std::u16string_view name) {
    const Element child{holder.depth + 1, 0};
    switch (child.depth) {
      case 1:
        topIsIcons_.push_back(IsIcons(name));
        return Element{child.depth, static_cast<std::uint32_t>(topIsIcons_.size() - 1)};
      case 2:
        members_.push_back(Member{name, holder.number});
        return Element{child.depth, static_cast<std::uint32_t>(members_.size() - 1)};
      case 3:
        // An element without a value gives an entry of an empty name.
        entries_.AddEntry(std::u16string_view(), holder.number);
        return Element{child.depth, static_cast<std::uint32_t>(entries_.Size() - 1)};
      default: return child;
    }
  }
  void SetName(Element element, std::u16string_view name) {
    if (element.depth == 1) topIsIcons_[element.number] = IsIcons(name);
    if (element.depth == 2) members_[element.number].name = name;
  }
  // An entry's element is always the last one made at its depth when its value comes: the
  // elements of the next entry are made only once this one's are built.
  void SetValue(Element element, std::u16string_view value) {
    if (element.depth != 3) return;
    if (value.find(u'&') == std::u16string_view::npos) {
      entries_.RenameLast(value);
    } else {
      entries_.RenameLast(CXmlDocument::DecodeEntities(CString(value)).View());
    }
  }
  void WillAdd(Element, std::size_t) {}

  // Gives each entry its member's name as the code, keeping only the entries under a
  // top-level element named "icons", and answers them.
  CIconMapEntries Finish() {
    if (std::find(topIsIcons_.begin(), topIsIcons_.end(), false) == topIsIcons_.end()) {
      // Entry and code numbers are then the same as the members'.
      for (const Member& member : members_) entries_.AddCode(member.name);
      return std::move(entries_);
    }
    CIconMapEntries kept;
    std::vector<std::uint32_t> codes(members_.size(), kNoCode);
    for (std::size_t entry = 0; entry < entries_.Size(); ++entry) {
      const std::uint32_t member = entries_.CodeIndexOf(entry);
      if (!topIsIcons_[members_[member].top]) continue;
      if (codes[member] == kNoCode) codes[member] = kept.AddCode(members_[member].name);
      kept.AddEntry(entries_.NameOf(entry), codes[member]);
    }
    return kept;
  }

 private:
  struct Member {
    // In the JSON text, or the name of array items that no key names.
    std::u16string_view name;
    std::uint32_t top;
  };
  static constexpr std::uint32_t kNoCode = UINT32_MAX;

  static bool IsIcons(std::u16string_view name) { return CString::CompareNoCase(name, u"icons") == 0; }
  CIconMapEntries entries_;
  // For each element of the root, whether its name is "icons" in any letter case.
  std::vector<bool> topIsIcons_;
  std::vector<Member> members_;
};

}  // namespace

CString FindIconMapFile(const CString& familyFolder) {
  // A folder named "*.json" still counts as a match, so that it keeps the ".ijmap" file unread.
  std::vector<FolderEntry> matches = ListFolderEntries(familyFolder, u".json");
  if (matches.empty()) matches = ListFolderEntries(familyFolder, u".ijmap");
  return FirstFileAmong(matches);
}

CIconMapEntries MapEntriesOfText(const CString& json) {
  CMapEntryBuilder builder;
  {
    // The tokens go before the entries are finished.
    JsonTokenizer tokenizer;
    if (tokenizer.Tokenize(json.View(), kMostIconMapNesting) != kJsonSuccess) return {};
    if (!WalkJsonTree(tokenizer.Tokens(), json.View(), builder, CMapEntryBuilder::Element{}, kMostIconMapNesting))
      return {};
  }
  return builder.Finish();
}

CIconMapEntries ReadMapFileEntries(const CString& mapFile) {
  CString json;
  if (mapFile.IsEmpty() || !ReadDocumentText(mapFile, json, kLargestIconMapFile)) return {};
  return MapEntriesOfText(json);
}
