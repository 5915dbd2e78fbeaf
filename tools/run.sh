#!/usr/bin/env bash
# Installs what is missing, builds marrowgate and runs it with the given options.
#
# With --from-roms (and optionally --translate-misses FILE, a miss list of an earlier run) the
# translated routines are made from the ROM files of the run's --rom-path, --bios-path and
# --bios (tools/build-from-roms.sh, build folder build-roms) instead of the reconstruction.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
from_roms=0
args=()
rom_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --from-roms) from_roms=1; shift; continue ;;
    --translate-misses) [ $# -ge 2 ] || { echo "error: --translate-misses needs a file" >&2; exit 2; }
                        rom_args+=(--misses "$2"); shift 2; continue ;;
    --rom-path|--bios-path|--bios) [ $# -ge 2 ] && rom_args+=("$1" "$2") ;;
  esac
  args+=("$1")
  shift
done
if [ "$from_roms" = 1 ]; then
  "$top/tools/build-from-roms.sh" "${rom_args[@]}"
  exec "$top/build-roms/src/marrowgate" "${args[@]}"
fi
"$top/tools/install-deps.sh"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$top/build" --target marrowgate
exec "$top/build/src/marrowgate" "${args[@]}"
