#!/usr/bin/env bash
# tools/build-from-roms.sh and tools/run.sh with cmake, ninja, ctest and the built programs stood
# in for by stubs that log their arguments: when a folder is configured, which job limit each step
# gets, the miss list a folder keeps, the judge stopping the build, and the usage errors.
#
#   build_scripts_test.sh SOURCE_DIR
set -uo pipefail
top=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log=$work/log
mkdir -p "$work/bin" "$work/roms"
for f in prog1 prog2 sysmain systext syssound syszoom sprite1 sprite2 sprite3 sprite4 sprite5 sprite6 \
  text sound pcm1 pcm2 pcm3; do touch "$work/roms/$f.rom"; done
touch "$work/misses.txt"
# The runs' default ROM folder, roms, is the one above.
cd "$work"

cat >"$work/bin/cmake" <<'EOF'
#!/usr/bin/env bash
if [ "$1" = --build ]; then echo "cmake $*" >>"$STUB_LOG"; exit 0; fi
dir=
cache=()
while [ $# -gt 0 ]; do
  case "$1" in
    -B) dir=$2; shift ;;
    -D*) cache+=("${1#-D}") ;;
  esac
  shift
done
echo "cmake ${cache[*]}" >>"$STUB_LOG"
mkdir -p "$dir"
: >"$dir/build.ninja"
for entry in "${cache[@]}"; do echo "${entry%%=*}:STRING=${entry#*=}"; done >"$dir/CMakeCache.txt"
EOF
cat >"$work/bin/ninja" <<'EOF'
#!/usr/bin/env bash
echo "ninja $*" >>"$STUB_LOG"
dir=$2
for target in "$@"; do
  case "$target" in
    mg_check_rom_files|mg_judge_roms)
      mkdir -p "$dir/src/translated"
      printf '#!/usr/bin/env bash\necho "%s $*" >>"$STUB_LOG"\nexit ${JUDGE_STATUS:-0}\n' "$target" \
        >"$dir/src/translated/$target"
      chmod +x "$dir/src/translated/$target" ;;
    marrowgate)
      mkdir -p "$dir/src/translated/game"
      printf '#\nroutines translated from bytes: 1\nmiss list lines not read: 0\n' >"$dir/src/translated/game/translation_report.txt"
      printf '#!/usr/bin/env bash\necho "marrowgate $*" >>"$STUB_LOG"\n' >"$dir/src/marrowgate"
      chmod +x "$dir/src/marrowgate" ;;
  esac
done
EOF
printf '#!/usr/bin/env bash\necho "ctest $*" >>"$STUB_LOG"\n' >"$work/bin/ctest"
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH" STUB_LOG=$log

failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
# expect_lines PATTERN COUNT: the log holds COUNT lines matching PATTERN since it was last cleared.
expect_lines() {
  local n
  n=$(grep -c -- "$1" "$log" 2>/dev/null)
  [ "$n" = "$2" ] || fail "expected $2 log lines matching '$1', found $n:$(printf '\n'; cat "$log")"
}
run() { : >"$log"; out=$("$@" 2>&1); status=$?; }

from_roms=("$top/tools/build-from-roms.sh" --rom-path "$work/roms" --build "$work/b")

run "${from_roms[@]}" --misses "$work/misses.txt" -j 3 --check
[ "$status" = 0 ] || fail "first build: status $status: $out"
expect_lines "^cmake .*MG_USER_MISS_LIST=$work/misses.txt" 1
expect_lines "^ninja -C $work/b -j 3 mg_check_rom_files$" 1
expect_lines "^mg_check_rom_files --rom-path $work/roms " 1
expect_lines "^ninja -C $work/b -j 3 mg_judge_roms$" 1
expect_lines "^mg_judge_roms --rom-path $work/roms " 1
expect_lines "^ninja -C $work/b -j 3 marrowgate$" 1
expect_lines "^ninja -C $work/b -j 3 test_translated$" 1
expect_lines "^ctest .* -j 3 " 1
# A line for each step, the judges' too, before the build of the routines.
steps=$(printf '%s\n' "$out" | grep -E '^(configuring|judging|building) ' | cut -d' ' -f1-3 | tr '\n' '|')
[ "$steps" = "configuring $work/b|building mg_check_rom_files in|judging the ROM|building mg_judge_roms in|judging the ROM|building marrowgate in|building test_translated in|" ] ||
  fail "the steps: $steps"

