#!/usr/bin/env bash
# zvhost installed as users install it, from what the build made: `cmake --install` into a
# prefix that is then moved elsewhere, and the Debian package of `cpack -G DEB`, extracted with
# dpkg -x. Each installation holds its files in the GNU layout, finds its plug-ins and shared
# files from its own place, publishes the demo site into the very bytes the build's zvhost
# writes, and names neither the source tree nor the build folder in any file.
# Usage: install-test.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build=$(realpath "$1") source=$(realpath "$2") version=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

# The demo site as the build's own zvhost publishes it.
"$build/bin/zvhost" publish -q "$source/examples/demo/site.json" "$scratch/expected" 2>/dev/null

expect_files() {
  local root=$1 file
  for file in bin/zvhost bin/zvsitegen bin/zvrecord lib/zvhost/zvhost-draw.so lib/zvhost/zvhost-serve.so \
    lib/zelvora/plugins/Orbalis.zvx lib/zelvora/plugins/Varneth.zvx64 \
    lib/zelvora/plugins/Orbalis.pdf lib/zelvora/plugins/Varneth.pdf \
    share/zvhost/jquery-1.11.1.min.js share/zvhost/jquery-1.12.4.min.js \
    share/doc/zvhost/Orbalis.pdf share/doc/zvhost/Varneth.pdf share/doc/zvhost/jquery-1.12.4.LICENSE.txt \
    share/doc/zvhost/docs/user-guide.md share/doc/zvhost/docs/site-file.md share/doc/zvhost/docs/live-preview.md share/doc/zvhost/docs/performance.md \
    share/applications/zvhost.desktop share/icons/hicolor/scalable/apps/zvhost.svg \
    share/man/man1/zvhost.1 share/bash-completion/completions/zvhost; do
    [[ -f $root/$file ]] || fail "$root has no $file"
  done
  local unwanted
  unwanted=$(find "$root" -name '*test*' -o -name '*bench*' -o -name '*gallery*' -o -name 'TestSheet*')
  [[ -z $unwanted ]] || fail "tests or benchmarks are installed: $unwanted"
}

expect_stripped_plugins() {
  local plugin
  for plugin in "$1"/lib/zelvora/plugins/*.zvx*; do
    if readelf -S "$plugin" | grep -q '\.symtab'; then fail "$plugin is not stripped"; fi
  done
}

# Publishes the demo with the installed zvhost, from a folder of no relation to the build.
expect_same_demo() {
  local zvhost=$1 output=$2 summary
  summary=$(cd "$scratch" && "$zvhost" publish -q "$source/examples/demo/site.json" "$output" 2>&1 >/dev/null)
  [[ $summary == "published 3 pages into $output in "*" s" ]] || fail "$zvhost publish said: $summary"
  diff -r "$scratch/expected" "$output" >/dev/null || fail "$zvhost published another demo: $(diff -rq "$scratch/expected" "$output")"
}

# Every link of an installed document to another file leads to an installed file.
expect_doc_links_resolve() {
  local document target
  for document in "$1"/share/doc/zvhost/docs/*.md; do
    while read -r target; do
      target=${target#](} target=${target%)} target=${target%%#*}
      [[ -z $target || $target == *:* ]] && continue
      [[ -f $(dirname "$document")/$target ]] || fail "$document links $target, which is not installed"
    done < <(grep -oE '\]\([^) ]*\)' "$document")
  done
}

expect_names_no_tree() {
  local named
  named=$(grep -rlF -e "$source" -e "$build" "$1" || true)
  [[ -z $named ]] || fail "installed files name the source or build folder: $named"
}

# --- cmake --install, then the prefix moved
cmake --install "$build" --prefix "$scratch/prefix" --strip >/dev/null
mv "$scratch/prefix" "$scratch/moved"
moved=$scratch/moved
expect_files "$moved"
expect_stripped_plugins "$moved"
[[ $("$moved/bin/zvhost" --version) == "zvhost $version" ]] || fail "zvhost --version: $("$moved/bin/zvhost" --version)"
[[ $("$moved/bin/zvhost" info | cut -f1) == $'Orbalis.zvx\nVarneth.zvx64' ]] || fail "zvhost info: $("$moved/bin/zvhost" info)"
expect_same_demo "$moved/bin/zvhost" "$scratch/published-by-moved"
# The commands that draw run in the library beside the moved program.
QT_QPA_PLATFORM=offscreen "$moved/bin/zvhost" preview orbalis --rect 0,0,64,64 --out "$scratch/preview.png" ||
  fail "the moved zvhost draws no preview"
[[ $(head -c 4 "$scratch/preview.png" | tail -c 3) == PNG ]] || fail "the moved zvhost's preview is no PNG file"
expect_doc_links_resolve "$moved"
expect_names_no_tree "$moved"

manual=$(MANWIDTH=80 man --warnings -l "$moved/share/man/man1/zvhost.1" 2>"$scratch/man-warnings")
[[ ! -s $scratch/man-warnings ]] || fail "man warns: $(cat "$scratch/man-warnings")"
for line in "zvhost publish SITE OUTDIR [OPTIONS]" "-q, --quiet" "SITE FILE" "fontLibraryFolder" "EXIT STATUS" \
  "lib/zelvora/plugins"; do
  grep -qF -- "$line" <<<"$manual" || fail "the manual page lacks \"$line\""
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$moved/share/applications/zvhost.desktop" || fail "the desktop entry is not valid"
fi
completion=$(bash -c 'source "$1"; COMP_WORDS=(zvhost pub); COMP_CWORD=1; _zvhost; echo "${COMPREPLY[*]}"' _ \
  "$moved/share/bash-completion/completions/zvhost")
[[ $completion == publish ]] || fail "the bash completion of \"zvhost pub\" gives \"$completion\""

# --- the Debian package
(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null)
package=$(echo "$scratch"/package/zvhost_"$version"_*.deb)
[[ -f $package ]] || fail "cpack made no zvhost_${version}_*.deb"
contents=$(dpkg-deb -c "$package")
for file in ./usr/bin/zvhost ./usr/lib/zvhost/zvhost-draw.so ./usr/lib/zvhost/zvhost-serve.so ./usr/lib/zelvora/plugins/Orbalis.zvx ./usr/lib/zelvora/plugins/Varneth.zvx64 \
  ./usr/share/zvhost/jquery-1.12.4.min.js ./usr/share/applications/zvhost.desktop ./usr/share/man/man1/zvhost.1; do
  grep -qF " $file" <<<"$contents" || fail "the package lacks $file"
done
depends=$(dpkg-deb -f "$package" Depends)
for dependency in libc6 libqt6widgets6 libfreetype6 libharfbuzz-subset0 libwoff1 libcpp-httplib0.11 fonts-font-awesome; do
  grep -qw -- "$dependency" <<<"$depends" || fail "the package does not depend on $dependency: $depends"
done
dpkg -x "$package" "$scratch/root"
expect_files "$scratch/root/usr"
expect_stripped_plugins "$scratch/root/usr"
expect_same_demo "$scratch/root/usr/bin/zvhost" "$scratch/published-by-package"
expect_doc_links_resolve "$scratch/root/usr"
expect_names_no_tree "$scratch/root"
echo "installed, moved and packaged zvhost $version publish the demo as the build does"
