#pragma once
// What the Select Page dialog decides about the nodes of its site tree.

#include <optional>

#include "framework/ui/rules/CSiteTree.h"
#include "platform/CString.h"

namespace SelectPageRules {

// The value of the host profile's section "Settings" that remembers the folder expanded last.
inline constexpr char16_t kSettingsSection[] = u"Settings";
inline constexpr char16_t kLastExpandedEntry[] = u"LastExpanded";

// The page name the caller gave is looked up, unless it is empty or the item dialog's prompt.
bool PreselectsPage(const CString& pageName);

// OK after the selection moved to the node: enabled on a page, disabled on a folder; the root
// node leaves it as it was (nothing).
std::optional<bool> OkEnabledAt(const CSiteTree::CNode& node);

// What OK, or a double click, does with the selected node (-1 for none).
enum class Choice {
  // Nothing or the root node: nothing happens.
  kNothing,
  // A folder: it becomes the chosen element, but the dialog stays open.
  kFolderKept,
  // A page: it is chosen and the dialog closes with OK.
  kPageChosen,
};
Choice ChoiceAt(const CSiteTree& tree, int index);

// An expansion is remembered when it is the node's only state: not the root node, not the
// selected node.
bool RemembersExpansion(int index, bool selected);

}  // namespace SelectPageRules
