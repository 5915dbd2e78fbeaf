"""Building a mutant and running the tests that should catch it."""

import os
import re
import signal
import subprocess
import time
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass

from translation_scope import TranslationScope

CHECK_TARGET = "src/translated/game/reconstruction.checked"
TEST_TARGETS = ["test_game", "test_translated"]
BEHAVIOUR_TESTS = "tests/game/test_game"
CONFORMANCE_TESTS = "tests/translated/test_translated"


@dataclass
class Verdict:
    result: str       # assertions, behaviour, conformance, survived
    detail: str = ""
    seconds: float = 0.0


def behaviour_filter(test_dir, skip=()):
    """A gtest filter naming the tests of the files in test_dir (tests/game/<folder>/)."""
    names = []
    if os.path.isdir(test_dir):
        for name in sorted(os.listdir(test_dir)):
            if not name.endswith(".cpp") or name in skip:
                continue
            with open(os.path.join(test_dir, name)) as f:
                text = f.read()
            for macro, suite, test in re.findall(r"\b(TEST|TEST_F|TEST_P)\(\s*(\w+)\s*,\s*(\w+)\s*\)", text):
                names.append("*/%s.%s/*" % (suite, test) if macro == "TEST_P" else "%s.%s" % (suite, test))
    return ":".join(names)


def conformance_filter(folder_dir):
    """A gtest filter naming the conformance test of each routine of the folder's lists."""
    names = []
    for name in sorted(os.listdir(folder_dir)):
        if name.startswith("routines") and name.endswith(".txt"):
            with open(os.path.join(folder_dir, name)) as f:
                names += re.findall(r"^\s*routine\s+(\w+)", f.read(), re.M)
    return ":".join("Routines/Conformance.MatchesTheInterpreterFromEveryEntry/" + n for n in names)


_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))) + os.sep


def _first_error(output):
    """The line of a failed build that says what failed, paths made relative."""
    lines = [l.strip().replace(_ROOT, "") for l in output.splitlines()
             if len(l) < 2000 and not l.startswith("cd ")]
    for line in lines:
        if line.startswith("error: "):
            return line[len("error: "):][:200]
    for line in lines:
        if re.search(r"\berror\b|assertion|does not hold|overlap|differ|refus|not an entry", line, re.I) \
                and not line.startswith("FAILED:") and not line.startswith("["):
            return line[:200]
    for line in lines:
        if line.startswith("FAILED:"):
            return line[:200]
    return lines[-1][:200] if lines else ""


def _failed_tests(output):
    seen = []
    for name in re.findall(r"^\[  FAILED  \] ([\w/.]+)", output, re.M):
        if name not in seen:
            seen.append(name)
    return seen


def _stop_if_interrupted(returncode, output):
    """A build or test run cut short by a signal says nothing about the mutant: stop the whole run.

    A run started in the background ignores SIGINT itself, while its children may not, so the
    children's interruption would otherwise be counted as a caught mutant."""
    if returncode in (-signal.SIGINT, -signal.SIGTERM, 128 + signal.SIGINT) \
            or "interrupted by user" in output:
        raise KeyboardInterrupt()


class Runner:
    def __init__(self, build_dir, folder_dir, test_dir, jobs=6, timeout=300, all_tests=False, every_folder=False):
        self.build_dir = build_dir
        self.folder = os.path.basename(folder_dir.rstrip("/"))
        self.jobs = jobs
        self.timeout = timeout
        # With every_folder, each mutant's build translates every folder, as a plain build does.
        self.scope = None if every_folder else TranslationScope(build_dir, os.path.dirname(folder_dir.rstrip("/")))
        self.behaviour = behaviour_filter(test_dir)
        # test_translated holds the conformance test and the task system's pilot tests.
        translated_dir = os.path.join(_ROOT, "tests", "translated")
        self.conformance = ":".join(f for f in (conformance_filter(folder_dir),
                                                behaviour_filter(translated_dir, skip=("conformance_test.cpp",))) if f)
        if all_tests:
            # Code that a folder places for a routine of another subsystem is tested there.
            self.behaviour = self.conformance = "*"

    def _ninja(self, targets):
        result = subprocess.run(["ninja", "-C", self.build_dir, "-j", str(self.jobs)] + targets,
                                capture_output=True, text=True, errors="replace")
        output = result.stdout + result.stderr
        _stop_if_interrupted(result.returncode, output)
        return result.returncode == 0, output

    def _gtest(self, binary, test_filter):
        """(passed, the failed tests' names or what went wrong, whether a conformance case failed)."""
        if not test_filter:
            return True, "", False
        try:
            result = subprocess.run([os.path.join(self.build_dir, binary), "--gtest_filter=" + test_filter,
                                     "--gtest_brief=1"], capture_output=True, text=True, errors="replace",
                                    timeout=self.timeout)
        except subprocess.TimeoutExpired:
            return False, "timed out after %d s" % self.timeout, False
        if result.returncode == 0:
            return True, "", False
        _stop_if_interrupted(result.returncode, "")
        failed = _failed_tests(result.stdout)
        conformance = any(n.startswith("Routines/Conformance.") for n in failed)
        if conformance:
            failed = [n for n in failed if n.startswith("Routines/Conformance.")]
        detail = ", ".join(failed[:3]) + (" (+%d)" % (len(failed) - 3) if len(failed) > 3 else "") \
            if failed else _first_error(result.stdout + result.stderr)
        return False, detail, conformance

    def judge(self, changed=None):
        """Builds what the sources now are and runs the folder's tests. `changed` is the
        (address, length) of the bytes a mutant changes: then only the folders whose
        translations read them are translated again; without it (the unchanged sources), all."""
        start = time.monotonic()
        if changed and self.scope and self.scope.spans is not None:
            ok, output = self._ninja([CHECK_TARGET])
            if ok:
                self.scope.skip_others(self.scope.touched(self.folder, *changed))
                ok, output = self._ninja(TEST_TARGETS)
        else:
            # One ninja run: it stops at the reconstruction check when an assertion fails.
            ok, output = self._ninja([CHECK_TARGET] + TEST_TARGETS)
            if ok and self.scope:
                self.scope.load()
        if not ok:
            return Verdict("assertions", _first_error(output), time.monotonic() - start)
        with ThreadPoolExecutor(max_workers=2) as pool:
            game = pool.submit(self._gtest, BEHAVIOUR_TESTS, self.behaviour)
            translated = pool.submit(self._gtest, CONFORMANCE_TESTS, self.conformance)
            game_ok, game_detail, _ = game.result()
            translated_ok, translated_detail, conformance = translated.result()
        seconds = time.monotonic() - start
        if conformance:
            # The translation differs from the interpreter on the mutated bytes: a translator fault.
            return Verdict("conformance", translated_detail, seconds)
        if not game_ok or not translated_ok:
            details = [d for ok, d in ((game_ok, game_detail), (translated_ok, translated_detail)) if not ok]
            return Verdict("behaviour", "; ".join(details), seconds)
        return Verdict("survived", "", seconds)

    def rebuild(self):
        ok, output = self._ninja([CHECK_TARGET] + TEST_TARGETS)
        return ok, _first_error(output) if not ok else ""
