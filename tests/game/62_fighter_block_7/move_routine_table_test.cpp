// The entries in move_routine_table, which run the table's longs as ORI.B #$yy,D4/D5 (and, from
// $04FFF0 on, byte moves through A4 and a BGE.S back into the owner-linked chain's end handler)
// into leap_attack's first call. The first ten longs and the word at $050000 are the ROM's; the
// test image gets stand-ins that fit what is known of them: addresses of this block that OR only
// bits of $FE into D5, and at $050000 a word that is no valid instruction and whose low byte
// ORed with $56 gives $DE.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t TABLE = 0x04FFC6, RESET_FIGHTER_ACTION = 0x045628, UPDATE_FIGHTER = 0x00EA14;
constexpr uint32_t OBJECT = 0x100400, BYTES = 0x10C000;

void patch_stand_in_words(GameMachine& m) {
    std::vector<uint16_t> longs;
    for (int i = 0; i < 10; ++i) {
        longs.push_back(0x0005);
        longs.push_back(i % 2 ? 0x0224 : 0x0006);  // jump_attack, leap_attack
    }
    m.patch_rom(TABLE, longs);
    m.patch_rom(0x050000, {0x10C8});  // MOVE.B A0,(A0)+ is no instruction
}

void prepare(GameMachine& m) {
    m.d(0) = 0x00000010;
    m.d(4) = 0x11111100;
    m.d(5) = 0x22222200;
    m.d(6) = 0x00000003;
    m.a(0) = BYTES + 0x20;
    m.a(2) = BYTES;
    m.a(4) = OBJECT;
    m.a(6) = BYTES + 0x40;
    m.a(7) = 0x10F000;
}

// The ORI.B runs into leap_attack's JSR reset_fighter_action.
TEST(Block7MoveRoutineTable, LongsRunIntoTheLeapAttacksStart) {
    struct Case {
        uint32_t entry;
        uint8_t d4_low, d5_low, nzvc;  // the flags the last ORI.B leaves
    };
    const Case cases[] = {{0x04FFC6, 0xA6, 0xFE, 0x08}, {0x04FFE6, 0xA6, 0xFE, 0x08}, {0x04FFEA, 0xA6, 0xFE, 0x08},
                          {0x04FFFA, 0xA6, 0xDE, 0x08}, {0x04FFFE, 0x00, 0xDE, 0x08}, {0x050002, 0x00, 0x56, 0x00}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        patch_stand_in_words(m);
        prepare(m);
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), RESET_FIGHTER_ACTION);
        EXPECT_EQ(m.read32(m.a(7)), 0x05000Cu);
        EXPECT_EQ(m.d(4), 0x11111100u | c.d4_low);
        EXPECT_EQ(m.d(5), 0x22222200u | c.d5_low);
        EXPECT_EQ(ccr() & 0x0F, c.nzvc);
    }
}

// $04FFF0 moves a byte from -(A0) to (A4)+ first.
TEST(Block7MoveRoutineTable, ByteMoveThroughA4) {
    GameMachine m;
    patch_stand_in_words(m);
    prepare(m);
    m.write8(BYTES + 0x1F, 0x5C);
    m.run_block(0x04FFF0);
    EXPECT_EQ(m.read8(OBJECT), 0x5C);
    EXPECT_EQ(m.a(0), BYTES + 0x1F);
    EXPECT_EQ(m.a(4), OBJECT + 1);
    EXPECT_EQ(m.d(5), 0x222222FEu);
    EXPECT_EQ(m.pc(), RESET_FIGHTER_ACTION);
}

