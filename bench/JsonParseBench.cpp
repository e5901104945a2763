// Reading a 2 MB icon map with ParseJSON, against RapidJSON parsing the same UTF-16 text into
// its document (converting numbers and decoding escapes, which ParseJSON leaves as written).

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <cstdint>
#include <memory>

#include "IconMapFixture.h"
#include "RatioTable.h"
#include "framework/CXmlDocument.h"
#include "framework/JsonResult.h"
#include "framework/JsonTokenizer.h"

namespace {

constexpr std::size_t kTwoMegabytes = 2u << 20;

const CString& IconMap() {
  static const CString json = CString::FromUtf8(MakeIconMapJson(kTwoMegabytes));
  return json;
}

void CountCharacters(benchmark::State& state, const CString& text) {
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.GetLength()));
}

void BM_ParseJsonIconMap(benchmark::State& state) {
  const CString& json = IconMap();
  for (auto _ : state) {
    CXmlDocument document;
    if (document.ParseJSON(json) != kJsonSuccess) state.SkipWithError("the icon map did not parse");
    benchmark::DoNotOptimize(document.root.children.data());
  }
  CountCharacters(state, json);
}

// Building the tree alone: the document is released outside the timing.
void BM_ParseJsonIconMapTreeKept(benchmark::State& state) {
  const CString& json = IconMap();
  for (auto _ : state) {
    auto document = std::make_unique<CXmlDocument>();
    if (document->ParseJSON(json) != kJsonSuccess) state.SkipWithError("the icon map did not parse");
    benchmark::DoNotOptimize(document->root.children.data());
    state.PauseTiming();
    document.reset();
    state.ResumeTiming();
  }
  CountCharacters(state, json);
}

// The first of ParseJSON's two passes alone: the tokens, before any element is made.
void BM_JsonTokenizeIconMap(benchmark::State& state) {
  const CString& json = IconMap();
  for (auto _ : state) {
    JsonTokenizer tokenizer;
    if (tokenizer.Tokenize(json.View()) != kJsonSuccess) state.SkipWithError("the icon map did not tokenize");
    benchmark::DoNotOptimize(tokenizer.Tokens().size());
  }
  CountCharacters(state, json);
}

void BM_RapidJsonDomIconMap(benchmark::State& state) {
  const CString& json = IconMap();
  for (auto _ : state) {
    rapidjson::GenericDocument<rapidjson::UTF16<char16_t>> document;
    // The text is zero-terminated; the length form of Parse reads only char texts.
    document.Parse(json.GetString());
    if (document.HasParseError()) state.SkipWithError("the icon map did not parse");
    benchmark::DoNotOptimize(&document);
  }
  CountCharacters(state, json);
}

BENCHMARK(BM_ParseJsonIconMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RapidJsonDomIconMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseJsonIconMapTreeKept)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonTokenizeIconMap)->Unit(benchmark::kMillisecond);

const RatioRegistration kRapidJson("BM_ParseJsonIconMap", "BM_RapidJsonDomIconMap");
const RatioRegistration kRapidJsonTreeKept("BM_ParseJsonIconMapTreeKept", "BM_RapidJsonDomIconMap");
const RatioRegistration kRapidJsonTokens("BM_JsonTokenizeIconMap", "BM_RapidJsonDomIconMap");

}  // namespace
