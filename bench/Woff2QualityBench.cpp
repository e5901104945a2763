// The caption font compressed as WOFF2 at several Brotli qualities: the time, and the bytes it
// makes (counter "bytes"), of DejaVu Sans cut down to the printable ASCII characters and to
// those and the Latin letters of U+00A0 to U+024F, as a site in English or in a European
// language makes it. zvhost uses quality 11 (host/publish/resources/Woff2Encoder.h).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "host/base/HostFiles.h"
#include "host/publish/resources/FontSubset.h"
#include "host/publish/resources/Woff2Encoder.h"

namespace {

// Debian's fonts-dejavu-core, the demo's caption font.
const char* const kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::string SubsetOf(char32_t lastLatin) {
  std::vector<char32_t> characters;
  for (char32_t ch = u' '; ch <= u'~'; ++ch) characters.push_back(ch);
  for (char32_t ch = 0xA0; ch <= lastLatin; ++ch) characters.push_back(ch);
  return SubsetFont(ReadWholeFile(kDejaVuSans), characters, kDejaVuSans);
}

void Encode(benchmark::State& state, const std::string& subset) {
  const int quality = static_cast<int>(state.range(0));
  std::size_t bytes = 0;
  for (auto _ : state) bytes = EncodeWoff2(subset, kDejaVuSans, quality).size();
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_Woff2EncodeAscii(benchmark::State& state) {
  static const std::string subset = SubsetOf(0x9F);
  Encode(state, subset);
}

void BM_Woff2EncodeLatin(benchmark::State& state) {
  static const std::string subset = SubsetOf(0x24F);
  Encode(state, subset);
}

void Qualities(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(5)->Arg(9)->Arg(10)->Arg(11)->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_Woff2EncodeAscii)->Apply(Qualities);
BENCHMARK(BM_Woff2EncodeLatin)->Apply(Qualities);
