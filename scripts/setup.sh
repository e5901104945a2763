#!/usr/bin/env bash
# Installs the Debian packages of scripts/packages.txt that are not installed yet, then the npm
# packages of package-lock.json (scripts/npm.sh). A Debian package counts as installed when an
# installed package provides it (as a Node.js build that brings its own npm does). As root it
# installs the missing ones with apt-get; otherwise it prints the command to run and fails.
# With --users, only what a build for users needs: the packages above "# For developers only"
# and the npm packages that published pages carry.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

users=
if [[ ${1:-} == --users ]]; then
  users=--users
elif (($#)); then
  echo "usage: scripts/setup.sh [--users]" >&2
  exit 2
fi

list() {
  if [[ -n $users ]]; then sed '/^# For developers only/q' scripts/packages.txt; else cat scripts/packages.txt; fi
}
mapfile -t packages < <(list | sed -e 's/#.*//' -e 's/[[:space:]]//g' | grep -v '^$')

declare -A provided=()
while read -r name; do
  [[ -n "$name" ]] && provided["$name"]=1
done < <(dpkg-query -W -f='${db:Status-Abbrev}\t${Provides}\n' 2>/dev/null |
  awk -F'\t' '$1 ~ /^ii/ { print $2 }' | tr ',' '\n' | sed -e 's/(.*)//' -e 's/[[:space:]]//g')

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  if [[ "$status" != "install ok installed" && -z "${provided[$package]:-}" ]]; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} == 0)); then
  echo "setup: all ${#packages[@]} Debian packages are installed"
elif ((EUID != 0)); then
  echo "setup: these Debian packages are missing; install them as root with:" >&2
  echo "sudo apt-get install -y ${missing[*]}" >&2
  exit 1
else
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y "${missing[@]}"
fi

scripts/npm.sh $users
