#!/usr/bin/env bash
# Configures and builds the project into build/ with Ninja (optimised, with debug info).
# Extra arguments go to the configure step, e.g. -DZV_SANITIZE=ON.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build build
