/*
 * Runs zvhost with chosen arguments and compares its exit code, standard output and standard error
 * with exact texts. Usage errors are compared with messages written out here, while help is
 * compared with, or searched for, what the command table, the dump queries and the help page
 * functions give inside the test program. A command added to the table therefore falls under the
 * listing and width tests without a change here, but a reworded message needs its row changed.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "ZvhostProcess.h"
#include "host/cli/CommandTable.h"
#include "host/cli/DumpQuery.h"
#include "host/cli/HelpPages.h"

namespace {

// One row of the error table. The message leaves out the "zvhost: " in front and the hint after
// it, since the test adds both.
struct UsageCase {
  std::vector<std::string> arguments;
  std::string message;
  std::string helpCommand;  // the command whose help the hint names; empty for zvhost's own
};

// Splits at "\n" and drops it. A final newline adds no empty entry, but a blank line in between
// does: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Every help page there is: the overview and that of each command.
std::vector<std::string> HelpPages() {
  // Only standard output is kept, so a page that went to standard error instead shows up as an
  // empty string, which the width test refuses.
  std::vector<std::string> pages = {RunZvhostProcess({"--help"}).out};
  for (const HostCommand& command : CommandTable()) pages.push_back(RunZvhostProcess({"help", command.name}).out);
  return pages;
}

}  // namespace

// Each row is a command line with one message expected for it, even where the program could also
// have complained about something else, such as a plug-in that does not exist.
TEST(ZvhostUsageTest, ReportsAUsageErrorInOneLineAndPointsToTheHelpOfItsCommand) {
  // The last field shows how far parsing got: "--id 3 info" is blamed on info although the option
  // stands before it, while a misspelt command gets zvhost's own help. Numbers are tried at their
  // edges: 4294967296 is 2^32, one more than 32 unsigned bits hold, and is refused with the same
  // words as "12x". For --rect, "1,2,3" fails as a whole because a side is missing, but "1,2,3,4x"
  // has four parts, so the message names the bottom.
  const std::vector<UsageCase> cases = {
      {{"--plugins"}, "--plugins needs a value (DIR)", ""},
      {{"frobnicate"}, "unknown command \"frobnicate\"", ""},
      {{"publsh", "site.json", "out"}, "unknown command \"publsh\"; did you mean \"publish\"?", ""},
      {{"--plugins", "/tmp", "pub"}, "unknown command \"pub\"; did you mean \"publish\"?", ""},
      {{"-x"}, "unknown option -x", ""},
      {{"--verison"}, "unknown option --verison; did you mean --version?", ""},
      {{"--id", "3", "info"}, "unknown option --id", "info"},
      {{"info", "extra"}, "info takes no operands", "info"},
      {{"info", "--help=yes"}, "--help takes no value", "info"},
      {{"info", "--version"}, "unknown option --version", "info"},
      {{"--plugins", "a", "info", "--plugins", "b"}, "--plugins given more than once", "info"},
      {{"help", "publsh"}, "unknown command \"publsh\"; did you mean \"publish\"?", "help"},
      {{"help", "dump", "publish"}, "help takes [COMMAND | site]", "help"},
      {{"new", "orbalis"}, "new takes PLUGIN FILE [--force]", "new"},
      {{"new", "orbalis", "a.rec", "b.rec"}, "new takes PLUGIN FILE [--force]", "new"},
      {{"publish", "site.json"}, "publish takes SITE OUTDIR [OPTIONS]", "publish"},
      {{"publish", "--jbos", "4", "site.json", "out"}, "unknown option --jbos; did you mean --jobs?", "publish"},
      {{"publish", "--save", "site.json", "out"}, "unknown option --save; did you mean --save-records?", "publish"},
      {{"publish", "--jobs", "0", "site.json", "out"}, "--jobs must be 1 or more, not 0", "publish"},
      {{"publish", "--jobs=two", "site.json", "out"}, "--jobs must be a whole number, not \"two\"", "publish"},
      {{"publish", "--quiet=yes", "site.json", "out"}, "--quiet takes no value", "publish"},
      {{"dump", "orbalis"}, "dump takes PLUGIN [OPTIONS] WHAT [N|DIR]", "dump"},
      {{"dump", "orbalis", "pictures"}, "dump cannot answer \"pictures\"", "dump"},
      {{"dump", "orbalis", "htm"}, "dump cannot answer \"htm\"; did you mean \"html\"?", "dump"},
      {{"dump", "orbalis", "url"}, "dump url needs N", "dump"},
      {{"dump", "orbalis", "html", "3"}, "dump html takes no argument", "dump"},
      {{"dump", "orbalis", "breakpoint-css", "2x"},
       "the N of dump breakpoint-css must be a whole number, not \"2x\"",
       "dump"},
      {{"dump", "orbalis", "url", "+1"}, "the N of dump url must be a whole number, not \"+1\"", "dump"},
      {{"dump", "orbalis", "--id", "12x", "html"}, "--id must be a whole number, not \"12x\"", "dump"},
      {{"dump", "orbalis", "--id", "4294967296", "html"}, "--id must be a whole number, not \"4294967296\"", "dump"},
      {{"dump", "orbalis", "--breakpoint=", "html"}, "--breakpoint must be a whole number, not \"\"", "dump"},
      {{"dump", "orbalis", "--rect", "1,2,3", "css"}, "--rect must be LEFT,TOP,RIGHT,BOTTOM, not \"1,2,3\"", "dump"},
      {{"dump", "orbalis", "--rect", "1,2,3,4x", "css"}, "--rect bottom must be a whole number, not \"4x\"", "dump"},
      {{"dump", "orbalis", "--bogus", "html"}, "unknown option --bogus", "dump"},
      {{"dump", "orbalis", "--rec", "m.rec", "html"}, "unknown option --rec; did you mean --rect?", "dump"},
      {{"dump", "orbalis", "--id", "1", "--id", "2", "html"}, "--id given more than once", "dump"},
      {{"dump", "orbalis", "html", "--id"}, "--id needs a value (N)", "dump"},
      {{"dump", "orbalis", "--publish-folder", "\xFF|x", "html"}, "--publish-folder is not UTF-8 text", "dump"},
      {{"dump", "orbalis", "copy-files"}, "dump copy-files needs DIR", "dump"},
      // The rules publish takes from a site file, so that nothing is copied outside the folder.
      {{"dump", "varneth", "--publish-folder", "pdf|../../escaped", "copy-files", "out"},
       "--publish-folder \"pdf|../../escaped\" is not a rule EXT|FOLDER with a folder inside the page's folder",
       "dump"},
      {{"dump", "varneth", "--publish-folder", "pdf|/tmp/x", "html"},
       "--publish-folder \"pdf|/tmp/x\" is not a rule EXT|FOLDER with a folder inside the page's folder",
       "dump"},
      {{"dump", "varneth", "--publish-folder", "pdf|files", "--publish-folder", "pdf", "html"},
       "--publish-folder \"pdf\" is not a rule EXT|FOLDER with a folder inside the page's folder",
       "dump"},
      // A long text is quoted by its start and its length, so that the message stays one short line.
      {{"dump", "orbalis", "--rect", std::string(100000, '1') + ",0,1,1", "css"},
       "--rect left must be a whole number, not \"11111111111111111111111111111111...\" (100000 bytes)",
       "dump"},
      {{"dump", "orbalis", "links", "0"}, "dump links takes no argument", "dump"},
      {{"dump", "orbalis", "--set-url", "x.html", "links"}, "--set-url must be N=ADDRESS, not \"x.html\"", "dump"},
      {{"dump", "orbalis", "--set-url", "one=x.html", "links"},
       "the link number of --set-url must be a whole number, not \"one\"",
       "dump"},
      {{"edit"}, "edit takes PLUGIN --record FILE [OPTIONS]", "edit"},
      {{"edit", "orbalis"}, "edit needs --record FILE", "edit"},
      {{"edit", "orbalis", "--record", "m.rec", "--rect", "0,0,9,9"}, "unknown option --rect", "edit"},
      {{"edit", "orbalis", "--record", "m.rec", "--breakpoint", "two"},
       "--breakpoint must be a whole number, not \"two\"",
       "edit"},
      {{"gui", "a.json", "b.json"}, "gui takes [SITE]", "gui"},
      {{"preview", "orbalis", "--rect", "0,0,10,10"}, "preview needs --out", "preview"},
      // The command line is checked before the plug-in file is looked for.
      {{"dump", "/no/such/plugin.zvx", "--id", "x", "html"}, "--id must be a whole number, not \"x\"", "dump"},
  };
  for (const UsageCase& usage : cases) {
    const ZvhostResult result = RunZvhostProcess(usage.arguments);
    // Every row passes through the same expectations, so without this trace a failure would not
    // tell which message was being tested.
    SCOPED_TRACE(usage.message);
    // An empty command gives "zvhost --help", and "dump" gives "zvhost dump --help".
    const std::string help = usage.helpCommand.empty() ? "zvhost --help" : "zvhost " + usage.helpCommand + " --help";
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    // The whole of standard error is compared, so one extra line fails the row. For info with an
    // operand it is "zvhost: info takes no operands\nTry 'zvhost info --help'.\n".
    EXPECT_EQ(result.err, "zvhost: " + usage.message + "\nTry '" + help + "'.\n");
  }
}

TEST(ZvhostUsageTest, PrintsTheVersionOfTheProject) {
  const ZvhostResult result = RunZvhostProcess({"--version"});
  EXPECT_EQ(result.exitCode, 0);
  // ZV_VERSION must be a string literal, because the compiler joins it with the texts on either
  // side.
  EXPECT_EQ(result.out, "zvhost " ZV_VERSION "\n");
  EXPECT_EQ(result.err, "");
}

TEST(ZvhostUsageTest, ListsEveryCommandWithItsSummaryTheGlobalOptionsAndTheExitCodes) {
  const ZvhostResult result = RunZvhostProcess({"--help"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(result.out.starts_with("Usage: zvhost [--plugins DIR] COMMAND")) << result.out;
  for (const HostCommand& command : CommandTable()) {
    // The line break and two spaces in front and the space behind tie the name to an entry of its
    // own. A mention in running text, or a longer name that begins the same way, does not count.
    EXPECT_NE(result.out.find("\n  " + command.name + " "), std::string::npos) << command.name;
    // Only the first 20 characters are looked for, so a summary that is wrapped further on still
    // matches. A shorter summary is taken whole.
    EXPECT_NE(result.out.find(command.summary.substr(0, 20)), std::string::npos) << command.name;
  }
  for (const char* option : {"--plugins DIR", "-h, --help", "--version"})
    EXPECT_NE(result.out.find(option), std::string::npos) << option;
  // The line breaks at both ends pin the complete line. Its codes 0 and 2 are the ones the other
  // tests here expect.
  EXPECT_NE(result.out.find("\nExit codes: 0 done, 1 failure, 2 usage error, 3 malformed record.\n"),
            std::string::npos);
}

TEST(ZvhostUsageTest, GivesTheHelpOfOneCommandWithItsOptionsOnly) {
  const std::string help = RunZvhostProcess({"help", "publish"}).out;
  EXPECT_TRUE(
      help.starts_with("Usage: zvhost publish SITE OUTDIR [OPTIONS]\n"
                       "Publish the pages of a site into a folder.\n\n"))
      << help;
  // The global --plugins is expected on a command's page too, beside the command's own options.
  for (const char* option : {"--save-records", "--shared-files DIR", "--jobs N", "-q, --quiet", "--plugins DIR"})
    EXPECT_NE(help.find(option), std::string::npos) << option;
  // The page's own --save-records does not trip the search for "--record", since only one dash
  // stands before "record" there.
  for (const char* other : {"--record", "--rect", "zvhost dump"})
    EXPECT_EQ(help.find(other), std::string::npos) << other;

  // Dump lists every answer it can give.
  const std::string dump = RunZvhostProcess({"help", "dump"}).out;
  for (const DumpQuery& query : DumpQueries())
    EXPECT_NE(dump.find("\n  " + query.name + " "), std::string::npos) << query.name;
}

TEST(ZvhostUsageTest, GivesTheSameHelpWhereverItIsAsked) {
  // Help wins over errors on the same line: "frobnicate --help" gives the overview despite the
  // unknown command, and "-h --bogus" gives dump's page despite the unknown option. "-qh" checks
  // that short options can be joined. FindCommand's result is dereferenced at once, so a row may
  // name only commands it finds.
  const struct {
    std::vector<std::string> arguments;
    std::string page;
  } cases[] = {
      {{"-h"}, OverviewHelp()},
      {{"help"}, OverviewHelp()},
      {{"frobnicate", "--help"}, OverviewHelp()},
      {{"--plugins", "/tmp", "publish", "--help"}, CommandHelp(*FindCommand("publish"))},
      {{"publish", "-qh"}, CommandHelp(*FindCommand("publish"))},
      {{"dump", "orbalis", "html", "-h", "--bogus"}, CommandHelp(*FindCommand("dump"))},
      {{"help", "dump"}, CommandHelp(*FindCommand("dump"))},
      {{"help", "--help"}, CommandHelp(*FindCommand("help"))},
  };
  for (const auto& c : cases) {
    // Needs at least one argument in each row. The call without arguments has its own test below.
    SCOPED_TRACE(c.arguments.front());
    const ZvhostResult result = RunZvhostProcess(c.arguments);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, c.page);
    EXPECT_EQ(result.err, "");
  }
}

TEST(ZvhostUsageTest, ShowsWhatItCanDoAsAUsageErrorWhenNoCommandIsGiven) {
  // The first entry is an empty argument list; the second has a global option but still no
  // command.
  for (const auto& arguments : std::vector<std::vector<std::string>>{{}, {"--plugins", "/tmp"}}) {
    const ZvhostResult result = RunZvhostProcess(arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    // This is the text that --help prints with exit code 0, here on standard error and without a
    // "Try" hint.
    EXPECT_EQ(result.err, OverviewHelp());
  }
}

TEST(ZvhostUsageTest, KeepsEveryLineOfHelpWithinEightyColumns) {
  for (const std::string& page : HelpPages()) {
    // Stops the test here, since an empty page has no lines and would pass the checks below
    // unnoticed.
    ASSERT_FALSE(page.empty());
    for (const std::string& line : Lines(page)) {
      // The size is in bytes, so a character outside ASCII counts more than once. A line of
      // exactly 80 passes.
      EXPECT_LE(line.size(), 80u) << line;
      EXPECT_FALSE(line.ends_with(" ")) << line;
    }
  }
}
