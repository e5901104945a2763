// The file of the published site that an address in a page names, as a browser resolves it.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/publish/LocalReferences.h"

namespace {

// Checks how an address in a page's markup becomes a path within the published site, and which
// addresses are gathered from content at all. Single addresses go to PublishedPathOfAddress, which
// answers with a path, with ".." for an address that climbs out of the site, or with nullopt for
// one that names no file of it. AddContentReferences then runs over one piece of markup, and the
// paths it appended are read back in order.
TEST(LocalReferencesTest, AnAddressNamesTheFileABrowserWouldAskTheSiteFor) {
  const struct {
    // Percent escapes are decoded before dot segments are resolved, so "%2e%2e/x.css" climbs out
    // just as "../x.css" does. A lone query still names the index page, while a lone fragment
    // names nothing.
    std::string_view address;
    std::optional<std::string> path;
  } cases[] = {
      {"about.html", "about.html"},
      {"  ./about.html#team \n", "about.html"},
      {"img/a%20b.png?v=2", "img/a b.png"},
      {"a/./b/../c.css", "a/c.css"},
      {"/assets/style.css", "assets/style.css"},
      {"a\\b.png", "a/b.png"},
      {"docs", "docs"},
      {"docs/", "docs/index.html"},
      {"./", "index.html"},
      {"/", "index.html"},
      {"?page=2", "index.html"},
      {"a/..", "index.html"},
      {"../x.css", ".."},
      {"a/../../x.css", ".."},
      {"%2e%2e/x.css", ".."},
      {"bad%zz.png", "bad%zz.png"},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"#top", std::nullopt},
      {"//cdn.example.com/a.js", std::nullopt},
      {"https://example.com/a.png", std::nullopt},
      {"MAILTO:a@b.c", std::nullopt},
      {"data:image/png;base64,AAAA", std::nullopt},
      {"javascript:void(0)", std::nullopt},
      {"smartlink://back", std::nullopt},
      {"file://guide.pdf", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(PublishedPathOfAddress(c.address), c.path) << c.address;
}

TEST(LocalReferencesTest, TakesEveryAddressOfTheAttributesThatLoadOrLinkFiles) {
  // In the srcset a comma ends a candidate after its descriptor, but the one inside "g,h.png"
  // belongs to the address. The div and the base carry the same attribute names on elements that
  // must yield nothing, so no "no" path may turn up.
  const CString content = CString::FromUtf8(
      "<a href=a.html>a</a><area href=b.html><link href=c.css><img src=d.png srcset=\"e.png 1x,"
      "f.png 2x , g,h.png 3x\"><video src=i.mp4 poster=j.png><source src=k.webm srcset=l.png>"
      "<track src=m.vtt><object data=n.svg></object><iframe src=o.html></iframe><embed src=p.swf>"
      "<audio src=q.ogg><script src=r.js></script><input type=image src=s.png>"
      "<div href=no.html data=no.svg src=no.png></div><base href=no/>");
  std::vector<LocalReference> references;
  AddContentReferences(content, "w", references);
  std::string paths;
  for (const LocalReference& reference : references) paths += reference.path + " ";
  EXPECT_EQ(paths,
            "a.html b.html c.css d.png e.png f.png g,h.png i.mp4 j.png k.webm l.png m.vtt n.svg o.html p.swf "
            "q.ogg r.js s.png ");
  EXPECT_EQ(references[0].description, "w: \"a.html\"");
}

}  // namespace
