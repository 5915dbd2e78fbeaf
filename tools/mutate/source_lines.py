"""The instruction lines of a reconstructed 68000 source (docs/translation-dialect.md)."""

import re
from dataclasses import dataclass, field

# One written instruction: indented, a mnemonic, operands, then an optional "|" comment.
_INSTRUCTION = re.compile(r"^(?P<indent>\s+)(?P<mnemonic>[a-z][a-z0-9]*(?:\.[bwls])?)"
                          r"(?:(?P<gap>\s+)(?P<operands>[^|]*?))?(?P<tail>\s*(?:\|.*)?)$")


@dataclass
class Instruction:
    """An instruction line, split so that one operand can be replaced and the line written back."""
    line_no: int              # 1-based line of the source
    indent: str
    mnemonic: str             # as written: "beq.w", "rts"
    gap: str                  # blanks between mnemonic and operands
    operands: list = field(default_factory=list)
    tail: str = ""            # blanks and comment after the operands

    @property
    def base(self):
        """The mnemonic without its size: "beq" of "beq.w"."""
        return self.mnemonic.split(".")[0]

    @property
    def size(self):
        """The size letter ("b", "w", "l", "s") or "" when the mnemonic has none."""
        parts = self.mnemonic.split(".")
        return parts[1] if len(parts) > 1 else ""

    def code(self):
        """The instruction without its comment."""
        text = self.mnemonic
        if self.operands:
            text += (self.gap or " ") + ",".join(self.operands)
        return text

    def render(self, mnemonic=None, operands=None):
        """The line with another mnemonic or operands, the comment kept in its column."""
        old_code = self.code()
        changed = Instruction(self.line_no, self.indent, mnemonic or self.mnemonic, self.gap,
                              list(self.operands if operands is None else operands), self.tail)
        new_code = changed.code()
        tail = self.tail
        if tail.strip():
            # Keep the comment where it was when the code got shorter or longer.
            blanks = len(tail) - len(tail.lstrip())
            width = len(old_code) + blanks
            tail = " " * max(1, width - len(new_code)) + tail.lstrip()
        return self.indent + new_code + tail


def split_operands(text):
    """Operands split at the commas outside parentheses: "4(%a2,%d0.w),%d1" gives two."""
    operands, depth, current = [], 0, ""
    for ch in text:
        if ch == "(":
            depth += 1
        elif ch == ")":
            depth -= 1
        if ch == "," and depth == 0:
            operands.append(current)
            current = ""
        else:
            current += ch
    if current.strip():
        operands.append(current)
    return [op.strip() for op in operands]


def parse_instruction(line, line_no):
    """The instruction of a source line, or None for labels, directives, comments, blank lines
    and lines of several statements."""
    line = line.rstrip("\n")
    if not line[:1].isspace():
        return None
    match = _INSTRUCTION.match(line)
    if not match:
        return None
    operands_text = match.group("operands") or ""
    if ";" in operands_text:
        return None
    return Instruction(line_no, match.group("indent"), match.group("mnemonic"),
                       match.group("gap") or "", split_operands(operands_text),
                       match.group("tail") or "")


def section_address(line):
    """The address of a `.section .at_XXXXXX` line, or None."""
    match = re.match(r"^\s*\.section\s+\.at_([0-9A-Fa-f]{6})\b", line)
    return int(match.group(1), 16) if match else None
