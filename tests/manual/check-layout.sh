#!/usr/bin/env bash
# check-layout.sh ZV_MANUAL CHECK SOURCE.md OUTDIR: a manual of several pages, with headings near
# the foot of pages and a table longer than a page, made by the manual maker, passes the check of
# contents, outline, page ends and table rows. Exits 77 (skipped) as the check does.
set -euo pipefail
manual=$1 check=$2 source=$3 out=$4
mkdir -p "$out"
title=$(sed -n 's/^# //p' "$source" | head -n 1)
"$manual" --pictures "$(dirname "$source")" "$source" "$out/$title.pdf"
exec /usr/bin/env python3 "$check" "$out/$title.pdf" "$source" "$title"
