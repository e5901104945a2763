#!/usr/bin/env bash
# check-pictures.sh ZV_MANUAL FIXTURES OUTDIR: the manual maker puts the gallery pictures a
# manual names into its PDF, and refuses a manual that names a picture the gallery lacks,
# saying which. Exits 77 (skipped) when poppler-utils is not installed.
set -euo pipefail

if ! command -v pdfimages > /dev/null; then
  echo "SKIPPED: pdfimages is missing (Debian package poppler-utils; scripts/setup.sh installs it)"
  exit 77
fi

manual=$1 fixtures=$2 out=$3
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen

"$manual" --pictures "$fixtures" "$fixtures/Pictured.md" "$out/Pictured.pdf"
# pdfimages -list: two heading lines, then one line per image shown: page, number, type, width, height.
images=$(pdfimages -list "$out/Pictured.pdf" | tail -n +3)
count=$(awk '$3 == "image" && $4 == 40 && $5 == 30' <<< "$images" | wc -l)
((count >= 1)) || { echo "the 40 x 30 swatch is not in the PDF:"; echo "$images"; exit 1; }

rm -f "$out/Unpictured.pdf"
if errors=$("$manual" --pictures "$fixtures" "$fixtures/Unpictured.md" "$out/Unpictured.pdf" 2>&1); then
  echo "a manual without its picture was made"; exit 1
fi
grep -q "shows the gallery picture NoSuchShot, and there is no picture $fixtures/NoSuchShot.png" <<< "$errors" ||
  { echo "unexpected message: $errors"; exit 1; }
[[ ! -e "$out/Unpictured.pdf" ]] || { echo "a PDF was left behind"; exit 1; }
