#!/usr/bin/env bash
# Remakes a site's record files from their recipes with zvrecord, the tool that sets an
# object's settings and menu by name and stores the record with the plug-in's own Serialize.
# Run it after changing a recipe, then commit the recipe and its record together:
#   examples/demo/make-records.sh [BUILD_DIR] [SITE_DIR]
# (default: build and the demo; host/site/starter is the site that zvhost init writes).
set -euo pipefail
demo="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$demo/../.." && pwd)"
build="${1:-$root/build}"
site="${2:-$demo}"
cmake --build "$build" --target zvrecord >/dev/null
for recipe in "$site"/recipes/*.json; do
  record="$site/records/$(basename "${recipe%.json}").rec"
  "$build/bin/zvrecord" "$recipe" "$record"
  echo "$record"
done
