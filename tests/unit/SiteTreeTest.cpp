/*
 * Checks the tree made from a site structure document and the rules that turn a selected node into
 * an action. A CXmlDocument is filled from a fixture or from XML written in the test, a CSiteTree
 * is built on its address, and the flat node list is compared by label, depth and parent.
 * Positions in that list tie the parts together: FindByText answers one and ChoiceAt takes one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/CXmlDocument.h"
#include "framework/ui/rules/CSiteTree.h"
#include "framework/ui/rules/SelectPageRules.h"
#include "platform/FileSystem.h"

namespace {

CString FixturePath(const char* name) {
  return CString::FromUtf8(std::string(ZV_FIXTURES_DIR) + "/site-structure/" + name);
}

// Each node as its depth in dashes and its label: "--Archive".
std::vector<std::string> Outline(const CSiteTree& tree) {
  std::vector<std::string> lines;
  // depth[i] is the depth of node i. A node's depth is read from its parent's entry, so each
  // parent must stand before its children in Nodes(). In the fixture "Archive" is node 4 with
  // parent 2, "Products" at depth 1, and so gets depth 2.
  std::vector<int> depth;
  for (const CSiteTree::CNode& node : tree.Nodes()) {
    // A negative parent marks the root; testing it first keeps it from being used as an index.
    depth.push_back(node.parent < 0 ? 0 : depth[static_cast<std::size_t>(node.parent)] + 1);
    lines.push_back(std::string(static_cast<std::size_t>(depth.back()), '-') + node.label.ToUtf8() +
                    (node.folder ? "/" : ""));
  }
  return lines;
}

struct SiteFixture {
  // EXPECT and not ASSERT, because ASSERT returns from the function and a constructor cannot use
  // it. A failed load is reported and the test goes on with what the document holds.
  SiteFixture() { EXPECT_GT(site.Load(FixturePath("select-page-site.xml")), 0); }
  CXmlDocument site;
};

}  // namespace

TEST(SiteTreeTest, ShowsFoldersAndPagesDepthFirstAndLeavesOtherElementsOutWithTheirContents) {
  const SiteFixture fixture;
  const CSiteTree tree(&fixture.site);
  EXPECT_EQ(Outline(tree), (std::vector<std::string>{"Web Site", "-Home", "-Products/", "--Widgets", "--Archive/",
                                                     "---Old widgets", "---News", "-Company/", "--News", "---Press"}));
  // The root stands for no element of the document, so its element has to be tested before use.
  EXPECT_EQ(tree.Nodes()[0].element, nullptr);
  EXPECT_EQ(tree.Nodes()[1].element->GetAttribute(u"url"), u"./index.html");
}

TEST(SiteTreeTest, WithoutASiteStructureOrWithoutPagesOnlyTheRootShows) {
  // The root's label cannot come from the document, since it shows even when there is none.
  EXPECT_EQ(Outline(CSiteTree(nullptr)), std::vector<std::string>{"Web Site"});
  CXmlDocument empty;
  EXPECT_EQ(Outline(CSiteTree(&empty)), std::vector<std::string>{"Web Site"});
  CXmlDocument other;
  // The page is a real one, but its section is not shown and takes it along; a bookmark is neither
  // folder nor page.
  other.Parse(u"<site><section><page name=\"In a section\"/></section><bookmark name=\"x\"/></site>");
  EXPECT_EQ(Outline(CSiteTree(&other)), std::vector<std::string>{"Web Site"});
}

TEST(SiteTreeTest, ASiteNestedVeryDeepIsReadWithoutRecursion) {
  // As deep as the reader reads: the site is level 0, the page one below the deepest folder.
  constexpr int kDepth = CXmlDocument::kMaxNesting - 1;
  std::u16string xml = u"<site>";
  for (int i = 0; i < kDepth; ++i) xml += u"<folder name=\"f\">";
  xml += u"<page name=\"Deepest\" url=\"./deep.html\"/>";
  for (int i = 0; i < kDepth; ++i) xml += u"</folder>";
  xml += u"</site>";
  CXmlDocument site;
  site.Parse(CString(xml));
  const CSiteTree tree(&site);
  // The root, kDepth folders and the page: with three folders that is five nodes, the page at
  // index 4 and its parent at 3. ASSERT, because back() needs a list that is not empty.
  ASSERT_EQ(tree.Nodes().size(), static_cast<std::size_t>(kDepth + 2));
  EXPECT_EQ(tree.Nodes().back().label, u"Deepest");
  EXPECT_EQ(tree.Nodes().back().parent, kDepth);
  EXPECT_EQ(tree.FindByText(u"DEEPEST"), kDepth + 1);
}

TEST(SiteTreeTest, FindsTheFirstNodeDepthFirstWhoseLabelEqualsTheTextIgnoringCase) {
  const SiteFixture fixture;
  const CSiteTree tree(&fixture.site);
  struct Case {
    const char16_t* text;
    int index;
  };
  // The whole label has to match: "New" and "News " with its trailing blank both miss. An empty
  // text finds nothing.
  const Case cases[] = {
      {u"news", 6},  // the one in Products/Archive comes before the one in Company
      {u"ARCHIVE", 4}, {u"Web Site", 0}, {u"web site", 0},
      {u"Press", 9},   {u"", -1},        {u"Secret", -1},  // inside an element that is not shown
      {u"New", -1},    {u"News ", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(tree.FindByText(c.text), c.index) << CString(c.text).ToUtf8();
}

TEST(SiteTreeTest, OkTakesPagesKeepsFoldersAndIgnoresTheRoot) {
  const SiteFixture fixture;
  const CSiteTree tree(&fixture.site);
  using SelectPageRules::Choice;
  // Positions outside the ten nodes, on either side, count like the root, so the -1 of a failed
  // FindByText can be passed on unchecked.
  EXPECT_EQ(SelectPageRules::ChoiceAt(tree, -1), Choice::kNothing);
  EXPECT_EQ(SelectPageRules::ChoiceAt(tree, 0), Choice::kNothing);
  EXPECT_EQ(SelectPageRules::ChoiceAt(tree, 1), Choice::kPageChosen);
  EXPECT_EQ(SelectPageRules::ChoiceAt(tree, 2), Choice::kFolderKept);
  EXPECT_EQ(SelectPageRules::ChoiceAt(tree, 8), Choice::kPageChosen);  // a page that holds pages
  EXPECT_EQ(SelectPageRules::ChoiceAt(tree, 99), Choice::kNothing);

  // Three answers: none for the root, true for a page, false for a folder.
  EXPECT_EQ(SelectPageRules::OkEnabledAt(tree.Nodes()[0]), std::nullopt);
  EXPECT_EQ(SelectPageRules::OkEnabledAt(tree.Nodes()[1]), true);
  EXPECT_EQ(SelectPageRules::OkEnabledAt(tree.Nodes()[2]), false);

  // Both the empty text and the prompt itself mean that no page is set yet. Unlike FindByText,
  // this comparison heeds case.
  EXPECT_TRUE(SelectPageRules::PreselectsPage(u"About"));
  EXPECT_FALSE(SelectPageRules::PreselectsPage(u""));
  EXPECT_FALSE(SelectPageRules::PreselectsPage(u"Click 'Select' to choose a page"));
  EXPECT_TRUE(SelectPageRules::PreselectsPage(u"click 'select' to choose a page"));  // the prompt is compared exactly

  EXPECT_TRUE(SelectPageRules::RemembersExpansion(2, false));
  EXPECT_FALSE(SelectPageRules::RemembersExpansion(2, true));
  EXPECT_FALSE(SelectPageRules::RemembersExpansion(0, false));
}
