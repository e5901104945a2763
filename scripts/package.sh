#!/usr/bin/env bash
# The Debian package of zvhost, for users: installs what a build for users needs
# (scripts/setup.sh --users), builds without the tests into build-release/ (Release: the
# plug-ins stripped), makes the package with CPack and ends with its path, to install with
# `sudo apt-get install ./zvhost_VERSION_ARCH.deb`.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/setup.sh --users
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_BUILD_TESTS=OFF
cmake --build build-release
(cd build-release && cpack -G DEB)
ls "$PWD"/build-release/zvhost_*.deb
