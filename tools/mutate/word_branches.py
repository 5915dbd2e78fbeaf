"""Branches written as `.word` lines (word branches to absolute addresses, words decoded as code):
the opcode word read as the instruction it stands for, so that it gets the mutants of the same
instruction written out, and each mutant written back as the line's first word."""

import re

from mutants import Mutant, format_number, mutants_of
from source_lines import Instruction, parse_instruction

# The conditions in the order of their codes; BRA and BSR hold codes 0 and 1.
_CONDITIONS = ("ra", "sr", "hi", "ls", "cc", "cs", "ne", "eq", "vc", "vs", "pl", "mi", "ge", "lt", "gt", "le")
_ALIASES = {"hs": 4, "lo": 5}
_DB_NAMES = {0: "dbt", 1: "dbf"}

# ".word" after an optional label, then the words and an optional comment.
_WORD_LINE = re.compile(r"^(?P<head>\s*(?:[\w.$]+:)?\s*\.word\s+)(?P<rest>.*)$")
_LITERAL = re.compile(r"^-?(?:0x[0-9A-Fa-f]+|\d+)$")


def decode_branch(word):
    """(mnemonic, operands) of a Bcc, BRA or BSR opcode word (".s" when its low byte holds the
    displacement, ".w" when the next word does) or of a DBcc's (its counter register), or None."""
    if word & 0xF000 == 0x6000:
        return "b" + _CONDITIONS[(word >> 8) & 15] + (".w" if word & 0xFF == 0 else ".s"), []
    if word & 0xF0F8 == 0x50C8:
        cc = (word >> 8) & 15
        return _DB_NAMES.get(cc, "db" + _CONDITIONS[cc]), ["%%d%d" % (word & 7)]
    return None


def _condition(name):
    return _ALIASES[name] if name in _ALIASES else _CONDITIONS.index(name)


def encode_branch(mnemonic, operands, like):
    """The opcode word of a mnemonic and operands as decode_branch gives them, the displacement
    byte of a short branch taken from `like`, the word it was decoded from."""
    base = mnemonic.split(".")[0]
    if base.startswith("db"):
        condition = {v: k for k, v in _DB_NAMES.items()}.get(base)
        if condition is None:
            condition = _condition(base[2:])
        return 0x50C8 | condition << 8 | int(operands[0][2:])
    return 0x6000 | _condition(base[1:]) << 8 | (like & 0xFF)


def _first_value_end(rest):
    """Where the first of the words ends: at a comma outside parentheses, the comment or the end."""
    depth = 0
    for k, ch in enumerate(rest):
        if ch == "(":
            depth += 1
        elif ch == ")":
            depth -= 1
        elif (ch == "," and depth == 0) or ch == "|":
            return k
    return len(rest)


def with_first_word(line, value):
    """The `.word` line with its first word written as `value`: in the style of the number that
    was there, or in hexadecimal where an expression was."""
    match = _WORD_LINE.match(line)
    rest = match.group("rest")
    end = _first_value_end(rest)
    old = rest[:end].rstrip()
    text = format_number(value, old) if _LITERAL.match(old) else "0x%04x" % value
    return match.group("head") + text + rest[len(old):]


def word_branch(line, line_no, data):
    """The branch that a `.word` line's first word is, as an instruction to make mutants of, or
    None: `data` is what the line assembles to."""
    if not _WORD_LINE.match(line) or len(data) < 2:
        return None
    decoded = decode_branch(data[0] << 8 | data[1])
    if not decoded:
        return None
    mnemonic, operands = decoded
    return Instruction(line_no, "        ", mnemonic, " ", operands, "")


def word_branch_mutants(branch, line, data, kinds):
    """The mutants of the branch that word_branch read from the line, each the line with its
    first word changed: those that the instruction written out would get."""
    word = data[0] << 8 | data[1]
    out = []
    for mutant in mutants_of(branch, branch.render(), kinds):
        changed = parse_instruction(mutant.mutated, branch.line_no)
        new_word = encode_branch(changed.mnemonic, changed.operands, word)
        out.append(Mutant(mutant.kind, branch.line_no, line, with_first_word(line, new_word),
                          "%s (.word 0x%04X -> 0x%04X)" % (mutant.change, word, new_word)))
    return out
