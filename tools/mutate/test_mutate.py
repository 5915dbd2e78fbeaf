"""Unit tests of the mutation tool's pure parts: reading instruction lines, making mutants,
reading the assembler's listing and keeping the `|@ words` assertions in step; and, where the
assembler is at hand, the mutants of a small source."""

import os
import shutil
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from listing import parse_listing                          # noqa: E402
from macro_expansion import expand, innermost, parse_expansions, writable, written_out  # noqa: E402
from mutants import mutants_of                             # noqa: E402
from mutate import ROOT, equivalent_branch, line_cases, parse_place, wanted  # noqa: E402
from runner import Runner                                  # noqa: E402
from source_lines import parse_instruction, split_operands  # noqa: E402
from translation_scope import TranslationScope             # noqa: E402
from word_branches import decode_branch, encode_branch, word_branch, word_branch_mutants  # noqa: E402
from word_indexed import indexed_operands, word_indexed, word_indexed_mutants  # noqa: E402
from words_sync import sync_words                          # noqa: E402


def changes(line, kinds):
    instruction = parse_instruction(line, 1)
    return [(m.kind, m.change, m.mutated) for m in mutants_of(instruction, line, kinds)]


class ParseInstruction(unittest.TestCase):
    def test_splits_mnemonic_operands_and_comment(self):
        ins = parse_instruction("        move.w  4(%a2,%d0.w),-0x2944(%a5)       | task_current_band\n", 7)
        self.assertEqual(ins.line_no, 7)
        self.assertEqual(ins.mnemonic, "move.w")
        self.assertEqual((ins.base, ins.size), ("move", "w"))
        self.assertEqual(ins.operands, ["4(%a2,%d0.w)", "-0x2944(%a5)"])
        self.assertTrue(ins.tail.strip().startswith("| task_current_band"))

    def test_other_lines_are_not_instructions(self):
        for line in ["at_0011DA:", "        .section .at_0011BC,\"ax\"", "|@ words 0011DA 6700 0018",
                     "", "        .word   0xd0bc, 0x0000", "        moveq #1,%d0; rts"]:
            self.assertIsNone(parse_instruction(line, 1), line)

    def test_operand_commas_inside_parentheses_stay(self):
        self.assertEqual(split_operands("6(%pc,%d3.w),%d1"), ["6(%pc,%d3.w)", "%d1"])

    def test_render_keeps_the_comment_column(self):
        line = "        beq.w   at_0011F4                       | skip"
        ins = parse_instruction(line, 1)
        self.assertEqual(ins.render(mnemonic="bne.w"), line.replace("beq", "bne"))
        longer = ins.render(operands=["at_0011F4xx"])
        self.assertEqual(longer.index("| skip"), line.index("| skip"))


