/*
 * Runs one set of checks on the CZelvoraExtension classes of two namespaces: hand over the site
 * XML, walk the resulting element tree, then replace it and clear it. The checks are a template
 * over the class, so both must behave alike.
 */
#include <gtest/gtest.h>

#include "orbalis/CZelvoraExtension.h"
#include "varneth/CZelvoraExtension.h"

namespace {

constexpr const char16_t* kSite =
    u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    u"<!-- written by the host -->\r\n"
    u"<website>\r\n"
    u"  <folder name=\"Docs\">\r\n"
    u"    <page name=\"Intro &amp; more\" url=\"./intro.html\" current_page=\"TRUE\">\r\n"
    u"      <bookmark name=\"top\"/>\r\n"
    u"    </page>\r\n"
    u"  </folder>\r\n"
    u"  <page name=\"Home\" url=\"./index.html\"/>\r\n"
    u"</website>\r\n";

template <typename Extension>
void ExpectSiteStructureParsed() {
  Extension object;
  EXPECT_TRUE(object.SiteStructure().root.children.empty());
  object.SetSiteStructure(kSite);
  // This reference and the pointers taken from it are used only until the next SetSiteStructure,
  // which replaces the tree; after that the root is fetched anew.
  CXmlElement& root = object.SiteStructure().root;
  EXPECT_EQ(root.name, u"website");
  CXmlElement* folder = root.GetFirstChild();
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(folder->name, u"folder");
  EXPECT_EQ(folder->GetAttribute(u"name"), u"Docs");
  CXmlElement* page = folder->GetFirstChild();
  ASSERT_NE(page, nullptr);
  // Attribute text stays as written in the XML: the entity is not turned into a plain ampersand.
  EXPECT_EQ(page->GetAttribute(u"name"), u"Intro &amp; more");
  EXPECT_EQ(page->GetAttribute(u"url"), u"./intro.html");
  EXPECT_EQ(page->GetAttribute(u"current_page"), u"TRUE");
  ASSERT_EQ(page->children.size(), 1u);
  EXPECT_EQ(page->children[0]->GetAttribute(u"name"), u"top");
  // Continues from the GetFirstChild call on root. Walking the folder's children in between does
  // not disturb it, as each element keeps its own position.
  CXmlElement* home = root.GetNextChild();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->GetAttribute(u"url"), u"./index.html");
  EXPECT_EQ(root.GetNextChild(), nullptr);

  // The next site structure replaces the whole tree; none at all leaves it empty.
  object.SetSiteStructure(u"<site><page name=\"Only\"/></site>");
  ASSERT_EQ(object.SiteStructure().root.children.size(), 1u);
  EXPECT_EQ(object.SiteStructure().root.children[0]->GetAttribute(u"name"), u"Only");
  object.SetSiteStructure(nullptr);
  EXPECT_EQ(object.SiteStructure().root.name, u"");
  EXPECT_TRUE(object.SiteStructure().root.children.empty());
}

}  // namespace

TEST(SiteStructureTest, VarnethParsesTheHostsSiteStructure) { ExpectSiteStructureParsed<varneth::CZelvoraExtension>(); }

TEST(SiteStructureTest, OrbalisParsesTheHostsSiteStructure) { ExpectSiteStructureParsed<orbalis::CZelvoraExtension>(); }
