#!/usr/bin/env bash
# Builds marrowgate with its translated routines made from your own ROM files: the same routine
# lists and translator over your program ROM 1, bank 0 of program ROM 2 and the system ROM, and
# the entries of a miss list (marrowgate --dump-misses) as routines of their own. The build goes
# into its own folder (build-roms); the default build stays translated from the reconstruction.
#
#   tools/build-from-roms.sh [--rom-path DIR] [--bios-path DIR] [--bios FILE] [--misses FILE | --no-misses]
#                            [--build DIR] [-j N] [--check] [--force]
#
# Before anything is translated the ROM set is loaded and judged as the run does; a set the run
# would refuse is refused, and so is one of whose ROMs most routines differ (byte-swapped, another
# game or revision) or whose program ROM 2 does not show its banks' numbers, unless --force is
# given. Bad arguments (also a path with a ';' or a '\', which CMake would split or take for a '/')
# are refused before the build folder is made. Without --misses the miss
# list of the folder's last build is used again (--no-misses builds without one). -j N limits the
# build and the --check tests to N jobs. --check also builds and runs the conformance test of
# every routine made.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/tools/build-steps.sh"
rom_path=roms bios_path= bios=sysmain.rom misses= misses_given=0 build="$top/build-roms" check=0 force=0 jobs=
usage() { sed -n '7,8p' "$0" | sed 's/^#  *//' >&2; exit 2; }
usage_error() { echo "error: $1" >&2; usage; }
while [ $# -gt 0 ]; do
  case "$1" in
    --rom-path|--bios-path|--bios|--misses|--build|-j)
      [ $# -ge 2 ] || usage_error "$1 needs a value"
      # An empty folder would read from the root folder; an empty file name names nothing.
      case "$1" in --rom-path|--bios-path|--build) [ -n "$2" ] || usage_error "$1 needs a folder, not ''" ;;
        --bios|--misses) [ -n "$2" ] || usage_error "$1 needs a file name, not ''" ;; esac
      case "$1" in
        --rom-path) rom_path=$2 ;; --bios-path) bios_path=$2 ;; --bios) bios=$2 ;;
        --misses) misses=$2 misses_given=1 ;; --build) build=$2 ;; -j) check_jobs "$2"; jobs=$2 ;;
      esac
      shift 2 ;;
    --no-misses) misses= misses_given=1; shift ;;
    --check) check=1; shift ;;
    --force) force=1; shift ;;
    *) usage_error "unknown option '$(shown "$1")'" ;;
  esac
done
absolute() { (cd "$(dirname "$1")" && echo "$(pwd)/$(basename "$1")"); }
# The paths go into CMake's cache, where a ';' splits a value into a list and a '\' is taken for a
# '/' between folders: such a path is refused.
usable_in_cmake() {
  local full=$2
  case "$full" in /*) ;; *) full="$PWD/$full" ;; esac
  case "$full" in
    *';'*) echo "error: $1 $(shown "$2") cannot be used: $(shown "$full") holds a ';', which CMake takes as" \
                "a list separator (a link to it under a name without one will do)" >&2
           exit 2 ;;
    *'\'*) echo "error: $1 $(shown "$2") cannot be used: $(shown "$full") holds a '\', which CMake takes as" \
                 "a '/' between folders (a link to it under a name without one will do)" >&2
            exit 2 ;;
  esac
}
usable_in_cmake --rom-path "$rom_path"
[ -z "$bios_path" ] || usable_in_cmake --bios-path "$bios_path"
case "$bios" in /*) usable_in_cmake --bios "$bios" ;; *) usable_in_cmake --bios "${bios_path:-$rom_path}/$bios" ;; esac
[ -z "$misses" ] || usable_in_cmake --misses "$misses"
usable_in_cmake --build "$build"
if [ -e "$build" ] && [ ! -d "$build" ]; then
  echo "error: cannot build in $(shown "$build"): it is not a folder" >&2
  exit 1
fi
if [ "$misses_given" = 0 ] && [ -f "$build/CMakeCache.txt" ]; then
  misses=$(sed -n 's/^MG_USER_MISS_LIST:[A-Z]*=//p' "$build/CMakeCache.txt")
  [ -z "$misses" ] ||
    echo "using the miss list of the last build in $(shown "$build") again: $(shown "$misses") (--no-misses builds without it)"
fi
# An absolute --bios is used as given, as the program does.
case "$bios" in /*) bios_file=$bios ;; *) bios_file=${bios_path:-$rom_path}/$bios ;; esac
# Every file that cannot be opened is named, not only the first.
unopened=0
for f in "$rom_path/prog1.rom" "$rom_path/prog2.rom" "$bios_file" ${misses:+"$misses"}; do
  if cannot_open "$f"; then unopened=1; fi
done
[ "$unopened" = 0 ] || exit 1
# The folder is made only once nothing above has refused the call.
mkdir -p "$build" 2>/dev/null || { echo "error: cannot make the build folder $(shown "$build")" >&2; exit 1; }
build=$(absolute "$build")
rom_path=$(absolute "$rom_path")
[ -z "$bios_path" ] || bios_path=$(absolute "$bios_path")
[ -z "$misses" ] || misses=$(absolute "$misses")
"$top/tools/install-deps.sh"
configure_once "$build" -DCMAKE_BUILD_TYPE=Release -DMG_BENCHMARKS=OFF \
  -DMG_USER_ROM_PATH="$rom_path" -DMG_USER_BIOS_PATH="$bios_path" -DMG_USER_BIOS="$bios" \
  -DMG_USER_MISS_LIST="$misses"
# The files first, then the judge, which needs the reconstruction's bytes but none of the routines.
judge_args=(--rom-path "$rom_path" --bios "$bios")
[ -z "$bios_path" ] || judge_args+=(--bios-path "$bios_path")
[ "$force" = 0 ] || judge_args+=(--force)
for judge in mg_check_rom_files mg_judge_roms; do
  build_targets "$build" "$jobs" "$judge"
  case "$judge" in
    mg_check_rom_files) echo "judging the ROM files in $(shown "$rom_path"): the files" ;;
    *) echo "judging the ROM files in $(shown "$rom_path"): their bytes against the routine lists" ;;
  esac
  "$build/src/translated/$judge" "${judge_args[@]}"
done
build_targets "$build" "$jobs" marrowgate
report="$build/src/translated/game/translation_report.txt"
sed -n '2,/^miss list lines not read/p' "$report"
echo "every entry and path the translation did not take as listed: $(shown "$report")"
if [ "$check" = 1 ]; then
  build_targets "$build" "$jobs" test_translated
  ctest --test-dir "$build" -R '^test_translated\.' -j "${jobs:-$(nproc)}" --output-on-failure
fi
echo "built: $(shown "$build/src/marrowgate")"