class Mutants(unittest.TestCase):
    def test_branch_sense_and_its_other_forms(self):
        self.assertEqual([c[1] for c in changes("        beq.w   at_0011F4", ["branch"])], ["beq.w -> bne.w"])
        self.assertEqual([c[1] for c in changes("        bpl.s   at_1", ["branch"])],
                         ["bpl.s -> bmi.s", "bpl.s -> bge.s"])
        self.assertEqual([c[1] for c in changes("        bge.w   at_1", ["branch"])],
                         ["bge.w -> blt.w", "bge.w -> bpl.w", "bge.w -> bcc.w"])
        self.assertEqual(changes("        bra.w   at_1", ["branch"]), [])
        self.assertEqual(changes("        bsr.w   0x1326", ["branch"]), [])

    def test_shift_direction_and_count(self):
        self.assertEqual([c[1] for c in changes("        rol.w   #4,%d0", ["shift", "count"])],
                         ["rol.w -> ror.w", "#4 -> #5", "#4 -> #3"])
        self.assertEqual([c[1] for c in changes("        lsl.w   #8,%d0", ["count"])], ["#8 -> #7"])
        self.assertEqual([c[1] for c in changes("        moveq   #-1,%d0", ["count"])], ["#-1 -> #0", "#-1 -> #-2"])

    def test_displacement_steps_by_access_size(self):
        self.assertEqual([c[1] for c in changes("        move.w  8(%a4),%d0", ["disp"])],
                         ["8(%a4) -> 10(%a4)", "8(%a4) -> 6(%a4)"])
        self.assertEqual([c[1] for c in changes("        tst.b   -0x2944(%a5)", ["disp"])],
                         ["-0x2944(%a5) -> -0x2943(%a5)", "-0x2944(%a5) -> -0x2945(%a5)"])
        self.assertEqual([c[1] for c in changes("        move.w  0x10418a.l,%d1", ["disp"])],
                         ["0x10418a.l -> 0x10418c.l", "0x10418a.l -> 0x104188.l"])
        self.assertEqual([c[1] for c in changes("        jsr     0x1372.w", ["disp"])], [])

    def test_a_displacement_that_becomes_zero_keeps_its_word(self):
        self.assertIn("(0.w,%a4)", changes("        move.w  2(%a4),%d0", ["disp"])[1][2])

    def test_immediate_flips_bit_0_and_the_bit_above_the_mask(self):
        self.assertEqual([c[1] for c in changes("        andi.w  #0x3f,-0x3e80(%a5)", ["imm"])],
                         ["#0x3f -> #0x3e", "#0x3f -> #0x7f"])
        self.assertEqual([c[1] for c in changes("        move.w  #0xffff,-0x2942(%a5)", ["imm"])],
                         ["#0xffff -> #0xfffe", "#0xffff -> #0x7fff"])
        self.assertEqual([c[1] for c in changes("        btst    #7,12(%a4)", ["imm"])], ["#7 -> #6"])

    def test_register_neighbours_one_at_a_time(self):
        self.assertEqual([c[1] for c in changes("        add.w   %d0,%d0", ["reg"])],
                         ["%d0,%d0 -> %d1,%d0", "%d0,%d0 -> %d0,%d1"])
        self.assertEqual([c[1] for c in changes("        move.w  4(%a2,%d0.w),%d1", ["reg"])],
                         ["4(%a2,%d0.w),%d1 -> 4(%a3,%d0.w),%d1", "4(%a2,%d0.w),%d1 -> 4(%a2,%d1.w),%d1",
                          "4(%a2,%d0.w),%d1 -> 4(%a2,%d0.l),%d1", "4(%a2,%d0.w),%d1 -> 4(%a2,%d0.w),%d0"])
        self.assertEqual(changes("        movem.l %d0-%d3/%a4,-(%a7)", ["reg"]), [])

    def test_an_index_register_changes_size(self):
        # The assembler takes an index without a size as a word.
        self.assertEqual([c[1] for c in changes("        lea     6(%pc,%d3),%a0", ["reg"])],
                         ["6(%pc,%d3),%a0 -> 6(%pc,%d2),%a0", "6(%pc,%d3),%a0 -> 6(%pc,%d3.l),%a0",
                          "6(%pc,%d3),%a0 -> 6(%pc,%d3),%a1"])
        self.assertIn("(0x30,%a5,%d2.w)", changes("        move.w  (0x30,%a5,%d2.l),-(%a4)", ["reg"])[2][2])


LISTING = """68K GAS  run_tasks.s \t\t\tpage 1


   1               \t| prelude
   2               \t        .opt    noquick
   1               \t| a source
   2               \t        .section .at_0011CC,"ax"
   3 0000 3239 0010 \t        move.w  0x10418a.l,%d1
   3      418A 
   4 0006 6700 0000 \t        beq.w   at_0011F4
   5               \t|@ words 0011CC 3239 0010 418A 6700 0018
"""


class Listing(unittest.TestCase):
    def test_lines_land_at_section_plus_offset_with_their_length(self):
        self.assertEqual(parse_listing(LISTING, 2), {3: (0x0011CC, 0, 6), 4: (0x0011CC, 6, 4)})


# A source that includes a file of macros, uses one that uses another, and ends with a .rept.
MACRO_SOURCE = """        .include "steps.inc"
        .section .at_001000,"ax"
at_001000:  step_pair 5, %d2
        rts
        .rept 2
        nop
        .endr
"""
MACRO_LISTING = """68K GAS  source.s \t\t\tpage 1


   1               \t| prelude
   2               \t        .opt    noquick
   1               \t        .include "steps.inc"
   1               \t        .macro  bump r
   2               \t        addq.w  #1,\\r
   3               \t        .endm
   2               \t        .section .at_001000,"ax"
   3               \tat_001000:  step_pair 5, %d2
   3               \t>  .if 5
   3 0000 303C 0005 \t>  move.w #5,%d0
   3               \t>  .endif
   3               \t>  bump %d2
   3 0004 5242      \t>>  addq.w #1,%d2
   3 0006 6602      \t>  bne.s .Lx0
   3               \t> .Lx0:move.w %d0,%d1
   4 0008 4E75      \t        rts
   5               \t        .rept 2
   6               \t        nop
   7               \t        .endr
   7 000a 4E71      \t>  nop
   7 000c 4E71      \t>  nop
"""