# The same folder again without --misses: the miss list is kept, and nothing is configured.
run "${from_roms[@]}"
[ "$status" = 0 ] || fail "second build: status $status: $out"
case "$out" in *"using the miss list of the last build in $work/b again: $work/misses.txt"*) ;;
  *) fail "the kept miss list is not named: $out" ;; esac
expect_lines "^cmake" 0
expect_lines "^ninja -C $work/b mg_judge_roms$" 1

run "${from_roms[@]}" --no-misses
expect_lines "^cmake .*MG_USER_MISS_LIST=$" 1
case "$out" in *"using the miss list"*) fail "--no-misses still keeps the list: $out" ;; esac

# A ROM set the judge refuses stops the build before anything is translated; --force goes on.
JUDGE_STATUS=1 run "${from_roms[@]}"
[ "$status" = 1 ] || fail "a refused ROM set ends with status $status"
expect_lines "mg_judge_roms" 0
expect_lines "marrowgate" 0
run "${from_roms[@]}" --force
expect_lines "^mg_judge_roms .* --force$" 1

for bad in "-j abc" "-j 0" "-j"; do
  # shellcheck disable=SC2086
  run "${from_roms[@]}" $bad
  [ "$status" = 2 ] || fail "'$bad' ends with status $status: $out"
done
run "${from_roms[@]}" -j abc
case "$out" in *"error: -j needs a whole number of jobs from 1 up, not 'abc'"*) ;;
  *) fail "-j abc: $out" ;; esac

# Calls refused before anything is built, each with one line that says why, and no build folder
# left behind: STATUS|FIRST LINE OF STANDARD ERROR|ARGUMENTS (one a line, after the command).
mkdir -p "$work/empty"
touch "$work/a-file"
# A copy of the scripts, whose default build folders lie in the scratch folder: a call that fell
# back to them must not build in the source tree's own.
tree=$work/tree
mkdir -p "$tree"
cp -r "$top/tools" "$tree/tools"
refusals=(
  "2|error: --rom-path needs a value|$top/tools/build-from-roms.sh
--build
$work/nb
--rom-path"
  "2|error: --rom-path needs a folder, not ''|$top/tools/build-from-roms.sh
--build
$work/nb
--rom-path
"
  "2|error: --bios needs a file name, not ''|$top/tools/build-from-roms.sh
--build
$work/nb
--bios
"
  "2|error: unknown option '--bogus'|$top/tools/build-from-roms.sh
--build
$work/nb
--bogus"
  "1|error: cannot open $work/empty/prog1.rom: no such file|$top/tools/build-from-roms.sh
--build
$work/nb
--rom-path
$work/empty"
  "1|error: cannot open $work/roms/absent.rom: no such file|$top/tools/build-from-roms.sh
--build
$work/nb
--rom-path
$work/roms
--bios
absent.rom"
  "1|error: cannot build in $work/a-file: it is not a folder|$top/tools/build-from-roms.sh
--build
$work/a-file
--rom-path
$work/roms"
  "2|error: --rom-path $work/r;x cannot be used: $work/r;x holds a ';', which CMake takes as a list separator (a link to it under a name without one will do)|$top/tools/build-from-roms.sh
--build
$work/nb
--rom-path
$work/r;x"
  "2|error: --misses m;x cannot be used: $work/m;x holds a ';', which CMake takes as a list separator (a link to it under a name without one will do)|$top/tools/build-from-roms.sh
--build
$work/nb
--misses
m;x"
  "2|error: --rom-path $work/r\\\\x cannot be used: $work/r\\\\x holds a '\\', which CMake takes as a '/' between folders (a link to it under a name without one will do)|$top/tools/build-from-roms.sh
--build
$work/nb
--rom-path
$work/r\\x"
  "2|error: --bios $work/roms/a\\\\b.rom cannot be used: $work/roms/a\\\\b.rom holds a '\\', which CMake takes as a '/' between folders (a link to it under a name without one will do)|$top/tools/build-from-roms.sh
--build
$work/nb
--rom-path
$work/roms
--bios
a\\b.rom"
  "1|error: cannot open $work/empty/prog1.rom: no such file|$top/tools/run.sh
--build
$work/nb
--rom-path
$work/empty
--headless"
  "1|error: cannot open $work/empty/prog1.rom: no such file|$top/tools/run.sh
--build
$work/nb
--from-roms
--rom-path
$work/empty"
  "2|error: --rom-path needs a value|$top/tools/run.sh
--build
$work/nb
--headless
--rom-path"
  "2|error: --rom-path needs a folder, not ''|$top/tools/run.sh
--build
$work/nb
--rom-path
"
  "2|error: --translate-misses is an option of --from-roms, which was not given|$top/tools/run.sh
--build
$work/nb
--translate-misses
$work/misses.txt"
  "2|error: --force is an option of --from-roms, which was not given|$top/tools/run.sh
--build
$work/nb
--force"
  "1|error: cannot build in $work/a-file: it is not a folder|$top/tools/run.sh
--build
$work/a-file
--headless"
  "2|error: --translate-misses needs a file name, not ''|$top/tools/run.sh
--build
$work/nb
--from-roms
--translate-misses
"
  "2|error: --build needs a folder, not ''|$tree/tools/run.sh
--build
"
  "2|error: --build needs a folder, not ''|$tree/tools/run.sh
--from-roms
--rom-path
$work/roms
--build
"
)
for refusal in "${refusals[@]}"; do
  want_status=${refusal%%|*}
  rest=${refusal#*|}
  want_line=${rest%%|*}
  mapfile -t call <<<"${rest#*|}"
  run "${call[@]}"
  [ "$status" = "$want_status" ] || fail "${call[*]}: status $status, not $want_status: $out"
  [ "$(printf '%s\n' "$out" | head -n 1)" = "$want_line" ] || fail "${call[*]}: '$want_line' does not come first: $out"
  expect_lines "^cmake\|^ninja" 0
  [ ! -e "$work/nb" ] || fail "${call[*]}: left $work/nb behind"
  for default in "$tree/build" "$tree/build-roms"; do
    [ ! -e "$default" ] || fail "${call[*]}: built in $default"
  done
done

# Every file that cannot be opened is named in one call.
run "$top/tools/build-from-roms.sh" --build "$work/nb" --rom-path "$work/empty" --misses "$work/absent.txt"
[ "$status" = 1 ] || fail "files that cannot be opened: status $status: $out"
for f in "$work/empty/prog1.rom" "$work/empty/prog2.rom" "$work/empty/sysmain.rom" "$work/absent.txt"; do
  case "$out" in *"error: cannot open $f: no such file"*) ;; *) fail "$f is not named: $out" ;; esac
