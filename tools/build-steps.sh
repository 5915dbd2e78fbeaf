# Sourced by tools/run.sh and tools/build-from-roms.sh: configuring a build folder and building in
# it, shared so that both treat a folder alike.

# shown TEXT: a file name or a word as messages show it, as marrowgate does: control characters,
# bytes of $80 and above and the backslash escaped (\xNN, \\), so that a name cannot split a line
# or act on the terminal.
shown() {
  local LC_ALL=C
  local text=$1 out= c i
  for ((i = 0; i < ${#text}; i++)); do
    c=${text:i:1}
    case "$c" in
      '\') out+='\\' ;;
      [' '-'~']) out+=$c ;;
      *) printf -v c '\\x%02X' "'$c"; out+=$c ;;
    esac
  done
  printf '%s' "$out"
}

# configure_once DIR CMAKE-ARGS...: configures DIR when it is new or was configured with other
# arguments; otherwise ninja re-runs CMake by itself where the project's files changed. The
# arguments of the last configuration are kept in DIR/mg-configured-with.
configure_once() {
  local dir=$1; shift
  local wanted
  wanted=$(printf '%s\n' "$@")
  if [ -f "$dir/CMakeCache.txt" ] && [ -f "$dir/build.ninja" ] &&
     [ "$(cat "$dir/mg-configured-with" 2>/dev/null)" = "$wanted" ]; then
    return 0
  fi
  echo "configuring $(shown "$dir")"
  mkdir -p "$dir"
  if ! cmake -S "$top" -B "$dir" -G Ninja "$@" >"$dir/mg-configure.log" 2>&1; then
    cat "$dir/mg-configure.log" >&2
    rm -f "$dir/mg-configured-with"
    return 1
  fi
  printf '%s\n' "$wanted" >"$dir/mg-configured-with"
}

# build_targets DIR JOBS TARGET...: on a terminal ninja's own one-line status; elsewhere (a log,
# a pipe) only a line per call, with the failing steps' output when the build fails. JOBS may be
# empty (ninja's default).
build_targets() {
  local dir=$1 jobs=$2; shift 2
  local args=(-C "$dir")
  [ -z "$jobs" ] || args+=(-j "$jobs")
  if [ -t 1 ]; then
    ninja "${args[@]}" "$@"
    return
  fi
  echo "building $* in $(shown "$dir") (steps in $(shown "$dir/mg-build.log"))"
  if ! ninja "${args[@]}" "$@" >"$dir/mg-build.log" 2>&1; then
    sed -n '/^FAILED: /,$p' "$dir/mg-build.log" >&2
    return 1
  fi
}

# cannot_open FILE: true, after "error: cannot open FILE: WHY" as marrowgate says it, when FILE is
# no regular file that can be read.
cannot_open() {
  local why=
  if [ -d "$1" ]; then why="it is a folder"
  elif [ ! -e "$1" ]; then why="no such file"
  elif [ ! -f "$1" ]; then why="it is not a regular file"
  elif [ ! -r "$1" ]; then why="permission denied"
  fi
  [ -n "$why" ] || return 1
  echo "error: cannot open $(shown "$1"): $why" >&2
}

# check_rom_set ROM_PATH BIOS_PATH BIOS: every file a run reads (the game's layout in
# src/host/game_layout.cpp and the system ROM set), each that cannot be opened named, then the
# run's own closing line; false when one is missing. BIOS_PATH may be empty (the ROM path); an
# absolute BIOS is used as given. Checked before a build, so that a missing set is said at once.
check_rom_set() {
  local rom=$1 bios_dir=${2:-$1} bios=$3 f missing=0
  local files=("$rom/prog1.rom" "$rom/prog2.rom")
  case "$bios" in /*) files+=("$bios") ;; *) files+=("$bios_dir/$bios") ;; esac
  for f in systext syssound syszoom; do files+=("$bios_dir/$f.rom"); done
  for f in sprite1 sprite2 sprite3 sprite4 sprite5 sprite6 text sound pcm1 pcm2 pcm3; do files+=("$rom/$f.rom"); done
  for f in "${files[@]}"; do
    if cannot_open "$f"; then missing=1; fi
  done
  [ "$missing" = 0 ] && return 0
  echo "error: missing ROM files; see docs/running.md for the expected set" >&2
  return 1
}

# check_jobs N: a whole number of jobs from 1 up, or a usage error.
check_jobs() {
  case "$1" in
    ''|*[!0-9]*|0) echo "error: -j needs a whole number of jobs from 1 up, not '$(shown "$1")'" >&2; exit 2 ;;
  esac
}
