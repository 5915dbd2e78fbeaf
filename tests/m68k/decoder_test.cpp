// The decoder's table as the translator reads it: lengths, operands, targets and cycles.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/m68k/decoder.h"
#include "core_fixture.h"

namespace {

// The context handed to m68k_decode with read_words: the instruction's words in order, the first
// of them at address base.
struct Words {
    std::vector<uint16_t> w;
    uint32_t base;
};

// Turns an address into an index: with base 0x1000, address 0x1002 gives word 1. The mask keeps 24
// bits and drops bit 0. Words past the end read as 0, and an address below base wraps to a huge
// unsigned index and reads as 0 too, so the decoder may ask for more than a case supplies.
uint16_t read_words(void* context, uint32_t address) {
    const Words* words = static_cast<const Words*>(context);
    size_t i = ((address & 0xFFFFFE) - words->base) / 2;
    return i < words->w.size() ? words->w[i] : 0;
}

// The words live only in this call, which is enough because the result is returned by value. Cases
// that check a target or a PC-relative address pass their own pc.
M68kInstr decode(std::vector<uint16_t> w, uint32_t pc = 0x1000) {
    Words words{std::move(w), pc};
    M68kInstr in;
    m68k_decode(&in, pc, read_words, &words);
    return in;
}

// The cycle counts of the 68000 table that the translated code must charge.
TEST(CycleTable, DocumentedExamples) {
    struct Case {
        const char* text;
        std::vector<uint16_t> words;
        int cycles;           // m68k_cycles_for_path with taken/expired false and count 0
        int cycles_taken = -1;  // taken path where it differs
    };
    // Counts written as sums show a base and a part per unit: lsl.l #8 is 8 plus 2 for each of 8
    // shifts, movem.l of two registers 8 plus 8 each, movem.w of three 12 plus 4 each.
    const Case cases[] = {
        {"moveq #1,d0", {0x7001}, 4},
        {"ext.l d0", {0x48C0}, 4},
        {"trap #0", {0x4E40}, 4},
        {"lea 4(a0),a1", {0x43E8, 0x0004}, 8},
        {"move.w (a0),d0", {0x3010}, 8},
        {"bne.s", {0x6602}, 8, 10},
        {"bne.w", {0x6600, 0x0010}, 12, 10},
        {"bra.s", {0x6002}, 10},
        {"bsr.w", {0x6100, 0x0010}, 18},
        {"addq.w #1,(a0)+", {0x5258}, 12},
        {"move.w d0,2(a0,d1.w)", {0x3180, 0x1002}, 14},
        {"add.l #imm,d0 (addi)", {0x0680, 0x0001, 0x0000}, 16},
        {"rts", {0x4E75}, 16},
        {"move #$2700,sr", {0x46FC, 0x2700}, 16},
        {"move.l d0,2(a0,d1.w)", {0x2180, 0x1002}, 18},
        {"jsr (abs).l", {0x4EB9, 0x0000, 0x1000}, 20},
        {"rte", {0x4E73}, 20},
        {"lsl.w #3,d0", {0xE748}, 6 + 6},
        {"lsl.l #8,d0", {0xE188}, 8 + 16},
        {"mulu.w d1,d0", {0xC0C1}, 38},
        {"muls.w #imm,d0", {0xC1FC, 0x1234}, 42},
        {"divu.w d1,d0", {0x80C1}, 140},
        {"divs.w d1,d0", {0x81C1}, 158},
        {"add.l d1,d0", {0xD081}, 6},
        {"dbf d0 (condition true path)", {0x51C8, 0xFFFE}, 12, 10},
        {"seq d0", {0x57C0}, 4, 6},
        {"movem.l d0-d1,-(a7) (folded)", {0x48E7, 0xC000}, 8 + 16},
        {"movem.w (a7)+,d0-d2", {0x4C9F, 0x0007}, 12 + 12},
        {"reset", {0x4E70}, 132},
        {"stop", {0x4E72, 0x2000}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        M68kInstr in = decode(c.words);
        EXPECT_EQ(m68k_cycles_for_path(&in, false, false, 0), c.cycles);
        // A row that leaves cycles_taken at -1 must give the same count on both paths, so moveq
        // has to stay at 4 with taken set, while bne.s goes from 8 to 10.
        EXPECT_EQ(m68k_cycles_for_path(&in, true, false, 0), c.cycles_taken < 0 ? c.cycles : c.cycles_taken);
        // The length is in bytes, so a row must list exactly the words its instruction occupies:
        // three for the addi.l row, giving 6.
        EXPECT_EQ(in.length, 2 * c.words.size());
    }
}

TEST(CycleTable, PathTerms) {
    M68kInstr dbf = decode({0x51C8, 0xFFFE});
    // With the counter expired dbf costs 14, against 12 when the condition is true and 10 when it
    // loops.
    EXPECT_EQ(m68k_cycles_for_path(&dbf, false, true, 0), 14);
    M68kInstr lsl = decode({0xE368});  // lsl.w d1,d0
    EXPECT_EQ(lsl.timing, M68K_TIME_SHIFT_REG);
    // 65 modulo 64 leaves one shift of 2 cycles; taken unreduced, the count would add 130.
    EXPECT_EQ(m68k_cycles_for_path(&lsl, false, false, 65), 6 + 2);  // count modulo 64
    M68kInstr movem;
    // The register list is in the extension word, which this call does not see, so the caller
    // supplies the count: 3 long registers at 8 cycles each over a base of 12. A full decode has
    // the list, which is why the movem rows of the table pass 0.
    m68k_decode_opcode(&movem, 0x4CDF);  // movem.l (a7)+,<list>: list unknown
    EXPECT_EQ(movem.timing, M68K_TIME_MOVEM);
    EXPECT_EQ(m68k_cycles_for_path(&movem, false, false, 3), 12 + 24);
    // Exceptions: the table time + 34; RESET's table time is 0.
    EXPECT_EQ(decode({0x4E40}).cycles_trap, 38);
    EXPECT_EQ(decode({0x4E70}).cycles_trap, 34);
    EXPECT_EQ(decode({0x46FC, 0x2700}).cycles_trap, 16 + 34);
    // divu.w with an immediate: the 140 of the register form plus 4 for fetching the immediate
    // word.
    EXPECT_EQ(decode({0x80FC, 0}).cycles_trap, 144 + 34);
}

TEST(Decoder, OperandsAndTargets) {
    // In the extension word 0x9804 bit 15 selects an address register, bits 12-14 give number 1,
    // bit 11 asks for the long index and the low byte is the displacement. Index registers are
    // numbered 0-15 with A0 at 8, hence 9.
    M68kInstr in = decode({0x3031, 0x9804});  // move.w 4(a1,a1.l),d0
    EXPECT_EQ(in.op, M68K_OP_MOVE);
    EXPECT_EQ(in.size, M68K_SIZE_WORD);
    EXPECT_EQ(in.src.mode, M68K_EA_INDEX);
    EXPECT_EQ(in.src.reg, 1);
    EXPECT_EQ(in.src.index_reg, 9);
    EXPECT_EQ(in.src.index_long, 1);
    EXPECT_EQ(in.src.disp, 4);
    EXPECT_EQ(in.dst.mode, M68K_EA_DREG);

    in = decode({0x41FA, 0xFFFE}, 0x2000);  // lea -2(pc),a0
    EXPECT_EQ(in.src.mode, M68K_EA_PC_DISP);
    // The displacement counts from the extension word at 0x2002, not from the opcode, so -2 leads
    // back to 0x2000.
    EXPECT_EQ(in.src.ext_pc, 0x2002u);
    EXPECT_EQ(in.src.value, 0x2000u);

    in = decode({0x6700, 0x0100}, 0x3000);  // beq.w
    EXPECT_EQ(in.flow, M68K_FLOW_BRANCH);
    EXPECT_EQ(in.cond, 7);
    // Branches also count from pc + 2: 0x3000 + 2 + 0x100.
    EXPECT_EQ(in.target, 0x3102u);
    EXPECT_EQ(decode({0x60FE}, 0x3000).target, 0x3000u);  // bra.s *

    in = decode({0x48E7, 0x8001});  // movem.l d0/a7,-(a7): the mask is reversed for -(An)
    EXPECT_EQ(in.src.mode, M68K_EA_REGLIST);
    // In the -(An) mask bit 15 is D0 and bit 0 is A7. 0x8001 reads the same in both directions;
    // the next case, where 0xC000 becomes 0x0003, shows the order with D0 in bit 0.
    EXPECT_EQ(in.src.value, 0x8001u);
    in = decode({0x48E7, 0xC000});  // movem.l d0-d1,-(a7)
    EXPECT_EQ(in.src.value, 0x0003u);

    in = decode({0x0C39, 0x0012, 0x00AB, 0xCDEF});  // cmpi.b #$12,($abcdef).l
    EXPECT_EQ(in.src.mode, M68K_EA_IMM);
    EXPECT_EQ(in.src.value, 0x12u);
    EXPECT_EQ(in.dst.mode, M68K_EA_ABS_L);
    EXPECT_EQ(in.dst.value, 0xABCDEFu);
    EXPECT_EQ(decode({0x3038, 0x8000}).src.value, 0xFFFF8000u);  // abs.W sign-extends

    in = decode({0x5F88});  // subq.l #7,a0
    EXPECT_EQ(in.src.mode, M68K_EA_QUICK);
    EXPECT_EQ(in.src.value, 7u);
    EXPECT_EQ(decode({0x70FF}).src.value, 0xFFFFFFFFu);  // moveq #-1
}

TEST(Decoder, ExceptionalWords) {
    struct Case {
        uint16_t word;
        M68kOp op;
        uint8_t attrs;
    };
    const Case cases[] = {
        {0x4AFC, M68K_OP_ILLEGAL, 0},       {0xA000, M68K_OP_LINE_A, 0},
        {0xF620, M68K_OP_LINE_F, 0},        {0x4E7A, M68K_OP_ILLEGAL, 0},  // MOVEC is not a 68000 one
        {0x49C0, M68K_OP_ILLEGAL, 0},       {0x0C3A, M68K_OP_ILLEGAL, 0},  // cmpi to (d16,pc)
        {0x4E73, M68K_OP_RTE, M68K_ATTR_PRIVILEGED},
        {0x007C, M68K_OP_ORI_SR, M68K_ATTR_PRIVILEGED},
        {0x4E60, M68K_OP_MOVE_USP, M68K_ATTR_PRIVILEGED},
        {0x40C0, M68K_OP_MOVE_FROM_SR, 0},  // not privileged on the 68000
        {0x81C0, M68K_OP_DIVS, M68K_ATTR_MAY_TRAP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        M68kInstr in;
        m68k_decode_opcode(&in, c.word);
        EXPECT_EQ(in.op, c.op);
        // The attributes are compared as a whole, so a 0 in the table also demands that neither
        // the privileged nor the trap bit is set.
        EXPECT_EQ(in.attrs, c.attrs);
        if (c.op == M68K_OP_ILLEGAL || c.op == M68K_OP_LINE_A || c.op == M68K_OP_LINE_F) {
            EXPECT_EQ(in.flow, M68K_FLOW_EXCEPTION);
        }
    }
}

// Every word: the full decode agrees with the opcode-only one, and the disassembler returns the
// decoder's length with a non-empty text.
TEST(Decoder, AllWordsAgreeWithTheDisassembler) {
    start_core(0);
    // The counter is wider than the opcode because a uint16_t would wrap to 0 and never reach the
    // bound.
    for (uint32_t w = 0; w < 0x10000; ++w) {
        M68kInstr quick, full;
        unsigned length = m68k_decode_opcode(&quick, static_cast<uint16_t>(w));
        // The disassembler reads test memory while the decoder reads through read_words, so both
        // must hold the same words. Five words are enough for the longest 68000 instruction, 10
        // bytes.
        store_program(0x1000, {static_cast<uint16_t>(w), 0x1234, 0x5678, 0x9ABC, 0xDEF0});
        Words words{{static_cast<uint16_t>(w), 0x1234, 0x5678, 0x9ABC, 0xDEF0}, 0x1000};
        ASSERT_EQ(m68k_decode(&full, 0x1000, read_words, &words), length) << w;
        ASSERT_EQ(full.op, quick.op) << w;
        ASSERT_GE(length, 2u);
        ASSERT_LE(length, 10u);
        ASSERT_LT(quick.op, M68K_OP_COUNT);
        ASSERT_NE(m68k_op_name(static_cast<M68kOp>(quick.op)), nullptr);
        char text[136];
        ASSERT_EQ(m68k_disassemble(text, 0x1000, M68K_CPU_TYPE_68000), length) << w;
        ASSERT_GT(strlen(text), 1u) << w;
    }
}

}  // namespace
