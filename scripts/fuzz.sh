#!/usr/bin/env bash
# Runs every fuzz target from its seeds for ZV_FUZZ_SECONDS each (60 unless set), in the
# sanitizer build; a crash, sanitizer report, leak or input slower than ten seconds fails
# the run and leaves the input in build-sanitizers/fuzz/. Extra arguments go to ctest,
# e.g. -R ParseJSON.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/setup.sh
scripts/build-sanitizers.sh -DZV_FUZZ_SECONDS="${ZV_FUZZ_SECONDS:-60}"
source scripts/sanitizer-options.sh
ctest --test-dir build-sanitizers --output-on-failure -L fuzz -j"$(nproc)" "$@"
