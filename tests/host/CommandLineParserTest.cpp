/*
 * Checks how ParseCommandLine sorts arguments into a command, options with their values, and
 * operands, and which command a CUsageError names when it refuses them. Commands are compared by
 * pointer with what FindCommand returns, and a null command means that none was recognised. Help
 * and version requests are flags on the result, apart from the option values.
 */
#include "host/cli/CommandLineParser.h"

#include <gtest/gtest.h>

#include "host/base/HostError.h"
#include "host/cli/CommandTable.h"

namespace {

ParsedCommandLine Parse(const std::vector<std::string>& arguments) { return ParseCommandLine(arguments); }

using Texts = std::vector<std::string>;

}  // namespace

TEST(CommandLineParserTest, TakesOptionsAndOperandsInAnyOrder) {
  const ParsedCommandLine line = Parse({"dump", "orbalis", "--id", "7", "html", "--publish-folder=pdf|files"});
  ASSERT_EQ(line.command, FindCommand("dump"));
  EXPECT_EQ(line.arguments.Operands(), (Texts{"orbalis", "html"}));
  // Value gives null for an option that wasn't passed, so this has to stop the test before the
  // next line dereferences it.
  ASSERT_NE(line.arguments.Value("--id"), nullptr);
  EXPECT_EQ(*line.arguments.Value("--id"), "7");
  EXPECT_EQ(line.arguments.Values("--publish-folder"), Texts{"pdf|files"});
  EXPECT_FALSE(line.arguments.Has("--record"));
  EXPECT_FALSE(line.help);
}

TEST(CommandLineParserTest, KeepsEveryValueOfARepeatableOptionInOrder) {
  const ParsedCommandLine line =
      Parse({"dump", "--publish-folder", "pdf|files", "varneth", "--publish-folder", "jpg|images", "links"});
  EXPECT_EQ(line.arguments.Values("--publish-folder"), (Texts{"pdf|files", "jpg|images"}));
}

TEST(CommandLineParserTest, TakesTheArgumentAfterAnOptionAsItsValueEvenWhenItStartsWithADash) {
  // "--odd" would be an unknown option on its own; after an option that needs a value it is taken
  // unchecked.
  const ParsedCommandLine line = Parse({"dump", "orbalis", "--id", "-3", "--publish-folder", "--odd", "html"});
  EXPECT_EQ(*line.arguments.Value("--id"), "-3");
  EXPECT_EQ(line.arguments.Values("--publish-folder"), Texts{"--odd"});
  EXPECT_EQ(line.arguments.Operands(), (Texts{"orbalis", "html"}));
}

TEST(CommandLineParserTest, TakesNegativeNumbersAndEverythingAfterDoubleDashAsOperands) {
  EXPECT_EQ(Parse({"dump", "orbalis", "url", "-1"}).arguments.Operands(), (Texts{"orbalis", "url", "-1"}));
  // The double dash itself is dropped, and "--id" after it is plain text that sets no option.
  const ParsedCommandLine line = Parse({"dump", "orbalis", "--", "--id", "-"});
  EXPECT_EQ(line.arguments.Operands(), (Texts{"orbalis", "--id", "-"}));
  EXPECT_FALSE(line.arguments.Has("--id"));
}

TEST(CommandLineParserTest, TakesTheGlobalOptionsBeforeTheCommandAndAmongItsOwn) {
  for (const Texts& arguments : {Texts{"--plugins", "/p", "info"}, Texts{"info", "--plugins=/p"}}) {
    const ParsedCommandLine line = Parse(arguments);
    EXPECT_EQ(line.command, FindCommand("info"));
    ASSERT_NE(line.arguments.Value("--plugins"), nullptr) << arguments.front();
    EXPECT_EQ(*line.arguments.Value("--plugins"), "/p");
  }
}

TEST(CommandLineParserTest, ReadsShortFlagsAloneAndJoined) {
  // "-qh" reads as "-q" and "-h" together.
  const ParsedCommandLine line = Parse({"publish", "site.json", "out", "-qh"});
  EXPECT_TRUE(line.arguments.Has("--quiet"));
  EXPECT_TRUE(line.help);
  EXPECT_TRUE(Parse({"publish", "-q", "site.json", "out"}).arguments.Has("--quiet"));
}

TEST(CommandLineParserTest, AnswersTheHelpOrTheVersionAskedForWithOrWithoutACommand) {
  EXPECT_TRUE(Parse({"--help"}).help);
  EXPECT_EQ(Parse({"--help"}).command, nullptr);
  EXPECT_TRUE(Parse({"--version"}).version);
  // Help wins over what is wrong with the rest: it tells how to mend it.
  const ParsedCommandLine unknown = Parse({"frobnicate", "-h"});
  EXPECT_TRUE(unknown.help);
  EXPECT_EQ(unknown.command, nullptr);
  // The command is recognised before the bad option, so it is kept and the help can be about
  // "publish".
  const ParsedCommandLine publish = Parse({"publish", "--jbos", "-h"});
  EXPECT_TRUE(publish.help);
  EXPECT_EQ(publish.command, FindCommand("publish"));
  EXPECT_EQ(Parse({}).command, nullptr);
}

TEST(CommandLineParserTest, NamesTheCommandAUsageErrorConcerns) {
  // The command is empty when none was recognised. A bad option in front doesn't hide it: "--bogus
  // publish a b" still names "publish". The last two cases lack an operand and an option's value.
  const struct {
    Texts arguments;
    std::string command;
  } cases[] = {
      {{"frobnicate"}, ""},
      {{"--bogus"}, ""},
      {{"publish", "--jbos"}, "publish"},
      {{"--bogus", "publish", "a", "b"}, "publish"},
      {{"publish", "a"}, "publish"},
      {{"dump", "orbalis", "html", "--id"}, "dump"},
  };
  for (const auto& c : cases) {
    try {
      Parse(c.arguments);
      // Reached only when nothing was thrown; it records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << c.arguments.front() << " was taken";
    } catch (const CUsageError& error) {
      EXPECT_EQ(error.Command(), c.command) << error.what();
    }
  }
}