// $04FFF4, $04FFF8 and $04FFFC end in BGE.S $04FFA4: taken when the last byte moved has bit 7
// clear (for $04FFFC: on the flags at entry), into the end handler with A4 moved on; not taken,
// on into the last ORI.B and the leap attack's start. The branch is a loop head.
TEST(Block7MoveRoutineTable, BranchBackIntoTheEndHandler) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t moved;  // the byte at 4(A4,D0.W) after the first move
        uint8_t ccr;
        int64_t budget;
        uint32_t next_pc;
        uint32_t a4_after;
    };
    const Case cases[] = {
        {"$04FFF4, bit 7 clear", 0x04FFF4, 0x7F, 0, INT64_MAX, UPDATE_FIGHTER, OBJECT + 2},
        {"$04FFF4, bit 7 set", 0x04FFF4, 0x80, 0, INT64_MAX, RESET_FIGHTER_ACTION, OBJECT + 2},
        {"$04FFF4, budget spent", 0x04FFF4, 0x00, 0, 0, 0x04FFA4, OBJECT + 2},
        {"$04FFF8, bit 7 clear", 0x04FFF8, 0x01, 0, INT64_MAX, UPDATE_FIGHTER, OBJECT + 1},
        {"$04FFF8, bit 7 set", 0x04FFF8, 0xC0, 0, INT64_MAX, RESET_FIGHTER_ACTION, OBJECT + 1},
        {"$04FFFC, N = V", 0x04FFFC, 0, 0x0A, INT64_MAX, UPDATE_FIGHTER, OBJECT},
        {"$04FFFC, N only", 0x04FFFC, 0, 0x08, INT64_MAX, RESET_FIGHTER_ACTION, OBJECT},
        {"$04FFFC, V only", 0x04FFFC, 0, 0x02, INT64_MAX, RESET_FIGHTER_ACTION, OBJECT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        patch_stand_in_words(m);
        prepare(m);
        m.write8(BYTES + 5, 0x33);
        // The second move reads 4(A4,D0.W) with A4 one byte on (one byte less from $04FFF8).
        m.write8(OBJECT + (c.entry == 0x04FFF4 ? 1 : 0) + 0x10 + 4, c.moved);
        set_ccr(m, c.ccr);
        m.run_block(c.entry, c.budget);
        EXPECT_EQ(m.pc(), c.next_pc);
        EXPECT_EQ(m.a(4), c.a4_after);
        if (c.next_pc == UPDATE_FIGHTER) {
            EXPECT_EQ(m.read32(m.a(7)), 0x04FFBEu);
            EXPECT_EQ(m.read16(0x100A44), 4);
        }
        if (c.entry == 0x04FFF4) {
            EXPECT_EQ(m.read8(OBJECT), 0x33);
        }
    }
}

TEST(Block7MoveRoutineTable, WordAt050000IsNoInstruction) {
    GameMachine m;
    patch_stand_in_words(m);
    prepare(m);
    m.run_block(0x050000);
    EXPECT_EQ(m.pc(), m.read32(0x000010));  // vector 4
    EXPECT_EQ(m.read32(m.a(7) + 2), 0x050000u);
    EXPECT_EQ(m.d(5), 0x22222200u);
}

// $050004: BCHG D6,(A6), then the start.
TEST(Block7MoveRoutineTable, BitChangeThroughA6) {
    GameMachine m;
    prepare(m);
    m.write8(BYTES + 0x40, 0x0F);
    m.run_block(0x050004);
    EXPECT_EQ(m.read8(BYTES + 0x40), 0x07);
    EXPECT_EQ(m.pc(), RESET_FIGHTER_ACTION);
}

// Under verification each served entry replays in the interpreter without a difference.
TEST(Block7MoveRoutineTable, ShowNoDifferenceUnderVerification) {
    for (uint32_t entry : {0x04FFC6u, 0x04FFE6u, 0x04FFEAu, 0x04FFF0u, 0x04FFF4u, 0x04FFF8u, 0x04FFFAu, 0x04FFFCu,
                           0x04FFFEu, 0x050000u}) {
        SCOPED_TRACE(entry);
        GameMachine m;
        patch_stand_in_words(m);
        prepare(m);
        expect_verified_block(m, entry);
    }
}

}  // namespace
