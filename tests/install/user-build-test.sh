#!/usr/bin/env bash
# A build for users (-DZV_BUILD_TESTS=OFF) configures with GoogleTest, Google Benchmark,
# pugixml (the benchmarks' baseline) and nlohmann-json (the tests' JSON library) out of reach, and
# has no test program and no benchmark to build.
# Usage: user-build-test.sh SOURCE_DIR BUILD_DIR GENERATOR
set -euo pipefail
source=$1 build=$2 generator=$3
rm -rf "$build"
cmake -S "$source" -B "$build" -G "$generator" -DCMAKE_BUILD_TYPE=Release -DZV_BUILD_TESTS=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_pugixml=ON -DCMAKE_DISABLE_FIND_PACKAGE_nlohmann_json=ON >"$build.log" 2>&1 ||
  { cat "$build.log"; echo "FAIL: a build for users does not configure without the test packages"; exit 1; }
targets=$(cmake --build "$build" --target help)
for target in zvhost Orbalis Varneth zv_manuals; do
  grep -qw "$target" <<<"$targets" || { echo "FAIL: a build for users lacks $target"; exit 1; }
done
for target in zv_unit_tests zvhost_tests zv_widget_tests zv_benchmarks zv_publish_benchmarks; do
  if grep -qw "$target" <<<"$targets"; then echo "FAIL: a build for users builds $target"; exit 1; fi
done
rm -rf "$build" "$build.log"
echo "a build for users configures without GoogleTest and Google Benchmark"
