"""Indexed forms written as `.word` lines: an instruction word whose operand is d8(An,Xn) or
d8(PC,Xn), followed by that operand's brief extension word. Each such operand is read as it would
be written out, so that the line gets the mutants of the operand written out (the index register
and its size, the base register, the displacement), each written back into the line's words.
The instruction's other operands are not decoded and keep their words."""

import re
from dataclasses import dataclass

from mutants import Mutant, format_number, mutants_of
from source_lines import Instruction
from word_branches import _WORD_LINE, _LITERAL

_SIZES = {0: "b", 1: "w", 2: "l"}
_MOVE_SIZES = {1: "b", 3: "w", 2: "l"}


@dataclass
class IndexedOperand:
    word: int        # which word of the instruction is the extension word (1 = the one after the opcode)
    mnemonic: str    # as far as the mutants read it: ".b", ".w", ".l" (a sized access), "lea" (LEA, PEA),
                     # "jmp" (JMP, JSR), "movem.w", "movem.l"
    base: int        # the bit of the opcode word where the base register's field starts; -1 for PC
    text: str        # the operand as written out: "-0x5e(%pc,%d0.w)"


def _indexed(mode, register):
    return mode == 6 or (mode == 7 and register == 3)


def _extension_words(mode, register, size):
    """How many extension words an effective address takes on the 68000."""
    if mode in (5, 6):
        return 1
    if mode == 7:
        return {0: 1, 1: 2, 2: 1, 3: 1, 4: 2 if size == "l" else 1}.get(register, 0)
    return 0


def _source_ea(word):
    """(mnemonic, words before the operand's extension) of an instruction whose bits 5-0 are its one
    effective address, or None for the encodings where they are something else."""
    group, mode = word >> 12, (word >> 3) & 7
    size_bits = (word >> 6) & 3
    if group == 0:
        if word & 0x0100:
            return None if mode == 1 else (".b", 0)         # BTST/BCHG/BCLR/BSET Dn; MOVEP
        high = (word >> 8) & 15
        if high == 8:
            return ".b", 1                                  # bit number word, then the operand
        if high in (0, 2, 4, 6, 10, 12) and size_bits != 3:
            size = _SIZES[size_bits]
            return "." + size, 2 if size == "l" else 1      # the immediate, then the operand
        return None
    if group == 4:
        if 0x4E40 <= word <= 0x4E7F:
            return None                                     # TRAP, LINK, UNLK, MOVE USP, RTS, ...
        if word & 0xFFC0 in (0x4E80, 0x4EC0):
            return "jmp", 0                                 # JMP, JSR
        if word & 0xF1C0 == 0x41C0 or word & 0xFFC0 == 0x4840:
            return "lea", 0                                 # LEA, PEA
        if word & 0xFB80 == 0x4880:
            return ("movem.l" if word & 0x40 else "movem.w"), 1   # the register mask first
        if word & 0xF1C0 == 0x4180 or word & 0xF9C0 == 0x40C0:
            return ".w", 0                                  # CHK, MOVE from SR, to CCR, to SR
        if word & 0xFFC0 in (0x4800, 0x4AC0):
            return ".b", 0                                  # NBCD, TAS
        if (word >> 8) & 15 in (0, 2, 4, 6, 10) and size_bits != 3:
            return "." + _SIZES[size_bits], 0               # NEGX, CLR, NEG, NOT, TST
        return None
    if group == 5:
        if size_bits == 3:
            return None if mode == 1 else (".b", 0)         # Scc; DBcc
        return "." + _SIZES[size_bits], 0                   # ADDQ, SUBQ
    if group in (8, 9, 11, 12, 13):
        opmode = (word >> 6) & 7
        if opmode in (3, 7):
            # DIVU/DIVS, MULU/MULS, SUBA/CMPA/ADDA (.w or .l)
            return (".l" if opmode == 7 and group in (9, 11, 13) else ".w"), 0
        return "." + _SIZES[opmode & 3], 0                  # the forms with Dn (ABCD, EXG, ... take no index)
    if group == 14 and size_bits == 3 and not word & 0x0800:
        return ".w", 0                                      # the shifts and rotates of memory
    return None


def _operand_text(extension, base):
    displacement = extension & 0xFF
    displacement -= 0x100 if displacement & 0x80 else 0
    number = "-0x%x" % -displacement if displacement < 0 else "0x%x" % displacement
    index = "%%%s%d.%s" % ("a" if extension & 0x8000 else "d", (extension >> 12) & 7,
                           "l" if extension & 0x0800 else "w")
    return "%s(%s,%s)" % (number, base, index)


