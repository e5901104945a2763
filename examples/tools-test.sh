#!/usr/bin/env bash
# zvsitegen and zvrecord as a developer meets them: --help prints the usage and succeeds, a
# command line they cannot use is one line and where to read more (exit 2), and zvsitegen
# writes into a new or empty folder only, since a site's files would mix with what is there.
# Usage: tools-test.sh ZVSITEGEN ZVRECORD
set -euo pipefail
zvsitegen=$1 zvrecord=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

# expect EXIT_CODE STDOUT_START STDERR COMMAND...
expect() {
  local code=$1 out=$2 err=$3 status=0
  shift 3
  "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
  [[ $status == "$code" ]] || fail "$* exited $status, not $code"
  [[ $(cat "$scratch/out") == "$out"* ]] || fail "$* printed: $(cat "$scratch/out")"
  [[ $(cat "$scratch/err") == "$err" ]] || fail "$* said: $(cat "$scratch/err")"
}

for tool in "$zvsitegen" "$zvrecord"; do
  name=$(basename "$tool")
  expect 0 "Usage: $name " "" "$tool" --help
  expect 0 "Usage: $name " "" "$tool" -h
  expect 2 "" "$name: takes $([[ $name == zvsitegen ]] && echo [--shared-records] PAGES FOLDER || echo RECIPE.json RECORD)
Try '$name --help'." "$tool" one
done
expect 2 "" "zvsitegen: PAGES must be a whole number of 1 or more, not \"0\"
Try 'zvsitegen --help'." "$zvsitegen" 0 "$scratch/site"

mkdir "$scratch/empty" "$scratch/taken"
echo "mine" >"$scratch/taken/notes.txt"
expect 0 "$scratch/empty/site.json" "" "$zvsitegen" 2 "$scratch/empty"
expect 0 "$scratch/new/site.json" "" "$zvsitegen" 2 "$scratch/new"
expect 1 "" "zvsitegen: $scratch/taken is not an empty folder; give a new or empty one" "$zvsitegen" 2 "$scratch/taken"
[[ $(ls "$scratch/taken") == notes.txt ]] || fail "zvsitegen wrote into a folder that held files"
expect 1 "" "zvsitegen: $scratch/empty is not an empty folder; give a new or empty one" "$zvsitegen" 2 "$scratch/empty"
# With --shared-records every page's menus share the three records of the first.
expect 0 "$scratch/shared/site.json" "" "$zvsitegen" --shared-records 5 "$scratch/shared"
[[ $(ls "$scratch/shared/records" | grep -c '\.rec$') == 3 ]] || fail "zvsitegen --shared-records wrote $(ls "$scratch/shared/records")"
[[ $(grep -c '"record":"records/shared-icons.rec"' "$scratch/shared/site.json") == 5 ]] ||
  fail "the pages of zvsitegen --shared-records do not share the icon menu's record"
echo "zvsitegen and zvrecord give their usage and keep what is there"