done
[ ! -e "$work/nb" ] || fail "files that cannot be opened: left $work/nb behind"
# tools/run.sh names every file of the set a run cannot open, the system ROM set's in its own
# folder, and closes with the run's own line; the last of a repeated option stands.
run "$top/tools/run.sh" --build "$work/nb" --rom-path "$work/roms" --rom-path "$work/empty" --bios-path "$work/elsewhere"
[ "$status" = 1 ] || fail "run.sh, a missing set: status $status: $out"
want=
for f in prog1 prog2; do want+="error: cannot open $work/empty/$f.rom: no such file"$'\n'; done
for f in sysmain systext syssound syszoom; do want+="error: cannot open $work/elsewhere/$f.rom: no such file"$'\n'; done
for f in sprite1 sprite2 sprite3 sprite4 sprite5 sprite6 text sound pcm1 pcm2 pcm3; do
  want+="error: cannot open $work/empty/$f.rom: no such file"$'\n'
done
want+="error: missing ROM files; see docs/running.md for the expected set"
[ "$out" = "$want" ] || fail "run.sh, a missing set: $out"
expect_lines "^cmake\|^ninja" 0
# Its usage needs no ROM set.
run "$top/tools/run.sh" --build "$work/rh" --rom-path "$work/empty" --help
expect_lines "^marrowgate --rom-path $work/empty --help$" 1

