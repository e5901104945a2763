// Style text from the plug-ins and the site file inside the page's one style element.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "host/publish/PageHtml.h"

namespace {

// How often the text holds "</style", in any letter case: the places where a browser ends
// the style element.
int EndTagsIn(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  int count = 0;
  for (std::size_t at = text.find("</style"); at != std::string::npos; at = text.find("</style", at + 1)) ++count;
  return count;
}

}  // namespace

TEST(PageStyleTextTest, EndTagsInStyleTextBecomeTheEscapedSlashOfCss) {
  const struct {
    const char16_t* css;
    const char16_t* written;
  } cases[] = {
      {u"font-family: x</style><script>", u"font-family: x<\\/style><script>"},
      {u"</STYLE></Style>", u"<\\/STYLE><\\/Style>"},
      {u"</styl", u"</styl"},
      {u"url(\"data:image/svg+xml,<svg></svg>\")", u"url(\"data:image/svg+xml,<svg></svg>\")"},
      {u"a < b / c", u"a < b / c"},
      {u"", u""},
  };
  for (const auto& c : cases) {
    CString written;
    AppendStyleElementText(written, c.css);
    EXPECT_EQ(written, c.written) << CString(c.css).ToUtf8();
  }
}

// A font name, a web-font family or a media query holding the end tag: the page keeps one
// style element, closed where the host closes it, and everything else in its place.
TEST(PageStyleTextTest, PageKeepsOneStyleElementWhateverItsTextHolds) {
  PageParts parts;
  parts.title = u"Page";
  parts.fontFaces = u"@font-face {\r\n  font-family: '</style><b>face</b>';\r\n}\r\n";
  PublishedObject object;
  object.id = u"menu";
  object.css = u"#menu\r\n{\r\n   font-family: x</STYLE><script>alert(1)</script>;\r\n}\r\n";
  object.breakpointStyles.push_back({"screen</style>", u"#menu\r\n{\r\n   color: red;\r\n}\r\n"});
  object.html = u"<nav></nav>\r\n";
  parts.objects.push_back(object);

  const std::string page = BuildPageHtml(parts).ToUtf8();
  EXPECT_EQ(EndTagsIn(page), 1) << page;
  const std::size_t styleEnd = page.find("</style>");
  ASSERT_NE(styleEnd, std::string::npos);
  EXPECT_LT(page.find("font-family: x<\\/STYLE><script>alert(1)</script>;"), styleEnd) << page;
  EXPECT_LT(page.find("@media screen<\\/style>"), styleEnd) << page;
  EXPECT_LT(page.find("'<\\/style><b>face</b>'"), styleEnd) << page;
  EXPECT_GT(page.find("<nav></nav>"), styleEnd);
}
