"""Where each line of a source lands and which bytes it assembles to, from the assembler's
listing (the build assembles the prelude in front of every source, and so does this)."""

import os
import re
import struct
import subprocess
import tempfile

from source_lines import section_address


class AssemblyError(Exception):
    pass


def parse_listing(text, prelude_lines):
    """{line_no: (section address, offset, length)} for the lines of the main source that emit
    bytes into an `.at_` section. The listing numbers the prelude's lines first, then the
    source's from 1. Its bytes are those before the assembler's fix-ups (a short branch shows
    a zero displacement), so only where the line lands is taken from it."""
    placed = {}
    last_line = None
    segment = 0          # 0: the prelude, 1: the source
    previous_no = 0
    section = None
    for raw in text.splitlines():
        if "\t" in raw:
            left, source = raw.split("\t", 1)
        else:
            left, source = raw, None
        tokens = left.split()
        if not tokens or not tokens[0].isdigit():
            continue
        line_no = int(tokens[0])
        if source is None:
            # A continuation: more bytes of the line above.
            if segment == 1 and last_line == line_no and line_no in placed:
                base, offset, length = placed[line_no]
                placed[line_no] = (base, offset, length + len(bytes.fromhex("".join(tokens[1:]))))
            continue
        if line_no <= previous_no and segment == 0 and line_no == 1 and previous_no >= prelude_lines:
            segment = 1
        previous_no = line_no
        if segment == 0:
            continue
        base = section_address(source)
        if base is not None:
            section = base
        elif source.strip().startswith(".section"):
            section = None
        last_line = line_no
        if len(tokens) >= 3 and section is not None:
            offset = int(tokens[1], 16)
            placed[line_no] = (section, offset, len(bytes.fromhex("".join(tokens[2:]))))
    return placed


def elf_sections(data):
    """{name: contents} of the sections of a 32-bit big-endian ELF object."""
    shoff, = struct.unpack_from(">I", data, 32)
    shentsize, shnum, shstrndx = struct.unpack_from(">HHH", data, 46)
    headers = [struct.unpack_from(">IIIIII", data, shoff + k * shentsize) for k in range(shnum)]
    names = headers[shstrndx]
    out = {}
    for name, kind, _flags, _addr, offset, size in headers:
        start = names[4] + name
        label = data[start:data.index(b"\0", start)].decode()
        out[label] = data[offset:offset + size] if kind != 8 else bytes(size)   # 8: no bits
    return out


def run_assembler(text, include_dir, prelude, listing_options="-al", assembler="m68k-linux-gnu-as"):
    """Assembles a source text as the build does; returns the listing, the number of the prelude's
    lines and {section address: contents} of the `.at_` sections (a field that the linker fills
    reads 0)."""
    with open(prelude) as f:
        prelude_lines = len(f.read().splitlines())
    with tempfile.TemporaryDirectory(prefix="mutate_") as tmp:
        source = os.path.join(tmp, "source.s")
        with open(source, "w") as f:
            f.write(text)
        listing = os.path.join(tmp, "listing.txt")
        result = subprocess.run([assembler, "-m68000", "-I", include_dir, listing_options + "=" + listing,
                                 "--listing-cont-lines=1000", "-o", os.path.join(tmp, "out.o"),
                                 prelude, source], capture_output=True, text=True)
        if result.returncode != 0:
            raise AssemblyError(result.stderr.strip().splitlines()[-1] if result.stderr.strip() else "as failed")
        with open(listing) as f:
            listing_text = f.read()
        with open(os.path.join(tmp, "out.o"), "rb") as f:
            sections = elf_sections(f.read())
    by_address = {int(name[4:], 16): data for name, data in sections.items()
                  if re.fullmatch(r"\.at_[0-9A-Fa-f]{6}", name)}
    return listing_text, prelude_lines, by_address


def assemble(text, include_dir, prelude, assembler="m68k-linux-gnu-as"):
    """Assembles a source text as the build does; returns {line_no: (address, bytes)}, the bytes
    as the object holds them (a field that the linker fills reads 0)."""
    listing_text, prelude_lines, by_address = run_assembler(text, include_dir, prelude, assembler=assembler)
    lines = parse_listing(listing_text, prelude_lines)
    placed = {}
    for line_no, (base, offset, length) in lines.items():
        contents = by_address.get(base, b"")
        placed[line_no] = (base + offset, contents[offset:offset + length])
    return placed
