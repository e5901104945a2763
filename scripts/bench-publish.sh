#!/usr/bin/env bash
# Builds the project into build/ (scripts/build.sh) and runs the publishing benchmarks:
# zvhost publish of generated sites of 100, 1,000, 5,000 and 10,000 pages on one process and
# on every core, against cp -r of the site it published, each three times in an interleaved
# order; the tables at the end are made from the medians. It needs about 3 GB in the
# temporary folder and takes a few minutes. Extra arguments go to the benchmark program, e.g.
# --benchmark_filter=/1000/. The sites of 10,000 to 200,000 pages (BM_PublishLargeSite: 25 GB
# of the temporary folder at its largest, a few minutes more) run only when asked for:
#   scripts/bench-publish.sh --benchmark_filter=BM_PublishLargeSite
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/build.sh
build/bin/zv_publish_benchmarks --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true \
  --benchmark_display_aggregates_only=true --benchmark_filter=-BM_PublishLargeSite "$@"
