#!/usr/bin/env bash
# The main job: installs what is missing, builds, and shows both plug-ins as the host sees
# them: their toolbar entries and the publish-ready markup, style sheet and start-up script
# of a new Orbalis and a new Varneth menu.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/setup.sh
scripts/build.sh

zvhost=build/bin/zvhost

section() {
  printf '\n===== %s =====\n' "$1"
}

section "Plug-ins (file, toolbar text, description, version)"
"$zvhost" info

for plugin in orbalis varneth; do
  for what in html css script; do
    section "New $plugin menu: $what"
    "$zvhost" dump "$plugin" "$what"
  done
  section "New $plugin menu: resource files and fonts to include"
  "$zvhost" dump "$plugin" resources
  "$zvhost" dump "$plugin" fonts
done
