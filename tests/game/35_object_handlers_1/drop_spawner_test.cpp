// The drop spawner and the dropping object, run pass by pass with the services stood in.
#include <gtest/gtest.h>

#include <cstdint>

#include "stage_object_services.h"

namespace {

using namespace stage_objects;

// Runs two task handlers on a simulated machine: a spawner that counts passes, and the object it
// creates, which goes from set-up through a fall to a landed wait and removal. Control moves
// through the long at TASK + HANDLER, where a state stores the address to run next, so a test
// either follows that long or seeds the fields and enters one state directly. The service log
// keeps the order of calls, and each case builds a new machine and log so that nothing carries
// over.
constexpr uint32_t X_TABLE = 0x0139E4;

// A creation on every ninth pass, the first in the ninth; a failed creation changes nothing.
TEST(DropSpawner, CreatesADroppingObjectOnEveryNinthPass) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.write32(TASK + HANDLER, 0x0138FE);
    std::vector<int> creation_passes;
    for (int pass = 1; pass <= 27; ++pass) {
        const size_t before = s.created().size();
        // Calling through the stored handler follows the spawner's own switches between its set-up
        // at $0138FE and its tick at $01390A.
        ASSERT_TRUE(m.call(m.read32(TASK + HANDLER)));
        if (s.created().size() != before) creation_passes.push_back(pass);
    }
    EXPECT_EQ(creation_passes, (std::vector<int>{9, 18, 27}));
    for (const Created& c : s.created()) EXPECT_EQ(c, (Created{0x01392E, 0x6410, 0}));
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x0138FEu);
}

// The tick creates only on the borrow of its word count: $8000 and up count on.
TEST(DropSpawner, TickCreatesOnlyOnTheBorrow) {
    // Only 0 borrows, wrapping to $FFFF. $FFFF steps to $FFFE, which is negative as a signed word
    // but must not create.
    for (uint16_t count : {0, 1, 0x8000, 0xFFFF}) {
        SCOPED_TRACE(testing::Message() << std::hex << count);
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write32(TASK + HANDLER, 0x01390A);
        m.write16(TASK + COUNTDOWN, count);
        ASSERT_TRUE(m.call(0x01390A));
        EXPECT_EQ(m.read16(TASK + COUNTDOWN), uint16_t(count - 1));
        EXPECT_EQ(s.created().size(), count == 0 ? 1u : 0u);
        EXPECT_EQ(m.read32(TASK + HANDLER), count == 0 ? 0x0138FEu : 0x01390Au);
    }
}

TEST(DroppingObject, StartsAtATableXFromTheScrollWithARandomDepth) {
    struct Case {
        uint8_t x_byte, depth_byte;
        uint16_t table_word;  // the entry x_byte & 15 picks
        uint16_t depth_added;
    };
    // The X byte is masked to four bits and the depth byte to five: $1F picks entry 15, $0F0F, and
    // $FF adds 31, while $20 adds 0.
    const Case cases[] = {{0x00, 0x00, 0x0100, 0},
                          {0x1F, 0xFF, 0x0F0F, 31},
                          {0xF3, 0x20, 0x0303, 0},
                          {0x0A, 0x3E, 0x0A0A, 30}};
    for (const Case& c : cases) {
        GameMachine m;
        Services s;
        object_machine(m, s);
        std::vector<uint16_t> table;
        // Entry 0 is $0100 instead of 0, so that all sixteen words differ and picking entry 0
        // still shows in X.
        for (uint16_t i = 0; i < 16; ++i) table.push_back(i == 0 ? 0x0100 : static_cast<uint16_t>(i * 0x0101));
        m.patch_rom(X_TABLE, table);
        m.write32(SCROLL_X, 0x00208000);
        // Junk in both halves of X shows that the set-up replaces the whole long, the fraction
        // included. For the first case $01000000 + $00208000 - $00050000 gives $011B8000.
        m.write32(TASK + POS_X, 0x7777AAAA);
        m.write32(TASK + POS_Y, 0x00400000);
        m.write32(TASK + HEIGHT, 0x00500000);
        // The bytes are used in this order: the first random call picks X, the second the depth.
        s.random = {c.x_byte, c.depth_byte};
        m.write32(TASK + HANDLER, 0x01392E);
        ASSERT_TRUE(m.call(0x01392E));
        EXPECT_EQ(s.records(), (std::vector<uint32_t>{0x013AAC}));
        EXPECT_EQ(s.actions(), (std::vector<uint16_t>{0x3B}));
        EXPECT_FALSE(s.action_without_bit_6());
        // The first fall step's update has moved it once by the velocities.
        EXPECT_EQ(m.read32(TASK + POS_X), (uint32_t{c.table_word} << 16) + 0x00208000u - 0x00050000u)
            << std::hex << int(c.x_byte);
        EXPECT_EQ(m.read16(TASK + POS_Y), 0x0040 + c.depth_added);
        EXPECT_EQ(m.read32(TASK + VEL_X), 0xFFFB0000u);
        EXPECT_EQ(m.read32(TASK + VEL_HEIGHT), 0xFFF60000u);
        // The set-up runs on into the fall in the same call, so the height has already dropped by
        // 10, from 80 to 70.
        EXPECT_EQ(m.read32(TASK + HEIGHT), 0x00460000u);
        EXPECT_EQ(m.read32(TASK + HANDLER), 0x01398Cu);
        EXPECT_EQ(s.routines(), (std::vector<uint32_t>{INIT_OBJECT, SET_ACTION, RANDOM_BYTE, RANDOM_BYTE, WRAP_X,
                                                  UPDATE, DISPLAY}));
    }
}

