/*
 * Checks the suggestion made for a mistyped command or option. NearestName picks one name of a
 * list or returns an empty string, and DidYouMean turns such a pick into the tail of an error
 * message, or into nothing.
 */
#include "host/cli/NearestName.h"

#include <gtest/gtest.h>

TEST(NearestNameTest, SuggestsTheNameAFewEditsAwayOrTheOnlyOneBegunAndNothingForAGuess) {
  const std::vector<std::string> commands = {"info", "new", "dump", "preview", "publish", "edit", "gui", "help"};
  const std::vector<std::string> options = {"--save-records", "--shared-files", "--jobs", "--quiet", "--plugins"};
  const struct {
    const char* given;
    // A reference, so the lists have to be named variables that outlive the table. Leading dashes
    // add nothing to a text's length: "--pl" begins only "--plugins" yet counts as two letters and
    // gets no suggestion, while the three of "pub" are enough.
    const std::vector<std::string>& names;
    const char* nearest;
  } cases[] = {
      {"publsh", commands, "publish"},    // a letter left out
      {"pubblish", commands, "publish"},  // one added
      {"pblush", commands, "publish"},    // two edits in six letters
      {"dupm", commands, "dump"},         // two letters swapped
      {"pub", commands, "publish"},       // begun
      {"p", commands, ""},                // too short to tell
      {"gu", commands, ""},               // too short for an edit
      {"frobnicate", commands, ""},
      {"dumb", commands, "dump"},
      {"--jbos", options, "--jobs"},
      {"--save", options, "--save-records"},
      {"--pl", options, ""},
      {"--q", options, ""},
      {"-quiet", options, "--quiet"},  // dashes count neither way
      {"--n", options, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(NearestName(c.given, c.names), c.nearest) << c.given;
}

// The last argument decides on the quotes.
TEST(NearestNameTest, SaysDidYouMeanWithTheNameQuotedOrAsItIs) {
  EXPECT_EQ(DidYouMean("htm", {"html", "css"}, true), "; did you mean \"html\"?");
  EXPECT_EQ(DidYouMean("--jbos", {"--jobs"}, false), "; did you mean --jobs?");
  EXPECT_EQ(DidYouMean("x", {"html"}, true), "");
}