class MacroExpansion(unittest.TestCase):
    def expansions(self):
        return parse_expansions(MACRO_LISTING, MACRO_SOURCE.splitlines(keepends=True), 2)

    def test_expansion_lines_belong_to_the_use_and_not_to_the_included_file(self):
        found = self.expansions()
        self.assertEqual(sorted(found), [3, 7], "the included file's lines 1-3 are not the source's")
        self.assertEqual(found[3][4], (2, "  addq.w #1,%d2"))

    def test_uses_of_macros_inside_a_macro_give_way_to_their_lines(self):
        self.assertEqual([t.strip() for t in innermost(self.expansions()[3])],
                         [".if 5", "move.w #5,%d0", ".endif", "addq.w #1,%d2", "bne.s .Lx0", ".Lx0:move.w %d0,%d1"])

    def test_labels_stand_on_lines_of_their_own(self):
        self.assertEqual(written_out(" .Lx0:move.w %d0,%d1"), [".Lx0:\n", "        move.w %d0,%d1\n"])
        self.assertEqual(written_out(" 1:"), ["1:\n"])

    def test_a_use_is_replaced_by_its_lines_and_a_rept_stays(self):
        lines = MACRO_SOURCE.splitlines(keepends=True)
        found = writable(self.expansions(), lines)
        self.assertEqual(sorted(found), [3], ".rept's body is in the source already")
        out = expand(lines, found)
        self.assertEqual(out.lines[2:5], ["at_001000:\n", "        .if 5\n", "        move.w #5,%d0\n"])
        self.assertEqual(out.lines[-5:-3], ["        move.w %d0,%d1\n", "        rts\n"])
        self.assertEqual(out.origin[2:10], [3] * 8)
        self.assertEqual(out.macro[3], "step_pair")
        self.assertEqual(out.macro[-4], "", "rts is the source's own line")

    def test_a_macro_that_defines_macros_is_not_written_out(self):
        defining = {1: [(1, "section_x:"), (1, "  .purgem lea_pc"), (1, "  .macro lea_pc target")]}
        self.assertEqual(writable(defining, ["        at_section x\n"]), {})


class WordsInStep(unittest.TestCase):
    LINES = ["|@ words 0011CC 3B40 D6BC 6700 0018 E958\n",
             "|@ decode 0011D0 \"BEQ.W $0011EA\"\n",
             "|@ decode 0011D2 \"ORI.B #$58,(A0)+\" 16\n",
             "|@ words 0011E0 0101\n"]

    def test_only_the_changed_bytes_are_written(self):
        # BEQ.W -> BNE.W whose displacement the linker fills: the object reads 0 there.
        out = sync_words(self.LINES, 0x0011D0, bytes.fromhex("67000000"), bytes.fromhex("66000000"))
        self.assertEqual(out[0], "|@ words 0011CC 3B40 D6BC 6600 0018 E958\n")
        self.assertTrue(out[1].startswith("| (mutant) "), "the decode of the instruction itself restated the words")
        self.assertEqual(out[2:], self.LINES[2:], "a decode inside the instruction is a fact of its own")

    def test_words_that_do_not_hold_the_old_bytes_are_refused(self):
        with self.assertRaises(ValueError):
            sync_words(self.LINES, 0x0011D0, bytes.fromhex("65000000"), bytes.fromhex("64000000"))


class EquivalentBranches(unittest.TestCase):
    def test_sign_and_signed_tests_agree_when_v_is_clear(self):
        move = parse_instruction("        move.b  -0x7fa8(%a4),%d5", 1)
        subq = parse_instruction("        subq.b  #1,0xadb(%a5)", 1)
        self.assertEqual(equivalent_branch(move, "bmi.s -> blt.s"), "equivalent: V = 0 after move.b")
        self.assertEqual(equivalent_branch(subq, "bpl.w -> bge.w"), "", "SUBQ can set V: $80 - 1")
        self.assertEqual(equivalent_branch(move, "bmi.s -> bpl.s"), "")
        self.assertEqual(equivalent_branch(None, "bmi.s -> blt.s"), "", "a label before the branch")

    def test_a_compare_with_zero_cannot_overflow(self):
        cases = [("        cmpi.w  #0,16(%a4)", "bge.s -> bpl.s", "equivalent: V = 0 after cmpi.w #0"),
                 ("        cmpi.b  #0x0,%d0", "blt.w -> bmi.w", "equivalent: V = 0 after cmpi.b #0"),
                 ("        cmp.l   #0,%d1", "bpl.s -> bge.s", "equivalent: V = 0 after cmp.l #0"),
                 ("        cmpi.w  #1,16(%a4)", "bge.s -> bpl.s", ""),
                 ("        cmp.w   %d0,%d1", "bge.s -> bpl.s", "")]
        for text, change, reason in cases:
            with self.subTest(text=text):
                self.assertEqual(equivalent_branch(parse_instruction(text, 1), change), reason)


