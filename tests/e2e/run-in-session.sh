#!/usr/bin/env bash
# Runs one end-to-end test in a desktop session of its own: a virtual X display (xvfb-run),
# a private session bus (dbus-run-session) with the accessibility bus started on it, and a
# home and runtime folder of its own, so that no test reads or writes the user's settings.
#   run-in-session.sh TEST.py [ARGUMENTS...]
# The test runs with Debian's /usr/bin/python3, which python3-pyatspi and python3-dogtail
# install into. Exits 77 (CTest: skipped), saying why, when a tool is missing.
set -euo pipefail

readonly skipped=77
readonly bus_launcher=/usr/libexec/at-spi-bus-launcher
readonly python=/usr/bin/python3

if [[ "${1:-}" != "--inside" ]]; then
  missing=()
  for tool in xvfb-run xauth dbus-run-session xdotool; do
    command -v "$tool" > /dev/null || missing+=("$tool")
  done
  [[ -x "$bus_launcher" ]] || missing+=("$bus_launcher")
  if [[ ! -x "$python" ]] || ! "$python" -c 'import pyatspi, dogtail' 2> /dev/null; then
    missing+=("$python with pyatspi and dogtail")
  fi
  if ((${#missing[@]} > 0)); then
    echo "SKIPPED: the end-to-end tests need ${missing[*]} (scripts/setup.sh installs them)"
    exit "$skipped"
  fi
  # Qt draws the same on every machine: no scaling, one screen of a known size.
  exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -nolisten tcp" \
    dbus-run-session -- "$0" --inside "$@"
fi
shift

session=$(mktemp -d "${TMPDIR:-/tmp}/zv-e2e-XXXXXX")
launcher=""
cleanup() {
  if [[ -n "$launcher" ]]; then kill "$launcher" 2> /dev/null || true; fi
  rm -rf "$session"
}
trap cleanup EXIT

mkdir -m 700 "$session/runtime"
export HOME="$session/home" XDG_RUNTIME_DIR="$session/runtime" XDG_CONFIG_HOME="$session/home/.config"
mkdir -p "$XDG_CONFIG_HOME"
# Every Qt program of the session speaks to the accessibility bus, with or without a screen reader.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1
unset QT_QPA_PLATFORMTHEME

"$bus_launcher" --launch-immediately &
launcher=$!
for _ in $(seq 100); do
  if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2> /dev/null | grep -q "boolean true"; then
    break
  fi
  sleep 0.05
done

# pyatspi calls parts of the AT-SPI library that the library has deprecated itself.
"$python" -W "ignore::DeprecationWarning:pyatspi.Accessibility" "$@"
