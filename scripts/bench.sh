#!/usr/bin/env bash
# Builds the project into build/ (scripts/build.sh) and runs every benchmark once, printing the
# table of ratios and the table of growth at the end. Extra arguments go to the benchmark
# program, e.g. --benchmark_filter=Xml.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/build.sh
build/bin/zv_benchmarks "$@"
