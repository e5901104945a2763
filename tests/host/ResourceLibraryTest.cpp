// The lines a page's head gets for its resources, fonts and icon, and the files it asks for.

#include <gtest/gtest.h>

#include "host/publish/CResourceLibrary.h"
#include "host/publish/CResourceRequestLog.h"
#include "tests/support/OutputText.h"

namespace {

using Kind = ResourceRequest::Kind;

class ResourceLibraryTest : public testing::Test {
 protected:
  CResourceLibrary Library() { return CResourceLibrary(site_, requests_); }

  // A jQuery request is named by its name field, any other by the last part of its file's path:
  // "/site/my icon#1.png" gives "my icon#1.png".
  std::vector<std::string> RequestedNames() {
    std::vector<std::string> names;
    for (const ResourceRequest& request : requests_.Take()) {
      names.push_back(request.kind == Kind::kJQuery ? request.name : request.file.filename().string());
    }
    return names;
  }

  SiteDescription site_;
  CResourceRequestLog requests_;
};

TEST_F(ResourceLibraryTest, AsksForTheNewestJQueryOfTheOneLineOnlyAndDefersIt) {
  CStringArray resources;
  // Two builds of the 1.x line, the older one first, so taking the first match would fail. The
  // font's name has to lead to a style sheet link, not to a script.
  for (const char16_t* name : {u"jquery-1.11.1.min.js", u"fontawesome-webfont.ttf", u"jquery-1.12.4.min.js"}) {
    resources.Add(name);
  }
  const HeadResources head = Library().Include(resources);
  EXPECT_EQ(head.scripts.ToUtf8(), Lines({"<script src=\"jquery-1.12.4.min.js\" defer></script>"}));
  EXPECT_EQ(head.styleSheets.ToUtf8(), Lines({"<link rel=\"stylesheet\" href=\"font-awesome.css\">"}));
  const std::vector<ResourceRequest> requests = requests_.Take();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].kind, Kind::kJQuery);
  EXPECT_EQ(requests[0].version, "1.12.4");
  EXPECT_EQ(requests[1].kind, Kind::kFontAwesome);
}

TEST_F(ResourceLibraryTest, TheMenuAccessScriptNamesThePagesMenus) {
  EXPECT_EQ(Library().IncludeMenuAccess({"side", "round"}).ToUtf8(),
            Lines({"<script src=\"menu-access.js\" data-menus=\"side round\" defer></script>"}));
  // at(0) throws when nothing was requested, where [0] would be undefined behaviour.
  EXPECT_EQ(requests_.Take().at(0).kind, Kind::kMenuAccessScript);
}

TEST_F(ResourceLibraryTest, TheIconIsTheSitesFileByItsAddressOrAnEmptyOneThatNeedsNoRequest) {
  // Without an icon the address is an empty data URL, which keeps browsers from asking the server
  // for /favicon.ico on their own.
  EXPECT_EQ(Library().IncludeSiteIcon(), "data:,");
  EXPECT_TRUE(requests_.Take().empty());
  site_.icon = "/site/my icon#1.png";
  // Left as it is, the "#" would start a fragment and the browser would ask for "my icon". Only
  // the address is escaped; the request keeps the file's real name.
  EXPECT_EQ(Library().IncludeSiteIcon(), "my%20icon%231.png");
  EXPECT_EQ(RequestedNames(), std::vector<std::string>{"my icon#1.png"});
}

TEST_F(ResourceLibraryTest, ACarriedCaptionFontGetsAWoff2RuleThatShowsTheTextAtOnce) {
  site_.webFonts = {{u"Caption's Sans", "/fonts/Caption Sans.ttf"}, {u"Web Only", "/fonts/WebOnly.woff"}};
  CStringArray fonts;
  // The page asks in lower case and still gets the family, written as the site spells it. Its
  // apostrophe is escaped because the rule puts the name in single quotes.
  for (const char16_t* family : {u"caption's sans", u"Arial", u"Web Only"}) fonts.Add(family);
  EXPECT_EQ(
      Library().IncludeFonts(fonts).ToUtf8(),
      Lines({"@font-face {", "  font-family: 'Caption\\'s Sans';",
             "  src: url('Caption%20Sans.woff2') format('woff2');", "  font-display: swap;", "}", "@font-face {",
             "  font-family: 'Web Only';", "  src: url('WebOnly.woff') format('woff');", "  font-display: swap;", "}"}))
      << "a family the site does not carry (Arial) is left to the browser";
  const std::vector<ResourceRequest> requests = requests_.Take();
  ASSERT_EQ(requests.size(), 2u);
  // The .ttf file is published as a subset in WOFF2, under its plain name, while the rule's
  // address has %20 for the space. The .woff file keeps its format and is not subset.
  EXPECT_EQ(requests[0].published.name, "Caption Sans.woff2");
  EXPECT_TRUE(requests[0].published.subset);
  EXPECT_FALSE(requests[1].published.subset);
}

}  // namespace
