#!/usr/bin/env bash
# Builds the project into build/ (scripts/build.sh) and runs every benchmark three times,
# interleaved in an order the library shuffles; the
# tables of ratios and growth at the end are made from the medians. Extra arguments go to the
# benchmark program, e.g. --benchmark_filter=Xml.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/build.sh
build/bin/zv_benchmarks --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true \
  --benchmark_display_aggregates_only=true "$@"
