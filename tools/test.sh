#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests, then the benchmarks once.
#
#   tools/test.sh [-j N] [CMake arguments...]
#
# -j N (or -jN) limits the build and the tests to N jobs (otherwise ninja's default and one test
# for each processor); every other argument goes to CMake.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/tools/build-steps.sh"
build="${MG_BUILD_DIR:-$top/build}"
jobs=
cmake_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    -j) [ $# -ge 2 ] || { echo "error: -j needs a value" >&2; exit 2; }
        check_jobs "$2"; jobs=$2; shift 2 ;;
    -j*) check_jobs "${1#-j}"; jobs=${1#-j}; shift ;;
    *) cmake_args+=("$1"); shift ;;
  esac
done
"$top/tools/install-deps.sh"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${cmake_args[@]}" >/dev/null
cmake --build "$build" ${jobs:+-j "$jobs"}
ctest --test-dir "$build" --output-on-failure -j "${jobs:-$(nproc)}"
if [ "${MG_SKIP_BENCHMARKS:-0}" != 1 ]; then
  "$top/tools/run-benchmarks.sh" "$build"
fi
