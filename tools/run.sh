#!/usr/bin/env bash
# Installs what is missing, builds marrowgate and runs it with the given options.
#
#   tools/run.sh [--build DIR] [-j N] [--from-roms [--translate-misses FILE | --no-translate-misses] [--force]]
#                [marrowgate's options]
#
# With --from-roms the translated routines are made from the ROM files of the run's --rom-path,
# --bios-path and --bios (tools/build-from-roms.sh, build folder build-roms) instead of the
# reconstruction; --translate-misses FILE (a miss list of an earlier run) adds its entries, and
# without it the miss list of that folder's last build is used again. --build names the build
# folder, -j N limits the build to N jobs. The folder is configured only when it is new or its
# options changed. Every file of the ROM set is checked before anything is built.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/tools/build-steps.sh"
from_roms=0 build= jobs=
args=()
rom_args=()
from_roms_only=()
needs_value() { [ "$1" -ge 2 ] || { echo "error: $2 needs a value" >&2; exit 2; }; }
# not_empty OPTION VALUE WHAT: an empty name would fall back to a default folder or name nothing.
not_empty() { [ -n "$2" ] || { echo "error: $1 needs $3, not ''" >&2; exit 2; }; }
while [ $# -gt 0 ]; do
  case "$1" in
    --from-roms) from_roms=1; shift; continue ;;
    --translate-misses) needs_value $# "$1"; not_empty "$1" "$2" "a file name"; rom_args+=(--misses "$2"); from_roms_only+=("$1"); shift 2; continue ;;
    --no-translate-misses) rom_args+=(--no-misses); from_roms_only+=("$1"); shift; continue ;;
    --force) rom_args+=(--force); from_roms_only+=("$1"); shift; continue ;;
    --build) needs_value $# "$1"; not_empty "$1" "$2" "a folder"; build=$2; shift 2; continue ;;
    -j) needs_value $# "$1"; check_jobs "$2"; jobs=$2; shift 2; continue ;;
    # Read here for --from-roms, and checked before anything is built.
    --rom-path|--bios-path|--bios)
      needs_value $# "$1"
      case "$1" in --bios) kind="a file name" ;; *) kind="a folder" ;; esac
      not_empty "$1" "$2" "$kind"
      rom_args+=("$1" "$2") args+=("$1" "$2"); shift 2; continue ;;
  esac
  args+=("$1")
  shift
done
if [ "$from_roms" = 0 ] && [ ${#from_roms_only[@]} -gt 0 ]; then
  echo "error: ${from_roms_only[0]} is an option of --from-roms, which was not given" >&2
  exit 2
fi
if [ -n "$build" ] && [ -e "$build" ] && [ ! -d "$build" ]; then
  echo "error: cannot build in $(shown "$build"): it is not a folder" >&2
  exit 1
fi
# The ROM set is checked before anything is built (not when the run only prints its usage); the
# last of a repeated option stands, as in the run.
rom_path=roms bios_path= bios=sysmain.rom help=0
set -- "${args[@]}"
while [ $# -gt 0 ]; do
  case "$1" in
    --rom-path) rom_path=$2; shift ;; --bios-path) bios_path=$2; shift ;; --bios) bios=$2; shift ;;
    --help|-h) help=1 ;;
  esac
  shift
done
[ "$help" = 1 ] || check_rom_set "$rom_path" "$bios_path" "$bios" || exit 1
if [ "$from_roms" = 1 ]; then
  build=${build:-$top/build-roms}
  "$top/tools/build-from-roms.sh" --build "$build" ${jobs:+-j "$jobs"} "${rom_args[@]}"
  exec "$build/src/marrowgate" "${args[@]}"
fi
build=${build:-$top/build}
"$top/tools/install-deps.sh"
configure_once "$build" -DCMAKE_BUILD_TYPE=Release
build_targets "$build" "$jobs" marrowgate
exec "$build/src/marrowgate" "${args[@]}"
