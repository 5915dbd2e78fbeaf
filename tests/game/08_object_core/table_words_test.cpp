// The entries inside the per-kind tables of the object core: rows 16 and 17 of
// kind_action_timing_table and row 6 of kind_bank_offset_table run what their words decode to
// and then the code behind the table. The words come from the ROM; the test image gets stand-ins
// that fit what is known of them (where each path meets the code, its cost and count, the
// registers it moves and the bases it writes through).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "task_block.h"

namespace {

constexpr uint32_t STACK = 0x10F000;
constexpr uint32_t RETURN_ADDRESS = 0x00ABCDEF;
constexpr uint32_t OBJECT = 0x100300;  // A4
constexpr uint32_t OTHER = 0x100500;   // A3: the object the A3 path copies from
constexpr uint32_t GLOBALS = 0x108000; // A5
constexpr uint32_t TABLE = 0x10C000;   // A2
constexpr uint32_t BYTES = 0x10D000;   // A0

void patch_stand_in_words(GameMachine& m) {
    // The last word is placed, the first of the code behind the table: the ROM's own.
    m.patch_rom(0x00EBFC, {0x3232, 0x0010,           // MOVE.W $10(A2,D0.W),D1       14
                           0x2AB2, 0x0004,           // MOVE.L $4(A2,D0.W),(A5)      26
                           0x2B5C, 0x0020,           // MOVE.L (A4)+,$20(A5)         24
                           0xD3B4, 0x0008,           // ADD.L D1,$8(A4,D0.W)         26
                           0x25B2, 0x0010, 0x0004,   // MOVE.L $10(A2,D0.W),$4(A2,D0.W) 32
                           0x28B2, 0x08AC});         // MOVE.L -$54(A2,D0.L),(A4)    26
    m.patch_rom(0x00ECDE, {0x1970, 0x0010, 0x0020,   // MOVE.B $10(A0,D0.W),$20(A4)  22
                           0x0634, 0x0001, 0x0030,   // ADDI.B #1,$30(A4,D0.W)       22
                           0x1950, 0x0040,           // MOVE.B (A0),$40(A4)          16
                           0x0014, 0x0003});         // ORI.B #3,(A4)                16
}

void prepare(GameMachine& m) {
    for (int i = 0; i < 8; ++i) m.d(i) = 0x01020304u * static_cast<uint32_t>(i + 1);
    m.d(0) = 0x00000010;
    m.a(0) = BYTES;
    m.a(2) = TABLE;
    m.a(3) = OTHER;
    m.a(4) = OBJECT;
    m.a(5) = GLOBALS;
    m.a(7) = STACK - 4;
    m.write32(STACK - 4, RETURN_ADDRESS);
    for (uint32_t i = 0; i < 0x40; i += 4) m.write32(TABLE + i, 0x11223344u + i);
    m.write32(OTHER + task_block::POS_X_COPY, 0x00123456);
    m.write8(OBJECT + 4 + task_block::OBJECT_FLAGS, 0xE0);  // the block the A3 path sees
}

struct Case {
    const char* what;
    uint32_t entry;
    uint32_t next_pc;
    uint32_t pushed;  // 0: none
    int64_t cycles;
    uint64_t instructions;
};

TEST(TableWords, RunTheTableWordsIntoTheCodeBehindWithTheirCosts) {
    const Case cases[] = {
        {"$00EBFC: row 16, then the A3 path's RTS", 0x00EBFC, RETURN_ADDRESS, 0, 254, 12},
        {"$00EC00", 0x00EC00, RETURN_ADDRESS, 0, 240, 11},
        {"$00EC04: row 17", 0x00EC04, RETURN_ADDRESS, 0, 214, 10},
        // 92 cycles and 6 instructions to $00ECFA, then MOVE.L, BEQ.W not taken and the call.
        {"$00ECDE: row 6, into fighter_motion_step's call", 0x00ECDE, 0x00ED28, 0x00ED06, 92 + 46, 6 + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        patch_stand_in_words(m);
        prepare(m);
        m.write32(OBJECT + task_block::AUX_ACCEL_X, 0x00000100);  // fighter_motion_step calls
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();
        m.run_block(c.entry);
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), c.next_pc);
        if (c.pushed) {
            EXPECT_EQ(m.a(7), STACK - 8);
            EXPECT_EQ(m.read32(STACK - 8), c.pushed);
        } else {
            EXPECT_EQ(m.a(7), STACK);
        }
        if (c.entry != 0x00ECDE) {
            // A4 advanced by 4; the A3 path placed that block from the object at A3.
            EXPECT_EQ(m.a(4), OBJECT + 4);
            // Entered behind its BCLR #7: only bit 5 is cleared.
            EXPECT_EQ(m.read8(OBJECT + 4 + task_block::OBJECT_FLAGS), 0xC0);
            EXPECT_EQ(m.read32(OBJECT + 4 + task_block::POS_X_COPY), 0x00123456u);
            EXPECT_EQ(m.read32(OBJECT + 4 + task_block::HEIGHT_COPY), 0u);
            expect_registers_kept(before, {1, 7, 12});  // D1 and D7 by the table words
        } else {
            EXPECT_EQ(m.a(4), OBJECT);
            EXPECT_EQ(m.read8(OBJECT) & 0x03, 0x03);  // ORI.B #3,(A4)
            EXPECT_EQ(m.d(0), 0x00000100u);           // aux_accel_x, loaded at $00ECFA
        }
    }
}

// Under verification each block is replayed in the interpreter with its accesses: the served
// entries record exactly the data accesses the ROM's words make.
TEST(TableWords, ShowNoDifferenceUnderVerification) {
    for (uint32_t entry : {0x00EBFCu, 0x00EC00u, 0x00EC04u, 0x00ECDEu}) {
        SCOPED_TRACE(entry);
        GameMachine m;
        patch_stand_in_words(m);
        prepare(m);
        expect_verified_block(m, entry);
    }
}

}  // namespace
