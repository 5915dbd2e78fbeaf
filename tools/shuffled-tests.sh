#!/usr/bin/env bash
# Runs every unit-test program of a build once, all its tests in one process in a random order,
# so that a test that leans on what another left behind fails. (CTest runs each of their tests
# in a process of its own, where no such dependence shows.) The game's behaviour tests and the
# conformance test, which CTest runs in shards, are left out. Each run's seed is printed;
# `--gtest_shuffle --gtest_random_seed=N` repeats its order.
#
#   tools/shuffled-tests.sh [BUILD]
set -euo pipefail
build="${1:-build}"
failed=()
while IFS= read -r program; do
  name="$(basename "$program")"
  case "$name" in test_game | test_translated) continue ;; esac
  seed=$((RANDOM % 99999 + 1))
  echo "== $name, seed $seed"
  if ! (cd "$(dirname "$program")" && "./$name" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1); then
    failed+=("$name (seed $seed)")
  fi
done < <(find "$build/tests" -maxdepth 2 -type f -executable -name 'test_*' | sort)
if [ ${#failed[@]} -gt 0 ]; then
  echo "error: failed in a shuffled order: ${failed[*]}" >&2
  exit 1
fi
