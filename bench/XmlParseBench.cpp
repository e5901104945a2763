// Reading a large site structure, against copying its text once.

#include <benchmark/benchmark.h>

#include <string>

#include "RatioTable.h"
#include "XmlSiteFixture.h"
#include "framework/CXmlDocument.h"
#include "framework/JsonResult.h"

namespace {

constexpr std::size_t kTenMegabytes = 10u << 20;

const CString& SiteStructure() {
  static const CString xml = CString::FromUtf8(MakeSiteStructureXml(kTenMegabytes));
  return xml;
}

void BM_XmlParseSiteStructure(benchmark::State& state) {
  const CString& xml = SiteStructure();
  for (auto _ : state) {
    CXmlDocument document;
    document.Parse(xml);
    benchmark::DoNotOptimize(document.root.children.data());
  }
  state.SetBytesProcessed(state.iterations() * xml.GetLength());
}

// The floor: one copy of the text, as Parse keeps one.
void BM_XmlCopySiteStructure(benchmark::State& state) {
  const CString& xml = SiteStructure();
  for (auto _ : state) {
    CString copy = xml;
    benchmark::DoNotOptimize(copy.GetString());
  }
  state.SetBytesProcessed(state.iterations() * xml.GetLength());
}

// An icon map of a few thousand entries, read as JSON into the same tree.
void BM_JsonParseIconMap(benchmark::State& state) {
  std::u16string json = u"{\r\n  \"icons\": {\r\n";
  for (int entry = 0; entry < state.range(0); ++entry) {
    CString line;
    line.Format(u"    \"e%04x\": {\"name\": \"icon-%d\", \"tags\": [\"a\", \"b\"]},\r\n", entry, entry);
    json += line.Str();
  }
  json += u"    \"end\": {}\r\n  }\r\n}\r\n";
  const CString text(json);
  for (auto _ : state) {
    CXmlDocument document;
    benchmark::DoNotOptimize(document.ParseJSON(text));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_XmlParseSiteStructure)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmlCopySiteStructure)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonParseIconMap)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

const RatioRegistration kXml("BM_XmlParseSiteStructure", "BM_XmlCopySiteStructure");

}  // namespace
