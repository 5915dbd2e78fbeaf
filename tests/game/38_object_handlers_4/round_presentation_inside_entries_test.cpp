// Entries inside instructions of the round emblem and the side-2 round marker: each runs what
// its bytes decode to and then the real code from where the decode meets it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

constexpr uint32_t SCENE_PHASE = 0x10567A;
constexpr uint32_t A0_BYTE = 0x104000, A6_BASE = 0x104100, A2_DEST = 0x104400;

struct Inside {
    GameMachine m;
    Services s;
    Inside() {
        object_machine(m, s);
        m.a(0) = A0_BYTE;
        m.a(6) = A6_BASE;
        m.a(2) = A2_DEST;
        m.write8(A0_BYTE, 0x02);
        m.write8(A6_BASE, 0x5A);
        m.write32(A6_BASE + 0x4E74, 0x11223344);  // $4E75(A6) is read at the even address
        m.d(0) = 0x12345601;
        m.d(1) = 0x00000003;
        m.write16(TASK + COUNTDOWN, 5);
    }
};

// The MOVE.L $4E75(A6),(A2)+ of $01A020 and $01A054.
void expect_long_moved(Inside& t) {
    EXPECT_EQ(t.m.read32(A2_DEST), 0x11223344u);
    EXPECT_EQ(t.m.a(2), A2_DEST + 4);
}

TEST(RoundPresentationInsideEntries, DrawCallOfTheTurnBackCreatesTheBadge) {
    Inside t;
    ASSERT_TRUE(t.m.call(0x01A020));
    expect_long_moved(t);
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{0x01A066, 0x6010, 0}}));
    EXPECT_EQ(t.m.read32(TASK + HANDLER), 0x01A042u);  // round_emblem_hold, run at once
    EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 59);
    EXPECT_EQ(t.s.routines(), (std::vector<uint32_t>{CREATE_TASK, UPDATE, DISPLAY}));
}

TEST(RoundPresentationInsideEntries, HoldCountAndBranchDecodes) {
    for (uint32_t entry : {0x01A044u, 0x01A048u}) {
        SCOPED_TRACE(entry);
        Inside t;
        ASSERT_TRUE(t.m.call(entry));
        EXPECT_EQ(t.m.read8(A6_BASE), 0x5A);              // ORI.B #$00,(A6) leaves it
        EXPECT_EQ(t.m.read8(A0_BYTE), 0xBB);              // ORI.B #$B9,(A0)
        EXPECT_EQ(t.m.d(0), 0x123456F9u);                 // ORI.B #$F8,D0
        EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 5);       // no count
        EXPECT_EQ(t.s.routines(), std::vector<uint32_t>{DISPLAY});
        EXPECT_EQ(t.m.read8(SCENE_PHASE), 0);
    }
}

TEST(RoundPresentationInsideEntries, DrawCallOfTheHoldEnds) {
    Inside t;
    ASSERT_TRUE(t.m.call(0x01A054));
    expect_long_moved(t);
    EXPECT_EQ(t.m.read8(SCENE_PHASE), 0x44);
    EXPECT_EQ(t.m.read32(TASK + HANDLER), REMOVE_TASK);
    EXPECT_TRUE(t.s.routines().empty());
}

TEST(RoundPresentationInsideEntries, MarkerSetUpFromItsCalls) {
    Inside t;
    ASSERT_TRUE(t.m.call(0x01A408));
    EXPECT_EQ(t.m.d(1), 0x000000C3u);  // ORI.B #$C0,D1
    EXPECT_EQ(t.m.read32(TASK + 128), 0x01000000u);
    EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x132});
    EXPECT_FALSE(t.s.action_without_bit_6());
    EXPECT_EQ(t.m.read32(TASK + HANDLER), 0x01A42Cu);

    Inside u;
    ASSERT_TRUE(u.m.call(0x01A420));
    EXPECT_EQ(u.m.d(0), 0x123456DDu);  // ORI.B #$DC,D0
    EXPECT_TRUE(u.s.routines().empty());
    EXPECT_EQ(u.m.read32(TASK + HANDLER), 0x01A42Cu);
}

}  // namespace
