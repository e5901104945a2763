#!/usr/bin/env bash
# zvhost on inputs made to exhaust memory, each run under a limit of its address space (the
# program, its libraries and Qt take about 90 MB of it before any input is read). Run by CTest
# in the normal build only: the sanitizers reserve far more address space than any limit.
#   tests/host/memory-limits.sh ZVHOST
set -euo pipefail

zvhost=$1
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
  message=$(cat "$scratch/err")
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

exit $((failures > 0))
