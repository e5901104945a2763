#!/usr/bin/env bash
# Remakes the demo's record files from their recipes with zvrecord, the tool that sets an
# object's settings and menu by name and stores the record with the plug-in's own Serialize.
# Run it after changing a recipe, then commit the recipe and its record together:
#   examples/demo/make-records.sh [BUILD_DIR]        (default: build)
set -euo pipefail
demo="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$demo/../.." && pwd)"
build="${1:-$root/build}"
cmake --build "$build" --target zvrecord >/dev/null
for recipe in "$demo"/recipes/*.json; do
  record="$demo/records/$(basename "${recipe%.json}").rec"
  "$build/bin/zvrecord" "$recipe" "$record"
  echo "$record"
done
