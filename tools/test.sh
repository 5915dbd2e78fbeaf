#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests, then the benchmarks once.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${MG_BUILD_DIR:-$top/build}"
"$top/tools/install-deps.sh"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
if [ "${MG_SKIP_BENCHMARKS:-0}" != 1 ]; then
  "$top/tools/run-benchmarks.sh" "$build"
fi
