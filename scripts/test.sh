#!/usr/bin/env bash
# Every test: installs what is missing, builds, and runs the whole CTest suite in the normal
# build; then builds everything but the benchmarks again with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the suite there again, where the fuzz targets also run
# from their seeds for ZV_FUZZ_SECONDS each (20 unless set). The browser, Lighthouse and
# end-to-end tests run in the normal build only (the README says why).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

jobs=$(nproc)

scripts/setup.sh
scripts/build.sh
ctest --test-dir build --output-on-failure -j"$jobs"

scripts/build-sanitizers.sh -DZV_FUZZ_SECONDS="${ZV_FUZZ_SECONDS:-20}"
source scripts/sanitizer-options.sh
ctest --test-dir build-sanitizers --output-on-failure -j"$jobs"
