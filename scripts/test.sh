#!/usr/bin/env bash
# Every test: installs what is missing, builds, and runs the whole CTest suite.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/setup.sh
scripts/build.sh
ctest --test-dir build --output-on-failure -j2
