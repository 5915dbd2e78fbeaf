// The shared pieces of the reaction chains: the opening that links the fighter to its holder,
// the shake wait that hands over to the pending handler when the state timer borrows, the shake
// step by the timer's parity and the facing, and the action taken from a word table by the hit
// count.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "51_fighter_behaviour_4/fighter_reaction_fixture.h"

namespace {

using namespace fighter_reactions;

constexpr uint32_t LINK = 0x03C43E, LINK_BODY_DATA = 0x03C404, SHAKE_WAIT = 0x03C62C,
                   SHAKE_STEP = 0x03C648, SHAKE_TABLE = 0x03C668, ACTION_FROM_TABLE = 0x03C762;

TEST(LinkWithRelatedObject, TurnsTowardTheHolderHoldsTheFacingAndLinks) {
    GameMachine m;
    Services s;
    stand_in_services(m, s);
    place_fighter(m);
    m.write8(FIGHTER + FACING, 0x00);
    m.write8(FIGHTER + FACING_SAVED, 0x33);
    m.write8(FIGHTER + FACING_TO_RELATED, 0x80);
    m.a(3) = 0x12345678;
    ASSERT_TRUE(m.call(LINK));
    EXPECT_EQ(s.recorded_calls(), (std::vector<RecordedCall>{{CALL_LINKED_ROUTINE, 0x03C444}, {RESET_ACTOR_LINKS, 0x03C44E}}));
    EXPECT_EQ(m.read8(FIGHTER + FACING), 0x80);
    EXPECT_EQ(m.read8(FIGHTER + FACING_SAVED), 0x80);
    EXPECT_EQ(m.read8(FIGHTER + FACING_HOLD), 0x80);
    EXPECT_EQ(m.read8(FIGHTER + LINK_STATE), 1);
    EXPECT_EQ(m.a(3), HOLDER);
}

TEST(LinkWithRelatedObject, ReturnPointsRunOnlyTheRest) {
    GameMachine m;
    place_fighter(m);
    m.write8(FIGHTER + FACING_TO_RELATED, 0x80);
    m.write8(FIGHTER + LINK_STATE, 0);
    m.a(3) = 0;
    m.run_block(0x03C44E);  // after reset_actor_links: A3 is not loaded again
    EXPECT_EQ(m.a(3), 0u);
    EXPECT_EQ(m.read8(FIGHTER + FACING), 0x80);
    EXPECT_EQ(m.read8(FIGHTER + LINK_STATE), 1);
    const Counters before = counters();
    m.run_block(0x03C444);
    expect_added(before, 36, 2);
    EXPECT_EQ(m.a(3), HOLDER);
    EXPECT_EQ(m.pc(), RESET_ACTOR_LINKS);
}

TEST(LinkWithRelatedObject, AddressListEnteredAsCode) {
    struct Case {
        uint16_t word;
        uint8_t x;
        uint16_t rotated;
        uint8_t x_after;
    };
    for (const Case& c : {Case{0x8001, 0, 0x0002, 1}, Case{0x4000, 1, 0x8001, 0}, Case{0x0000, 0, 0x0000, 0}}) {
        SCOPED_TRACE(c.word);
        GameMachine m;
        const uint32_t sp = m.a(7);
        m.a(4) = 0x100800;
        m.write16(0x100800, c.word);
        m.d(3) = 0x12345601;
        m.flag(FLAG_X) = c.x;
        const Counters before = counters();
        m.run_block(LINK_BODY_DATA);
        expect_added(before, 144, 16);
        EXPECT_EQ(m.read16(0x100800), c.rotated);
        EXPECT_EQ(m.a(4), 0x100802u);
        EXPECT_EQ(m.d(3), 0x123456FFu);
        EXPECT_EQ(m.flag(FLAG_X), c.x_after);
        EXPECT_EQ(ccr() & 0x0F, 0x08);  // N set by the last ORI
        EXPECT_EQ(m.a(7), sp - 4);
        EXPECT_EQ(m.read32(sp - 4), 0x03C444u);
        EXPECT_EQ(m.pc(), CALL_LINKED_ROUTINE);
    }
}

TEST(ShakeStepByStateTimer, OffsetByParityNegatedByAnyFacing) {
    struct Case {
        uint8_t timer, facing;
        uint16_t pos;
        int64_t cycles;
        uint64_t instructions;
    };
    GameMachine m;
    m.patch_rom(SHAKE_TABLE, {0x0003, 0xFFFB});  // +3 on even timers, -5 on odd
    for (const Case& c : {Case{0, 0, 0x0103, 96, 8}, Case{1, 0, 0x00FB, 96, 8}, Case{0, 0x80, 0x00FD, 102, 9},
                          Case{7, 0x01, 0x0105, 102, 9}, Case{0xFF, 0, 0x00FB, 96, 8}}) {
        SCOPED_TRACE(testing::Message() << int(c.timer) << " " << int(c.facing));
        m.a(4) = FIGHTER;
        m.d(0) = 0xAAAA0000;
        m.d(1) = 0x55550000;
        m.write8(FIGHTER + STATE_TIMER, c.timer);
        m.write8(FIGHTER + FACING, c.facing);
        m.write32(FIGHTER + POS_X, 0x01008000);
        const Counters before = counters();
        m.run_block(SHAKE_STEP);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.read16(FIGHTER + POS_X), c.pos);
        EXPECT_EQ(m.read16(FIGHTER + POS_X + 2), 0x8000);  // the fraction is not touched
        EXPECT_EQ(m.d(0) >> 16, 0xAAAAu);
        EXPECT_EQ(m.d(1), 0x55550000u | (c.timer & 1) * 2);
    }
}

