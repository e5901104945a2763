#!/usr/bin/env bash
# zvhost on inputs made to exhaust memory, each run under a limit of its address space (the
# program, its libraries and Qt take about 90 MB of it before any input is read). Run by CTest
# in the normal build only: the sanitizers reserve far more address space than any limit.
#   tests/host/memory-limits.sh ZVHOST ZVRECORD
set -euo pipefail

zvhost=$1
zvrecord=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# Runs zvhost with at most $1 KB of address space; the rest are its arguments. Sets $status and
# $message (standard error).
run_limited() {
  local limit=$1
  shift
  status=0
  (ulimit -v "$limit" && exec "$zvhost" "$@") > /dev/null 2> "$scratch/err" || status=$?
  message=$(sed -E 's/ in [0-9]+\.[0-9]{2} s/ in T s/' "$scratch/err")
}

expect() {
  local what=$1 wanted_status=$2 wanted_message=$3
  if [[ $status != "$wanted_status" || $message != "$wanted_message" ]]; then
    echo "FAILED: $what: exit $status (wanted $wanted_status), standard error:" >&2
    printf '%s\n' "${message:0:500}" >&2
    failures=$((failures + 1))
  else
    echo "ok: $what"
  fi
}

# 20 MB of stray ">": each would be an element one level deeper than the last.
{ printf '<site>'; head -c 20000000 /dev/zero | tr '\0' '>'; printf '</site>'; } > "$scratch/stray.xml"

run_limited 204800 dump varneth --site-structure "$scratch/stray.xml" html
expect "dump with the stray-> site structure in 200 MB" 0 ""

printf '{"siteStructure": "stray.xml", "pages": [{"file": "index.html", "title": "T"}]}' > "$scratch/site.json"
run_limited 204800 publish "$scratch/site.json" "$scratch/out"
expect "publish of the stray-> site structure in 200 MB" 1 \
  "zvhost: $scratch/stray.xml: the site structure nests elements deeper than 1000 levels"

# A record whose top-level count claims a node for every 7 of its 20 MB: the smallest node
# takes 11, so the count is refused before room is made for 2.8 million nodes.
{ printf '\x65\x00\x00\x00\x00\x00\x00\x00\xff\xff\xb6\x98\x2b\x00'; head -c 20000000 /dev/zero; } > "$scratch/claims.rec"
run_limited 307200 dump varneth --record "$scratch/claims.rec" html
expect "dump of a record claiming a node per 7 bytes in 300 MB" 3 \
  "zvhost: malformed record: count of 2857142 at byte 14 does not fit in the record"

# Icon maps, read by the process that starts the publishing processes before it starts them,
# and shared by them: each process stays within the limit, whatever their number. A site of
# four pages whose menus take their icons from the family "Big" of the library.
mkdir -p "$scratch/maps/library/Big"
printf '{"plugin": "orbalis", "settings": {"iconFontFamily": "Big"}, "items": [
  {"text": "Home", "url": "./page0.html", "icon": "icon 7"}]}' > "$scratch/maps/menu.json"
"$zvrecord" "$scratch/maps/menu.json" "$scratch/maps/menu.rec"
printf '<site/>' > "$scratch/maps/site.xml"
page='{"file": "pageN.html", "title": "T", "objects": [{"plugin": "orbalis", "id": "m",
  "rect": {"left": 0, "top": 0, "width": 60, "height": 300}, "record": "menu.rec"}]}'
printf '{"siteStructure": "site.xml", "fontLibraryFolder": "library", "pages": [%s, %s, %s, %s]}' \
  "${page/N/0}" "${page/N/1}" "${page/N/2}" "${page/N/3}" > "$scratch/maps/site.json"

# Each icon a name of its own, as icon tools write maps: 64 MB.
python3 - "$scratch/maps/library/Big/structured.json" << 'EOF_MAP'
import sys
with open(sys.argv[1], "w") as out:
    out.write('{"icons": {')
    size, i = 0, 0
    while size < 64_000_000:
        entry = '"%x": {"name": "icon %d"}, ' % (0xe000 + i, i)
        out.write(entry)
        size, i = size + len(entry), i + 1
    out.write('"f000": {"name": "last"}}}')
EOF_MAP
for jobs in 1 4; do
  run_limited 614400 publish -q --jobs "$jobs" "$scratch/maps/site.json" "$scratch/maps/out"
  expect "publish with a 64 MB map of named icons with --jobs $jobs in 600 MB" 0 \
    "published 4 pages into $scratch/maps/out in T s"
done

# One-character names, millions of them for one code: every two bytes of the file an entry.
rm "$scratch/maps/library/Big/structured.json"
{ printf '{"icons": {"e007": {"name": ['; head -c 9500000 /dev/zero | tr '\0' '1' | sed 's/1/1,/g'
  printf '1]}}}'; } > "$scratch/maps/library/Big/tiny.json"
for jobs in 1 4; do
  run_limited 614400 publish -q --jobs "$jobs" "$scratch/maps/site.json" "$scratch/maps/out"
  expect "publish with a 19 MB map of one-character names with --jobs $jobs in 600 MB" 0 \
    "published 4 pages into $scratch/maps/out in T s"
done

exit $((failures > 0))
