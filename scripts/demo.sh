#!/usr/bin/env bash
# The main job: installs what is missing, builds, shows both plug-ins as the host sees them,
# publishes the demo site (examples/demo) into build/demo/ and ends with the path of its index
# page, to open in a browser.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/setup.sh
scripts/build.sh

zvhost=build/bin/zvhost
site=examples/demo/site.json
output=build/demo

section() {
  printf '\n===== %s =====\n' "$1"
}

section "Plug-ins (file, toolbar text, description, version)"
"$zvhost" info

section "Demo site $site published into $output/"
"$zvhost" publish "$site" "$output"

section "Open the demo's index page in a browser"
echo "$PWD/$output/index.html"