# Names and words are shown escaped, as marrowgate shows them, so that none can split a line or
# act on the terminal: FIRST LINE OF STANDARD ERROR|ARGUMENTS (a tab between them).
escaped=(
  "error: --rom-path $work/r\\x1B[2J\\\\x cannot be used: $work/r\\x1B[2J\\\\x holds a '\\', which CMake takes as a '/' between folders (a link to it under a name without one will do)	--rom-path	$work/r"$'\e[2J\\x'
  "error: cannot open $work/roms/a\\x0Ab\\xC3\\xA9.rom: no such file	--rom-path	$work/roms	--bios	a"$'\n'"b"$'\xc3\xa9'".rom"
  "error: unknown option '--x\\x1B]0;t\\x07'	--x"$'\e]0;t\a'
  "error: -j needs a whole number of jobs from 1 up, not '\\x1B'	-j	"$'\e'
)
for case_ in "${escaped[@]}"; do
  want_line=${case_%%	*}
  IFS=$'\t' read -r -d '' -a call <<<"${case_#*	}" || true
  call[${#call[@]}-1]=${call[${#call[@]}-1]%$'\n'}
  run "$top/tools/build-from-roms.sh" --build "$work/nb" "${call[@]}"
  [ "$(printf '%s\n' "$out" | head -n 1)" = "$want_line" ] || fail "'$want_line' does not come first: $out"
done
run "${from_roms[@]}" --build "$work/b"$'\e[2J'
[ "$status" = 0 ] || fail "a build folder with an escape in its name: status $status: $out"
case "$out" in *$'\e'*) fail "a raw escape character in: $out" ;; esac
case "$out" in *"built: $work/b\\x1B[2J/src/marrowgate"*) ;; *) fail "the build folder is not shown escaped: $out" ;; esac
touch "$work/a-file"$'\e'
run "$top/tools/run.sh" --build "$work/a-file"$'\e' --headless
[ "$out" = "error: cannot build in $work/a-file\\x1B: it is not a folder" ] || fail "run.sh: $out"

# An absolute --bios is used as given, not inside the system ROM folder.
mkdir -p "$work/elsewhere"
touch "$work/elsewhere/other.rom"
run "${from_roms[@]}" --bios-path "$work/empty" --bios "$work/elsewhere/other.rom"
[ "$status" = 0 ] || fail "an absolute --bios: status $status: $out"
expect_lines "^mg_check_rom_files .*--bios $work/elsewhere/other.rom" 1

# tools/run.sh: its own options stay its own; the folder is configured once.
run "$top/tools/run.sh" --build "$work/r" -j 2 --headless --frames 5
expect_lines "^cmake " 1
expect_lines "^ninja -C $work/r -j 2 marrowgate$" 1
expect_lines "^marrowgate --headless --frames 5$" 1
run "$top/tools/run.sh" --build "$work/r" --headless
expect_lines "^cmake " 0
run "$top/tools/run.sh" --build "$work/r2" --from-roms --rom-path "$work/roms" -j 4 --headless
expect_lines "^ninja -C $work/r2 -j 4 marrowgate$" 1
expect_lines "^marrowgate --rom-path $work/roms --headless$" 1

# tools/test.sh: -j N for the build and the tests, everything else for CMake, as .ci/run calls it.
MG_SKIP_BENCHMARKS=1 MG_BUILD_DIR="$work/t" run "$top/tools/test.sh" -DMG_SANITIZE=ON -j 3 -DMG_BENCHMARKS=OFF
[ "$status" = 0 ] || fail "tools/test.sh -j 3: status $status: $out"
expect_lines "^cmake CMAKE_BUILD_TYPE=Release MG_SANITIZE=ON MG_BENCHMARKS=OFF$" 1
expect_lines "^cmake --build $work/t -j 3$" 1
expect_lines "^ctest --test-dir $work/t .*-j 3$" 1
MG_SKIP_BENCHMARKS=1 MG_BUILD_DIR="$work/t" run "$top/tools/test.sh"
expect_lines "^cmake --build $work/t$" 1
expect_lines "^ctest --test-dir $work/t .*-j $(nproc)$" 1
# -jN is -j N, as for make and ninja; its value is checked alike.
MG_SKIP_BENCHMARKS=1 MG_BUILD_DIR="$work/t" run "$top/tools/test.sh" -j4
[ "$status" = 0 ] || fail "tools/test.sh -j4: status $status: $out"
expect_lines "^cmake --build $work/t -j 4$" 1
expect_lines "^ctest --test-dir $work/t .*-j 4$" 1
expect_lines " -j4\( \|$\)" 0  # the word -j4 itself reaches no command (a folder name may hold "j4")
for bad in "-j 0" "-j0" "-jx"; do
  # shellcheck disable=SC2086
  MG_SKIP_BENCHMARKS=1 MG_BUILD_DIR="$work/t" run "$top/tools/test.sh" $bad
  [ "$status" = 2 ] || fail "tools/test.sh $bad: status $status: $out"
  expect_lines "^cmake" 0
done

[ "$failures" = 0 ] && echo "all passed"
exit "$failures"