class WordBranches(unittest.TestCase):
    """Branches written as `.word` get the mutants of the same instruction written out."""

    def test_opcode_words_decode_as_the_branch_they_are(self):
        cases = [(0x6702, ("beq.s", [])), (0x6700, ("beq.w", [])), (0x6EFE, ("bgt.s", [])),
                 (0x6000, ("bra.w", [])), (0x6101, ("bsr.s", [])), (0x6400, ("bcc.w", [])),
                 (0x51CF, ("dbf", ["%d7"])), (0x50C8, ("dbt", ["%d0"])), (0x52CA, ("dbhi", ["%d2"])),
                 (0x4E75, None), (0x51C7, None), (0x7000, None)]   # RTS, SF D7, MOVEQ
        for word, decoded in cases:
            with self.subTest(word="%04X" % word):
                self.assertEqual(decode_branch(word), decoded)

    def test_every_condition_encodes_back_to_its_word(self):
        for high in range(0x60, 0x70):
            for word in (high << 8, high << 8 | 0x86):
                self.assertEqual(encode_branch(*decode_branch(word), word), word, "%04X" % word)
        for word in range(0x50C8, 0x6000, 0x100):
            for register in (0, 5):
                self.assertEqual(encode_branch(*decode_branch(word + register), word), word + register)
        self.assertEqual(encode_branch("bhs.s", [], 0x6404), 0x6404)
        self.assertEqual(encode_branch("blo.w", [], 0x6400), 0x6500)

    def mutants(self, line, data, kinds=("branch", "reg")):
        """The mutants of a `.word` line that assembles to the words `data` (hexadecimal)."""
        data = bytes.fromhex(data)
        branch = word_branch(line, 3, data)
        return [(m.kind, m.change, m.mutated) for m in word_branch_mutants(branch, line, data, kinds)] \
            if branch else None

    def test_the_first_word_changes_as_the_mnemonic_would(self):
        short = "        .word   0x6C04                          | bge.s at_070B68"
        self.assertEqual(self.mutants(short, "6C04"), [
            ("branch", "bge.s -> blt.s (.word 0x6C04 -> 0x6D04)", short.replace("6C04", "6D04")),
            ("branch", "bge.s -> bpl.s (.word 0x6C04 -> 0x6A04)", short.replace("6C04", "6A04")),
            ("branch", "bge.s -> bcc.s (.word 0x6C04 -> 0x6404)", short.replace("6C04", "6404"))])
        far = "        .word   0x6700, (0x4561e-0x45542)&0xffff | beq.w to the shared exit"
        self.assertEqual(self.mutants(far, "6700 FF24"), [
            ("branch", "beq.w -> bne.w (.word 0x6700 -> 0x6600)", far.replace("0x6700", "0x6600"))])
        loop = "1:      .word   0x51cf, 0xfd42                  | DBRA D7 to the loop head"
        self.assertEqual(self.mutants(loop, "51CF FD42"), [("reg", "%d7 -> %d6 (.word 0x51CF -> 0x51CE)",
                                               loop.replace("0x51cf", "0x51ce"))])

    def test_an_expression_gives_way_to_the_word_it_assembled_to(self):
        line = "        .word   0x6600 + (0x381de - 0x3819a)    | bne.s past the step"
        self.assertEqual(self.mutants(line, "6644", ["branch"]),
                         [("branch", "bne.s -> beq.s (.word 0x6644 -> 0x6744)",
                           "        .word   0x6744    | bne.s past the step")])

    def test_calls_jumps_and_other_words_get_none(self):
        cases = [("        .word   0x6100, (0x121c0-0x17ff6)&0xffff", "6100 A1CA", []),
                 ("        .word   0x6008                          | bra.s at_070EB8", "6008", []),
                 ("        .word   0xd07c, 0x0001", "D07C 0001", None),
                 ("        .word   0x6700", "", None),        # nothing placed
                 ("        .long   0x67000010", "6700 0010", None),
                 ("        beq.s   at_070B68", "6704", None)]
        for line, data, found in cases:
            with self.subTest(line=line):
                self.assertEqual(self.mutants(line, data), found)


