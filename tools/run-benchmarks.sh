#!/usr/bin/env bash
# Runs every benchmark program of a build once and prints its figures.
set -euo pipefail
build="${1:-build}"
shopt -s nullglob
for b in "$build"/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.2
done
