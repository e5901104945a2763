#!/usr/bin/env bash
# check-pictures.sh ZV_MANUAL FIXTURES OUTDIR: the manual maker puts the pictures a manual names
# into its PDF, the gallery's and those of the published menu; it refuses a manual that names a
# picture it was not given, saying which; and without pictures of the published menu (a build
# that takes none) it leaves out the paragraphs that show them, saying so. Exits 77 (skipped)
# when poppler-utils is not installed.
set -euo pipefail

if ! command -v pdfimages > /dev/null || ! command -v pdftotext > /dev/null; then
  echo "SKIPPED: pdfimages and pdftotext are missing (Debian package poppler-utils; scripts/setup.sh installs it)"
  exit 77
fi

manual=$1 fixtures=$2 out=$3
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen

# pdfimages -list: two heading lines, then one line per image shown: page, number, type, width, height.
swatches() { pdfimages -list "$1" | tail -n +3 | awk '$3 == "image" && $4 == 40 && $5 == 30' | wc -l; }

"$manual" --pictures "$fixtures" "$fixtures/Pictured.md" "$out/Pictured.pdf"
(($(swatches "$out/Pictured.pdf") >= 1)) || { echo "the 40 x 30 swatch is not in the PDF"; exit 1; }

rm -f "$out/Unpictured.pdf"
if errors=$("$manual" --pictures "$fixtures" "$fixtures/Unpictured.md" "$out/Unpictured.pdf" 2>&1); then
  echo "a manual without its picture was made"; exit 1
fi
grep -q "shows the picture gallery:NoSuchShot, and there is no picture $fixtures/NoSuchShot.png" <<< "$errors" ||
  { echo "unexpected message: $errors"; exit 1; }
[[ ! -e "$out/Unpictured.pdf" ]] || { echo "a PDF was left behind"; exit 1; }

"$manual" --pictures "$fixtures" --published-pictures "$fixtures" "$fixtures/Published.md" "$out/Published.pdf"
(($(swatches "$out/Published.pdf") == 1)) || { echo "the published picture is not in the PDF"; exit 1; }
grep -q "On a published page" <<< "$(pdftotext "$out/Published.pdf" -)" || { echo "its paragraph is gone"; exit 1; }

if errors=$("$manual" --pictures "$fixtures" --published-pictures "$out" "$fixtures/Published.md" "$out/Missing.pdf" 2>&1); then
  echo "a manual without its published picture was made"; exit 1
fi
grep -q "shows the picture published:Swatch, and there is no picture $out/Swatch.png" <<< "$errors" ||
  { echo "unexpected message: $errors"; exit 1; }

notes=$("$manual" --pictures "$fixtures" "$fixtures/Published.md" "$out/Unpublished.pdf" 2>&1)
grep -q "the pictures of the menu on a published page are left out" <<< "$notes" || { echo "no note: $notes"; exit 1; }
(($(swatches "$out/Unpublished.pdf") == 0)) || { echo "a published picture is in a manual made without them"; exit 1; }
text=$(pdftotext "$out/Unpublished.pdf" -)
! grep -q "On a published page" <<< "$text" || { echo "the paragraph of the left-out picture stayed"; exit 1; }
grep -q "The text after the published picture stays in every build." <<< "$text" || { echo "the text after it went"; exit 1; }