// The height is tested before the pass's movement; zero or below lands and keeps the height.
TEST(DroppingObject, FallsWhileTheHeightIsAboveZeroThenLands) {
    struct Case {
        uint32_t height;
        bool lands;
    };
    // The height is judged as a signed long: a single fraction unit above zero still falls, and
    // $80000000 counts as below zero.
    const Case cases[] = {{0x00000001, false}, {0x00000000, true}, {0xFFFC0000, true}, {0x80000000, true}};
    for (const Case& c : cases) {
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write32(TASK + HANDLER, 0x01398C);
        m.write32(TASK + HEIGHT, c.height);
        m.write32(TASK + VEL_X, 0xFFFB0000);
        m.write32(TASK + VEL_HEIGHT, 0xFFF60000);
        ASSERT_TRUE(m.call(0x01398C));
        if (c.lands) {
            EXPECT_EQ(s.actions(), (std::vector<uint16_t>{0x3C})) << std::hex << c.height;
            EXPECT_FALSE(s.action_without_bit_6());
            EXPECT_EQ(m.read32(TASK + VEL_X), 0u);
            EXPECT_EQ(m.read32(TASK + VEL_HEIGHT), 0u);
            // The velocities are cleared before the update, so the update adds nothing and a
            // height of -4 stays -4.
            EXPECT_EQ(m.read32(TASK + HEIGHT), c.height);
            EXPECT_EQ(m.read32(TASK + HANDLER), 0x0139C4u);
            EXPECT_EQ(s.routines(), (std::vector<uint32_t>{SET_ACTION, UPDATE, DISPLAY}));
        } else {
            EXPECT_EQ(m.read32(TASK + HANDLER), 0x01398Cu);
            // A height of 1 becomes $FFF60001 here, already below zero, yet the object lands only
            // on the next pass.
            EXPECT_EQ(m.read32(TASK + HEIGHT), c.height + 0xFFF60000u);
            EXPECT_EQ(s.routines(), (std::vector<uint32_t>{WRAP_X, UPDATE, DISPLAY}));
        }
    }
}

TEST(DroppingObject, LandedWaitRemovesOnceTheActionHasEnded) {
    for (bool ended : {false, true}) {
        GameMachine m;
        Services s;
        object_machine(m, s);
        m.write32(TASK + HANDLER, 0x0139C4);
        m.write8(TASK + ANIM_FLAGS, ended ? 0x80 : 0x00);
        ASSERT_TRUE(m.call(0x0139C4));
        EXPECT_EQ(m.read32(TASK + HANDLER), ended ? REMOVE_TASK : 0x0139C4u);
        const std::vector<uint32_t> drawn{UPDATE, DISPLAY};
        // On the ending pass the handler only stores the removal address; it neither updates nor
        // draws.
        EXPECT_EQ(s.routines(), ended ? std::vector<uint32_t>() : drawn);
    }
}

TEST(DroppingObject, EntryAtTheActionCallStartsTheActionInD0) {
    GameMachine m;
    Services s;
    object_machine(m, s);
    m.d(0) = 0x0055;
    // With the height at zero the first fall step lands at once, so the landing action $3C follows
    // the caller's $55 within one call.
    m.write32(TASK + HEIGHT, 0);
    ASSERT_TRUE(m.call(0x013940));
    EXPECT_EQ(s.actions(), (std::vector<uint16_t>{0x55, 0x3C}));
    EXPECT_EQ(m.read32(TASK + HANDLER), 0x0139C4u);
}

}  // namespace
