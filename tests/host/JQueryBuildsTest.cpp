// Which jQuery builds a page carries when its objects ask for several.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/publish/resources/JQueryBuilds.h"

namespace {

using Names = std::vector<std::string>;

TEST(JQueryBuildsTest, APageCarriesOnlyTheNewestBuildOfTheOneLineInThePlaceOfTheFirst) {
  const struct {
    Names requested;
    Names carried;
  } cases[] = {
      {{"jquery-1.11.1.min.js", "fontawesome-webfont.ttf", "jquery-1.12.4.min.js"},
       {"jquery-1.12.4.min.js", "fontawesome-webfont.ttf"}},
      {{"fontawesome-webfont.ttf", "jquery-1.12.4.min.js", "jquery-1.11.1.min.js"},
       {"fontawesome-webfont.ttf", "jquery-1.12.4.min.js"}},
      // Numbers, not texts: 10 is newer than 9.
      {{"jquery-1.10.2.min.js", "jquery-1.9.1.min.js"}, {"jquery-1.10.2.min.js"}},
      {{"jquery-1.11.1.min.js"}, {"jquery-1.11.1.min.js"}},
      // Other lines are not the same library to their scripts.
      {{"jquery-3.7.1.min.js", "jquery-1.12.4.min.js", "jquery-2.2.4.min.js"},
       {"jquery-3.7.1.min.js", "jquery-1.12.4.min.js", "jquery-2.2.4.min.js"}},
      {{"jquery-10.0.0.min.js", "jquery-1.12.4.min.js"}, {"jquery-10.0.0.min.js", "jquery-1.12.4.min.js"}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WithNewestJQueryOfLineOne(c.requested), c.carried) << testing::PrintToString(c.requested);
  }
}

// A missing number counts as zero and leading zeros change nothing, so 1.12 and 1.12.0 are not
// older than each other either way round. The pair with very long numbers exceeds 64 bits, and a
// comparison as text would put 9 above 1.
TEST(JQueryBuildsTest, VersionsCompareNumberByNumber) {
  const struct {
    const char* a;
    const char* b;
    bool older;
  } cases[] = {
      {"1.11.1", "1.12.4", true},
      {"1.12.4", "1.11.1", false},
      {"1.9.1", "1.10.0", true},
      {"1.12", "1.12.0", false},
      {"1.12.0", "1.12", false},
      {"1.12", "1.12.1", true},
      {"1.02", "1.2", false},
      {"1.2", "1.02", false},
      {"1.99999999999999999999", "1.100000000000000000000", true},
      {"1.12.4", "1.12.4", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsOlderVersion(c.a, c.b), c.older) << c.a << " < " << c.b;
}

TEST(JQueryBuildsTest, OnlyNumbersJoinedByDotsAreVersionsOfABuild) {
  EXPECT_EQ(JQueryVersionOf("jquery-1.12.4.min.js"), "1.12.4");
  EXPECT_EQ(JQueryVersionOf("jquery-3.min.js"), "3");
  // Empty parts are refused, which also turns away the name with ../ in it, and the rest of the
  // name must match exactly, letter case and ".min.js" included.
  for (const char* name : {"jquery-.min.js", "jquery-1..2.min.js", "jquery-1.2..min.js", "jquery-1.2.js",
                           "jquery-x.min.js", "jquery-../../a.min.js", "jQuery-1.12.4.min.js"}) {
    EXPECT_EQ(JQueryVersionOf(name), std::nullopt) << name;
  }
}

}  // namespace
