#!/usr/bin/env bash
# Configures and builds the sanitizer build into build-sanitizers/ with clang: every target
# under AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets (which need the
# same instrumentation, so one build serves both). Extra arguments go to the configure step,
# e.g. -DZV_FUZZ_SECONDS=20.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

CXX=clang++ cmake -S . -B build-sanitizers -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZV_BUILD_FUZZERS=ON -DZV_BUILD_BENCHMARKS=OFF "$@"
cmake --build build-sanitizers
