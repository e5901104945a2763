/*
 * Checks how command-line arguments are split into options with their values and operands, and
 * which are refused. Most tests go through the Parse helper, which runs a fresh parser over one
 * small table of options and returns the result. The last test calls ParseLeading directly,
 * because it also needs the count that call returns.
 */
#include "host/cli/COptionParser.h"

#include <gtest/gtest.h>

#include "host/base/HostError.h"

namespace {

// The third field is true only for --publish-folder, the one option that may be given twice; a
// second --id is refused.
const std::vector<OptionDefinition> kDefinitions = {
    {"--id", "N", false, ""},
    {"--publish-folder", "RULE", true, ""},
    {"--help", "", false, ""},
};

CParsedArguments Parse(std::vector<std::string> arguments) {
  CParsedArguments parsed;
  COptionParser(kDefinitions).Parse(arguments, parsed);
  return parsed;
}

}  // namespace

TEST(COptionParserTest, TakesOptionsAndOperandsInAnyOrder) {
  const CParsedArguments parsed = Parse({"orbalis", "--id", "7", "html", "--publish-folder=pdf|files"});
  EXPECT_EQ(parsed.Operands(), (std::vector<std::string>{"orbalis", "html"}));
  ASSERT_NE(parsed.Value("--id"), nullptr);
  EXPECT_EQ(*parsed.Value("--id"), "7");
  EXPECT_EQ(parsed.Values("--publish-folder"), (std::vector<std::string>{"pdf|files"}));
  EXPECT_EQ(parsed.Value("--help"), nullptr);
}

TEST(COptionParserTest, KeepsEveryValueOfARepeatableOptionInOrder) {
  const CParsedArguments parsed = Parse({"--publish-folder", "pdf|files", "--publish-folder", "jpg|images"});
  EXPECT_EQ(parsed.Values("--publish-folder"), (std::vector<std::string>{"pdf|files", "jpg|images"}));
}

TEST(COptionParserTest, TakesTheNextArgumentAsTheValueEvenWhenItStartsWithADash) {
  const CParsedArguments parsed = Parse({"--id", "-3", "--publish-folder", "--odd"});
  EXPECT_EQ(*parsed.Value("--id"), "-3");
  EXPECT_EQ(parsed.Values("--publish-folder"), (std::vector<std::string>{"--odd"}));
}

// The double dash itself is dropped, so five arguments leave four operands. The -1 before it
// counts as an operand because it is a number; -x is refused in the next test.
TEST(COptionParserTest, TreatsNegativeNumbersAndEverythingAfterDoubleDashAsOperands) {
  const CParsedArguments parsed = Parse({"url", "-1", "--", "--id", "-"});
  EXPECT_EQ(parsed.Operands(), (std::vector<std::string>{"url", "-1", "--id", "-"}));
  EXPECT_FALSE(parsed.Has("--id"));
}

TEST(COptionParserTest, RefusesUnknownMissingRepeatedAndUnwantedValues) {
  const std::vector<std::vector<std::string>> refused = {
      {"--bogus"}, {"-x"}, {"--id"}, {"--id", "1", "--id", "2"}, {"--id=1", "--id=1"}, {"--help=yes"},
  };
  for (const auto& arguments : refused) {
    EXPECT_THROW(Parse(arguments), CUsageError) << arguments.front();
  }
}

// The answer 2 is the index of "dump", where the caller can go on. The second --id is not looked
// at, or it would be refused as a repeat.
TEST(COptionParserTest, StopsTheLeadingOptionsAtTheFirstOperand) {
  CParsedArguments parsed;
  const std::vector<std::string> arguments = {"--id", "1", "dump", "--id", "2"};
  EXPECT_EQ(COptionParser(kDefinitions).ParseLeading(arguments, parsed), 2u);
  EXPECT_EQ(*parsed.Value("--id"), "1");
  EXPECT_TRUE(parsed.Operands().empty());
}
