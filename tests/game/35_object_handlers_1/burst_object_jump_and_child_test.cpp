// The burst object's wait for the release, its jump and fall with the second child near the
// ground, and the burst child that releases its parent at the marked frame.
#include <gtest/gtest.h>

#include <cstdint>

#include "burst_swaying_signal_services.h"

namespace {

using namespace object_services;

constexpr uint32_t WAIT_RELEASE = 0x013CAA, RISE = 0x013CBA, FALL = 0x013CEC, FALL_TEST = 0x013CF2,
                   REST = 0x013D30, CHILD_CREATE = 0x013D4E, CHILD_WATCH = 0x013D82, CHILD_PLAY = 0x013DA2;
constexpr uint32_t PARENT = 0x100C00;

struct Burst {
    GameMachine m;
    ServiceLog log;
    Burst() {
        stand_in_object_services(m, log);
        m.a(4) = BLOCK;
    }
};

TEST(BurstObject, JumpStartsOnAnyNonZeroReleaseWord) {
    for (uint16_t release : {0x0000, 0x0001, 0xFFFF, 0x8000}) {
        SCOPED_TRACE(release);
        Burst b;
        b.m.write32(BLOCK, WAIT_RELEASE);
        b.m.write16(BLOCK + 128, release);
        b.m.write32(BLOCK + 68, 0x000C0000);   // vspeed
        b.m.write32(BLOCK + 72, 0x00004000);   // gravity
        ASSERT_TRUE(b.m.call(WAIT_RELEASE));
        if (release == 0) {
            EXPECT_EQ(b.m.read32(BLOCK), WAIT_RELEASE);
            EXPECT_EQ(b.m.read32(BLOCK + 68), 0x000C0000u);
            EXPECT_EQ(b.log.updates() + b.log.displays(), 0);
        } else {
            EXPECT_EQ(b.m.read32(BLOCK), RISE);
            EXPECT_EQ(b.m.read32(BLOCK + 60), 0x000C0000u);   // vel_height from the gravity step
            EXPECT_EQ(b.m.read32(BLOCK + 68), 0x000BC000u);
            EXPECT_EQ(b.log.updates(), 1);
            EXPECT_EQ(b.log.displays(), 1);
            EXPECT_TRUE(b.log.actions().empty());
        }
    }
}

// The speed left by the step decides: positive keeps rising; zero or negative starts action $0C
// and the fall's gravity step in the same pass.
TEST(BurstObject, TopOfTheJumpStartsTheFall) {
    struct Case {
        uint32_t vspeed;
        bool falls;
    };
    for (const Case& c : {Case{0x00004001, false}, Case{0x00004000, true}, Case{0x00001000, true}}) {
        SCOPED_TRACE(c.vspeed);
        Burst b;
        b.m.write32(BLOCK, RISE);
        b.m.write16(BLOCK + 128, 0xFFFF);
        b.m.write32(BLOCK + 68, c.vspeed);
        b.m.write32(BLOCK + 72, 0x00004000);
        b.m.write32(BLOCK + 40, 0x00400000);   // height 64.0: well above the second child's 8.0
        ASSERT_TRUE(b.m.call(WAIT_RELEASE));
        EXPECT_EQ(b.log.updates(), 1);
        EXPECT_EQ(b.log.displays(), 1);
        EXPECT_TRUE(b.log.created().empty());
        if (c.falls) {
            EXPECT_EQ(b.log.actions(), std::vector<uint16_t>{0x000C});
            EXPECT_TRUE(b.log.action_flag_set());
            EXPECT_EQ(b.m.read32(BLOCK), FALL);
            EXPECT_EQ(b.m.read32(BLOCK + 68), c.vspeed - 0x8000);   // two gravity steps
        } else {
            EXPECT_TRUE(b.log.actions().empty());
            EXPECT_EQ(b.m.read32(BLOCK), RISE);
        }
    }
}

// At a gravity-step result of 8.0 or less (signed) the second child is made with this object as
// its parent, the object is displayed once more and rests from the next pass.
TEST(BurstObject, SecondChildAtEightOrBelow) {
    for (uint32_t result : {0x00080001u, 0x00080000u, 0x00000000u, 0xFFF00000u, 0x7FFFFFFFu}) {
        SCOPED_TRACE(result);
        Burst b;
        b.m.write32(BLOCK, FALL);
        b.m.d(0) = result;
        ASSERT_TRUE(b.m.call(FALL_TEST));
        const bool low = static_cast<int32_t>(result) <= 0x00080000;
        EXPECT_EQ(b.log.updates(), 1);
        EXPECT_EQ(b.log.displays(), 1);
        if (low) {
            EXPECT_EQ(b.log.created(), (std::vector<Created>{{CHILD_CREATE, 0x6105, BLOCK}}));
            EXPECT_EQ(b.m.read32(BLOCK), REST);
        } else {
            EXPECT_TRUE(b.log.created().empty());
            EXPECT_EQ(b.m.read32(BLOCK), FALL);
        }
    }
}

// The whole fall through the real gravity step: height 8.25 and speed -0.25 give 8.0.
TEST(BurstObject, FallPassReachingEightMakesTheChild) {
    for (uint32_t height : {0x00084000u, 0x00084001u}) {
        SCOPED_TRACE(height);
        Burst b;
        b.m.write32(BLOCK, FALL);
        b.m.write32(BLOCK + 40, height);
        b.m.write32(BLOCK + 68, 0xFFFFC000);
        b.m.write32(BLOCK + 72, 0x00004000);
        // Enter where the action start returns: the handler store and the fall step.
        ASSERT_TRUE(b.m.call(0x013CE6));
        EXPECT_EQ(b.log.created().size(), height == 0x00084000u ? 1u : 0u);
        EXPECT_EQ(b.m.read32(BLOCK), height == 0x00084000u ? REST : FALL);
    }
}

// Entered inside the handler store: the word at $018B72 goes to (A6), $CE is ORed into D0.b,
// then the rise test runs.
TEST(BurstObject, EntryInsideTheRiseStore) {
    Burst b;
    const uint16_t word = b.m.read16(0x018B72);  // placed as code: the ROM's own word
    b.m.write16(0x101000, static_cast<uint16_t>(~word));
    b.m.a(6) = 0x101000;
    b.m.d(0) = 0x12345601;
    b.m.write32(BLOCK, RISE);
    b.m.write32(BLOCK + 68, 0x00010000);
    ASSERT_TRUE(b.m.call(0x013CB8));
    EXPECT_EQ(b.m.read16(0x101000), word);
    EXPECT_EQ(b.m.d(0), 0x123456CFu);
    EXPECT_EQ(b.log.updates(), 1);
    EXPECT_EQ(b.log.displays(), 1);
    EXPECT_EQ(b.m.read32(BLOCK), RISE);
}

struct Child : Burst {
    Child() {
        m.write16(BLOCK + 10, PARENT & 0xFFFF);
        m.write32(PARENT + 32, 0x01234567);
        m.write32(PARENT + 36, 0x089ABCDE);
    }
};

// The constructor's release test always fails: set_object_action has just cleared the flags.
TEST(BurstChild, ConstructorStartsAtTheParentsPositionWithoutReleasing) {
    Child c;
    c.m.write8(BLOCK + 110, 0x01);
    ASSERT_TRUE(c.m.call(CHILD_CREATE));
    EXPECT_EQ(c.log.records(), std::vector<uint32_t>{0x0142C6});
    EXPECT_EQ(c.log.actions(), std::vector<uint16_t>{0x0109});
    EXPECT_TRUE(c.log.action_flag_set());
    EXPECT_EQ(c.m.read32(BLOCK + 32), 0x01234567u);
    EXPECT_EQ(c.m.read32(BLOCK + 36), 0x089ABCDEu);
    EXPECT_EQ(c.m.read32(BLOCK), CHILD_WATCH);
    EXPECT_EQ(c.m.read16(PARENT + 128), 0);
    EXPECT_EQ(c.log.updates(), 1);
    EXPECT_EQ(c.log.displays(), 1);
}

// Entered at the record load, the position comes from the block in A3 as found.
TEST(BurstChild, EntryAtTheRecordLoadUsesA3AsFound) {
    Child c;
    c.m.a(3) = 0x100D00;
    c.m.write32(0x100D00 + 32, 0x00500000);
    c.m.write32(0x100D00 + 36, 0x00600000);
    ASSERT_TRUE(c.m.call(0x013D58));
    EXPECT_EQ(c.log.records(), std::vector<uint32_t>{0x0142C6});
    EXPECT_EQ(c.m.read32(BLOCK + 32), 0x00500000u);
    EXPECT_EQ(c.m.read32(BLOCK + 36), 0x00600000u);
}

// Release bit before end bit: both set in one pass releases the parent and ends the child.
TEST(BurstChild, ReleaseAndEndBits) {
    struct Case {
        uint8_t action_flags, anim_flags;
        uint16_t release;
        uint32_t handler;
        int updates;
    };
    for (const Case& k : {Case{0x00, 0x00, 0x0000, CHILD_WATCH, 1}, Case{0xFE, 0x7F, 0x0000, CHILD_WATCH, 1},
                          Case{0x01, 0x00, 0xFFFF, CHILD_PLAY, 1}, Case{0x01, 0x80, 0xFFFF, REMOVE_TASK, 0},
                          Case{0x00, 0x80, 0x0000, REMOVE_TASK, 0}}) {
        SCOPED_TRACE(testing::Message() << int(k.action_flags) << " " << int(k.anim_flags));
        Child c;
        c.m.write8(BLOCK + 110, k.action_flags);
        c.m.write8(BLOCK + 126, k.anim_flags);
        c.m.write16(PARENT + 130, 0x5555);
        ASSERT_TRUE(c.m.call(0x013D7C));   // the constructor's last store, then the watch
        EXPECT_EQ(c.m.read16(PARENT + 128), k.release);
        EXPECT_EQ(c.m.read16(PARENT + 130), 0x5555);
        EXPECT_EQ(c.m.read32(BLOCK), k.handler);
        EXPECT_EQ(c.log.updates(), k.updates);
        EXPECT_EQ(c.log.displays(), k.updates);
    }
}

// After the release the child no longer looks at the release bit.
TEST(BurstChild, PlaysUntilTheAnimationEnds) {
    for (uint8_t anim : {0x00, 0x7F, 0x80}) {
        SCOPED_TRACE(anim);
        Child c;
        c.m.write32(BLOCK, CHILD_PLAY);
        c.m.write8(BLOCK + 110, 0x01);
        c.m.write8(BLOCK + 126, anim);
        ASSERT_TRUE(c.m.call(CHILD_PLAY));
        EXPECT_EQ(c.m.read16(PARENT + 128), 0);
        EXPECT_EQ(c.m.read32(BLOCK), anim & 0x80 ? REMOVE_TASK : CHILD_PLAY);
        EXPECT_EQ(c.log.updates(), anim & 0x80 ? 0 : 1);
        EXPECT_EQ(c.log.displays(), anim & 0x80 ? 0 : 1);
    }
}

}  // namespace
