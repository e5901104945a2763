/*
 * Runs "zvhost dump" as a child process and checks its exit code, standard output and standard
 * error. One table pairs the words of a question with the direct call that answers it, and
 * ExpectSameAnswers puts each of these to each plug-in, with the same settings applied on both
 * sides. The remaining tests compare mostly with fixed texts: interface versions, error messages,
 * link numbering and the copying of linked files.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ScratchFolder.h"
#include "TestPlugins.h"
#include "ZvhostProcess.h"
#include "orbalis/CZelvoraExtension.h"
#include "varneth/CZelvoraExtension.h"

// zvhost's answers must be the plug-in's own, byte for byte: compared with the same object
// driven directly in this process.

namespace {

// Ends each entry with a line feed, the last one too, and gives an empty text for an empty list.
// The comparison is exact, so this has to be the form in which zvhost prints its lists.
std::string Lines(const CStringArray& list) {
  std::string lines;
  for (const CString& entry : list) lines += entry.ToUtf8() + "\n";
  return lines;
}

// The words in "what" end the zvhost command line, and the first of them also labels a failure.
// The function gives the complete expected standard output, including any final line feed.
struct DirectAnswer {
  std::vector<std::string> what;
  std::function<std::string(CExtensionInterface&)> answer;
};

// The functions see only the common interface, so one table serves both plug-ins. Texts such as
// the HTML are compared as the object returns them, while numbers and lists get the line feed that
// zvhost adds.
std::vector<DirectAnswer> AnswersOfBothPlugins() {
  return {
      {{"html"}, [](CExtensionInterface& o) { return o.GetHtml(u"").ToUtf8(); }},
      {{"css"}, [](CExtensionInterface& o) { return o.GetCSS().ToUtf8(); }},
      {{"script"}, [](CExtensionInterface& o) { return o.GetDocumentReadyScript().ToUtf8(); }},
      {{"resources"},
       [](CExtensionInterface& o) {
         CStringArray list;
         o.IncludeResource(list);
         return Lines(list);
       }},
      {{"fonts"},
       [](CExtensionInterface& o) {
         CStringArray list;
         o.IncludeFonts(list);
         return Lines(list);
       }},
      {{"breakpoint-css", "0"}, [](CExtensionInterface& o) { return o.GetBreakPointCSS(0, 0, 0, 0).ToUtf8(); }},
      {{"breakpoint-css", "2"}, [](CExtensionInterface& o) { return o.GetBreakPointCSS(0, 0, 2, 0).ToUtf8(); }},
      {{"url-count"}, [](CExtensionInterface& o) { return std::to_string(o.GetURLCount()) + "\n"; }},
      {{"url", "0"}, [](CExtensionInterface& o) { return o.GetURL(0).ToUtf8(); }},
      {{"url", "-1"}, [](CExtensionInterface& o) { return o.GetURL(-1).ToUtf8(); }},
      {{"links"},
       [](CExtensionInterface& o) {
         std::string lines;
         // Each number below the count gets a row, even when its address is empty. With addresses
         // 1 and 4 set, the rows between them still appear, which keeps the numbers in step with
         // the addresses.
         for (int i = 0; i < o.GetURLCount(); ++i) lines += std::to_string(i) + "\t" + o.GetURL(i).ToUtf8() + "\n";
         return lines;
       }},
      {{"version"}, [](CExtensionInterface& o) { return std::to_string(o.GetVersion()) + "\n"; }},
      {{"min-size"},
       [](CExtensionInterface& o) {
         // The size comes back through the two reference arguments and is printed as width, tab,
         // height.
         int width = 0;
         int height = 0;
         o.GetMinimumSize(width, height);
         return std::to_string(width) + "\t" + std::to_string(height) + "\n";
       }},
  };
}

// Holds a way to make an object rather than an object, so that each question can be put to a new
// one and no earlier call can influence a later answer.
struct PluginUnderTest {
  std::string name;
  std::function<std::unique_ptr<CExtensionInterface>()> create;
};

const std::vector<PluginUnderTest> kPlugins = {
    {"orbalis", [] { return std::make_unique<orbalis::CZelvoraExtension>(); }},
    {"varneth", [] { return std::make_unique<varneth::CZelvoraExtension>(); }},
};

// The settings that the options below give, made as zvhost makes them.
void ApplySettingsDirectly(CExtensionInterface& object) {
  object.SetID(7);
  // The object takes its publish rules as one list, whereas the command line gives one rule per
  // option. The list keeps the order of the options.
  CStringArray rules{u"pdf|files", u"jpg|images"};
  object.SetPublishFolders(rules);
  object.LoadBreakpointData(2, 0);
  // The sides are left, top, right and bottom, in the order of the --rect option, so the box is
  // 300 wide and 240 high.
  const RECT box{10, 20, 310, 260};
  object.Move(&box);
  object.SetURL(1, u"blog.html");
  object.SetURL(4, u"about.html#team");
  // Address 1 is set a second time, after address 4, just as the options do it. The repeated call
  // stays in its place instead of being merged with the first.
  object.SetURL(1, u"news.html");
}
// Must describe the same settings as ApplySettingsDirectly; a change to one needs the matching
// change to the other. The repeated options stand apart from each other, so zvhost has to gather
// them from the whole command line.
const std::vector<std::string> kSettingOptions = {
    "--id",
    "7",
    "--publish-folder",
    "pdf|files",
    "--breakpoint",
    "2",
    "--set-url",
    "1=blog.html",
    "--publish-folder",
    "jpg|images",
    "--set-url",
    "4=about.html#team",
    "--rect",
    "10,20,310,260",
    "--set-url",
    "1=news.html",
};

// Builds the order used throughout: the command, the plug-in, the options, and last the question
// with its own arguments.
std::vector<std::string> DumpArguments(const std::string& plugin, const std::vector<std::string>& options,
                                       const std::vector<std::string>& what) {
  std::vector<std::string> arguments = {"dump", plugin};
  arguments.insert(arguments.end(), options.begin(), options.end());
  arguments.insert(arguments.end(), what.begin(), what.end());
  return arguments;
}

// The settings arrive as a plain function pointer, so a lambda passed here must capture nothing.
// The options and the function have to describe the same state, since one configures the child
// process and the other the object in this process.
void ExpectSameAnswers(const std::vector<std::string>& options, void (*apply)(CExtensionInterface&)) {
  for (const PluginUnderTest& plugin : kPlugins) {
    for (const DirectAnswer& direct : AnswersOfBothPlugins()) {
      SCOPED_TRACE(plugin.name + " " + direct.what.front());
      const std::unique_ptr<CExtensionInterface> object = plugin.create();
      apply(*object);
      const ZvhostResult result = RunZvhostProcess(DumpArguments(plugin.name, options, direct.what));
      EXPECT_EQ(result.exitCode, 0) << result.err;
      // Standard error is compared as well, so a stray notice fails the test even when the answer
      // is right.
      EXPECT_EQ(result.err, "");
      EXPECT_EQ(result.out, direct.answer(*object));
    }
  }
}

}  // namespace

TEST(ZvhostDumpTest, WritesTheAnswersOfANewObjectExactlyAsThePluginGivesThem) {
  ExpectSameAnswers({}, [](CExtensionInterface&) {});
}

TEST(ZvhostDumpTest, HandsTheObjectItsNumberPublishRulesBreakpointAndBoxBeforeAsking) {
  ExpectSameAnswers(kSettingOptions, ApplySettingsDirectly);
}

// Varneth measures a line of caption text for its minimum size on an offscreen application of
// its own, whose notice of the runtime folder Qt makes reached zvhost's standard error.
TEST(ZvhostDumpTest, SaysNothingOfTheRuntimeFolderQtMakesWhenNoneIsSet) {
  for (const PluginUnderTest& plugin : kPlugins) {
    SCOPED_TRACE(plugin.name);
    // The second list holds environment entries for the child process; this one leaves the runtime
    // folder empty.
    const ZvhostResult result = RunZvhostProcess({"dump", plugin.name, "min-size"}, {"XDG_RUNTIME_DIR="});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
  }
}

TEST(ZvhostDumpTest, ReportsTheInterfaceVersionOfEachPlugin) {
  // These numbers are written out rather than asked of an object here. A changed interface version
  // would alter both sides of a direct comparison alike and pass unnoticed.
  EXPECT_EQ(RunZvhostProcess({"dump", "orbalis", "version"}).out, "11\n");
  EXPECT_EQ(RunZvhostProcess({"dump", "varneth", "version"}).out, "10\n");
}

TEST(ZvhostDumpTest, GivesOrbalisItsIconFontFoldersAndAsksForTheFontLibrary) {
  const ScratchFolder folder;
  std::filesystem::create_directories(folder.Path() / "library");
  std::filesystem::create_directories(folder.Path() / "awesome");
  orbalis::CZelvoraExtension object;
  // The object gets both folders without a trailing separator, and both are empty, so this
  // compares the library text for folders that hold no fonts.
  object.SetFontLibraryFolder(CString::FromUtf8(folder / "library"), CString::FromUtf8(folder / "awesome"));
  const ZvhostResult result = RunZvhostProcess(
      {"dump", "orbalis", "--font-library", folder / "library", "--font-awesome", folder / "awesome", "font-library"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, object.GetFontLibrary().ToUtf8());
}

TEST(ZvhostDumpTest, RefusesTheVersion11OperationsOnAVersion10Plugin) {
  const ZvhostResult library = RunZvhostProcess({"dump", "varneth", "font-library"});
  EXPECT_EQ(library.exitCode, 1);
  EXPECT_EQ(library.out, "");
  EXPECT_EQ(library.err, "zvhost: Varneth.zvx64 reports interface version 10, which has no font library\n");

  // The question is "html", which Varneth can answer. The option alone causes the refusal,
  // whatever is asked.
  const ZvhostResult folders = RunZvhostProcess({"dump", "varneth", "--font-awesome", "/usr", "html"});
  EXPECT_EQ(folders.exitCode, 1);
  EXPECT_EQ(folders.out, "");
  EXPECT_EQ(folders.err,
            "zvhost: Varneth.zvx64 reports interface version 10, which has no icon font folders "
            "(--font-library, --font-awesome)\n");
}

// The plug-in argument may be a file path instead of a short name.
TEST(ZvhostDumpTest, LoadsAPluginGivenByItsPath) {
  const ZvhostResult result = RunZvhostProcess({"dump", kVarnethFile, "version"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "10\n");
}

TEST(ZvhostDumpTest, ReportsAPluginFileThatIsNotThere) {
  const ScratchFolder folder;
  const ZvhostResult missing = RunZvhostProcess({"dump", folder / "Missing.zvx", "html"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "zvhost: plug-in file not found: " + (folder / "Missing.zvx") + "\n");

  // A short name is looked up in the folder given by --plugins, and the message shows the file
  // name it was turned into: "orbalis" becomes Orbalis.zvx.
  const ZvhostResult named = RunZvhostProcess({"--plugins", folder.Path().string(), "dump", "orbalis", "html"});
  EXPECT_EQ(named.exitCode, 1);
  EXPECT_EQ(named.err, "zvhost: plug-in file not found: " + (folder / "Orbalis.zvx") + "\n");
}

TEST(ZvhostDumpTest, ReadsTheSiteStructureAsUtf8AndReportsAFileThatIsNot) {
  const ScratchFolder folder;
  // The first three bytes are the UTF-8 byte order mark, and C3 B6 is "ö" in UTF-8. The file must
  // be accepted with both.
  WriteBytes(folder / "site.xml",
             "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<site><page name=\"K\xC3\xB6ln\"/></site>\n");
  // F6 is "ö" in Latin-1, but no valid UTF-8 sequence contains that byte, so the file cannot pass
  // as UTF-8.
  WriteBytes(folder / "latin1.xml", "<site><page name=\"K\xF6ln\"/></site>");

  const ZvhostResult good = RunZvhostProcess({"dump", "orbalis", "--site-structure", folder / "site.xml", "version"});
  EXPECT_EQ(good.exitCode, 0) << good.err;

  const ZvhostResult latin1 = RunZvhostProcess({"dump", "orbalis", "--site-structure", folder / "latin1.xml", "html"});
  EXPECT_EQ(latin1.exitCode, 1);
  EXPECT_EQ(latin1.err, "zvhost: " + (folder / "latin1.xml") + " is not UTF-8 text\n");

  const ZvhostResult missing = RunZvhostProcess({"dump", "varneth", "--site-structure", folder / "none.xml", "html"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "zvhost: cannot read " + (folder / "none.xml") + ": no such file\n");
}

// The object has addresses 0 to 4. Numbers 9 and -1 lie outside that range and are dropped without
// an error. Only the first "=" separates number from address, so "3=a=b.html" sets address 3 to
// "a=b.html".
TEST(ZvhostDumpTest, WalksTheRewrittenLinksByNumber) {
  const ZvhostResult result =
      RunZvhostProcess({"dump", "orbalis", "--set-url", "0=index.html", "--set-url", "3=a=b.html", "--set-url",
                        "9=lost.html", "--set-url", "-1=lost.html", "links"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "0\tindex.html\n1\t\n2\t\n3\ta=b.html\n4\t\n");
}

TEST(ZvhostDumpTest, CopiesTheLinkedFilesIntoTheGivenFolderAndPublishesTheirRelativeAddress) {
  const ScratchFolder folder;
  WriteBytes(folder / "report.pdf", "report");
  // The rule is written in capitals on purpose of the comparison: it must still match report.pdf,
  // and the folder comes out as "files" in small letters.
  const std::vector<std::string> options = {"--publish-folder", "PDF|Files", "--set-url",
                                            "0=file://" + (folder / "report.pdf")};

  const ZvhostResult copied = RunZvhostProcess(DumpArguments("varneth", options, {"copy-files", folder / "site"}));
  EXPECT_EQ(copied.exitCode, 0) << copied.err;
  EXPECT_EQ(copied.out, "1\n");
  EXPECT_EQ(ReadBytes(folder.Path() / "site" / "files" / "report.pdf"), "report");

  const ZvhostResult html = RunZvhostProcess(DumpArguments("varneth", options, {"html"}));
  EXPECT_EQ(html.exitCode, 0) << html.err;
  EXPECT_NE(html.out.find("<li><a href=\"./files/report.pdf\">\r\n"), std::string::npos) << html.out;

  // A link to a file that is not there is passed over; the answer is still TRUE.
  const ZvhostResult missing = RunZvhostProcess(
      DumpArguments("orbalis", {"--set-url", "0=file://" + (folder / "gone.pdf")}, {"copy-files", folder / "site"}));
  EXPECT_EQ(missing.exitCode, 0) << missing.err;
  EXPECT_EQ(missing.out, "1\n");
}
