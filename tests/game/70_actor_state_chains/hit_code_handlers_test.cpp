// Handler choice by hit code and move: the byte index into hit_class_table (its high byte kept),
// the reaction to the hit of the object in A3, the jump by type and hit code and the handler by
// the actor's own move.
#include <gtest/gtest.h>

#include <cstdint>

#include "70_actor_state_chains/reaction_fixture.h"

namespace {

using namespace reaction;

constexpr uint32_t SET_BY_HIT_CODE = 0x05F808, REACT_TO_HIT = 0x05F838, JUMP_BY_HIT = 0x05F95E,
                   REACT_BY_MOVE = 0x05F9DA;
constexpr uint32_t HIT_CLASS_TABLE = 0x06845C, HIT_HANDLERS = 0x0684CC, OTHER_HIT_HANDLERS = 0x0684EC,
                   TYPE_ROWS = 0x03BDAC, TYPE_ROUTINES = 0x03C024, MOVE_BYTES = 0x06A33A, MOVE_HANDLERS = 0x06A366;

// A class byte at `index` of hit_class_table and the handler long it selects, with the index's
// high byte kept in D0 (4 x (high x 256 + byte)).
void hit_class(ReactionMachine& r, uint32_t table, uint32_t index, uint8_t byte, uint32_t handler) {
    r.rom_byte(HIT_CLASS_TABLE + index, byte);
    uint32_t slot = 4 * ((index & 0xFF00) + byte);
    r.rom_long(table + static_cast<uint32_t>(static_cast<int16_t>(slot)), handler);
}

TEST(HitCodeHandlers, TheHitClassIndexIsAByteSumWithItsHighByteKept) {
    struct Case {
        uint16_t type;
        uint8_t hit_code;
        uint32_t index;
    };
    for (const Case& k : {Case{0, 0x38, 0}, Case{0, 0x37, 0xFF}, Case{3, 0x40, 0x20}, Case{13, 0x3F, 0x6F},
                          Case{1, 0x37, 0x107}}) {
        SCOPED_TRACE(testing::Message() << k.type << " " << int{k.hit_code});
        ReactionMachine r;
        r.set16(TYPE, k.type);
        r.set8(HIT_CODE, k.hit_code);
        hit_class(r, HIT_HANDLERS, k.index, 0x05, SOME_HANDLER);
        Counters before = counters();
        ASSERT_TRUE(r.run(SET_BY_HIT_CODE));
        expect_added(before, 144, 14);
        EXPECT_EQ(r.handler(), SOME_HANDLER);
        EXPECT_EQ(r.m.d(0) & 0xFFFF, 4u * ((k.index & 0xFF00) + 5));
    }
}

TEST(HitCodeHandlers, ReactToHitUsesTheObjectInA3) {
    ReactionMachine r;
    r.set16(TYPE, 4);
    r.set8(HIT_CODE, 0x50);
    r.set16(TYPE, 2, OTHER);
    r.set8(HIT_CODE, 0x3A, OTHER);
    r.set8(REACTION_CLASS, 0x77);
    r.set32(HEIGHT, 0x00010000);  // stance class 2
    r.set8(SITUATION, 0xFF);
    hit_class(r, OTHER_HIT_HANDLERS, 2 * 8 + 2, 0x07, SOME_HANDLER);
    Counters before = counters();
    ASSERT_TRUE(r.run(REACT_TO_HIT));
    expect_added(before, 18 + 16 + 178 + 46 + 28, 1 + 16 + 4 + 2);  // the stand-in: 16 cycles
    EXPECT_EQ(r.routines(), std::vector<uint32_t>{PLAYER_RECORD});
    EXPECT_EQ(r.s.calls_to(PLAYER_RECORD).at(0).return_address, 0x05F83Cu);
    EXPECT_EQ(r.f8(REACTION_LEVEL), 3);
    EXPECT_EQ(r.handler(), SOME_HANDLER);
    EXPECT_EQ(r.f8(REACTION_CLASS), 0);
    EXPECT_EQ(r.f8(SITUATION), 2);
}

TEST(HitCodeHandlers, JumpByHitCodeUnlessARelatedObjectHoldsOn) {
    struct Case {
        uint8_t action_code, related_mode;
        bool jumps;
        int64_t cycles;
        uint64_t instructions;
    };
    for (const Case& k : {Case{0x1A, 9, true, 160, 16}, Case{0x1B, 6, true, 200, 19}, Case{0x1B, 7, false, 80, 6},
                          Case{0x1B, 0x7F, false, 80, 6}, Case{0x1B, 0x87, true, 200, 19}, Case{0x1B, 0xFF, true, 200, 19}}) {
        SCOPED_TRACE(testing::Message() << int{k.action_code} << " mode " << int{k.related_mode});
        ReactionMachine r;
        r.set8(ACTION_CODE, k.action_code);
        r.set8(REACTION_MODE, k.related_mode, RELATED);
        r.set16(TYPE, 3);
        r.set8(HIT_CODE, 0x40);  // row byte 2
        constexpr uint32_t ROW = 0x0FF100;
        r.rom_long(TYPE_ROWS + 12, ROW);
        r.rom_byte(ROW + 2, 0x12);  // the routine longs below 18 are placed code
        r.rom_long(TYPE_ROUTINES + 4 * 0x12, TYPE_ROUTINE);
        Counters before = counters();
        r.m.run_block(JUMP_BY_HIT);
        expect_added(before, k.cycles, k.instructions);
        if (k.jumps) {
            EXPECT_EQ(r.m.pc(), TYPE_ROUTINE);
        }
        EXPECT_EQ(r.m.a(3), k.action_code == 0x1B ? RELATED : OTHER);
    }
    // A hit code below 62 indexes before the row and keeps $FF in the high byte of the index.
    ReactionMachine r;
    r.set16(TYPE, 0);
    r.set8(HIT_CODE, 0x3C);
    constexpr uint32_t ROW = 0x0FF100;
    r.rom_long(TYPE_ROWS, ROW);
    r.rom_byte(ROW - 2, 0x03);
    // The long $3F4 below the routines is placed code: the jump takes the ROM's own.
    const uint32_t below = r.m.read32(TYPE_ROUTINES + static_cast<uint32_t>(static_cast<int16_t>(4 * 0xFF03)));
    ASSERT_NE(below, r.m.read32(TYPE_ROUTINES + 4 * 0xFF03));
    r.m.run_block(JUMP_BY_HIT);
    EXPECT_EQ(r.m.pc(), below);
    EXPECT_EQ(r.m.d(0) & 0xFFFF, static_cast<uint32_t>(static_cast<uint16_t>(4 * 0xFF03)));
}

TEST(HitCodeHandlers, ReactByOwnMoveStepsTheCounterAndPicksByTheMoveByte) {
    for (uint8_t byte : {uint8_t{0}, uint8_t{3}}) {
        SCOPED_TRACE(int{byte});
        ReactionMachine r;
        r.s.stand_in(STEP_BY_MOVE);
        // The move index's high byte stays in the handler's index; with a high byte of 1 the bytes
        // and longs read lie in placed code, with 2 they do not.
        r.set16(MOVE_INDEX, 0x0266);
        r.set8(FRAME_DATA, 0xFF);
        r.set8(ANIM_FLAGS, 0x00);
        r.m.a(3) = 0;
        r.rom_byte(MOVE_BYTES + 0x0266, byte);
        r.rom_long(MOVE_HANDLERS + 4 * (0x0200 + byte), SOME_HANDLER);
        r.set32(HANDLER, 0x00123456);
        ASSERT_TRUE(r.run(REACT_BY_MOVE));
        EXPECT_EQ(r.m.a(3), OTHER);
        EXPECT_EQ(r.f8(FRAME_DATA), 0xEF);
        EXPECT_EQ(r.f8(ANIM_FLAGS), 0x08);
        if (byte == 0) {
            EXPECT_EQ(r.routines(), (std::vector<uint32_t>{STEP_BY_MOVE, HANDLER_BODY_06A43E}));
            EXPECT_EQ(r.handler(), 0x00123456u);
        } else {
            EXPECT_EQ(r.routines(), std::vector<uint32_t>{STEP_BY_MOVE});
            EXPECT_EQ(r.handler(), SOME_HANDLER);
        }
    }
}

}  // namespace
