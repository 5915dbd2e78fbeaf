"""A source with its macro uses written out, so that the instructions a macro builds can be
mutated one copy at a time: the assembler's listing (`-alm`) gives every line of each expansion,
its arguments and `\\@` put in; the innermost lines replace each use, and the written-out source
must assemble to the same bytes as the original."""

import re
from dataclasses import dataclass, field

# A label at the start of an expanded line: "at_06F45C:jsr ...", "1:movea.l ...", ".Lx0:".
_LABEL = re.compile(r"^\s*((?:[A-Za-z_.$][\w.$]*|\d+):)(.*)$")
_INDENT = "        "


@dataclass
class Expansion:
    """The written-out source, and for each of its lines the original line it comes from and the
    name of the macro whose use built it ("" for a line of the source itself)."""
    lines: list
    origin: list = field(default_factory=list)      # 1-based original line of each written-out line
    macro: list = field(default_factory=list)


def parse_expansions(listing, source_lines, prelude_lines):
    """{line_no: [(depth, text), ...]} of the source lines that use a macro, from a `-alm` listing:
    the lines of each expansion in order, depth 1 for the macro's own lines, 2 for the lines of a
    macro it uses, and so on. Lines of included files are told apart from the source's by their
    number and text."""
    out = {}
    segment = 0          # 0: the prelude, 1: the source and what it includes
    previous_no = 0
    last_main = 0        # the source's last line met
    current = None       # the source line the expansion lines below belong to
    for raw in listing.splitlines():
        if "\t" not in raw:
            continue
        left, text = raw.split("\t", 1)
        tokens = left.split()
        if not tokens or not tokens[0].isdigit():
            continue
        line_no = int(tokens[0])
        if segment == 0:
            if line_no == 1 and previous_no >= prelude_lines:
                segment = 1
            else:
                previous_no = line_no
                continue
        if text.startswith(">"):
            if current is not None and line_no == current:
                depth = len(text) - len(text.lstrip(">"))
                out.setdefault(current, []).append((depth, text[depth:]))
            continue
        if line_no == last_main + 1 and line_no <= len(source_lines) and \
                text.rstrip() == source_lines[line_no - 1].rstrip("\n").rstrip():
            current = last_main = line_no
        else:
            current = None   # a line of an included file
    return out


_DEFINES = re.compile(r"^\s*\.(macro|endm|purgem)\b")


def writable(expansions, source_lines):
    """The expansions that can be written out: uses of macros, not of `.rept` or `.irp` (whose
    body the source already holds), and not of a macro that defines or purges macros itself
    (its use stays, and so do the macros it defines)."""
    out = {}
    for line_no, expansion in expansions.items():
        if macro_name(source_lines[line_no - 1]).startswith("."):
            continue
        if any(_DEFINES.match(text) for _, text in expansion):
            continue
        out[line_no] = expansion
    return out


def innermost(expansion):
    """The lines of an expansion that are not themselves uses of a macro (those are followed by
    the deeper lines of their own expansion)."""
    return [text for k, (depth, text) in enumerate(expansion)
            if not (k + 1 < len(expansion) and expansion[k + 1][0] > depth)]


def written_out(text):
    """An expanded line as source lines: a label on a line of its own, the rest indented."""
    lines = []
    rest = text.strip()
    while True:
        match = _LABEL.match(rest)
        if not match:
            break
        lines.append(match.group(1) + "\n")
        rest = match.group(2).strip()
    if rest:
        lines.append(_INDENT + rest + "\n")
    return lines


def macro_name(line):
    """The name of the macro a source line uses, after any label."""
    rest = line.strip()
    match = _LABEL.match(rest)
    if match:
        rest = match.group(2).strip()
    return rest.split()[0] if rest.split() else ""


def expand(source_lines, expansions):
    """The source with each macro use replaced by its innermost lines (a label that the use line
    carries stays on a line of its own)."""
    result = Expansion([])
    for index, line in enumerate(source_lines):
        line_no = index + 1
        if line_no not in expansions:
            result.lines.append(line)
            result.origin.append(line_no)
            result.macro.append("")
            continue
        name = macro_name(line)
        new = []
        match = _LABEL.match(line)
        if match and not line[:1].isspace():
            new.append(match.group(1) + "\n")
        for text in innermost(expansions[line_no]):
            new.extend(written_out(text))
        result.lines.extend(new)
        result.origin.extend([line_no] * len(new))
        result.macro.extend([name] * len(new))
    return result