class WordIndexed(unittest.TestCase):
    """Indexed forms written as `.word` get the mutants of the same operand written out."""

    def test_the_indexed_operand_and_where_its_extension_word_lies(self):
        cases = [("303B 00A2", [(1, ".w", "-0x5e(%pc,%d0.w)")]),        # MOVE.W -$5E(PC,D0.W),D0
                 ("3935 2830", [(1, ".w", "0x30(%a5,%d2.l)")]),         # MOVE.W $30(A5,D2.L),-(A4)
                 ("2F30 8804", [(1, ".l", "0x4(%a0,%a0.l)")]),          # MOVE.L 4(A0,A0.L),-(A7)
                 ("3380 2004", [(1, ".w", "0x4(%a1,%d2.w)")]),          # MOVE.W D0,4(A1,D2.W)
                 ("33B0 1002 2004", [(1, ".w", "0x2(%a0,%d1.w)"), (2, ".w", "0x4(%a1,%d2.w)")]),
                 ("3370 1002 2004", [(1, ".w", "0x2(%a0,%d1.w)")]),     # the destination d16(A1)
                 ("18B0 0029", [(1, ".b", "0x29(%a0,%d0.w)")]),         # MOVE.B $29(A0,D0.W),(A4)
                 ("41FB 3026", [(1, "lea", "0x26(%pc,%d3.w)")]),   # LEA $26(PC,D3.W),A0
                 ("4EFB 0002", [(1, "jmp", "0x2(%pc,%d0.w)")]),       # JMP 2(PC,D0.W)
                 ("5032 2053", [(1, ".b", "0x53(%a2,%d2.w)")]),         # ADDQ.B #8,$53(A2,D2.W)
                 ("0032 0033 004A", [(2, ".b", "0x4a(%a2,%d0.w)")]),    # ORI.B #$33,$4A(A2,D0.W)
                 ("08B0 0003 0010", [(2, ".b", "0x10(%a0,%d0.w)")]),    # BCLR #3,$10(A0,D0.W)
                 ("4CB0 0003 0010", [(2, "movem.w", "0x10(%a0,%d0.w)")]),    # MOVEM.W $10(A0,D0.W),D0-D1
                 ("B63B 2010", [(1, ".b", "0x10(%pc,%d2.w)")]),         # CMP.B $10(PC,D2.W),D3
                 ("8030 5090", [(1, ".b", "-0x70(%a0,%d5.w)")]),        # OR.B -$70(A0,D5.W),D0
                 ("D0F0 1000", [(1, ".w", "0x0(%a0,%d1.w)")]),          # ADDA.W 0(A0,D1.W),A0
                 ("E0F0 0006", [(1, ".w", "0x6(%a0,%d0.w)")]),          # ASR.W 6(A0,D0.W)
                 ("0030 0060", []),          # ORI.B: its extension word is on the next line
                 ("303B", []),
                 ("4E75 4E75", []), ("4E73 0000", []), ("6700 0010", []), ("7030 0000", []),
                 ("51CE FFFE", []), ("E130 0000", []), ("0130 0004", [(1, ".b", "0x4(%a0,%d0.w)")])]
        for data, found in cases:
            with self.subTest(data=data):
                self.assertEqual([(o.word, o.mnemonic, o.text) for o in indexed_operands(bytes.fromhex(data))],
                                 found)

    def mutants(self, line, data, kinds=("disp", "reg")):
        data = bytes.fromhex(data)
        form = word_indexed(line, 3, data)
        return [(m.kind, m.change, m.mutated) for m in word_indexed_mutants(form, line, data, kinds)] \
            if form else None

    def test_the_extension_word_changes_as_the_operand_would(self):
        line = "        .word   0x303b, 0x00a2                  | move.w the row's action (pc,d0.w),d0"
        self.assertEqual(self.mutants(line, "303B 00A2"), [
            ("disp", "-0x5e(%pc,%d0.w) -> -0x5c(%pc,%d0.w) (.word 0x303B 0x00A2 -> 0x303B 0x00A4)",
             line.replace("0x00a2", "0x00a4")),
            ("disp", "-0x5e(%pc,%d0.w) -> -0x60(%pc,%d0.w) (.word 0x303B 0x00A2 -> 0x303B 0x00A0)",
             line.replace("0x00a2", "0x00a0")),
            ("reg", "-0x5e(%pc,%d0.w) -> -0x5e(%pc,%d1.w) (.word 0x303B 0x00A2 -> 0x303B 0x10A2)",
             line.replace("0x00a2", "0x10a2")),
            ("reg", "-0x5e(%pc,%d0.w) -> -0x5e(%pc,%d0.l) (.word 0x303B 0x00A2 -> 0x303B 0x08A2)",
             line.replace("0x00a2", "0x08a2"))])

    def test_the_base_register_is_in_the_instruction_word(self):
        line = "        .word   0x3935, 0x2830                  | MOVE.W $30(A5,D2.L),-(A4)"
        self.assertEqual(self.mutants(line, "3935 2830", ["reg"]), [
            ("reg", "0x30(%a5,%d2.l) -> 0x30(%a4,%d2.l) (.word 0x3935 0x2830 -> 0x3934 0x2830)",
             line.replace("0x3935", "0x3934")),
            ("reg", "0x30(%a5,%d2.l) -> 0x30(%a5,%d3.l) (.word 0x3935 0x2830 -> 0x3935 0x3830)",
             line.replace("0x2830", "0x3830")),
            ("reg", "0x30(%a5,%d2.l) -> 0x30(%a5,%d2.w) (.word 0x3935 0x2830 -> 0x3935 0x2030)",
             line.replace("0x2830", "0x2030"))])
        destination = "        .word   0x3380, 0x2004"
        self.assertEqual([m[2] for m in self.mutants(destination, "3380 2004", ["reg"])],
                         ["        .word   0x3180, 0x2004", "        .word   0x3380, 0x3004",
                          "        .word   0x3380, 0x2804"])

    def test_expressions_give_way_to_the_words_they_assembled_to(self):
        line = "        .word   0x397b, 0x0000+((0x69168-0x6915a)&0xff), 96 | move.w actions(pc,d0.w),96(a4)"
        self.assertEqual(self.mutants(line, "397B 000E 0060", ["reg"])[0][2],
                         "        .word   0x397b, 0x100e, 96 | move.w actions(pc,d0.w),96(a4)")

    def test_a_displacement_stays_within_its_byte_and_jumps_keep_theirs(self):
        edge = "        .word   0x41fb, 0x007f"
        self.assertEqual([m[1] for m in self.mutants(edge, "41FB 007F", ["disp"])],
                         ["0x7f(%pc,%d0.w) -> 0x7d(%pc,%d0.w) (.word 0x41FB 0x007F -> 0x41FB 0x007D)"])
        byte = "        .word   0x18b0, 0x0029"
        self.assertEqual([m[1] for m in self.mutants(byte, "18B0 0029", ["disp"])],
                         ["0x29(%a0,%d0.w) -> 0x2a(%a0,%d0.w) (.word 0x18B0 0x0029 -> 0x18B0 0x002A)",
                          "0x29(%a0,%d0.w) -> 0x28(%a0,%d0.w) (.word 0x18B0 0x0029 -> 0x18B0 0x0028)"])
        self.assertEqual(self.mutants("        .word   0x4efb, 0x0002", "4EFB 0002", ["disp"]), [])

    def test_other_words_get_none(self):
        cases = [("        .word   0x6700, 0x0010", "6700 0010"), ("        .word   0x303b", "303B"),
                 ("        .long   0x303b00a2", "303B 00A2"), ("        move.w  -0x5e(%pc,%d0.w),%d0", "303B 00A2")]
        for line, data in cases:
            with self.subTest(line=line):
                self.assertIsNone(self.mutants(line, data))


