"""Keeping a source's `|@ words` assertions in step with a changed instruction, so that the
build's assertions judge only the facts other than the raw words (cycles, paths, decodes of
entries inside instructions, labels)."""

import re

_WORDS = re.compile(r"^(?P<head>\|@\s+words\s+)(?P<addr>[0-9A-Fa-f]{6})(?P<words>(?:\s+[0-9A-Fa-f]{4})+)(?P<tail>.*)$")
_DECODE = re.compile(r"^\|@\s+decode\s+(?P<addr>[0-9A-Fa-f]{6})\b")


def sync_words(lines, address, old_bytes, new_bytes):
    """The lines with every `|@ words` that covers [address, address + len) given the bytes that
    the mutant changed, and a `|@ decode` of the instruction's own address made a plain comment
    (it only restated the words). The bytes are the assembler's object bytes, where a field that
    the linker fills reads 0 in both: only the bytes that differ are written."""
    assert len(old_bytes) == len(new_bytes)
    changed = {address + k: (old_bytes[k], new_bytes[k]) for k in range(len(old_bytes))
               if old_bytes[k] != new_bytes[k]}
    out = []
    for line in lines:
        match = _WORDS.match(line)
        if match:
            start = int(match.group("addr"), 16)
            data = bytearray(b"".join(bytes.fromhex(w) for w in match.group("words").split()))
            hits = [a for a in changed if start <= a < start + len(data)]
            if hits:
                for a in hits:
                    old, new = changed[a]
                    if data[a - start] != old:
                        raise ValueError("the words asserted at %06X do not hold the instruction's bytes" % start)
                    data[a - start] = new
                text = " ".join(data[i:i + 2].hex().upper() for i in range(0, len(data), 2))
                newline = "\n" if line.endswith("\n") else ""
                line = match.group("head") + match.group("addr") + " " + text + match.group("tail").rstrip("\n") + newline
        else:
            match = _DECODE.match(line)
            if match and int(match.group("addr"), 16) == address:
                line = "| (mutant) " + line[2:]
        out.append(line)
    return out
