// Pages of the site file found in the site structure, and the menus' links to them rewritten,
// with the structure's names and addresses read as XML writes them.

#include <gtest/gtest.h>

#include "host/base/HostError.h"
#include "host/publish/CPageLinkRewriter.h"
#include "host/site/CSiteStructure.h"

namespace {

const CString kStructure(
    u"<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    u"<site>"
    u"<page name=\"Home\" url=\"./home.html\"/>"
    u"<folder name=\"Help &amp; support\">"
    u"<page name=\"Q&amp;A\" url=\"./q&amp;a.html\"><bookmark name=\"top\"/></page>"
    u"<page name=\"&quot;Press&quot;\" url=\"./press.html?from=&#x26;list\"/>"
    u"<page name=\"Caf&#233;\" url=\"./caf&#xE9;.html\"/>"
    u"</folder>"
    u"</site>");

TEST(SiteStructureLinksTest, PagesAreNamedAndAddressedAsTheirReferencesRead) {
  const CSiteStructure structure(kStructure, "site.xml");
  const struct {
    const char16_t* name;
    const char16_t* address;
  } cases[] = {
      {u"Q&A", u"./q&a.html"},
      {u"q&a", u"./q&a.html"},
      {u"\"Press\"", u"./press.html?from=&list"},
      {u"Caf\u00e9", u"./caf\u00e9.html"},
      {u"Home", u"./home.html"},
  };
  for (const auto& c : cases) {
    const CString* address = structure.FindPageAddress(c.name);
    ASSERT_NE(address, nullptr) << CString(c.name).ToUtf8();
    EXPECT_EQ(*address, c.address);
  }
  for (const char16_t* name : {u"Q&amp;A", u"&quot;Press&quot;", u"Help & support"}) {
    EXPECT_EQ(structure.FindPageAddress(name), nullptr) << CString(name).ToUtf8();
  }
}

SiteDescription SiteWithPages() {
  SiteDescription site;
  site.siteFile = "/sites/help/site.json";
  site.siteStructureFile = "/sites/help/site.xml";
  site.siteStructureXml = kStructure;
  site.pages.resize(3);
  site.pages[0].file = "q-and-a.html";
  site.pages[0].name = CString(u"Q&A");
  site.pages[1].file = "press.html";
  site.pages[1].name = CString(u"\"Press\"");
  site.pages[2].file = "index.html";
  site.pages[2].name = CString(u"Home");
  return site;
}

// A menu item links to a page by the address as the item dialog took it from the structure
// (references and all) or as it reads.
TEST(SiteStructureLinksTest, LinksToAPageLeadToItsFileWrittenEitherWay) {
  const CPageLinkRewriter rewriter(SiteWithPages());
  const struct {
    const char16_t* link;
    const char16_t* published;
  } cases[] = {
      {u"./q&amp;a.html", u"q-and-a.html"},
      {u"./q&a.html", u"q-and-a.html"},
      {u"./q&amp;a.html#top", u"q-and-a.html#top"},
      {u"./press.html?from=&#x26;list", u"press.html"},
      {u"./press.html?from=&list", u"press.html"},
      {u"./home.html", u"index.html"},
      // Not pages of the site: left as they are.
      {u"./q&amp;b.html", u"./q&amp;b.html"},
      {u"./caf\u00e9.html", u"./caf\u00e9.html"},
      {u"http://example.com/?a=1&amp;b=2", u"http://example.com/?a=1&amp;b=2"},
  };
  for (const auto& c : cases) EXPECT_EQ(rewriter.Rewrite(c.link).ToUtf8(), CString(c.published).ToUtf8());
}

TEST(SiteStructureLinksTest, APageNotInTheStructureIsStillRefusedByItsName) {
  SiteDescription site = SiteWithPages();
  site.pages[0].name = CString(u"Q&amp;A");
  try {
    const CPageLinkRewriter rewriter(site);
    FAIL() << "a page named as XML writes it is not the page of that name";
  } catch (const CHostError& error) {
    EXPECT_EQ(std::string(error.what()),
              "/sites/help/site.json: pages[0].name: no page named \"Q&amp;A\" in /sites/help/site.xml");
  }
}

}  // namespace
