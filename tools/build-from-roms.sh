#!/usr/bin/env bash
# Builds marrowgate with its translated routines made from your own ROM files: the same routine
# lists and translator over your program ROM 1, bank 0 of program ROM 2 and the system ROM, and
# the entries of a miss list (marrowgate --dump-misses) as routines of their own. The build goes
# into its own folder (build-roms); the default build stays translated from the reconstruction.
#
#   tools/build-from-roms.sh [--rom-path DIR] [--bios-path DIR] [--bios FILE] [--misses FILE]
#                            [--build DIR] [--check]
#
# --check also builds and runs the conformance test of every routine made, on your bytes.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
rom_path=roms bios_path= bios=sysmain.rom misses= build="$top/build-roms" check=0
usage() { sed -n '7,8p' "$0" | sed 's/^#  *//' >&2; exit 2; }
while [ $# -gt 0 ]; do
  case "$1" in
    --rom-path|--bios-path|--bios|--misses|--build)
      [ $# -ge 2 ] || usage
      case "$1" in
        --rom-path) rom_path=$2 ;; --bios-path) bios_path=$2 ;; --bios) bios=$2 ;;
        --misses) misses=$2 ;; --build) build=$2 ;;
      esac
      shift 2 ;;
    --check) check=1; shift ;;
    *) echo "error: unknown option '$1'" >&2; usage ;;
  esac
done
absolute() { (cd "$(dirname "$1")" && echo "$(pwd)/$(basename "$1")"); }
for f in "$rom_path/prog1.rom" "$rom_path/prog2.rom" "${bios_path:-$rom_path}/$bios" ${misses:+"$misses"}; do
  [ -f "$f" ] || { echo "error: cannot open $f" >&2; exit 1; }
done
rom_path=$(absolute "$rom_path")
[ -z "$bios_path" ] || bios_path=$(absolute "$bios_path")
[ -z "$misses" ] || misses=$(absolute "$misses")
"$top/tools/install-deps.sh"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMG_BENCHMARKS=OFF \
  -DMG_USER_ROM_PATH="$rom_path" -DMG_USER_BIOS_PATH="$bios_path" -DMG_USER_BIOS="$bios" \
  -DMG_USER_MISS_LIST="$misses" >/dev/null
cmake --build "$build" --target marrowgate
report="$build/src/translated/game/translation_report.txt"
sed -n '2,7p' "$report"
echo "every entry and path the translation did not take as listed: $report"
if [ "$check" = 1 ]; then
  cmake --build "$build" --target test_translated
  ctest --test-dir "$build" -R '^test_translated\.' -j "$(nproc)" --output-on-failure
fi
echo "built: $build/src/marrowgate"