@unittest.skipUnless(shutil.which("m68k-linux-gnu-as"), "needs the 68000 assembler")
class MutantsOfASource(unittest.TestCase):
    SOURCE = """        .section .at_001000,"ax"
at_001000:
        tst.w   %d0
        .word   0x6b06                          | bmi.s at_00100A
        .word   0xd241                          | add.w %d1,%d1
        bmi.s   at_00100A
        rts
at_00100A:
        rts
|@ words 001000 4A40 6B06 D241 6B02 4E75 4E75
|@ decode 001002 "BMI.S $00100A"
"""

    def cases(self):
        lines = self.SOURCE.splitlines(keepends=True)
        with tempfile.TemporaryDirectory() as tmp:
            return line_cases("x.s", lines, list(range(len(lines))), list(range(1, len(lines) + 1)),
                              [""] * len(lines), tmp, os.path.join(ROOT, "tools", "translator", "prelude.s"),
                              ["branch"], [])

    def test_a_word_branch_is_mutated_with_its_words_in_step(self):
        found = {(c.line_no, c.change): c for c in self.cases()}
        word = found[(4, "bmi.s -> bpl.s (.word 0x6B06 -> 0x6A06)")]
        self.assertEqual(word.address, 0x001002)
        self.assertIn("        .word   0x6a06                          | bmi.s at_00100A\n", word.text)
        self.assertIn("|@ words 001000 4A40 6A06 D241 6B02 4E75 4E75\n", word.text)
        self.assertIn("| (mutant)  decode 001002", word.text)
        self.assertEqual(found[(4, "bmi.s -> blt.s (.word 0x6B06 -> 0x6D06)")].skipped,
                         "equivalent: V = 0 after tst.w")

    def test_words_between_leave_no_instruction_to_judge_the_flags_by(self):
        # ADD.W may overflow: the BMI after it is not BLT, although the instruction before the
        # words (TST.W) would say so.
        after_words = [c for c in self.cases() if c.line_no == 6 and "blt" in c.change]
        self.assertEqual([(c.change, c.skipped) for c in after_words], [("bmi.s -> blt.s", "")])


