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

# check_jobs N: a whole number of jobs from 1 up, or a usage error.
check_jobs() {
  case "$1" in
    ''|*[!0-9]*|0) echo "error: -j needs a whole number of jobs from 1 up, not '$(shown "$1")'" >&2; exit 2 ;;
  esac
}
