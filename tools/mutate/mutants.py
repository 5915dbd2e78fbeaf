"""Small changes to one instruction line, each a mutant that a test should notice."""

import re
from dataclasses import dataclass

from source_lines import Instruction

KINDS = ("branch", "shift", "disp", "imm", "count", "reg")

# A condition and its opposite.
_SENSE = {"eq": "ne", "ne": "eq", "cc": "cs", "cs": "cc", "hs": "lo", "lo": "hs", "ge": "lt",
          "lt": "ge", "pl": "mi", "mi": "pl", "hi": "ls", "ls": "hi", "gt": "le", "le": "gt",
          "vc": "vs", "vs": "vc"}
# The same comparison in its other form: sign bit, signed, unsigned.
_FORMS = {"pl": ["ge"], "mi": ["lt"], "ge": ["pl", "cc"], "lt": ["mi", "cs"], "cc": ["ge"],
          "hs": ["ge"], "cs": ["lt"], "lo": ["lt"], "gt": ["hi"], "hi": ["gt"], "le": ["ls"],
          "ls": ["le"]}
_SHIFTS = {"lsl": "lsr", "lsr": "lsl", "asl": "asr", "asr": "asl", "rol": "ror", "ror": "rol",
           "roxl": "roxr", "roxr": "roxl"}
_BIT_OPS = ("btst", "bset", "bclr", "bchg")
_NUMBER = r"-?(?:0x[0-9A-Fa-f]+|\d+)"
# d16(An), d8(An,Xn), (d16.w,An): the displacement, the rest of the operand kept as it is.
_DISPLACEMENT = re.compile(r"^(?P<num>" + _NUMBER + r")(?P<suffix>\.w)?(?P<base>\(%(?:a[0-7]|sp|pc)\b.*\))$")
_DISPLACEMENT_INNER = re.compile(r"^\((?P<num>" + _NUMBER + r")(?P<suffix>\.w)?(?P<base>,%(?:a[0-7]|sp|pc)\b.*\))$")
_ABSOLUTE = re.compile(r"^(?P<num>" + _NUMBER + r")(?P<suffix>\.[wl])$")
_IMMEDIATE = re.compile(r"^#(?P<num>" + _NUMBER + r")$")
_REGISTER = re.compile(r"%(?:(?P<kind>[ad])(?P<n>[0-7])|sp)\b")
# The index register of d8(An,Xn) or d8(PC,Xn) and its size (a word where none is written).
_INDEX = re.compile(r",(?P<reg>%(?:[ad][0-7]|sp))(?P<size>\.[wl])?\)$")


@dataclass
class Mutant:
    kind: str
    line_no: int
    original: str       # the source line as it was
    mutated: str        # the source line as the mutant has it
    change: str         # "beq.w -> bne.w", "8(%a4) -> 10(%a4)"


def parse_number(text):
    negative = text.startswith("-")
    digits = text[1:] if negative else text
    value = int(digits, 16) if digits.lower().startswith("0x") else int(digits)
    return -value if negative else value


def format_number(value, like):
    """`value` written the way `like` was: hexadecimal with at least as many digits, or decimal."""
    digits = like.lstrip("-")
    if digits.lower().startswith("0x") and value >= 0:
        width = len(digits) - 2
        text = format(value, "0%dx" % width)
        if any(c.isupper() for c in digits[2:]):
            text = text.upper()
        return "0x" + text
    if digits.lower().startswith("0x"):
        return "-0x" + format(-value, "x")
    return str(value)


def _size_bits(instruction):
    return {"b": 8, "w": 16, "l": 32}.get(instruction.size, 16)


def _with_operand(instruction, index, text):
    operands = list(instruction.operands)
    operands[index] = text
    return operands


def _mutant(kind, instruction, line, change, mnemonic=None, operands=None):
    return Mutant(kind, instruction.line_no, line, instruction.render(mnemonic, operands), change)


def branch_mutants(instruction, line):
    """A Bcc with the opposite condition, and with the same test in its other form (BPL/BGE,
    BGE/BCC, ...)."""
    match = re.match(r"^b([a-z]{2})$", instruction.base)
    if not match or match.group(1) not in _SENSE:
        return []
    cc = match.group(1)
    suffix = instruction.mnemonic[len(instruction.base):]
    out = []
    for other in [_SENSE[cc]] + _FORMS.get(cc, []):
        mnemonic = "b" + other + suffix
        out.append(_mutant("branch", instruction, line, "%s -> %s" % (instruction.mnemonic, mnemonic),
                           mnemonic=mnemonic))
    return out


def shift_mutants(instruction, line):
    """A shift or rotate the other way."""
    other = _SHIFTS.get(instruction.base)
    if not other:
        return []
    mnemonic = other + instruction.mnemonic[len(instruction.base):]
    return [_mutant("shift", instruction, line, "%s -> %s" % (instruction.mnemonic, mnemonic),
                    mnemonic=mnemonic)]


