// scale_piece_offset_x / _y: a signed offset times (scale + 1) / 256, rounded down, with full
// size ($FF) skipping the multiply; their resume points; and the two entries that start inside
// the x scaler's instructions and run its words as other instructions.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t SCALE_X = 0x0032F8, SCALE_Y = 0x00330A;
constexpr uint32_t OBJECT = 0x100400;
constexpr uint32_t SCALE_BYTE = OBJECT + 115;  // low byte of TaskBlock.scale
constexpr uint32_t STACK_TOP = 0x10F000;

// Every register recognisable, the object in A4, a return address on the stack, all flags set.
void prepare(GameMachine& m) {
    for (int r = 0; r < 8; ++r) m.d(r) = 0x01010101u * static_cast<uint32_t>(r + 0x30);
    for (int r = 0; r < 7; ++r) m.a(r) = 0x00100000u + 0x0100u * static_cast<uint32_t>(r);
    m.a(4) = OBJECT;
    m.write8(SCALE_BYTE - 1, 0x5A);  // the high byte of the scale word plays no part
    m.a(7) = STACK_TOP - 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    set_ccr(m, 0x1F);
}

void expect_returned(GameMachine& m) {
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    EXPECT_EQ(m.a(7), STACK_TOP);
}

struct ScaleCase {
    uint8_t scale;
    uint32_t offset;  // the whole register on entry; only its low word counts
    uint32_t result;  // the whole register on exit
    uint8_t ccr;
};

TEST(ScalePieceOffset, ScalesTheOffsetByScalePlusOneOver256) {
    const ScaleCase cases[] = {
        {0x7F, 0xAAAA0064, 0x00000032, 0x00},  // 100 at half size: 50
        {0x7F, 0x0000FFFF, 0xFFFFFFFF, 0x19},  // -1 stays -1: rounded down, not towards 0
        {0x00, 0xAAAA0064, 0x00000000, 0x04},  // 100 at 1/256: 0
        {0x00, 0x0000FF9C, 0xFFFFFFFF, 0x19},  // -100 at 1/256: -1
        {0xFE, 0xAAAA7FFF, 0x00007F7F, 0x00},  // 32767 -> 32639
        {0xFE, 0x00008000, 0xFFFF8080, 0x08},  // -32768 -> -32640
        {0xFF, 0xDEAD1234, 0xDEAD1234, 0x15},  // full size: untouched, all 32 bits
        {0xFF, 0x0000FF9C, 0x0000FF9C, 0x15},
    };
    for (const uint32_t entry : {SCALE_X, SCALE_Y}) {
        const int reg = entry == SCALE_X ? 0 : 1;
        for (const ScaleCase& c : cases) {
            SCOPED_TRACE(::testing::Message() << std::hex << "entry $" << entry << " scale $" << int{c.scale}
                                              << " offset $" << c.offset);
            GameMachine m;
            prepare(m);
            m.write8(SCALE_BYTE, c.scale);
            m.d(reg) = c.offset;
            const std::vector<uint32_t> before = registers();
            const Counters start = counters();
            m.run_block(entry);
            expect_returned(m);
            EXPECT_EQ(m.d(reg), c.result);
            EXPECT_EQ(m.d(3), (c.scale + 1u) & 0xFF);
            EXPECT_EQ(ccr(), c.ccr);
            expect_registers_kept(before, {reg, 3});
            if (c.scale == 0xFF) {
                expect_added(start, 46, 5);
            } else {
                expect_added(start, 110, 7);
            }
        }
    }
}

// Resume points: after the byte addition only the carry decides; before it, the addition runs
// on whatever D3 holds.
TEST(ScalePieceOffset, ResumePointsGoOnFromTheStateFound) {
    struct Resume {
        const char* what;
        uint32_t entry;
        int reg;
        uint32_t d3;
        uint8_t ccr_in;
        uint32_t offset, result, d3_out;
        uint8_t ccr_out;
        int64_t cycles;
        uint64_t instructions;
    };
    const Resume resumes[] = {
        {"x branch, carry set: untouched", 0x003300, 0, 0x00000000, 0x11, 0xDEAD1234, 0xDEAD1234, 0, 0x11, 26, 2},
        {"x branch, carry clear: D3 is the factor", 0x003300, 0, 0x00000002, 0x00, 0x0000FFFD, 0xFFFFFFFF, 2, 0x19, 90, 4},
        {"y branch, carry set: untouched", 0x003312, 1, 0x00000000, 0x15, 0xDEAD1234, 0xDEAD1234, 0, 0x15, 26, 2},
        {"y branch, carry clear", 0x003312, 1, 0x00000080, 0x04, 0x00000064, 0x00000032, 0x80, 0x00, 90, 4},
        {"y addition carries: untouched", 0x003310, 1, 0x000000FF, 0x00, 0xDEAD1234, 0xDEAD1234, 0, 0x15, 30, 3},
        {"y addition from the byte loaded", 0x003310, 1, 0x0000007F, 0x1F, 0x00000064, 0x00000032, 0x80, 0x00, 94, 5},
    };
    for (const Resume& r : resumes) {
        SCOPED_TRACE(r.what);
        GameMachine m;
        prepare(m);
        m.write8(SCALE_BYTE, 0x00);  // not read from these entries
        m.d(3) = r.d3;
        m.d(r.reg) = r.offset;
        set_ccr(m, r.ccr_in);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();
        m.run_block(r.entry);
        expect_returned(m);
        EXPECT_EQ(m.d(r.reg), r.result);
        EXPECT_EQ(m.d(3), r.d3_out);
        EXPECT_EQ(ccr(), r.ccr_out);
        expect_registers_kept(before, {r.reg, 3});
        expect_added(start, r.cycles, r.instructions);
    }
}

// $0032FC starts in the byte move's displacement: ORI.W #$5203 to the word at A3 + D6.w, then
// the branch's displacement and the multiply read as ORI.B #$C3,D6, then the shift and return.
// $003302 is the second half alone.
TEST(ScalePieceOffset, EntriesInsideInstructions) {
    struct Inside {
        uint32_t entry;
        bool writes_word;
        int64_t cycles;
        uint64_t instructions;
    };
    const Inside entries[] = {{0x0032FC, true, 70, 4}, {0x003302, false, 48, 3}};
    const uint32_t base = 0x101000, target = base - 2;  // D6.w = $FFFE indexes backwards
    for (const Inside& e : entries) {
        SCOPED_TRACE(::testing::Message() << std::hex << "entry $" << e.entry);
        GameMachine m;
        prepare(m);
        m.a(3) = base;
        m.d(6) = 0x1234FFFE;
        m.d(0) = 0x80000080;
        m.write16(target, 0x0400);
        m.write16(base, 0x0400);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();
        m.run_block(e.entry);
        expect_returned(m);
        EXPECT_EQ(m.read16(target), e.writes_word ? 0x5603 : 0x0400);
        EXPECT_EQ(m.read16(base), 0x0400);
        EXPECT_EQ(m.d(6), 0x1234FFFFu);
        EXPECT_EQ(m.d(0), 0xFF800000u);
        EXPECT_EQ(ccr(), 0x19) << "X = C = bit 7 shifted out last, N from the result";
        expect_registers_kept(before, {0, 6});
        expect_added(start, e.cycles, e.instructions);
    }
}

}  // namespace