@unittest.skipUnless(shutil.which("m68k-linux-gnu-as"), "needs the 68000 assembler")
class IndexedWordsOfASource(unittest.TestCase):
    SOURCE = """        .section .at_001000,"ax"
at_001000:
        .word   0x303b, 0x0004                  | move.w table(pc,d0.w),d0
        move.w  %d0,%d1
        rts
        .word   0x0001, 0x0002
|@ words 001000 303B 0004 3200 4E75 0001 0002
|@ decode 001000 "MOVE.W $4(PC,D0.W),D0"
"""

    def cases(self, words_only):
        lines = self.SOURCE.splitlines(keepends=True)
        with tempfile.TemporaryDirectory() as tmp:
            return line_cases("x.s", lines, list(range(len(lines))), list(range(1, len(lines) + 1)),
                              [""] * len(lines), tmp, os.path.join(ROOT, "tools", "translator", "prelude.s"),
                              ["disp", "reg"], [], words_only)

    def test_an_indexed_word_form_is_mutated_with_its_words_in_step(self):
        found = {c.change: c for c in self.cases(True)}
        self.assertEqual(sorted({c.line_no for c in found.values()}), [3], "--words: the .word line alone")
        size = found["0x4(%pc,%d0.w) -> 0x4(%pc,%d0.l) (.word 0x303B 0x0004 -> 0x303B 0x0804)"]
        self.assertEqual((size.address, size.kind, size.skipped), (0x001000, "reg", ""))
        self.assertIn("        .word   0x303b, 0x0804                  | move.w table(pc,d0.w),d0\n", size.text)
        self.assertIn("|@ words 001000 303B 0804 3200 4E75 0001 0002\n", size.text)
        self.assertIn("| (mutant)  decode 001000", size.text)
        self.assertEqual(len(found), 4)

    def test_all_mutants_hold_both_forms(self):
        lines = sorted({c.line_no for c in self.cases(False)})
        self.assertEqual(lines, [3, 4])


class Places(unittest.TestCase):
    def test_lines_addresses_and_ranges(self):
        self.assertEqual(parse_place("run_tasks.s:28"), ("line", "run_tasks.s", 28))
        self.assertEqual(parse_place("28"), ("line", None, 28))
        self.assertEqual(parse_place("$0011DA-$0011E2"), ("address", 0x11DA, 0x11E2))
        places = [parse_place("0011DE")]
        self.assertTrue(wanted(places, "x.s", 3, 0x11DE, 2))
        self.assertFalse(wanted(places, "x.s", 3, 0x11E0, 2))
        self.assertTrue(wanted([parse_place("x.s:3")], "/a/x.s", 3, 0, 2))


