// Scene set 7 start and the first two handlers of the choice screen's controller: the palette set,
// sound and parent of the controller, the input slot from the joined-player bits, the six
// children in priority order, the palette slot claim, the countdown fields and the latch of the
// display slot mask; and the set-up entries that begin inside instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "40_screen_objects/choice_screen_controller_services.h"

namespace {

using namespace choice_screen;

constexpr uint32_t START = 0x01FF36, START_CREATE_INNER = 0x01FF4A, SETUP = 0x01FF60, LATCH = 0x01FFF8,
                   OPEN = 0x02000C;

const std::vector<Created> CHILDREN = {{0x020258, 0x8100, TASK}, {0x0202C0, 0x8110, TASK},
                                       {0x02031A, 0x8120, TASK}, {0x02038A, 0x8130, TASK},
                                       {0x0203E4, 0x8140, TASK}, {0x0206BE, 0x8150, TASK}};

TEST(StartSceneSet7, LoadsSetSevenQueuesItsSoundAndMakesTheCallerTheControllersParent) {
    for (uint32_t entry : {START, START_CREATE_INNER}) {
        SCOPED_TRACE(entry);
        GameMachine m;
        ChoiceServices s;
        s.install(m);
        m.a(4) = PARENT;
        m.d(2) = 0x12345600;
        set_ccr(m, 0);
        ASSERT_TRUE(m.call(entry));
        EXPECT_EQ(s.created(), (std::vector<Created>{{SETUP, 0x8000, PARENT}}));
        if (entry == START) {
            EXPECT_EQ(s.sets_loaded, std::vector<uint16_t>{7});
            EXPECT_EQ(s.sounds(), std::vector<uint16_t>{0x24});
            EXPECT_EQ(m.d(2), 0x12345600u);
        } else {
            // The low word of the sound call's address, taken as SUBQ.B #1,D2: 0 becomes $FF
            // with X set; nothing is loaded or queued.
            EXPECT_TRUE(s.sets_loaded.empty());
            EXPECT_TRUE(s.sounds().empty());
            EXPECT_EQ(m.d(2), 0x123456FFu);
            EXPECT_EQ(m.flag(FLAG_X), 1);
        }
    }
}

TEST(ChoiceScreenSetup, TakesTheSlotFromTheLowTwoJoinedBitsAndCreatesTheSixChildrenInOrder) {
    struct Case {
        uint8_t joined, slot;
        uint32_t create_result;
    };
    for (const Case& c : {Case{0x07, 3, 0}, Case{0xFF, 3, 0}, Case{0x02, 2, 0}, Case{0x01, 1, 0xFFFFFFFF},
                          Case{0xFC, 0, 0}}) {
        SCOPED_TRACE(c.joined);
        Controller t(SETUP);
        t.s.create_result = c.create_result;  // a full task list changes nothing here
        t.m.write8(JOINED_BITS, c.joined);
        t.m.write8(TASK + SECOND_FRAMES, 0x33);
        t.pass();
        EXPECT_EQ(t.m.read8(TASK + SLOT_INDEX), c.slot);
        EXPECT_EQ(t.s.created(), CHILDREN);
        EXPECT_EQ(t.s.claims, (std::vector<Claim>{{0x73, 0xF1}}));
        EXPECT_EQ(t.m.read8(TASK + SECONDS), 0x10) << "ten seconds in BCD";
        EXPECT_EQ(t.m.read8(TASK + SECOND_FRAMES), 0);
        EXPECT_EQ(t.handler(), LATCH);
    }
}

TEST(ChoiceScreenLatch, LatchesTheMaskAsItWasThenSetsItsBitSeven) {
    struct Case {
        uint8_t mask, latched, after;
    };
    for (const Case& c : {Case{0x05, 0x05, 0x85}, Case{0x85, 0x85, 0x85}, Case{0x00, 0x00, 0x80}}) {
        SCOPED_TRACE(c.mask);
        Controller t(LATCH);
        t.m.write8(SLOT_MASK, c.mask);
        t.m.write8(SLOT_MASK_LATCHED, 0x5A);
        t.pass();
        EXPECT_EQ(t.m.read8(SLOT_MASK_LATCHED), c.latched);
        EXPECT_EQ(t.m.read8(SLOT_MASK), c.after);
        EXPECT_EQ(t.handler(), OPEN);
    }
}

// Entries that begin inside the set-up's and the latch's instructions run the operand words as
// instructions and then the rest of the code.
TEST(ChoiceScreenSetupInnerEntries, RunTheirOperandWordsThenRejoinTheCode) {
    {
        SCOPED_TRACE("01FFE8: ORI.B #$84,(A0), then the frame count, handler and RTS");
        Controller t(0x01FFE8);
        t.m.a(0) = 0x100900;
        t.m.write8(0x100900, 0x01);
        t.m.write8(TASK + SECOND_FRAMES, 0x33);
        t.m.write8(TASK + SECONDS, 0x42);
        t.pass();
        EXPECT_EQ(t.m.read8(0x100900), 0x85);
        EXPECT_EQ(t.m.read8(TASK + SECOND_FRAMES), 0);
        EXPECT_EQ(t.m.read8(TASK + SECONDS), 0x42);
        EXPECT_EQ(t.handler(), LATCH);
    }
    {
        SCOPED_TRACE("01FFE8 with A0 in the program ROM: the write changes nothing");
        Controller t(0x01FFE8);
        t.m.a(0) = 0x01FF36;
        const uint8_t before = t.m.read8(0x01FF36);
        t.pass();
        EXPECT_EQ(t.m.read8(0x01FF36), before);
        EXPECT_EQ(t.handler(), LATCH);
    }
    {
        SCOPED_TRACE("01FF9E: ORI.B #$6E,D0, then the create steps from the fourth on");
        Controller t(0x01FF9E);
        t.m.d(0) = 0x11111100;
        ASSERT_TRUE(t.m.call(0x01FF9E));
        EXPECT_EQ(t.m.d(0), 0x1111116Eu);
        EXPECT_EQ(t.s.created(), (std::vector<Created>{{0x02038A, 0x8130, TASK}, {0x0203E4, 0x8140, TASK},
                                                     {0x0206BE, 0x8150, TASK}}));
        EXPECT_EQ(t.handler(), LATCH);
    }
    {
        SCOPED_TRACE("020000: ORI.L and ORI.B to D0 and D2, then RTS; the handler is kept");
        Controller t(0x020000);
        t.m.d(0) = 0;
        t.m.d(2) = 0x01;
        t.m.write8(SLOT_MASK, 0x05);
        t.pass();
        EXPECT_EQ(t.m.d(0), 0xD1E228BCu);
        EXPECT_EQ(t.m.d(2), 0x0Du);
        EXPECT_EQ(t.m.read8(SLOT_MASK), 0x05);
        EXPECT_EQ(t.handler(), 0x020000u);
    }
    {
        SCOPED_TRACE("020002: ADDA.L -(A2),A0, then the handler store");
        Controller t(0x020002);
        t.m.a(2) = 0x100904;
        t.m.write32(0x100900, 0x00000100);
        t.m.a(0) = 0x00100000;
        t.pass();
        EXPECT_EQ(t.m.a(2), 0x100900u);
        EXPECT_EQ(t.m.a(0), 0x00100100u);
        EXPECT_EQ(t.handler(), OPEN);
    }
}

}  // namespace
