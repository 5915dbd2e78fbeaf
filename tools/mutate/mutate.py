#!/usr/bin/env python3
"""Mutation runs over one folder of reconstructed 68000 sources (src/translated/<NN>_<name>/).

Each mutant changes one instruction (a branch's condition, a shift's direction, a displacement,
an immediate, a count, a register), keeps the source's `|@ words` in step with it, rebuilds and
runs the folder's behaviour tests and conformance test, and is reported as caught by the build's
assertions, by the behaviour tests, by the conformance test (a translator fault), or as survived.
The sources are changed in place and always restored; see docs/adding-a-subsystem.md.

    tools/mutate/mutate.py 07_frame_tasks --limit 40 --seed 1
    tools/mutate/mutate.py 07 --at run_tasks.s:28 --at 0011DA-0011E2 --kinds branch,shift
"""

import argparse
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import time
from dataclasses import dataclass

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from listing import AssemblyError, assemble, run_assembler   # noqa: E402
from macro_expansion import expand, macro_name, parse_expansions, writable  # noqa: E402
from mutants import KINDS, mutants_of, parse_number   # noqa: E402
from runner import Runner, Verdict                    # noqa: E402
from source_lines import parse_instruction            # noqa: E402
from word_branches import word_branch, word_branch_mutants  # noqa: E402
from word_indexed import word_indexed, word_indexed_mutants  # noqa: E402
from words_sync import sync_words                     # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


@dataclass
class Case:
    """A mutant ready to write: the whole mutated source text, or why it is skipped."""
    file: str
    line_no: int
    address: int
    kind: str
    change: str
    text: str = ""
    skipped: str = ""
    length: int = 0         # of the bytes the mutant changes, from address


def find_folder(name):
    base = os.path.join(ROOT, "src", "translated")
    for entry in sorted(os.listdir(base)):
        if entry == name or entry.startswith(name + "_"):
            return entry
    raise SystemExit("no folder %s under src/translated" % name)


def parse_place(text):
    """`file.s:28`, `28`, `0011DA`, `$0011DA`, `0x11DA` or a range `0011DA-0011E2`."""
    if ":" in text:
        name, line = text.rsplit(":", 1)
        return ("line", name, int(line))
    if re.fullmatch(r"\d{1,4}", text) and not re.fullmatch(r"[0-9A-Fa-f]{6}", text):
        return ("line", None, int(text))
    low, _, high = text.replace("$", "").partition("-")
    return ("address", int(low, 16), int(high or low, 16))


def wanted(places, file, line_no, address, length):
    if not places:
        return True
    for place in places:
        if place[0] == "line":
            if line_no == place[2] and (place[1] is None or os.path.basename(file) == os.path.basename(place[1])):
                return True
        elif address <= place[2] and place[1] < address + length:
            return True
    return False


# Instructions that always leave V = 0: after them BPL and BGE (BMI and BLT) take the same way.
_CLEARS_V = ("move", "moveq", "tst", "and", "andi", "or", "ori", "eor", "eori", "clr", "not", "ext", "swap")


# A compare with an immediate zero subtracts nothing, so it cannot overflow either.
_COMPARES = ("cmp", "cmpi", "cmpa")


def _is_zero_immediate(operand):
    value = operand.strip()
    if not value.startswith("#"):
        return False
    try:
        return parse_number(value[1:]) == 0
    except ValueError:
        return False


def equivalent_branch(before, change):
    """Why a branch mutant cannot differ, or "": only the one instruction before it sets its
    flags (no label in between) and that instruction leaves V = 0."""
    pair = re.match(r"^b([a-z]{2})\S* -> b([a-z]{2})", change)
    if not pair or not before or {pair.group(1), pair.group(2)} not in ({"pl", "ge"}, {"mi", "lt"}):
        return ""
    if before.base in _CLEARS_V:
        return "equivalent: V = 0 after %s" % before.mnemonic
    if before.base in _COMPARES and before.operands and _is_zero_immediate(before.operands[0]):
        return "equivalent: V = 0 after %s #0" % before.mnemonic
    return ""


