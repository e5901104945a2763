/*
 * Answers the questions that can be put to one plug-in object, through a table that pairs a query
 * name with a function from the object and a number to the bytes to print. FindDumpQuery looks a
 * name up in the table that DumpQueries builds once, and the caller then runs the answer of the
 * entry it gets. Plug-in text goes out as UTF-8 with nothing added, while lists and numbers get
 * line breaks here. Queries that take no argument ignore the number.
 */
#include "host/DumpQuery.h"

#include "host/RecordFile.h"

namespace {

std::string NumberLine(int number) { return std::to_string(number) + "\n"; }

// An empty list gives an empty string; an empty entry still gives a line of its own.
std::string ListLines(const CStringArray& list) {
  std::string lines;
  for (const CString& entry : list) lines += entry.ToUtf8() + "\n";
  return lines;
}

std::string Record(const CHostObject& object, int) {
  // The archive is held in a local so that its buffer lives until the bytes are copied. The copy
  // goes by iterators, so zero bytes inside the record are kept.
  const CArchive archive = StoreRecord(object);
  const std::vector<std::uint8_t>& bytes = archive.GetBuffer();
  return std::string(bytes.begin(), bytes.end());
}

std::string Resources(const CHostObject& object, int) {
  CStringArray resources;
  object->IncludeResource(resources);
  return ListLines(resources);
}

std::string Fonts(const CHostObject& object, int) {
  CStringArray fonts;
  object->IncludeFonts(fonts);
  return ListLines(fonts);
}

std::string FontLibrary(const CHostObject& object, int) {
  return object.RequireInterface11("font library").GetFontLibrary().ToUtf8();
}

std::string MinimumSize(const CHostObject& object, int) {
  // An object that leaves both values untouched is reported as 0 by 0.
  int width = 0;
  int height = 0;
  object->GetMinimumSize(width, height);
  return std::to_string(width) + "\t" + std::to_string(height) + "\n";
}

std::vector<DumpQuery> MakeDumpQueries() {
  return {
      {"record", "", "the stored record, raw bytes", Record},
      {"html", "", "the markup (GetHtml)", [](const CHostObject& o, int) { return o->GetHtml(u"").ToUtf8(); }},
      {"css", "", "the style sheet (GetCSS)", [](const CHostObject& o, int) { return o->GetCSS().ToUtf8(); }},
      {"script", "", "the start-up script (GetDocumentReadyScript)",
       [](const CHostObject& o, int) { return o->GetDocumentReadyScript().ToUtf8(); }},
      {"resources", "", "the resource files to include, one a line (IncludeResource)", Resources},
      {"fonts", "", "the fonts to include, one a line (IncludeFonts)", Fonts},
      {"font-library", "", "the font library (GetFontLibrary, version 11)", FontLibrary},
      {"breakpoint-css", "N", "the style sheet of breakpoint N (GetBreakPointCSS)",
       [](const CHostObject& o, int breakpoint) { return o->GetBreakPointCSS(0, 0, breakpoint, 0).ToUtf8(); }},
      {"url-count", "", "the number of links (GetURLCount)",
       [](const CHostObject& o, int) { return NumberLine(o->GetURLCount()); }},
      {"url", "N", "link number N (GetURL)", [](const CHostObject& o, int index) { return o->GetURL(index).ToUtf8(); }},
      {"version", "", "the interface version (GetVersion)",
       [](const CHostObject& o, int) { return NumberLine(o.GetVersion()); }},
      {"min-size", "", "the minimum width and height, tab-separated (GetMinimumSize)", MinimumSize},
  };
}

}  // namespace

const std::vector<DumpQuery>& DumpQueries() {
  // Built on the first call and kept until the program ends, so the pointers FindDumpQuery hands
  // out stay valid.
  static const std::vector<DumpQuery> queries = MakeDumpQueries();
  return queries;
}

const DumpQuery* FindDumpQuery(std::string_view name) {
  for (const DumpQuery& query : DumpQueries()) {
    if (query.name == name) return &query;
  }
  return nullptr;
}
