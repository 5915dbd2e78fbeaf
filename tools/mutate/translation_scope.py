"""Translating only the folders a mutant touches. Every folder's translation depends on the whole
placed image, so after a change of one instruction ninja would translate all of them again; but a
folder's translation reads only the bytes its routines were translated from (what the generated
source records hold for the ROM check), and writes its files only when they change. So the
folders none of whose routines was translated from the changed bytes are entered in ninja's log
as up to date before the build, and ninja translates the rest: the mutant's own folder, any
folder whose routine runs over the bytes, and the folders the previous mutant had translated."""

import os
import re
import time

GENERATED = "src/translated/game/gen"
_RANGE = re.compile(r"^\s*\{0x([0-9A-Fa-f]+)u, (\d+)u, \d+u, \d+u, \d+u\},$")
_RECORD = re.compile(r'^\s*\{tr_\w+, "(\w+)", (\d+)u, (\d+)u\},$')
_BUILD = re.compile(r"^build (?P<outputs>.*?): CUSTOM_COMMAND\b")
_TRANSLATING = re.compile(r"^\s+DESC = Translating (\S+)$")
_ROUTINE = re.compile(r"^\s*(?:routine|rom_words)\s+(\w+)", re.M)


def routine_spans(records_path):
    """{routine name: (lowest address, end)} of the bytes each routine was translated from."""
    ranges, spans = [], {}
    with open(records_path) as f:
        section = None
        for line in f:
            if line.startswith("const SourceRange source_ranges[]"):
                section = "ranges"
            elif line.startswith("const SourceRecord source_records[]"):
                section = "records"
            elif section == "ranges":
                match = _RANGE.match(line)
                if match:
                    ranges.append((int(match.group(1), 16), int(match.group(2))))
            elif section == "records":
                match = _RECORD.match(line)
                if match:
                    first, count = int(match.group(2)), int(match.group(3))
                    own = ranges[first:first + count]
                    if own:
                        spans[match.group(1)] = (min(a for a, _ in own), max(a + n for a, n in own))
    return spans


def routine_folders(translated_dir):
    """{routine name: folder} from the folders' routine lists."""
    out = {}
    for folder in sorted(os.listdir(translated_dir)):
        path = os.path.join(translated_dir, folder)
        if not os.path.isdir(path):
            continue
        for name in sorted(os.listdir(path)):
            if name.startswith("routines") and name.endswith(".txt"):
                with open(os.path.join(path, name)) as f:
                    for routine in _ROUTINE.findall(f.read()):
                        out[routine] = folder
    return out


def translation_outputs(build_ninja, build_dir):
    """{folder: [its generated files, as ninja's log names them]} of the game's translation."""
    out = {}
    outputs = None
    with open(build_ninja) as f:
        for line in f:
            match = _BUILD.match(line)
            if match:
                outputs = [p.replace("${cmake_ninja_workdir}", build_dir.rstrip("/") + "/")
                           for p in match.group("outputs").replace(" | ", " ").split()]
                continue
            match = _TRANSLATING.match(line)
            if match and outputs and all(p.startswith(GENERATED + "/") or "/" + GENERATED + "/" in p
                                         for p in outputs):
                out[match.group(1)] = outputs
            if not line.strip():
                outputs = None
    return out


def _latest_hashes(log_path):
    hashes = {}
    with open(log_path) as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) == 5:
                hashes[fields[3]] = fields[4]
    return hashes


class TranslationScope:
    """Which folders' translations a change touches, and ninja's log told that the others hold."""

    def __init__(self, build_dir, translated_dir):
        self.build_dir = os.path.abspath(build_dir)
        self.translated_dir = translated_dir
        self.spans = None
        self.outputs = None
        self.previous = set()

    def load(self):
        """Reads what the unchanged sources were translated from: after a full build of them."""
        folders = routine_folders(self.translated_dir)
        spans = routine_spans(os.path.join(self.build_dir, GENERATED, "source_records.cpp"))
        self.spans = [(low, high, folders[name]) for name, (low, high) in spans.items() if name in folders]
        self.outputs = translation_outputs(os.path.join(self.build_dir, "build.ninja"), self.build_dir)
        self.previous = set()

    def touched(self, folder, address, length):
        """The folders to translate for a change of [address, address + length) in `folder`."""
        found = {folder} | self.previous
        for low, high, owner in self.spans:
            if low < address + length and address < high:
                found.add(owner)
        return found

    def skip_others(self, translate):
        """Enters every other folder's generated files in ninja's log as built now, from the
        inputs as they are; returns the folders left to translate. Call after the image and its
        check are built, before the rest."""
        log_path = os.path.join(self.build_dir, ".ninja_log")
        hashes = _latest_hashes(log_path)
        inputs = [os.path.join(self.build_dir, "src/translated/game", name)
                  for name in ("prog_rom.bin", "sys_rom.bin", "image_map.txt", "reconstruction.checked")]
        stamp = max([time.time_ns()] + [os.stat(p).st_mtime_ns + 1 for p in inputs if os.path.exists(p)])
        lines, left = [], set(translate)
        for folder, outputs in self.outputs.items():
            if folder in translate:
                continue
            known = [hashes.get(p) for p in outputs]
            if None in known:
                left.add(folder)          # never built here: ninja decides
                continue
            lines += ["0\t0\t%d\t%s\t%s\n" % (stamp, path, known[k]) for k, path in enumerate(outputs)]
        with open(log_path, "a") as f:
            f.writelines(lines)
        self.previous = set(translate)
        return left