TEST(StateTimerShakeWait, RunsTimerPlusOnePassesThenHandsOverToThePendingHandler) {
    struct Case {
        uint8_t timer;
        int passes;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{13, 14}, Case{0x80, 0x81}}) {
        SCOPED_TRACE(int(c.timer));
        GameMachine m;
        Services s;
        stand_in_services(m, s);
        m.patch_rom(SHAKE_TABLE, {0x0002, 0xFFFF});
        place_fighter(m);
        m.write32(FIGHTER + HANDLER, SHAKE_WAIT);
        m.write32(FIGHTER + PENDING, 0x8003C4C6);  // copied whole, top bit included
        m.write8(FIGHTER + STATE_TIMER, c.timer);
        m.write32(FIGHTER + POS_X, 0x00400000);
        int passes = 0;
        while (m.read32(FIGHTER + HANDLER) == SHAKE_WAIT && passes < 300) {
            pass(m);
            ++passes;
        }
        EXPECT_EQ(passes, c.passes);
        EXPECT_EQ(m.read32(FIGHTER + HANDLER), 0x8003C4C6u);
        EXPECT_EQ(m.read8(FIGHTER + STATE_TIMER), 0);
        EXPECT_EQ(s.count(DISPLAY), c.passes);
        // Every pass shook once by the parity of the timer before its count.
        int expected = 0x40;
        for (int t = c.timer; t > c.timer - c.passes; --t) expected += (t & 1) ? -1 : 2;
        EXPECT_EQ(m.read16(FIGHTER + POS_X), expected);
    }
}

TEST(StateTimerShakeWait, PassTotals) {
    GameMachine m;
    place_fighter(m);
    m.write32(FIGHTER + PENDING, 0x0003C5DC);
    m.write8(FIGHTER + STATE_TIMER, 5);
    Counters before = counters();
    m.run_block(0x03C630);
    expect_added(before, 46, 3);
    EXPECT_EQ(m.read8(FIGHTER + STATE_TIMER), 4);
    EXPECT_EQ(m.read32(FIGHTER + HANDLER), 0u);
    m.write8(FIGHTER + STATE_TIMER, 0);
    before = counters();
    m.run_block(0x03C630);
    expect_added(before, 88, 5);
    EXPECT_EQ(m.read32(FIGHTER + HANDLER), 0x0003C5DCu);
}

TEST(StartActionFromTable, StartsTheActionOfTheHitCount) {
    for (uint8_t hits : {0, 1, 3, 0x80}) {
        SCOPED_TRACE(int(hits));
        GameMachine m;
        Services s;
        stand_in_services(m, s);
        place_fighter(m);
        for (uint32_t i = 0; i < 0x81; ++i) m.write16(0x100800 + 2 * i, static_cast<uint16_t>(0x0100 + i));
        m.write8(FIGHTER + HIT_COUNT, hits);
        m.write8(FIGHTER + OBJECT_FLAGS, 0x01);
        m.a(0) = 0x100800;
        m.d(0) = 0xFFFFFFFF;
        ASSERT_TRUE(m.call(ACTION_FROM_TABLE));
        EXPECT_EQ(s.actions(), (std::vector<Action>{{static_cast<uint16_t>(0x100 + hits), 0x41}}));
        EXPECT_EQ(m.a(0), 0x100800u + 2 * hits);
        EXPECT_EQ(m.d(0), 0x100u + hits);  // the MOVEQ cleared the upper word
        EXPECT_EQ(s.recorded_calls().back().return_address, 0x03C77Au);
    }
}

}  // namespace
