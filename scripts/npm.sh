#!/usr/bin/env bash
# Installs the npm packages of package-lock.json into node_modules/ (playwright-core for the
# browser tests, the jQuery builds that published pages carry) with `npm ci`, unless they are
# already installed from this very lock file: a stamp in node_modules/ holds its checksum.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

stamp=node_modules/.package-lock.sha256

if [[ -f "$stamp" ]] && sha256sum --check --status "$stamp" 2>/dev/null; then
  echo "setup: the npm packages of package-lock.json are installed"
  exit 0
fi

if ! command -v npm >/dev/null; then
  echo "setup: npm is missing; install the Debian packages first (scripts/setup.sh)" >&2
  exit 1
fi

echo "setup: installing the npm packages of package-lock.json"
npm ci --no-audit --no-fund
sha256sum package-lock.json >"$stamp"
