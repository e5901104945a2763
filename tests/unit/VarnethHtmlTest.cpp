// The Varneth markup with its nested item lists, the script that closes the menu after a
// click, and the files and fonts a page must carry.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/OutputText.h"
#include "varneth/CZelvoraExtension.h"

namespace {

using varneth::CZelvoraExtension;

// Only the four text fields are set and the rest keep their defaults, so the item is a leaf until
// a test pushes children into m_Items.
CMenuItem Item(const char16_t* caption, const char16_t* icon = u"", const char16_t* address = u"",
               const char16_t* target = u"") {
  CMenuItem item;
  item.m_strText = caption;
  item.m_strIcon = icon;
  item.m_strURL = address;
  item.m_strTarget = target;
  return item;
}

// The result still holds $ID$ where the id of the object belongs, so the expected texts carry that
// placeholder as it stands.
std::string MarkupOf(CZelvoraExtension& extension) { return extension.GetHtml(u"").ToUtf8(); }

// BuildMenu appends, so a new output string per call leaves just the lines of this item and its
// children.
std::string BuiltAt(CZelvoraExtension& extension, const CMenuItem& item, int level) {
  CString output;
  extension.BuildMenu(item, output, level);
  return output.ToUtf8();
}

// The lines of a leaf at level 0 without link, target or icon, but its caption.
std::string PlainLeaf(const std::string& caption) {
  return Lines(
      {"<li><a href=\"#\">", "<ul>", "<li><span dir=\"auto\">" + caption + "</span></li>", "</ul>", "</a></li>"});
}

// The markup around the item lines.
std::string MarkupWithItems(const std::string& items) {
  // The items must be whole lines with their line ends, or an empty string. The label names the
  // checkbox in its for attribute, so a click on it toggles the box that the closing script
  // clears.
  return Lines({"<input id=\"$ID$-button\" name=\"$ID$-button\" type=\"checkbox\">",
                "<label id=\"$ID$-label\" for=\"$ID$-button\" class=\"icon open\">",
                "<span class=\"$ID$-menu-icon\"></span></label>", "<div id=\"$ID$\">", "<ul>"}) +
         items + Lines({"</ul>", "</div>"});
}

TEST(VarnethHtmlTest, NewObjectPublishesItsFiveDefaultItemsAsLeaves) {
  CZelvoraExtension extension;
  std::string items;
  const char* const defaults[][2] = {
      {"Home", "home"}, {"Blog", "book"}, {"Contact", "envelope"}, {"Work", "gear"}, {"About", "user"}};
  for (const auto& item : defaults) {
    items += Lines({"<li><a href=\"#\">", "<ul>",
                    std::string("<li><i class=\"fa fa-") + item[1] + " panel-icon\">&nbsp;</i></li>",
                    std::string("<li><span dir=\"auto\">") + item[0] + "</span></li>", "</ul>", "</a></li>"});
  }
  EXPECT_EQ(MarkupOf(extension), MarkupWithItems(items));
}

TEST(VarnethHtmlTest, MenuWithoutItemsKeepsTheTriggerAndAnEmptyList) {
  CZelvoraExtension extension;
  extension.menuItems.clear();
  EXPECT_EQ(MarkupOf(extension), MarkupWithItems(""));
}

TEST(VarnethHtmlTest, CaptionsAreEscapedForXmlWithUnbreakableSpaces) {
  const struct {
    const char16_t* caption;
    const char* expected;
  } cases[] = {
      {u"R&D Team", "R&amp;D&nbsp;Team"},
      {u"<b>", "&lt;b&gt;"},
      {u"Say \"hi\" 'there'", "Say&nbsp;\"hi\"&nbsp;'there'"},
      {u"Caf\u00e9", "Caf&#233;"},
      // An emoji is one character and one reference.
      {u"Hi \U0001F44B", "Hi&nbsp;&#128075;"},
      {u"\u0645\u0631\u062D\u0628\u0627!", "&#1605;&#1585;&#1581;&#1576;&#1575;!"},
      {u"  ", "&nbsp;&nbsp;"},
      {u"", ""},
  };
  CZelvoraExtension extension;
  for (const auto& c : cases) {
    EXPECT_EQ(BuiltAt(extension, Item(c.caption), 0), PlainLeaf(c.expected)) << c.expected;
  }
}

// The scheme is compared without regard to case, and alone it counts as no address, so the four
// inputs give the same leaf that links to #.
TEST(VarnethHtmlTest, EmptyAddressAndTheBareSchemeInAnyCaseLinkNowhere) {
  CZelvoraExtension extension;
  for (const char16_t* address : {u"", u"http://", u"HTTP://", u"Http://"}) {
    // A target without an address is not written either.
    EXPECT_EQ(BuiltAt(extension, Item(u"Home", u"", address, u"_blank"), 0), PlainLeaf("Home"))
        << CString(address).ToUtf8();
  }
}

TEST(VarnethHtmlTest, AddressAndTargetAreWrittenUnescaped) {
  CZelvoraExtension extension;
  EXPECT_EQ(BuiltAt(extension, Item(u"Shop", u"", u"http://example.com/?a=1&b=2", u"_blank"), 0),
            Lines({"<li><a href=\"http://example.com/?a=1&b=2\" target=\"_blank\">", "<ul>",
                   "<li><span dir=\"auto\">Shop</span></li>", "</ul>", "</a></li>"}));
  EXPECT_EQ(
      BuiltAt(extension, Item(u"Page", u"", u"page.html"), 0),
      Lines({"<li><a href=\"page.html\">", "<ul>", "<li><span dir=\"auto\">Page</span></li>", "</ul>", "</a></li>"}));
}

TEST(VarnethHtmlTest, DoubleQuotesInAddressTargetAndIconAreWrittenAsReferences) {
  CZelvoraExtension extension;
  EXPECT_EQ(BuiltAt(extension, Item(u"Say \"hi\"", u"home\" onclick=\"x()", u"a.html?q=\"", u"\"_top"), 0),
            Lines({"<li><a href=\"a.html?q=&quot;\" target=\"&quot;_top\">", "<ul>",
                   "<li><i class=\"fa fa-home&quot; onclick=&quot;x() panel-icon\">&nbsp;</i></li>",
                   "<li><span dir=\"auto\">Say&nbsp;\"hi\"</span></li>", "</ul>", "</a></li>"}));
}

TEST(VarnethHtmlTest, LocalFileLinksAtEveryLevelPointIntoThePublishFolderOfTheirType) {
  CZelvoraExtension extension;
  CStringArray rules{u"pdf|docs"};
  extension.SetPublishFolders(rules);
  CMenuItem parent = Item(u"Files", u"", u"file:///home/me/index.PDF");
  parent.m_Items.push_back(Item(u"Notes", u"", u"file:///home/me/notes.txt", u"_blank"));
  EXPECT_EQ(BuiltAt(extension, parent, 0), Lines({
                                               "<li>",
                                               "<a href=\"./docs/index.PDF\">",
                                               "<ul>",
                                               "<li><span dir=\"auto\">Files</span></li>",
                                               "</ul>",
                                               "</a>",
                                               "<ul class=\"multilevel-submenu\">",
                                               "   <li><a href=\"./notes.txt\" target=\"_blank\">",
                                               "<ul>",
                                               "<li><span dir=\"auto\">Notes</span></li>",
                                               "</ul>",
                                               "</a></li>",
                                               "</ul>",
                                               "</li>",
                                           }));
}

TEST(VarnethHtmlTest, IconLineNamesTheFontAwesomeClassOnlyWhenTheItemHasAnIcon) {
  CZelvoraExtension extension;
  EXPECT_EQ(BuiltAt(extension, Item(u"Mail", u"envelope"), 0),
            Lines({"<li><a href=\"#\">", "<ul>", "<li><i class=\"fa fa-envelope panel-icon\">&nbsp;</i></li>",
                   "<li><span dir=\"auto\">Mail</span></li>", "</ul>", "</a></li>"}));
  EXPECT_EQ(BuiltAt(extension, Item(u"Mail", u""), 0), PlainLeaf("Mail"));
}

TEST(VarnethHtmlTest, ParentAtLevelOneWithOneLeafChildLineByLine) {
  CZelvoraExtension extension;
  CMenuItem parent = Item(u"Parent", u"book");
  parent.m_Items.push_back(Item(u"Child", u"", u"page.html", u"_blank"));
  EXPECT_EQ(BuiltAt(extension, parent, 1), Lines({
                                               "   <li>",
                                               "   <a href=\"#\">",
                                               "<ul>",
                                               "<li><i class=\"fa fa-book panel-icon\">&nbsp;</i></li>",
                                               "<li><span dir=\"auto\">Parent</span></li>",
                                               "</ul>",
                                               "</a>",
                                               "   <ul class=\"multilevel-submenu\">",
                                               "      <li><a href=\"page.html\" target=\"_blank\">",
                                               "<ul>",
                                               "<li><span dir=\"auto\">Child</span></li>",
                                               "</ul>",
                                               "</a></li>",
                                               "   </ul>",
                                               "   </li>",
                                           }));
}

TEST(VarnethHtmlTest, EveryLevelOfTheTreeIsPublishedInNestedLists) {
  CZelvoraExtension extension;
  CMenuItem child = Item(u"Child");
  child.m_Items.push_back(Item(u"Grandchild"));
  CMenuItem parent = Item(u"Parent");
  parent.m_Items.push_back(child);
  parent.m_Items.push_back(Item(u"Second"));
  extension.menuItems = {parent, Item(u"Next")};

  const std::string items = Lines({
      "<li>",
      "<a href=\"#\">",
      "<ul>",
      "<li><span dir=\"auto\">Parent</span></li>",
      "</ul>",
      "</a>",
      "<ul class=\"multilevel-submenu\">",
      "   <li>",
      "   <a href=\"#\">",
      "<ul>",
      "<li><span dir=\"auto\">Child</span></li>",
      "</ul>",
      "</a>",
      "   <ul class=\"multilevel-submenu\">",
      "      <li><a href=\"#\">",
      "<ul>",
      "<li><span dir=\"auto\">Grandchild</span></li>",
      "</ul>",
      "</a></li>",
      "   </ul>",
      "   </li>",
      "   <li><a href=\"#\">",
      "<ul>",
      "<li><span dir=\"auto\">Second</span></li>",
      "</ul>",
      "</a></li>",
      "</ul>",
      "</li>",
      "<li><a href=\"#\">",
      "<ul>",
      "<li><span dir=\"auto\">Next</span></li>",
      "</ul>",
      "</a></li>",
  });
  EXPECT_EQ(MarkupOf(extension), MarkupWithItems(items));
}

TEST(VarnethHtmlTest, BuildMenuAppendsToWhatTheOutputAlreadyHolds) {
  CZelvoraExtension extension;
  CString output = u"<ul>\r\n";
  extension.BuildMenu(Item(u"A"), output, 0);
  extension.BuildMenu(Item(u"B"), output, 0);
  EXPECT_EQ(output.ToUtf8(), Lines({"<ul>"}) + PlainLeaf("A") + PlainLeaf("B"));
}

TEST(VarnethHtmlTest, ScriptIsEmptyUnlessLinksCloseTheMenu) {
  CZelvoraExtension extension;
  EXPECT_EQ(extension.GetDocumentReadyScript(), u"");
  // The flag is off in a new object. Once on, the script gives the links inside the $ID$ element a
  // click handler that clears the checkbox.
  extension.closeOnLinkClick = TRUE;
  EXPECT_EQ(extension.GetDocumentReadyScript().ToUtf8(), Lines({
                                                             "   $(\"#$ID$ a\").click(function(event)",
                                                             "   {",
                                                             "      $(\"#$ID$-button\").prop(\"checked\", false);",
                                                             "   });",
                                                         }));
}

TEST(VarnethHtmlTest, WithoutTheClosingScriptOnlyTheIconFontIsRequested) {
  CZelvoraExtension extension;
  CStringArray resources;
  extension.IncludeResource(resources);
  extension.IncludeResource(resources);
  EXPECT_EQ(Texts(resources), (std::vector<std::string>{"fontawesome-webfont.ttf"}));
}

TEST(VarnethHtmlTest, ClosingScriptAddsJQueryFirstAndNothingTwice) {
  CZelvoraExtension extension;
  extension.closeOnLinkClick = TRUE;
  // Entries already present keep their place and missing ones go to the end, so the font stays
  // ahead of jQuery here, while the empty list below gets jQuery first.
  CStringArray resources{u"fontawesome-webfont.ttf"};
  extension.IncludeResource(resources);
  extension.IncludeResource(resources);
  EXPECT_EQ(Texts(resources), (std::vector<std::string>{"fontawesome-webfont.ttf", "jquery-1.11.1.min.js"}));

  CStringArray fresh;
  extension.IncludeResource(fresh);
  EXPECT_EQ(Texts(fresh), (std::vector<std::string>{"jquery-1.11.1.min.js", "fontawesome-webfont.ttf"}));
}

TEST(VarnethHtmlTest, CaptionFontIsAddedOnceAndComparedWithItsCase) {
  CZelvoraExtension extension;
  extension.fontName = u"Verdana";
  // The comparison is exact, so verdana does not count as Verdana and both end up in the list; the
  // second call finds Verdana and adds nothing.
  CStringArray fonts{u"verdana"};
  extension.IncludeFonts(fonts);
  extension.IncludeFonts(fonts);
  EXPECT_EQ(Texts(fonts), (std::vector<std::string>{"verdana", "Verdana"}));
}

}  // namespace