class TranslationScopes(unittest.TestCase):
    """Only the folders whose routines were translated from a mutant's bytes are translated again."""

    RECORDS = """const uint8_t source_bytes[] = {0};
const SourceRange source_ranges[] = {
    {0x11BCu, 4u, 0u, 0u, 1u},
    {0x11CCu, 86u, 4u, 1u, 15u},
    {0x2000u, 6u, 90u, 16u, 1u},
};
const SourceRecord source_records[] = {
    {tr_run_tasks, "run_tasks", 0u, 2u},
    {tr_placed_for_b, "placed_for_b", 2u, 1u},
};
"""
    NINJA = """build src/translated/game/gen/07_a_0.cpp | ${cmake_ninja_workdir}src/translated/game/gen/07_a_0.cpp: CUSTOM_COMMAND x
  COMMAND = mg_translate --folder 07_a
  DESC = Translating 07_a
  restat = 1

build src/translated/game/gen/08_b_0.cpp src/translated/game/gen/08_b_1.cpp: CUSTOM_COMMAND x
  DESC = Translating 08_b

build src/translated/game/gen/09_c_0.cpp: CUSTOM_COMMAND x
  DESC = Translating 09_c

build tests/corpus/gen/corpus_0.cpp: CUSTOM_COMMAND x
  DESC = Translating corpus
"""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        root = self.tmp.name
        self.build = os.path.join(root, "build")
        translated = os.path.join(root, "translated")
        for folder, text in (("07_a", "routine run_tasks\n  entries 0011BC\n"), ("08_b", "routine placed_for_b\n"),
                             ("09_c", "rom_words c_words 003000\n")):
            os.makedirs(os.path.join(translated, folder))
            with open(os.path.join(translated, folder, "routines.txt"), "w") as f:
                f.write(text)
        os.makedirs(os.path.join(self.build, "src/translated/game/gen"))
        files = {"src/translated/game/gen/source_records.cpp": self.RECORDS, "build.ninja": self.NINJA,
                 "src/translated/game/prog_rom.bin": "",
                 ".ninja_log": "# ninja log v5\n"
                 "1\t2\t100\tsrc/translated/game/gen/07_a_0.cpp\taaaa\n"
                 "1\t2\t100\t%s/src/translated/game/gen/07_a_0.cpp\taaaa\n"
                 "1\t2\t100\tsrc/translated/game/gen/08_b_0.cpp\told\n"
                 "3\t4\t200\tsrc/translated/game/gen/08_b_0.cpp\tbbbb\n"
                 "3\t4\t200\tsrc/translated/game/gen/08_b_1.cpp\tbbbb\n" % self.build}
        for name, text in files.items():
            with open(os.path.join(self.build, name), "w") as f:
                f.write(text)
        self.scope = TranslationScope(self.build, translated)
        self.scope.load()

    def tearDown(self):
        self.tmp.cleanup()

    def appended(self, translate):
        with open(os.path.join(self.build, ".ninja_log")) as f:
            before = len(f.readlines())
        left = self.scope.skip_others(translate)
        with open(os.path.join(self.build, ".ninja_log")) as f:
            lines = f.readlines()[before:]
        return left, [tuple(line.rstrip("\n").split("\t")) for line in lines]

    def test_the_folders_whose_routines_hold_the_bytes(self):
        self.assertEqual(self.scope.touched("07_a", 0x11D0, 2), {"07_a"})
        self.assertEqual(self.scope.touched("07_a", 0x2004, 4), {"07_a", "08_b"}, "code placed for another folder")
        self.assertEqual(self.scope.touched("09_c", 0x11C0, 12), {"09_c", "07_a"}, "the span between two ranges")
        self.assertEqual(self.scope.touched("09_c", 0x2006, 2), {"09_c"})

    def test_the_other_folders_are_entered_as_built_with_their_commands(self):
        stamp = os.stat(os.path.join(self.build, "src/translated/game/prog_rom.bin")).st_mtime_ns
        left, lines = self.appended({"07_a"})
        self.assertEqual(left, {"07_a", "09_c"}, "09_c was never built here")
        self.assertEqual([(path, digest) for _, _, _, path, digest in lines],
                         [("src/translated/game/gen/08_b_0.cpp", "bbbb"), ("src/translated/game/gen/08_b_1.cpp", "bbbb")])
        self.assertTrue(all(int(mtime) > stamp for _, _, mtime, _, _ in lines))

    def test_what_the_previous_mutant_translated_is_translated_again(self):
        self.appended({"08_b"})
        self.assertEqual(self.scope.touched("07_a", 0x11D0, 2), {"07_a", "08_b"})
        left, lines = self.appended({"07_a", "08_b"})
        self.assertEqual(lines, [])


class InterruptedBuilds(unittest.TestCase):
    """A build stopped by a signal must stop the run, not be counted as a mutant the assertions caught."""

    def judge_with_ninja(self, script):
        with tempfile.TemporaryDirectory() as tmp:
            ninja = os.path.join(tmp, "ninja")
            with open(ninja, "w") as f:
                f.write("#!/bin/sh\n" + script + "\n")
            os.chmod(ninja, 0o755)
            path = os.environ["PATH"]
            os.environ["PATH"] = tmp + os.pathsep + path
            try:
                return Runner(tmp, tmp, tmp).judge()
            finally:
                os.environ["PATH"] = path

    def test_an_interrupted_build_stops_the_run(self):
        for script in ('echo "ninja: build stopped: interrupted by user." >&2; exit 2',
                       "kill -INT $$", "exit 130"):
            with self.subTest(script=script):
                with self.assertRaises(KeyboardInterrupt):
                    self.judge_with_ninja(script)

    def test_a_failed_build_is_a_mutant_caught_by_the_assertions(self):
        verdict = self.judge_with_ninja('echo "error: the word at 0011DA does not hold"; exit 1')
        self.assertEqual((verdict.result, verdict.detail), ("assertions", "the word at 0011DA does not hold"))


if __name__ == "__main__":
    unittest.main()