def displacement_mutants(instruction, line):
    """A displacement or absolute data address moved by one byte (byte accesses) or one word."""
    if instruction.base in ("jmp", "jsr", "bra", "bsr") or instruction.base.startswith("db"):
        return []
    step = 1 if instruction.size == "b" else 2
    out = []
    for index, operand in enumerate(instruction.operands):
        for pattern in (_DISPLACEMENT, _DISPLACEMENT_INNER, _ABSOLUTE):
            match = pattern.match(operand)
            if match:
                break
        else:
            continue
        number = match.group("num")
        value = parse_number(number)
        for delta in (step, -step):
            new_value = value + delta
            if pattern is _ABSOLUTE:
                if new_value < 0:
                    continue
                text = format_number(new_value, number) + match.group("suffix")
            elif new_value == 0 and "," not in match.group("base") and pattern is _DISPLACEMENT:
                # The assembler drops a zero displacement; the d16 form with 0 is written so.
                text = "(0.w," + match.group("base")[1:]
            elif pattern is _DISPLACEMENT:
                text = format_number(new_value, number) + (match.group("suffix") or "") + match.group("base")
            else:
                text = "(" + format_number(new_value, number) + (match.group("suffix") or "") + match.group("base")
            out.append(_mutant("disp", instruction, line, "%s -> %s" % (operand, text),
                               operands=_with_operand(instruction, index, text)))
    return out


def _flip_bits(value, bits):
    """Bit 0 flipped, and the bit above the highest set bit (or that bit, when at the top)."""
    value &= (1 << bits) - 1
    flips = [value ^ 1]
    if value > 1:
        top = value.bit_length()
        flips.append(value ^ (1 << top) if top < bits else value ^ (1 << (top - 1)))
    return [v for i, v in enumerate(flips) if v != value and v not in flips[:i]]


def immediate_mutants(instruction, line):
    """An immediate or mask with one bit changed; a bit number moved by one."""
    base = instruction.base
    if base in ("moveq", "addq", "subq", "trap", "stop") or base in _SHIFTS:
        return []
    out = []
    for index, operand in enumerate(instruction.operands):
        match = _IMMEDIATE.match(operand)
        if not match:
            continue
        number = match.group("num")
        value = parse_number(number)
        if base in _BIT_OPS:
            limit = 31 if any(re.fullmatch(r"%d[0-7]", op) for op in instruction.operands[1:]) else 7
            candidates = [v for v in (value + 1, value - 1) if 0 <= v <= limit]
        else:
            candidates = _flip_bits(value, _size_bits(instruction))
        for new_value in candidates:
            text = "#" + format_number(new_value, number if value >= 0 else "0x0")
            out.append(_mutant("imm", instruction, line, "%s -> %s" % (operand, text),
                               operands=_with_operand(instruction, index, text)))
    return out


def count_mutants(instruction, line):
    """A shift count, a quick add or subtract, or a MOVEQ value (loop counts) moved by one."""
    base = instruction.base
    if base in _SHIFTS and len(instruction.operands) == 2:
        low, high = 1, 8
    elif base in ("addq", "subq"):
        low, high = 1, 8
    elif base == "moveq":
        low, high = -128, 127
    else:
        return []
    match = _IMMEDIATE.match(instruction.operands[0]) if instruction.operands else None
    if not match:
        return []
    number = match.group("num")
    value = parse_number(number)
    out = []
    for new_value in (value + 1, value - 1):
        if low <= new_value <= high:
            text = "#" + format_number(new_value, number if new_value >= 0 else "0")
            out.append(_mutant("count", instruction, line, "%s -> %s" % (instruction.operands[0], text),
                               operands=_with_operand(instruction, 0, text)))
    return out


def _neighbour(match):
    if match.group(0) == "%sp":
        return "%a6"
    return "%" + match.group("kind") + str(int(match.group("n")) ^ 1)


def register_mutants(instruction, line):
    """Each register operand replaced by its neighbour (D0/D1, A4/A5, ...), one at a time, and an
    index register taken at its other size (word or long)."""
    if instruction.base == "movem":
        return []
    out = []
    for index, operand in enumerate(instruction.operands):
        texts = [operand[:match.start()] + _neighbour(match) + operand[match.end():]
                 for match in _REGISTER.finditer(operand)]
        index_match = _INDEX.search(operand) if "(" in operand else None
        if index_match:
            size = ".w" if index_match.group("size") == ".l" else ".l"
            texts.append(operand[:index_match.start("size") if index_match.group("size") else index_match.end("reg")]
                         + size + ")")
        for text in texts:
            operands = _with_operand(instruction, index, text)
            # The whole operand list, so that "add.w %d0,%d0" names which D0 changed.
            out.append(_mutant("reg", instruction, line,
                               "%s -> %s" % (",".join(instruction.operands), ",".join(operands)),
                               operands=operands))
    return out


_GENERATORS = {"branch": branch_mutants, "shift": shift_mutants, "disp": displacement_mutants,
               "imm": immediate_mutants, "count": count_mutants, "reg": register_mutants}


def mutants_of(instruction: Instruction, line, kinds=KINDS):
    out = []
    for kind in KINDS:
        if kind in kinds:
            out.extend(_GENERATORS[kind](instruction, line))
    return out
