// Reading a 10 MB site structure with CXmlDocument::Parse, against pugixml reading the same
// UTF-16 text (which it first converts to UTF-8, its own form) and, for reference, the UTF-8
// file it came from; and against copying the text once, the floor. The "TreeKept" pair times
// building the tree alone.

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "RatioTable.h"
#include "XmlSiteFixture.h"
#include "framework/CXmlDocument.h"

namespace {

constexpr std::size_t kTenMegabytes = 10u << 20;

const std::string& SiteStructureUtf8() {
  static const std::string xml = MakeSiteStructureXml(kTenMegabytes);
  return xml;
}

const CString& SiteStructure() {
  static const CString xml = CString::FromUtf8(SiteStructureUtf8());
  return xml;
}

void CountCharacters(benchmark::State& state) {
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(SiteStructure().GetLength()));
}

void BM_XmlParseSiteStructure(benchmark::State& state) {
  const CString& xml = SiteStructure();
  for (auto _ : state) {
    CXmlDocument document;
    document.Parse(xml);
    benchmark::DoNotOptimize(document.root.children.data());
  }
  CountCharacters(state);
}

// Building the tree alone: the document is released outside the timing. Parse releases the
// previous tree each time, so the whole cost above is the one a host pays.
void BM_XmlParseSiteStructureTreeKept(benchmark::State& state) {
  const CString& xml = SiteStructure();
  for (auto _ : state) {
    auto document = std::make_unique<CXmlDocument>();
    document->Parse(xml);
    benchmark::DoNotOptimize(document->root.children.data());
    state.PauseTiming();
    document.reset();
    state.ResumeTiming();
  }
  CountCharacters(state);
}

void RunPugiXml(benchmark::State& state, const void* contents, std::size_t bytes, pugi::xml_encoding encoding) {
  for (auto _ : state) {
    pugi::xml_document document;
    if (!document.load_buffer(contents, bytes, pugi::parse_default, encoding)) {
      state.SkipWithError("the site structure did not parse");
    }
    benchmark::DoNotOptimize(document.first_child().internal_object());
  }
  CountCharacters(state);
}

void BM_PugiXmlSiteStructureUtf16(benchmark::State& state) {
  const CString& xml = SiteStructure();
  RunPugiXml(state, xml.GetString(), static_cast<std::size_t>(xml.GetLength()) * sizeof(char16_t),
             pugi::encoding_utf16);
}

void BM_PugiXmlSiteStructureUtf16TreeKept(benchmark::State& state) {
  const CString& xml = SiteStructure();
  for (auto _ : state) {
    auto document = std::make_unique<pugi::xml_document>();
    if (!document->load_buffer(xml.GetString(), static_cast<std::size_t>(xml.GetLength()) * sizeof(char16_t),
                               pugi::parse_default, pugi::encoding_utf16)) {
      state.SkipWithError("the site structure did not parse");
    }
    benchmark::DoNotOptimize(document->first_child().internal_object());
    state.PauseTiming();
    document.reset();
    state.ResumeTiming();
  }
  CountCharacters(state);
}

void BM_PugiXmlSiteStructureUtf8(benchmark::State& state) {
  const std::string& xml = SiteStructureUtf8();
  RunPugiXml(state, xml.data(), xml.size(), pugi::encoding_utf8);
}

// The floor: one copy of the text, as Parse keeps one.
void BM_XmlCopySiteStructure(benchmark::State& state) {
  const CString& xml = SiteStructure();
  for (auto _ : state) {
    CString copy = xml;
    benchmark::DoNotOptimize(copy.GetString());
  }
  CountCharacters(state);
}

BENCHMARK(BM_XmlParseSiteStructure)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugiXmlSiteStructureUtf16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugiXmlSiteStructureUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmlCopySiteStructure)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmlParseSiteStructureTreeKept)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugiXmlSiteStructureUtf16TreeKept)->Unit(benchmark::kMillisecond);

const RatioRegistration kPugiXml("BM_XmlParseSiteStructure", "BM_PugiXmlSiteStructureUtf16");
const RatioRegistration kPugiXmlUtf8("BM_XmlParseSiteStructure", "BM_PugiXmlSiteStructureUtf8");
const RatioRegistration kXmlCopy("BM_XmlParseSiteStructure", "BM_XmlCopySiteStructure");
const RatioRegistration kPugiXmlTreeKept("BM_XmlParseSiteStructureTreeKept", "BM_PugiXmlSiteStructureUtf16TreeKept");

}  // namespace