def indexed_operands(data):
    """The indexed operands of the instruction that `data` (a line's bytes) starts with, each with
    its extension word among these bytes: the source's, then the destination's (MOVE)."""
    if len(data) < 4:
        return []
    words = [data[k] << 8 | data[k + 1] for k in range(0, len(data) - 1, 2)]
    word = words[0]
    found = []   # (extension word's index, mnemonic, where the base field starts or -1)

    def add(position, mnemonic, mode, register, field):
        if _indexed(mode, register):
            found.append((position, mnemonic, -1 if mode == 7 else field))

    mode, register = (word >> 3) & 7, word & 7
    if word >> 12 in (1, 2, 3):
        size = _MOVE_SIZES[word >> 12]
        add(1, "." + size, mode, register, 0)
        add(1 + _extension_words(mode, register, size), "." + size, (word >> 6) & 7, (word >> 9) & 7, 9)
    else:
        decoded = _source_ea(word)
        if decoded:
            add(1 + decoded[1], decoded[0], mode, register, 0)
    out = []
    for position, mnemonic, field in found:
        if position < len(words):
            base = "%pc" if field < 0 else "%%a%d" % ((word >> field) & 7)
            out.append(IndexedOperand(position, mnemonic, field, _operand_text(words[position], base)))
    return out


@dataclass
class IndexedForm:
    line_no: int
    operands: list


def word_indexed(line, line_no, data):
    """The indexed operands of a `.word` line's first instruction, or None: `data` is what the
    line assembles to."""
    if not _WORD_LINE.match(line):
        return None
    operands = indexed_operands(data)
    return IndexedForm(line_no, operands) if operands else None


_WRITTEN = re.compile(r"^(?P<disp>-?(?:0x[0-9A-Fa-f]+|\d+))\((?P<base>%pc|%a[0-7]|%sp),"
                      r"%(?P<kind>[ad])(?P<n>[0-7])\.(?P<size>[wl])\)$")


def _encode(operand, text, word, extension):
    """The opcode and extension words of an operand written as `text`, the fields it does not
    write (the 68000's ignored scale bits) kept; None where it does not fit."""
    match = _WRITTEN.match(text)
    if not match:
        return None
    value = int(match.group("disp"), 0)
    if not -128 <= value <= 127:
        return None
    extension = (extension & 0x0700) | (0x8000 if match.group("kind") == "a" else 0) \
        | int(match.group("n")) << 12 | (0x0800 if match.group("size") == "l" else 0) | (value & 0xFF)
    base = match.group("base")
    if (base == "%pc") != (operand.base < 0):
        return None
    if operand.base >= 0:
        number = 7 if base == "%sp" else int(base[2:])
        word = (word & ~(7 << operand.base)) | number << operand.base
    return word, extension


def _value_spans(rest):
    """(start, end) of each value of a `.word` line's operands, ended by a comma outside
    parentheses or the comment."""
    spans, depth, start = [], 0, 0
    for k, ch in enumerate(rest):
        if ch == "(":
            depth += 1
        elif ch == ")":
            depth -= 1
        elif depth == 0 and ch in ",|":
            spans.append((start, k))
            if ch == "|":
                return spans
            start = k + 1
    spans.append((start, len(rest)))
    return spans


def with_words(line, values):
    """The `.word` line with the words at these indexes ({index: value}) written anew: in the
    style of the number that was there, or in hexadecimal where an expression was."""
    match = _WORD_LINE.match(line)
    rest = match.group("rest")
    out, last = [], 0
    for index, (start, end) in enumerate(_value_spans(rest)):
        if index not in values:
            continue
        text = rest[start:end]
        old = text.strip()
        begin = start + len(text) - len(text.lstrip())
        new = format_number(values[index], old) if _LITERAL.match(old) else "0x%04x" % values[index]
        out.append(rest[last:begin] + new)
        last = begin + len(old)
    return match.group("head") + "".join(out) + rest[last:]


def word_indexed_mutants(form, line, data, kinds):
    """The mutants of each indexed operand of the form, each the line with the words it changes
    written anew: those that the operand written out would get."""
    words = [data[k] << 8 | data[k + 1] for k in range(0, len(data) - 1, 2)]
    out = []
    for operand in form.operands:
        written = Instruction(form.line_no, "        ", operand.mnemonic, " ", [operand.text], "")
        old = words[:operand.word + 1]
        for mutant in mutants_of(written, written.render(), kinds):
            text = mutant.change.split(" -> ", 1)[1]
            encoded = _encode(operand, text, words[0], words[operand.word])
            if not encoded:
                continue
            new = list(old)
            new[0], new[operand.word] = encoded
            changed = {k: v for k, v in enumerate(new) if v != old[k]}
            if not changed:
                continue
            out.append(Mutant(mutant.kind, form.line_no, line, with_words(line, changed),
                              "%s (.word %s -> %s)" % (mutant.change, " ".join("0x%04X" % w for w in old),
                                                       " ".join("0x%04X" % w for w in new))))
    return out
