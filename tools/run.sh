#!/usr/bin/env bash
# Installs what is missing, builds marrowgate and runs it with the given options.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/tools/install-deps.sh"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$top/build" --target marrowgate
exec "$top/build/src/marrowgate" "$@"
