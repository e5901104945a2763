// Links to local files of a site in their two forms: relative to the site's folder, which
// survives a move, and absolute, as the plug-ins copy the file.

#include <gtest/gtest.h>

#include "host/site/SiteFileLinks.h"

namespace {

// Being inside is a matter of whole folder names: "/home/me/sites" begins with the text
// "/home/me/site" but lies outside it, so that link stays absolute, as does a link to the folder
// itself. "." and ".." are resolved first, and the scheme may be in any letter case.
TEST(SiteFileLinksTest, AFileInsideTheSiteFolderIsStoredRelativeToIt) {
  const std::filesystem::path site = "/home/me/site";
  const struct {
    const char16_t* address;
    const char16_t* stored;
  } cases[] = {
      {u"file:///home/me/site/files/guide.pdf", u"file://files/guide.pdf"},
      {u"file:///home/me/site/./files/../guide.pdf", u"file://guide.pdf"},
      {u"FILE:///home/me/site/a b.pdf", u"file://a b.pdf"},
      {u"file:///home/me/sites/other.pdf", u"file:///home/me/sites/other.pdf"},
      {u"file:///home/me/other.pdf", u"file:///home/me/other.pdf"},
      {u"file:///home/me/site", u"file:///home/me/site"},
      {u"file://files/guide.pdf", u"file://files/guide.pdf"},
      {u"./about.html", u"./about.html"},
      {u"http://example.com/home/me/site/a.pdf", u"http://example.com/home/me/site/a.pdf"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StoredFileLink(c.address, site), CString(c.stored)) << CString(c.address).ToUtf8();
}

// The third spelling goes through "files/x/..", which resolves to "files" and so gives the same
// absolute link as the others.
TEST(SiteFileLinksTest, BothFormsOfALinkNameTheSameFile) {
  const std::filesystem::path site = "/home/me/site";
  for (const char16_t* address :
       {u"file:///home/me/site/files/guide.pdf", u"file://files/guide.pdf", u"file://./files/x/../guide.pdf"}) {
    EXPECT_EQ(AbsoluteFileLink(address, site), CString(u"file:///home/me/site/files/guide.pdf"))
        << CString(address).ToUtf8();
  }
  // A relative link may climb out of the site: "../shared" from /home/me/site is /home/me/shared.
  EXPECT_EQ(AbsoluteFileLink(u"file://../shared/a.pdf", site), CString(u"file:///home/me/shared/a.pdf"));
  // With no path after the scheme there is nothing to resolve, so the link comes back unchanged
  // instead of naming the site's folder.
  EXPECT_EQ(AbsoluteFileLink(u"file://", site), CString(u"file://"));
  EXPECT_EQ(AbsoluteFileLink(u"mailto:me@example.com", site), CString(u"mailto:me@example.com"));
}

}  // namespace
