// The Orbalis markup, its start-up script and the files and fonts a page must carry.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orbalis/CZelvoraExtension.h"
#include "tests/support/OutputText.h"

namespace {

using orbalis::CZelvoraExtension;

// The optional arguments default to empty text, so a test names only the fields it is about;
// whatever else a menu item holds stays as CMenuItem sets it up.
CMenuItem Link(const char16_t* caption, const char16_t* address = u"", const char16_t* target = u"") {
  CMenuItem item;
  item.m_strText = caption;
  item.m_strURL = address;
  item.m_strTarget = target;
  return item;
}

// The result is turned into UTF-8 so that a test can compare it with ordinary narrow literals. The
// $ID$ placeholder is still in the text at this point, which is why the expected lines spell it
// out.
std::string MarkupOf(CZelvoraExtension& extension) { return extension.GetHtml(u"").ToUtf8(); }

// The markup around the link lines.
std::string MarkupWithLinks(std::initializer_list<std::string> links) {
  // The frame is five lines before the links and three after them, the same eight that an empty
  // menu gives. A change to the frame has to be made here and in
  // MenuWithoutItemsIsTheEightFrameLines, which writes them out on its own.
  std::string text = Lines({"<nav class=\"$ID$\">", "<a class=\"$ID$-button\" href=\"#\">",
                            "<span aria-hidden=\"true\"></span>", "</a>", "<ul>"});
  text += Lines(links);
  text += Lines({"</ul>", "<span aria-hidden=\"true\" class=\"content\"></span>", "</nav>"});
  return text;
}

// The list must be cleared first, because a new object already holds five links. The ul element
// stays in the markup even with nothing in it.
TEST(OrbalisHtmlTest, MenuWithoutItemsIsTheEightFrameLines) {
  CZelvoraExtension extension;
  extension.menuItems.clear();
  EXPECT_EQ(MarkupOf(extension),
            Lines({"<nav class=\"$ID$\">", "<a class=\"$ID$-button\" href=\"#\">", "<span aria-hidden=\"true\"></span>",
                   "</a>", "<ul>", "</ul>", "<span aria-hidden=\"true\" class=\"content\"></span>", "</nav>"}));
}

// Nothing is set up here, so this pins the captions and the order that a new object starts with.
// An empty address still yields an href attribute, while an empty target yields no target
// attribute at all.
TEST(OrbalisHtmlTest, NewObjectPublishesItsFiveDefaultLinksWithEmptyAddresses) {
  CZelvoraExtension extension;
  EXPECT_EQ(MarkupOf(extension), MarkupWithLinks({
                                     "<li><a href=\"\" title=\"Home\"><span dir=\"auto\">Home</span></a></li>",
                                     "<li><a href=\"\" title=\"Blog\"><span dir=\"auto\">Blog</span></a></li>",
                                     "<li><a href=\"\" title=\"Contact\"><span dir=\"auto\">Contact</span></a></li>",
                                     "<li><a href=\"\" title=\"Work\"><span dir=\"auto\">Work</span></a></li>",
                                     "<li><a href=\"\" title=\"About\"><span dir=\"auto\">About</span></a></li>",
                                 }));
}

// The whole markup is compared as text, so the order href, target, title is part of what is
// checked, not just the presence of the three attributes.
TEST(OrbalisHtmlTest, LinkLineWritesTheTargetBeforeTheTitle) {
  CZelvoraExtension extension;
  extension.menuItems = {Link(u"Blog", u"blog.html", u"_blank")};
  EXPECT_EQ(
      MarkupOf(extension),
      MarkupWithLinks(
          {"<li><a href=\"blog.html\" target=\"_blank\" title=\"Blog\"><span dir=\"auto\">Blog</span></a></li>"}));
}

// The two links separate the rules for empty fields: href is written even when empty, while title
// and target are left out. The second link has nothing but a target, which shows that the target
// does not depend on a caption or an address.
TEST(OrbalisHtmlTest, EmptyCaptionAndAddressGiveAnEmptyHrefNoTitleAndAnEmptySpan) {
  CZelvoraExtension extension;
  extension.menuItems = {Link(u""), Link(u"", u"", u"_top")};
  EXPECT_EQ(MarkupOf(extension),
            MarkupWithLinks({"<li><a href=\"\"><span dir=\"auto\"></span></a></li>",
                             "<li><a href=\"\" target=\"_top\"><span dir=\"auto\"></span></a></li>"}));
}

TEST(OrbalisHtmlTest, CaptionsAddressesAndTargetsArePublishedAsStored) {
  CZelvoraExtension extension;
  extension.menuItems = {Link(u"<b>R&D</b> caf\u00e9", u"a.html?x=1&y=<2>", u"<t>")};
  EXPECT_EQ(MarkupOf(extension),
            MarkupWithLinks({"<li><a href=\"a.html?x=1&y=<2>\" target=\"<t>\" title=\"<b>R&D</b> caf\xC3\xA9\">"
                             "<span dir=\"auto\"><b>R&D</b> caf\xC3\xA9</span></a></li>"}));
}

// Each caption reads in the direction of its own script: an Arabic one right to left on an
// English page, an English one left to right on an Arabic page.
TEST(OrbalisHtmlTest, CaptionsSetTheirOwnDirection) {
  CZelvoraExtension extension;
  // Both captions end in an exclamation mark, which has no direction of its own. With dir="auto"
  // the browser takes the direction from the first strongly directional letter, so the mark lands
  // at the reading end of either caption.
  extension.menuItems = {Link(u"\u0645\u0631\u062D\u0628\u0627!"), Link(u"Hello!")};
  EXPECT_EQ(MarkupOf(extension),
            MarkupWithLinks({"<li><a href=\"\" title=\"\u0645\u0631\u062D\u0628\u0627!\"><span "
                             "dir=\"auto\">\u0645\u0631\u062D\u0628\u0627!</span></a></li>",
                             "<li><a href=\"\" title=\"Hello!\"><span dir=\"auto\">Hello!</span></a></li>"}));
}

// A double quote would end the attribute and let the rest of the text add attributes of its
// own; inside the span the caption stays as stored.
TEST(OrbalisHtmlTest, DoubleQuotesInsideAttributesAreWrittenAsReferences) {
  CZelvoraExtension extension;
  // Each of the three attribute values contains a double quote, so none can be missed. The caption
  // also has & and <, which stay raw even in the title: only the quote is replaced, by &quot;.
  extension.menuItems = {Link(u"He said \"hi\" & <left>", u"a.html?q=\" onmouseover=\"x()", u"\"_top")};
  EXPECT_EQ(
      MarkupOf(extension),
      MarkupWithLinks(
          {"<li><a href=\"a.html?q=&quot; onmouseover=&quot;x()\" target=\"&quot;_top\" "
           "title=\"He said &quot;hi&quot; & <left>\"><span dir=\"auto\">He said \"hi\" & <left></span></a></li>"}));
}

// A rule has the form type|folder. For report.pdf the rule PDF|Files applies despite the different
// letter case, and the folder is written in lower case, giving ./files/report.pdf. A type without
// a rule goes beside the page, as ./photo.jpg.
TEST(OrbalisHtmlTest, LocalFileLinksPointIntoThePublishFolderOfTheirType) {
  CZelvoraExtension extension;
  CStringArray rules{u"PDF|Files"};
  extension.SetPublishFolders(rules);
  // The last address has only two slashes after the scheme. It is not taken for a local path and
  // is published as stored, although its type has a rule.
  extension.menuItems = {Link(u"Report", u"file:///home/me/docs/report.pdf", u"_blank"),
                         Link(u"Photo", u"file:///home/me/photo.jpg"), Link(u"Here", u"file://report.pdf")};
  EXPECT_EQ(MarkupOf(extension),
            MarkupWithLinks({
                "<li><a href=\"./files/report.pdf\" target=\"_blank\" title=\"Report\"><span "
                "dir=\"auto\">Report</span></a></li>",
                "<li><a href=\"./photo.jpg\" title=\"Photo\"><span dir=\"auto\">Photo</span></a></li>",
                "<li><a href=\"file://report.pdf\" title=\"Here\"><span dir=\"auto\">Here</span></a></li>",
            }));
}

// The tree is built from the innermost item outwards, three levels deep. Only the two top-level
// links may show up, and Next must follow Parent directly, with no nested list between them.
TEST(OrbalisHtmlTest, ChildItemsAreNeverPublishedAtAnyDepth) {
  CZelvoraExtension extension;
  CMenuItem grandchild = Link(u"Grandchild", u"g.html");
  CMenuItem child = Link(u"Child", u"c.html");
  child.m_Items.push_back(grandchild);
  CMenuItem parent = Link(u"Parent", u"p.html");
  parent.m_Items.push_back(child);
  extension.menuItems = {parent, Link(u"Next", u"n.html")};
  EXPECT_EQ(MarkupOf(extension),
            MarkupWithLinks({
                "<li><a href=\"p.html\" title=\"Parent\"><span dir=\"auto\">Parent</span></a></li>",
                "<li><a href=\"n.html\" title=\"Next\"><span dir=\"auto\">Next</span></a></li>",
            }));
}

// A click on the button also bubbles up to the document. Without the exclusion in the second
// handler, the class that toggleClass has just added would be removed again at once and the menu
// could never open. The span inside the button is excluded too, since it can be the event target.
// preventDefault keeps the href="#" from moving the page.
TEST(OrbalisHtmlTest, ScriptTogglesTheMenuOnTheButtonAndFoldsItOnAnyOtherClick) {
  CZelvoraExtension extension;
  EXPECT_EQ(extension.GetDocumentReadyScript().ToUtf8(),
            Lines({
                "   $('.$ID$-button').on('click', function(event)",
                "   {",
                "      event.preventDefault();",
                "      $('.$ID$').toggleClass('show');",
                "   });",
                "   $(document).on('click', function(event)",
                "   {",
                "      (!$(event.target).is('.$ID$-button') && !$(event.target).is('.$ID$-button span') ) && "
                "$('.$ID$').removeClass('show');",
                "   });",
            }));
}

TEST(OrbalisHtmlTest, FontAwesomeIconsNeedJQueryAndTheFontFileOnceEach) {
  CZelvoraExtension extension;
  // The rest of the test relies on this default family, so it stops here if the default ever
  // changes.
  ASSERT_EQ(extension.iconFontFamily, u"Font Awesome");
  CStringArray resources{u"page.js"};
  extension.IncludeResource(resources);
  // The second call runs on the list that the first one filled. It must find both names there and
  // add nothing, while the page.js entry of the caller keeps its place at the front.
  extension.IncludeResource(resources);
  EXPECT_EQ(Texts(resources), (std::vector<std::string>{"page.js", "jquery-1.12.4.min.js", "fontawesome-webfont.ttf"}));
  EXPECT_EQ(extension.GetFontLibrary(), u"Font Awesome");
}

// The family is compared as a whole and with its letter case: a different case or a trailing
// version number is enough to leave the font file out. jQuery is needed by the menu script and is
// therefore expected in each case, even with an empty family.
TEST(OrbalisHtmlTest, OnlyTheExactFontAwesomeNamesRequestTheFontFile) {
  const struct {
    const char16_t* family;
    bool wantsFontFile;
  } cases[] = {
      {u"Font Awesome", true},    {u"FontAwesome", true},     {u"font awesome", false},
      {u"Font Awesome 5", false}, {u"Material Icons", false}, {u"", false},
  };
  for (const auto& c : cases) {
    // A fresh object and a fresh list for each case keep one family's files from hiding what the
    // next one adds.
    CZelvoraExtension extension;
    extension.iconFontFamily = c.family;
    CStringArray resources;
    extension.IncludeResource(resources);
    std::vector<std::string> expected{"jquery-1.12.4.min.js"};
    if (c.wantsFontFile) expected.push_back("fontawesome-webfont.ttf");
    EXPECT_EQ(Texts(resources), expected) << CString(c.family).ToUtf8();
  }
}

TEST(OrbalisHtmlTest, InlineSvgIconsNeedOnlyJQueryAndNoFontLibrary) {
  CZelvoraExtension extension;
  // The family is still the default Font Awesome here, so the test shows that the SVG setting wins
  // over it, both for the resource list and for the library name.
  extension.publishIconsAsSvg = TRUE;
  CStringArray resources;
  extension.IncludeResource(resources);
  EXPECT_EQ(Texts(resources), (std::vector<std::string>{"jquery-1.12.4.min.js"}));
  EXPECT_EQ(extension.GetFontLibrary(), u"");
}

// Naming a library and needing a file are separate answers: this family is reported by
// GetFontLibrary but adds nothing to the resources.
TEST(OrbalisHtmlTest, MaterialIconsNeedOnlyJQueryAndNameTheirLibrary) {
  CZelvoraExtension extension;
  extension.iconFontFamily = u"Material Icons";
  CStringArray resources;
  extension.IncludeResource(resources);
  EXPECT_EQ(Texts(resources), (std::vector<std::string>{"jquery-1.12.4.min.js"}));
  EXPECT_EQ(extension.GetFontLibrary(), u"Material Icons");
}

// The list starts with arial in lower case, which does not count as the menu's Arial, so one entry
// is added. The second call finds that exact spelling and leaves the list alone.
TEST(OrbalisHtmlTest, CaptionFontIsAddedOnceAndComparedWithItsCase) {
  CZelvoraExtension extension;
  CStringArray fonts{u"arial"};
  extension.IncludeFonts(fonts);
  extension.IncludeFonts(fonts);
  EXPECT_EQ(Texts(fonts), (std::vector<std::string>{"arial", "Arial"}));
}

}  // namespace
