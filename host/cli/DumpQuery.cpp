/*
 * Maps the name of each dump query to a function that asks the object and returns the bytes to
 * write. The table is made once by MakeDumpQueries; FindDumpQuery picks an entry by name, and the
 * caller then runs its answer with an argument that suits the entry's argumentKind. Short answers
 * are lambdas in the table, longer ones are functions above it.
 */
#include "host/cli/DumpQuery.h"

#include "host/site/ObjectRecord.h"

namespace {

std::string NumberLine(int number) { return std::to_string(number) + "\n"; }

// Every entry ends with a line break, the last one too; an empty list gives no output at all.
std::string ListLines(const CStringArray& list) {
  std::string lines;
  for (const CString& entry : list) lines += entry.ToUtf8() + "\n";
  return lines;
}

std::string Record(const CHostObject& object, const DumpArgument&) {
  const RecordBytes bytes = StoreRecord(object);
  // Built from the byte range and not from a C string, so zero bytes inside the record are kept.
  return std::string(bytes.begin(), bytes.end());
}

std::string Resources(const CHostObject& object, const DumpArgument&) {
  // The object adds its entries to a list that starts empty, so the output holds nothing but what
  // this object asks for.
  CStringArray resources;
  object->IncludeResource(resources);
  return ListLines(resources);
}

std::string Fonts(const CHostObject& object, const DumpArgument&) {
  CStringArray fonts;
  object->IncludeFonts(fonts);
  return ListLines(fonts);
}

std::string FontLibrary(const CHostObject& object, const DumpArgument&) {
  // The font library exists only in the version 11 interface, so it is reached through
  // RequireInterface11 and not through the object directly.
  return object.RequireInterface11("font library").GetFontLibrary().ToUtf8();
}

std::string MinimumSize(const CHostObject& object, const DumpArgument&) {
  // Both start at zero, so an object that sets neither is written as 0, a tab and 0.
  int width = 0;
  int height = 0;
  object->GetMinimumSize(width, height);
  return std::to_string(width) + "\t" + std::to_string(height) + "\n";
}

// Every link by number, as the host walks them before it rewrites them: the number, a tab
// and the address.
std::string Links(const CHostObject& object, const DumpArgument&) {
  std::string lines;
  // Asked once before the loop. A count of 3 lists links 0, 1 and 2; a count of zero gives empty
  // output.
  const int count = object->GetURLCount();
  for (int number = 0; number < count; ++number) {
    lines += std::to_string(number) + "\t" + object->GetURL(number).ToUtf8() + "\n";
  }
  return lines;
}

std::string CopyFiles(const CHostObject& object, const DumpArgument& folder) {
  // The folder text already ends with a separator, which ArgumentOf in the dump command adds. The
  // object's result is written as a number.
  return NumberLine(object->CopyFiles(folder.text, u""));
}

// Unlike NumberLine, this adds no line break, so the text comes out as the plug-in gave it.
std::string Text(const CString& text) { return text.ToUtf8(); }

// An entry whose kind is not kNone must also have an argument name, because the help and the
// messages about a missing argument are built from it. The flag at the end is false when left out;
// copy-files sets it, so that its files are checked before the copying answer runs.
std::vector<DumpQuery> MakeDumpQueries() {
  using enum DumpArgumentKind;
  return {
      {"record", kNone, "", "the stored record, raw bytes", Record},
      {"html", kNone, "", "the markup (GetHtml)",
       [](const CHostObject& o, const DumpArgument&) { return Text(o->GetHtml(u"")); }},
      {"css", kNone, "", "the style sheet (GetCSS)",
       [](const CHostObject& o, const DumpArgument&) { return Text(o->GetCSS()); }},
      {"script", kNone, "", "the start-up script (GetDocumentReadyScript)",
       [](const CHostObject& o, const DumpArgument&) { return Text(o->GetDocumentReadyScript()); }},
      {"resources", kNone, "", "the resource files to include, one a line (IncludeResource)", Resources},
      {"fonts", kNone, "", "the fonts to include, one a line (IncludeFonts)", Fonts},
      {"font-library", kNone, "", "the font library (GetFontLibrary, version 11)", FontLibrary},
      {"breakpoint-css", kNumber, "N", "the style sheet of breakpoint N (GetBreakPointCSS)",
       [](const CHostObject& o, const DumpArgument& breakpoint) {
         // The third parameter is the breakpoint from the command line; the others are passed as
         // 0.
         return Text(o->GetBreakPointCSS(0, 0, breakpoint.number, 0));
       }},
      {"url-count", kNone, "", "the number of links (GetURLCount)",
       [](const CHostObject& o, const DumpArgument&) { return NumberLine(o->GetURLCount()); }},
      {"url", kNumber, "N", "link number N (GetURL)",
       [](const CHostObject& o, const DumpArgument& index) { return Text(o->GetURL(index.number)); }},
      {"links", kNone, "", "every link by number: N, a tab, the address (GetURL)", Links},
      {"copy-files", kFolder, "DIR", "copies the linked files into the page folder DIR; 1 for TRUE (CopyFiles)",
       CopyFiles, true},
      {"version", kNone, "", "the interface version (GetVersion)",
       [](const CHostObject& o, const DumpArgument&) { return NumberLine(o.GetVersion()); }},
      {"min-size", kNone, "", "the minimum width and height, tab-separated (GetMinimumSize)", MinimumSize},
  };
}

}  // namespace

// Made on the first call and kept, so the pointers from FindDumpQuery stay valid. The order of the
// entries is also their order in the help.
const std::vector<DumpQuery>& DumpQueries() {
  static const std::vector<DumpQuery> queries = MakeDumpQueries();
  return queries;
}

const DumpQuery* FindDumpQuery(std::string_view name) {
  for (const DumpQuery& query : DumpQueries()) {
    if (query.name == name) return &query;
  }
  return nullptr;
}
