#!/usr/bin/env bash
# check-manual.sh MANUAL.pdf TITLE [--section HEADING]... [--text TEXT]... [--pictures-of SOURCE.md]
# The manual opens as a PDF of at least two pages with its title, holds each HEADING as a line
# of its own, each TEXT somewhere, and as many pictures as its Markdown source names gallery
# pictures. Exits 77 (skipped) when poppler-utils is not installed.
set -euo pipefail

if ! command -v pdfinfo > /dev/null || ! command -v pdftotext > /dev/null || ! command -v pdfimages > /dev/null; then
  echo "SKIPPED: pdfinfo, pdftotext and pdfimages are missing (Debian package poppler-utils; scripts/setup.sh installs it)"
  exit 77
fi

pdf=$1 title=$2
shift 2
info=$(pdfinfo "$pdf")
grep -qx "Title: *$title" <<< "$info" || { echo "$pdf: the title is not $title"; echo "$info"; exit 1; }
pages=$(sed -n 's/^Pages: *//p' <<< "$info")
((pages >= 2)) || { echo "$pdf: $pages page(s)"; exit 1; }

text=$(pdftotext -enc UTF-8 "$pdf" -)
failed=0
while (($# > 0)); do
  case $1 in
    --section) grep -qxF -- "$2" <<< "$text" || { echo "$pdf: no section \"$2\""; failed=1; } ;;
    --text) grep -qF -- "$2" <<< "$text" || { echo "$pdf: no text \"$2\""; failed=1; } ;;
    --pictures-of)
      named=$(grep -o '](gallery:[^)]*)' "$2" | sort -u | wc -l)
      # pdfimages -list: two heading lines, then one line per image shown.
      shown=$(pdfimages -list "$pdf" | tail -n +3 | awk '$3 == "image"' | wc -l)
      ((named > 0 && shown >= named)) || { echo "$pdf: $shown pictures for the $named that $2 names"; failed=1; } ;;
    *) echo "unknown argument $1"; exit 2 ;;
  esac
  shift 2
done
exit "$failed"
