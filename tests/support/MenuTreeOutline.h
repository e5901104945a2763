#pragma once
// Any tree of menu nodes as a line of text, "Menu(A(A1 A2) B)", optionally with a "+" after
// every expanded node that has children; and a node found by its label.

#include <string>

#include "framework/ui/rules/MenuTreeAccess.h"

template <MenuTreeAccess Tree>
std::string MenuTreeOutline(const Tree& tree, typename Tree::Node node, bool expansion = false) {
  std::string text = CString(tree.Label(node)).ToUtf8();
  const int count = tree.ChildCount(node);
  if (count == 0) return text;
  if (expansion && tree.IsExpanded(node)) text += "+";
  text += "(";
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += " ";
    text += MenuTreeOutline(tree, tree.Child(node, i), expansion);
  }
  return text + ")";
}

template <MenuTreeAccess Tree>
std::string MenuTreeOutline(const Tree& tree, bool expansion = false) {
  return MenuTreeOutline(tree, tree.Root(), expansion);
}

// The first node below the given one labelled so, depth first; none when there is none.
template <MenuTreeAccess Tree>
typename Tree::Node FindMenuNode(const Tree& tree, const std::string& label, typename Tree::Node below) {
  for (int i = 0; i < tree.ChildCount(below); ++i) {
    const typename Tree::Node child = tree.Child(below, i);
    if (CString(tree.Label(child)).ToUtf8() == label) return child;
    if (const typename Tree::Node found = FindMenuNode(tree, label, child); found != typename Tree::Node{})
      return found;
  }
  return typename Tree::Node{};
}

template <MenuTreeAccess Tree>
typename Tree::Node FindMenuNode(const Tree& tree, const std::string& label) {
  return FindMenuNode(tree, label, tree.Root());
}
