"""Building a mutant and running the tests that should catch it."""

import os
import re
import subprocess
import time
from dataclasses import dataclass

CHECK_TARGET = "src/translated/game/reconstruction.checked"
TEST_TARGETS = ["test_game", "test_translated"]
BEHAVIOUR_TESTS = "tests/game/test_game"
CONFORMANCE_TESTS = "tests/translated/test_translated"


@dataclass
class Verdict:
    result: str       # assertions, behaviour, conformance, survived
    detail: str = ""
    seconds: float = 0.0


def behaviour_filter(test_dir):
    """A gtest filter naming the tests of the files in tests/game/<folder>/."""
    names = []
    if os.path.isdir(test_dir):
        for name in sorted(os.listdir(test_dir)):
            if not name.endswith(".cpp"):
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
    lines = [l.strip().replace(_ROOT, "").replace("error: ", "", 1) for l in output.splitlines()]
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


class Runner:
    def __init__(self, build_dir, folder_dir, test_dir, jobs=6, timeout=300):
        self.build_dir = build_dir
        self.jobs = jobs
        self.timeout = timeout
        self.behaviour = behaviour_filter(test_dir)
        self.conformance = conformance_filter(folder_dir)

    def _ninja(self, targets):
        result = subprocess.run(["ninja", "-C", self.build_dir, "-j", str(self.jobs)] + targets,
                                capture_output=True, text=True)
        return result.returncode == 0, result.stdout + result.stderr

    def _gtest(self, binary, test_filter):
        if not test_filter:
            return True, ""
        try:
            result = subprocess.run([os.path.join(self.build_dir, binary), "--gtest_filter=" + test_filter,
                                     "--gtest_brief=1"], capture_output=True, text=True, timeout=self.timeout)
        except subprocess.TimeoutExpired:
            return False, "timed out after %d s" % self.timeout
        if result.returncode == 0:
            return True, ""
        failed = _failed_tests(result.stdout)
        return False, ", ".join(failed[:3]) + (" (+%d)" % (len(failed) - 3) if len(failed) > 3 else "") \
            if failed else _first_error(result.stdout + result.stderr)

    def judge(self):
        """Builds what the sources now are and runs the folder's tests."""
        start = time.monotonic()
        ok, output = self._ninja([CHECK_TARGET])
        if not ok:
            return Verdict("assertions", _first_error(output), time.monotonic() - start)
        ok, output = self._ninja(TEST_TARGETS)
        if not ok:
            return Verdict("assertions", _first_error(output), time.monotonic() - start)
        behaviour_ok, behaviour_detail = self._gtest(BEHAVIOUR_TESTS, self.behaviour)
        conformance_ok, conformance_detail = self._gtest(CONFORMANCE_TESTS, self.conformance)
        seconds = time.monotonic() - start
        if not conformance_ok:
            # The translation differs from the interpreter on the mutated bytes: a translator fault.
            return Verdict("conformance", conformance_detail, seconds)
        if not behaviour_ok:
            return Verdict("behaviour", behaviour_detail, seconds)
        return Verdict("survived", "", seconds)

    def rebuild(self):
        ok, output = self._ninja([CHECK_TARGET] + TEST_TARGETS)
        return ok, _first_error(output) if not ok else ""
