#include <gtest/gtest.h>

#include "TestPlugins.h"
#include "ZvhostProcess.h"
#include "host/cli/CommandTable.h"
#include "host/cli/DumpQuery.h"

namespace {

struct UsageCase {
  std::vector<std::string> arguments;
  std::string firstLine;
};

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

TEST(ZvhostUsageTest, ExitsWith2AndPrintsTheUsageOnACommandLineItCannotUnderstand) {
  const std::vector<UsageCase> cases = {
      {{}, "zvhost: no command given"},
      {{"--plugins", "/tmp"}, "zvhost: no command given"},
      {{"--plugins"}, "zvhost: --plugins needs a value (DIR)"},
      {{"frobnicate"}, "zvhost: unknown command \"frobnicate\""},
      {{"--id", "3", "info"}, "zvhost: unknown option --id"},
      {{"info", "extra"}, "zvhost: info takes no operands"},
      {{"info", "--help=yes"}, "zvhost: --help takes no value"},
      {{"new", "orbalis"}, "zvhost: new takes PLUGIN FILE [--force]"},
      {{"new", "orbalis", "a.rec", "b.rec"}, "zvhost: new takes PLUGIN FILE [--force]"},
      {{"dump", "orbalis"}, "zvhost: dump takes PLUGIN [OPTIONS] WHAT [N|DIR]"},
      {{"dump", "orbalis", "pictures"}, "zvhost: dump cannot answer \"pictures\""},
      {{"dump", "orbalis", "url"}, "zvhost: dump url needs N"},
      {{"dump", "orbalis", "html", "3"}, "zvhost: dump html takes no argument"},
      {{"dump", "orbalis", "breakpoint-css", "2x"},
       "zvhost: the N of dump breakpoint-css must be a whole number, not \"2x\""},
      {{"dump", "orbalis", "url", "+1"}, "zvhost: the N of dump url must be a whole number, not \"+1\""},
      {{"dump", "orbalis", "--id", "12x", "html"}, "zvhost: --id must be a whole number, not \"12x\""},
      {{"dump", "orbalis", "--id", "4294967296", "html"}, "zvhost: --id must be a whole number, not \"4294967296\""},
      {{"dump", "orbalis", "--breakpoint=", "html"}, "zvhost: --breakpoint must be a whole number, not \"\""},
      {{"dump", "orbalis", "--rect", "1,2,3", "css"}, "zvhost: --rect must be LEFT,TOP,RIGHT,BOTTOM, not \"1,2,3\""},
      {{"dump", "orbalis", "--rect", "1,2,3,4x", "css"}, "zvhost: --rect bottom must be a whole number, not \"4x\""},
      {{"dump", "orbalis", "--bogus", "html"}, "zvhost: unknown option --bogus"},
      {{"dump", "orbalis", "--id", "1", "--id", "2", "html"}, "zvhost: --id given more than once"},
      {{"dump", "orbalis", "html", "--id"}, "zvhost: --id needs a value (N)"},
      {{"dump", "orbalis", "--publish-folder", "\xFF|x", "html"}, "zvhost: --publish-folder is not UTF-8 text"},
      {{"dump", "orbalis", "copy-files"}, "zvhost: dump copy-files needs DIR"},
      // The rules publish takes from a site file, so that nothing is copied outside the folder.
      {{"dump", "varneth", "--publish-folder", "pdf|../../escaped", "copy-files", "out"},
       "zvhost: --publish-folder \"pdf|../../escaped\" is not a rule EXT|FOLDER with a folder inside the page's "
       "folder"},
      {{"dump", "varneth", "--publish-folder", "pdf|/tmp/x", "html"},
       "zvhost: --publish-folder \"pdf|/tmp/x\" is not a rule EXT|FOLDER with a folder inside the page's folder"},
      {{"dump", "varneth", "--publish-folder", "pdf|files", "--publish-folder", "pdf", "html"},
       "zvhost: --publish-folder \"pdf\" is not a rule EXT|FOLDER with a folder inside the page's folder"},
      // A long text is quoted by its start and its length, so that the message stays one short line.
      {{"dump", "orbalis", "--rect", std::string(100000, '1') + ",0,1,1", "css"},
       "zvhost: --rect left must be a whole number, not \"11111111111111111111111111111111...\" (100000 bytes)"},
      {{"dump", "orbalis", "links", "0"}, "zvhost: dump links takes no argument"},
      {{"dump", "orbalis", "--set-url", "x.html", "links"}, "zvhost: --set-url must be N=ADDRESS, not \"x.html\""},
      {{"dump", "orbalis", "--set-url", "one=x.html", "links"},
       "zvhost: the link number of --set-url must be a whole number, not \"one\""},
      {{"edit"}, "zvhost: edit takes PLUGIN --record FILE [OPTIONS]"},
      {{"edit", "orbalis"}, "zvhost: edit needs --record FILE"},
      {{"edit", "orbalis", "--record", "m.rec", "--rect", "0,0,9,9"}, "zvhost: unknown option --rect"},
      {{"edit", "orbalis", "--record", "m.rec", "--breakpoint", "two"},
       "zvhost: --breakpoint must be a whole number, not \"two\""},
      {{"gui", "a.json", "b.json"}, "zvhost: gui takes [SITE]"},
      // The command line is checked before the plug-in file is looked for.
      {{"dump", "/no/such/plugin.zvx", "--id", "x", "html"}, "zvhost: --id must be a whole number, not \"x\""},
  };
  for (const UsageCase& usage : cases) {
    const ZvhostResult result = RunZvhostProcess(usage.arguments);
    SCOPED_TRACE(usage.firstLine);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(FirstLine(result.err), usage.firstLine);
    EXPECT_NE(result.err.find("\nUsage: zvhost "), std::string::npos);
  }
}

TEST(ZvhostUsageTest, HelpListsEveryCommandEveryDumpQueryAndTheExitCodes) {
  const ZvhostResult result = RunZvhostProcess({"--help"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(result.out.starts_with("Usage: zvhost [--plugins DIR] COMMAND")) << result.out;
  for (const HostCommand& command : CommandTable()) {
    EXPECT_NE(result.out.find("\n  zvhost " + command.name), std::string::npos) << command.name;
    for (const OptionDefinition& option : command.options) {
      EXPECT_NE(result.out.find(option.name + " " + option.valueName), std::string::npos) << option.name;
    }
  }
  for (const DumpQuery& query : DumpQueries()) {
    EXPECT_NE(result.out.find("\n        " + query.name + " "), std::string::npos) << query.name;
  }
  EXPECT_NE(result.out.find("Exit codes: 0 done, 1 failure, 2 usage error, 3 malformed record."), std::string::npos);
}

TEST(ZvhostUsageTest, GivesTheSameHelpWhereverHelpIsAsked) {
  const std::string help = RunZvhostProcess({"--help"}).out;
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {"-h"}, {"dump", "--help"}, {"dump", "orbalis", "html", "-h"}, {"frobnicate", "--help"}}) {
    const ZvhostResult result = RunZvhostProcess(arguments);
    EXPECT_EQ(result.exitCode, 0) << arguments.front();
    EXPECT_EQ(result.out, help) << arguments.front();
  }
}
