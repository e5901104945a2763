/*
 * Answers the dialog's questions from the node or index passed in, keeping no state between calls.
 */
#include "framework/ui/rules/SelectPageRules.h"

#include "framework/ui/rules/MenuItemLinkKinds.h"

namespace SelectPageRules {

bool PreselectsPage(const CString& pageName) {
  return !pageName.IsEmpty() && pageName != MenuItemLink::kChoosePagePrompt;
}

std::optional<bool> OkEnabledAt(const CSiteTree::CNode& node) {
  // A node without an element is handled first, so its folder flag plays no part.
  if (node.element == nullptr) return std::nullopt;
  return !node.folder;
}

Choice ChoiceAt(const CSiteTree& tree, int index) {
  // Both bounds are tested while the index is still signed, so -1 is turned away before the cast
  // could make it huge.
  if (index <= CSiteTree::kRoot || index >= static_cast<int>(tree.Nodes().size())) return Choice::kNothing;
  return tree.Nodes()[static_cast<std::size_t>(index)].folder ? Choice::kFolderKept : Choice::kPageChosen;
}

bool RemembersExpansion(int index, bool selected) { return index > CSiteTree::kRoot && !selected; }

}  // namespace SelectPageRules
