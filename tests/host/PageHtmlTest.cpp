// The page that zvhost writes around the plug-ins' texts, byte for byte.

#include <gtest/gtest.h>

#include <string>

#include "host/publish/MenuLandmark.h"
#include "host/publish/PageHtml.h"
#include "tests/support/OutputText.h"

namespace {

// Builds a page from two sample menus and compares the whole text with what BuildPageHtml returns,
// then checks the separate rules behind it: the text direction, the parts left out, the main
// element, and the names of the menus. BoxedMenu and PlainMenu differ in whether the menu sits in
// a positioned box and whether its markup brings a nav of its own, so PageWithBothMenus covers
// both ways through the page writer. The later tests call HoldsMainElement, NamedMenuMarkup and
// DistinctMenuNames directly on small inputs.
PublishedObject BoxedMenu() {
  PublishedObject object;
  object.id = u"round";
  object.name = u"Main menu";
  // The box's size comes from the edges: 960 - 900 gives width:60px and 320 - 20 gives
  // height:300px in the expected page.
  object.rect = RECT{900, 20, 960, 320};
  // Written as the box's left in place of the plain 900 of the rectangle.
  object.boxLeft = u"min(900px, calc(100vw - 60px))";
  object.useDiv = true;
  object.html =
      CString::FromUtf8(Lines({"<nav class=\"round\">", "<a class=\"round-button\" href=\"#\"></a>", "</nav>"}));
  object.css = CString::FromUtf8(Lines({".round", "{", "   top: 0;", "}"}));
  // Comes out after the menu's own css, wrapped in an @media block, so that at equal specificity
  // the narrower rule wins.
  object.breakpointStyles.push_back(
      {"(max-width: 640px)", CString::FromUtf8(Lines({".round a", "{", "   font-size: 12px;", "}"}))});
  // Ends up inside the DOMContentLoaded handler, which runs after the deferred scripts, so jQuery
  // is there when the line calls it.
  object.script = CString::FromUtf8(Lines({"   $('.round').show();"}));
  return object;
}

// Without useDiv the markup goes into the body with no box around it, and as it holds no nav, the
// page wraps it in one that carries the menu's name.
PublishedObject PlainMenu() {
  PublishedObject object;
  object.id = u"side";
  object.name = u"Menu";
  object.rect = RECT{20, 20, 68, 68};
  object.html = CString::FromUtf8(Lines({"<input id=\"side-button\" type=\"checkbox\">", "<div id=\"side\"></div>"}));
  object.css = CString::FromUtf8(Lines({"#side", "{", "   opacity: 0;", "}"}));
  return object;
}

PageParts PageWithBothMenus() {
  PageParts parts;
  parts.language = u"de-CH";
  // The ampersand here and the quotes in the description show that both texts are escaped on their
  // way into the markup.
  parts.title = u"Home & away";
  parts.description = u"A \"quoted\" summary";
  parts.iconAddress = u"icon.svg";
  // The resource and font texts bring their own line ends, whereas the content below has none and
  // gets one from the page.
  parts.resources.styleSheets = u"<link rel=\"stylesheet\" href=\"font-awesome.css\">\r\n";
  parts.resources.scripts =
      u"<script src=\"jquery-1.12.4.min.js\" defer></script>\r\n"
      u"<script src=\"menu-access.js\" data-menus=\"side round\" defer></script>\r\n";
  parts.fontFaces = u"@font-face {\r\n}\r\n";
  parts.content = u"<h1>Welcome</h1>";
  // The order counts: styles and markup are both written in the order of this list.
  parts.objects = {PlainMenu(), BoxedMenu()};
  return parts;
}

TEST(PageHtmlTest, WritesTheHeadTheNamedMenusAndTheMainContent) {
  // The box has pointer-events:none so that clicks on its empty parts reach the page beneath, and
  // the :where rule gives them back to its direct children. Since :where adds no specificity, a
  // menu's own rule can still override it. That rule names only #round, the one menu with a box.
  EXPECT_EQ(BuildPageHtml(PageWithBothMenus()).ToUtf8(),
            Lines({"<!DOCTYPE html>",
                   "<html lang=\"de-CH\">",
                   "<head>",
                   "<meta charset=\"utf-8\">",
                   "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">",
                   "<title>Home &amp; away</title>",
                   "<meta name=\"description\" content=\"A &quot;quoted&quot; summary\">",
                   "<link rel=\"icon\" href=\"icon.svg\">",
                   "<link rel=\"stylesheet\" href=\"font-awesome.css\">",
                   "<style>",
                   "@font-face {",
                   "}",
                   ":where(#round) > *",
                   "{",
                   "   pointer-events: auto;",
                   "}",
                   "#side",
                   "{",
                   "   opacity: 0;",
                   "}",
                   ".round",
                   "{",
                   "   top: 0;",
                   "}",
                   "@media (max-width: 640px)",
                   "{",
                   ".round a",
                   "{",
                   "   font-size: 12px;",
                   "}",
                   "}",
                   "</style>",
                   "<script src=\"jquery-1.12.4.min.js\" defer></script>",
                   "<script src=\"menu-access.js\" data-menus=\"side round\" defer></script>",
                   "<script>",
                   "document.addEventListener('DOMContentLoaded', function()",
                   "{",
                   "   $('.round').show();",
                   "});",
                   "</script>",
                   "</head>",
                   "<body>",
                   "<nav aria-label=\"Menu\">",
                   "<input id=\"side-button\" type=\"checkbox\">",
                   "<div id=\"side\"></div>",
                   "</nav>",
                   "<div id=\"round\" style=\"position:absolute;left:min(900px, calc(100vw - "
                   "60px));top:20px;width:60px;height:300px;z-index:2;"
                   "pointer-events:none;\">",
                   "<nav aria-label=\"Main menu\" class=\"round\">",
                   "<a class=\"round-button\" href=\"#\"></a>",
                   "</nav>",
                   "</div>",
                   "<main>",
                   "<h1>Welcome</h1>",
                   "</main>",
                   "</body>",
                   "</html>"}));
}

TEST(PageHtmlTest, APageInALanguageWrittenRightToLeftSaysSo) {
  const struct {
    const char16_t* language;
    const char* root;
  } cases[] = {
      {u"ar", "<html lang=\"ar\" dir=\"rtl\">"},
      {u"he-IL", "<html lang=\"he-IL\" dir=\"rtl\">"},
      {u"en", "<html lang=\"en\">"},
      {u"ja", "<html lang=\"ja\">"},
  };
  for (const auto& c : cases) {
    PageParts parts = PageWithBothMenus();
    parts.language = c.language;
    const std::string page = BuildPageHtml(parts).ToUtf8();
    // Only the text before the head is compared, which keeps the cases free of everything else on
    // the page.
    EXPECT_EQ(page.substr(0, page.find("<head>")), Lines({"<!DOCTYPE html>", c.root})) << c.root;
  }
}

TEST(PageHtmlTest, LeavesOutWhatThePageDoesNotNeed) {
  PageParts parts;
  parts.language = u"en";
  parts.title = u"Empty";
  parts.iconAddress = u"data:,";
  // The style and main elements are written even when they have nothing to hold; the description,
  // the scripts and the @font-face rules disappear entirely.
  EXPECT_EQ(BuildPageHtml(parts).ToUtf8(),
            Lines({"<!DOCTYPE html>", "<html lang=\"en\">", "<head>", "<meta charset=\"utf-8\">",
                   "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">", "<title>Empty</title>",
                   "<link rel=\"icon\" href=\"data:,\">", "<style>", "</style>", "</head>", "<body>", "<main>",
                   "</main>", "</body>", "</html>"}))
      << "no description, no box rule, no start-up handler";
}

TEST(PageHtmlTest, ContentWithAMainElementOfItsOwnIsNotWrappedInAnother) {
  // The tag name has to end for the element to count: a line break ends it in "<main\n>", but
  // "<mainly>" is another element and the unfinished "<main" is none.
  const struct {
    const char* content;
    bool holdsMain;
  } cases[] = {
      {"<main>text</main>", true},
      {"<div><MAIN class=\"x\">text</MAIN></div>", true},
      {"<main\n>text</main>", true},
      {"<mainly>text</mainly>", false},
      {"<p>the main point</p>", false},
      {"<main", false},
      {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HoldsMainElement(CString::FromUtf8(c.content)), c.holdsMain) << c.content;
    PageParts parts;
    parts.content = CString::FromUtf8(c.content);
    // Counts only the wrapper that the page adds, because it is followed by a line break, while
    // the elements in the cases are followed by text or by attributes.
    EXPECT_EQ(CountOf(BuildPageHtml(parts).ToUtf8(), "<main>\r\n"), c.holdsMain ? 0u : 1u) << c.content;
  }
}

TEST(PageHtmlTest, NamesTheMenusOwnNavigationOrWrapsTheMenuInANamedOne) {
  // Only the first nav takes the name, as the case with two of them shows. In a wrapper, markup
  // without a closing line end is given one, and markup that has one does not get a second.
  const struct {
    std::string html;
    std::string named;
  } cases[] = {
      {"<nav class=\"m\">\r\n</nav>\r\n", "<nav aria-label=\"Side &amp; top\" class=\"m\">\r\n</nav>\r\n"},
      {"<NAV>x</NAV>", "<NAV aria-label=\"Side &amp; top\">x</NAV>"},
      {"<div><nav>a</nav><nav>b</nav></div>", "<div><nav aria-label=\"Side &amp; top\">a</nav><nav>b</nav></div>"},
      // A name of its own stays, whatever the attribute's case.
      {"<nav aria-label=\"Own\">x</nav>", "<nav aria-label=\"Own\">x</nav>"},
      {"<nav class=m ARIA-LABELLEDBY='h'>x</nav>", "<nav class=m ARIA-LABELLEDBY='h'>x</nav>"},
      // Only an attribute names it, not a value that reads like one.
      {"<nav class=\"aria-label\">x</nav>", "<nav aria-label=\"Side &amp; top\" class=\"aria-label\">x</nav>"},
      // Not a nav element.
      {"<navigation>x</navigation>", "<nav aria-label=\"Side &amp; top\">\r\n<navigation>x</navigation>\r\n</nav>\r\n"},
      {"<input type=\"checkbox\">\r\n",
       "<nav aria-label=\"Side &amp; top\">\r\n<input type=\"checkbox\">\r\n</nav>\r\n"},
      {"", "<nav aria-label=\"Side &amp; top\">\r\n</nav>\r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NamedMenuMarkup(CString::FromUtf8(c.html), u"Side & top").ToUtf8(), c.named) << c.html;
  }
}

TEST(PageHtmlTest, MenusOfOnePageWithTheSameNameAreToldApartByACount) {
  struct Case {
    std::vector<CString> names;
    std::vector<CString> distinct;
  };
  // Names are settled from left to right against those already handed out. In the first case the
  // second "Menu" becomes "Menu 2", so the "Menu 2" given after it has to become "Menu 2 2", and
  // the last "Menu" goes on to "Menu 3". In the last case "Menu 3" is taken from the start, so the
  // count steps from "Menu 2" to "Menu 4".
  const std::vector<Case> cases = {
      {{u"Menu", u"Links", u"Menu", u"Menu 2", u"Menu"}, {u"Menu", u"Links", u"Menu 2", u"Menu 2 2", u"Menu 3"}},
      // A name given that a count would make is passed over by the count.
      {{u"Menu 2", u"Menu", u"Menu", u"Menu"}, {u"Menu 2", u"Menu", u"Menu 3", u"Menu 4"}},
      {{u"Menu", u"Menu", u"Menu 2", u"Menu 2", u"Menu"}, {u"Menu", u"Menu 2", u"Menu 2 2", u"Menu 2 3", u"Menu 3"}},
      {{u"Menu 3", u"Menu", u"Menu", u"Menu", u"Menu 3"}, {u"Menu 3", u"Menu", u"Menu 2", u"Menu 4", u"Menu 3 2"}},
  };
  for (const Case& c : cases) EXPECT_EQ(DistinctMenuNames(c.names), c.distinct);
}

}  // namespace