def prepare(folder_dir, kinds, places, macros_only=False, words_only=False):
    """Every mutant of the folder's sources that the places select, assembled and with its words
    kept in step (or marked skipped): the instructions of the sources' own lines, and those that
    each use of a macro builds, one copy at a time; with words_only, the branches and indexed
    forms written as `.word` alone."""
    prelude = os.path.join(ROOT, "tools", "translator", "prelude.s")
    cases = []
    for name in sorted(os.listdir(folder_dir)):
        if not name.endswith(".s"):
            continue
        path = os.path.join(folder_dir, name)
        with open(path) as f:
            text = f.read()
        lines = text.splitlines(keepends=True)
        listing, prelude_lines, sections = run_assembler(text, folder_dir, prelude, "-alm")
        expansions = writable(parse_expansions(listing, lines, prelude_lines), lines)
        own = [k for k in range(len(lines)) if k + 1 not in expansions and not macros_only]
        cases += line_cases(name, lines, own, list(range(1, len(lines) + 1)), [""] * len(lines), folder_dir, prelude,
                            kinds, places, words_only)
        if not expansions:
            continue
        expanded = expand(lines, expansions)
        try:
            same = run_assembler("".join(expanded.lines), folder_dir, prelude)[2] == sections
        except AssemblyError:
            same = False
        built = [k for k in range(len(expanded.lines)) if expanded.macro[k]]
        if not same:
            # A macro that the written-out lines do not reproduce (one that defines macros of its
            # own, say): its uses get no mutants, and the list says so once per use.
            for line_no in sorted(expansions):
                cases.append(Case(name, line_no, 0, "macro", macro_name(lines[line_no - 1]),
                                  skipped="the written-out expansion does not assemble to the same bytes"))
            continue
        cases += line_cases(name, expanded.lines, built, expanded.origin, expanded.macro, folder_dir, prelude,
                            kinds, places, words_only)
    return cases


def line_cases(name, lines, indexes, origin, macro, folder_dir, prelude, kinds, places, words_only=False):
    """The mutants of the instructions on the lines at these indexes of a source text, the
    branches and indexed forms written as `.word` included (only those, with words_only); origin
    gives each line's number in the source as written and macro the macro that built it."""
    cases = []
    placed = assemble("".join(lines), folder_dir, prelude)
    previous = None          # the instruction just before, when no label lies in between
    wanted_lines = set(indexes)
    for index, line in enumerate(lines):
        instruction = parse_instruction(line, index + 1)
        if re.match(r"^\s*[A-Za-z_.$0-9][\w.$]*:", line):
            previous = None
        branch = indexed = None
        if not instruction and index + 1 in placed:
            # Words, or a macro's use: a branch or an indexed form when the first word is one;
            # otherwise code whose effect on the flags is not read here, so no branch after it
            # counts as equivalent (nor after an indexed form, whose instruction is not named).
            branch = word_branch(line.rstrip("\n"), index + 1, placed[index + 1][1])
            indexed = None if branch else word_indexed(line.rstrip("\n"), index + 1, placed[index + 1][1])
            if not branch:
                previous = None
            if not branch and not indexed:
                continue
        current = instruction or branch
        if not (current or indexed) or index + 1 not in placed:
            continue
        if index not in wanted_lines or (words_only and not (branch or indexed)):
            previous = current
            continue
        before, previous = previous, current
        address, old_bytes = placed[index + 1]
        if not wanted(places, name, origin[index], address, len(old_bytes)):
            continue
        if branch:
            mutants = word_branch_mutants(branch, line.rstrip("\n"), old_bytes, kinds)
        elif indexed:
            mutants = word_indexed_mutants(indexed, line.rstrip("\n"), old_bytes, kinds)
        else:
            mutants = mutants_of(instruction, line.rstrip("\n"), kinds)
        for mutant in mutants:
            change = ("in %s: " % macro[index] if macro[index] else "") + mutant.change
            case = Case(name, origin[index], address, mutant.kind, change, length=len(old_bytes))
            reason = equivalent_branch(before, mutant.change) if mutant.kind == "branch" else ""
            if reason:
                case.skipped = reason
                cases.append(case)
                continue
            mutated = list(lines)
            mutated[index] = mutant.mutated + "\n"
            try:
                new_bytes = assemble("".join(mutated), folder_dir, prelude).get(mutant.line_no, (0, b""))[1]
            except AssemblyError as error:
                case.skipped = "not encodable: " + str(error).split("Error:")[-1].strip()
                cases.append(case)
                continue
            if len(new_bytes) != len(old_bytes):
                # A changed length moves every later label: the label assertions would catch
                # it for that reason alone, so it says nothing about the tests.
                case.skipped = "changes length (%d -> %d bytes)" % (len(old_bytes), len(new_bytes))
            elif new_bytes == old_bytes:
                case.skipped = "same bytes"
            else:
                case.text = "".join(sync_words(mutated, address, old_bytes, new_bytes))
            cases.append(case)
    return cases


