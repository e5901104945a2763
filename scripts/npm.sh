#!/usr/bin/env bash
# Installs the npm packages of package-lock.json into node_modules/ (playwright-core for the
# browser tests, the jQuery builds that published pages carry) with `npm ci`, unless they are
# already installed from this very lock file: a stamp in node_modules/ holds its checksum.
# With --users, only the packages that published pages carry (no development packages).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

stamp=node_modules/.package-lock.sha256
users_stamp=node_modules/.package-lock-users.sha256
omit=()
stamps=("$stamp")
if [[ ${1:-} == --users ]]; then
  omit=(--omit=dev)
  # The whole set serves users as well.
  stamps=("$stamp" "$users_stamp")
  stamp=$users_stamp
fi

for installed in "${stamps[@]}"; do
  if [[ -f "$installed" ]] && sha256sum --check --status "$installed" 2>/dev/null; then
    echo "setup: the npm packages of package-lock.json are installed"
    exit 0
  fi
done

if ! command -v npm >/dev/null; then
  echo "setup: npm is missing; install the Debian packages first (scripts/setup.sh)" >&2
  exit 1
fi

echo "setup: installing the npm packages of package-lock.json"
npm ci --no-audit --no-fund "${omit[@]}"
sha256sum package-lock.json >"$stamp"