def folder_state(folder_dir):
    result = subprocess.run(["git", "-C", ROOT, "status", "--porcelain", "--", folder_dir],
                            capture_output=True, text=True)
    return result.stdout


def format_table(rows):
    header = ["#", "place", "addr", "kind", "change", "result", "detail", "s"]
    table = [header] + [[str(c) for c in row] for row in rows]
    widths = [max(len(r[i]) for r in table) for i in range(len(header) - 2)]
    out = []
    for row in table:
        cells = [row[i].ljust(widths[i]) for i in range(len(header) - 2)]
        out.append("  ".join(cells + [row[-2], row[-1]]).rstrip())
    return "\n".join(out)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder", help="NN or NN_name of src/translated/")
    parser.add_argument("--build-dir", default=os.path.join(ROOT, "build-mutate"),
                        help="a build tree of its own (configured when missing; default build-mutate)")
    parser.add_argument("--kinds", default=",".join(KINDS), help="comma-separated: " + ",".join(KINDS))
    parser.add_argument("--at", action="append", default=[],
                        help="only these places: file.s:LINE, LINE, ADDR or ADDR-ADDR (repeatable)")
    parser.add_argument("--limit", type=int, default=0, help="run a random sample of this many mutants")
    parser.add_argument("--seed", type=int, default=1, help="seed of the sample")
    parser.add_argument("--tsv", help="also write the results to this file, tab-separated")
    parser.add_argument("--list", action="store_true", help="only list the mutants")
    parser.add_argument("--jobs", type=int, default=6, help="ninja's -j (default 6)")
    parser.add_argument("--macros", action="store_true", help="only the instructions that macro uses build")
    parser.add_argument("--words", action="store_true",
                        help="only the branches and indexed forms written as .word")
    parser.add_argument("--all-tests", action="store_true",
                        help="run every behaviour and conformance test, not only the folder's")
    parser.add_argument("--timeout", type=int, default=30, help="seconds a test program may run")
    parser.add_argument("--every-folder", action="store_true",
                        help="translate every folder for each mutant, not only those that its bytes touch")
    args = parser.parse_args(argv)

    folder = find_folder(args.folder)
    folder_dir = os.path.join(ROOT, "src", "translated", folder)
    kinds = [k for k in args.kinds.split(",") if k]
    unknown = set(kinds) - set(KINDS)
    if unknown:
        parser.error("unknown kinds: " + ", ".join(sorted(unknown)))
    places = [parse_place(p) for p in args.at]

    cases = prepare(folder_dir, kinds, places, args.macros, args.words)
    runnable = [c for c in cases if not c.skipped]
    if args.limit and len(runnable) > args.limit:
        chosen = random.Random(args.seed).sample(runnable, args.limit)
        cases = [c for c in cases if c in chosen]
    print("%s: %d mutants, %d to run, %d skipped" % (folder, len(cases), sum(not c.skipped for c in cases),
                                                      sum(bool(c.skipped) for c in cases)), flush=True)
    if args.list:
        for c in cases:
            print("%s:%d  %06X  %-6s %s  %s" % (c.file, c.line_no, c.address, c.kind, c.change, c.skipped))
        return 0

    if not os.path.exists(os.path.join(args.build_dir, "build.ninja")):
        # Most of what the mutation tree compiles, the main tree has compiled already: through the
        # compiler cache, where there is one, the first build can reuse it.
        launcher = []
        if shutil.which("ccache"):
            launcher = ["-DCMAKE_C_COMPILER_LAUNCHER=ccache", "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"]
        subprocess.run(["cmake", "-S", ROOT, "-B", args.build_dir, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                        "-DMG_BENCHMARKS=OFF"] + launcher, check=True, stdout=subprocess.DEVNULL)
    runner = Runner(args.build_dir, folder_dir, os.path.join(ROOT, "tests", "game", folder), args.jobs, args.timeout,
                    args.all_tests, args.every_folder)

    originals = {}
    for name in sorted(os.listdir(folder_dir)):
        if name.endswith(".s"):
            with open(os.path.join(folder_dir, name)) as f:
                originals[name] = f.read()
    state_before = folder_state(folder_dir)
    # A stop by signal still restores the sources.
    signal.signal(signal.SIGTERM, lambda *_: (_ for _ in ()).throw(KeyboardInterrupt()))
    # A run started in the background inherits SIGINT ignored; an explicit SIGINT still stops it.
    signal.signal(signal.SIGINT, signal.default_int_handler)

    rows = []
    started = time.monotonic()
    try:
        baseline = runner.judge()
        if baseline.result != "survived":
            print("the unchanged sources do not pass: %s %s" % (baseline.result, baseline.detail))
            return 2
        print("unchanged sources: build and tests pass in %.1f s" % baseline.seconds, flush=True)
        for number, case in enumerate(cases, 1):
            place = "%s:%d" % (case.file, case.line_no)
            if case.skipped:
                verdict = Verdict("skipped", case.skipped)
            else:
                path = os.path.join(folder_dir, case.file)
                try:
                    with open(path, "w") as f:
                        f.write(case.text)
                    try:
                        verdict = runner.judge((case.address, case.length))
                    except (OSError, ValueError, subprocess.SubprocessError) as error:
                        verdict = Verdict("error", str(error)[:200])
                finally:
                    with open(path, "w") as f:
                        f.write(originals[case.file])
            row = [number, place, "%06X" % case.address, case.kind, case.change, verdict.result, verdict.detail,
                   "%.1f" % verdict.seconds]
            rows.append(row)
            print("  ".join(str(c) for c in row), flush=True)
    except KeyboardInterrupt:
        print("stopped; restoring the sources", flush=True)
    finally:
        for name, text in originals.items():
            with open(os.path.join(folder_dir, name), "w") as f:
                f.write(text)
        if folder_state(folder_dir) != state_before:
            print("WARNING: git status of %s differs from before the run" % folder_dir)
        ok, detail = runner.rebuild()
        if not ok:
            print("WARNING: the restored sources do not build: " + detail)
    total = time.monotonic() - started

    run = [r for r in rows if r[5] != "skipped"]
    print()
    print(format_table(rows))
    counts = {}
    for r in rows:
        counts[r[5]] = counts.get(r[5], 0) + 1
    print()
    print("%s: %s; %d run in %.0f s (%.1f s each, build and tests)" % (
        folder, ", ".join("%s %d" % kv for kv in sorted(counts.items())), len(run), total,
        sum(float(r[7]) for r in run) / len(run) if run else 0.0))
    if args.tsv:
        with open(args.tsv, "w") as f:
            f.write("\t".join(["number", "place", "address", "kind", "change", "result", "detail", "seconds"]) + "\n")
            for r in rows:
                f.write("\t".join(str(c) for c in r) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
