// The afterimage sample ring: the recorder writes the parent's integer position words, scale,
// action and facing at the write index, the replay copies them back at the read index, each
// index running 0-7 on its own; a following copy restarts only a changed action.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "54_scripted_effects_and_afterimages/afterimage_fixture.h"

namespace {

using namespace afterimage;

TEST(AfterimageSamples, RecordsTheParentAtTheWriteIndexAndWraps) {
    for (uint16_t index : {0, 3, 7}) {
        SCOPED_TRACE(index);
        Afterimage e;
        e.place_owner(0x0111, 0x0222, 0x0333, 0x81);
        e.m.write16(OWNER + POS_X + 2, 0xAAAA);
        e.m.write16(OWNER + SCALE, 0x0444);
        e.m.write16(OWNER + ACTION, 0x0555);
        e.m.write16(EFFECT + WRITE_INDEX, index);
        e.m.write16(EFFECT + READ_INDEX, 5);
        uint32_t entry = EFFECT + RING + 12 * index;
        e.m.write8(entry + 11, 0x99);
        e.m.d(0) = 0xFFFFFFFF;
        e.m.d(1) = 0x12345678;
        ASSERT_TRUE(e.run(RECORD_SAMPLE));
        EXPECT_EQ(e.ring_entry(index), (std::vector<uint16_t>{0x0111, 0x0222, 0x0333, 0x0444, 0x0555, 0x81}));
        EXPECT_EQ(e.m.read8(entry + 11), 0x99);  // never written
        EXPECT_EQ(e.m.read16(EFFECT + WRITE_INDEX), (index + 1) & 7);
        EXPECT_EQ(e.m.read16(EFFECT + READ_INDEX), 5);
        EXPECT_EQ(e.m.a(3), OWNER);
        EXPECT_EQ(e.m.a(0), entry + 10);
        EXPECT_EQ(e.m.d(0), 12u * index);  // upper word 0: a caller relies on it
        EXPECT_EQ(e.m.d(1), 0x12340000u | (4u * index));
    }
}

TEST(AfterimageSamples, KeepsTheLastEightSamplesOnly) {
    Afterimage e;
    for (uint16_t k = 0; k < 9; ++k) {
        e.m.write16(OWNER + POS_X, static_cast<uint16_t>(0x100 + k));
        ASSERT_TRUE(e.run(RECORD_SAMPLE));
    }
    EXPECT_EQ(e.m.read16(EFFECT + WRITE_INDEX), 1);
    EXPECT_EQ(e.ring_entry(0).at(0), 0x108);  // the ninth overwrote the first
    EXPECT_EQ(e.ring_entry(1).at(0), 0x101);
    EXPECT_EQ(e.ring_entry(7).at(0), 0x107);
}

TEST(AfterimageSamples, AppliesTheEntryAtTheReadIndex) {
    // follow_action, the copy's action, the sample's action: whether the action starts.
    struct Case { uint16_t index; uint8_t follow; uint16_t own_action, sample_action; bool starts; };
    for (const Case& k : std::vector<Case>{{0, 0x00, 0x10, 0x20, false},
                                          {7, 0xFF, 0x10, 0x20, true},
                                          {4, 0x01, 0x10, 0x20, true},
                                          {2, 0xFF, 0x20, 0x20, false}}) {
        SCOPED_TRACE(k.index);
        Afterimage e;
        e.write_ring_entry(k.index, {0x0111, 0x0222, 0x0333, 0x0444, k.sample_action, 0x01});
        for (uint32_t field : {POS_X, POS_Y, HEIGHT}) e.m.write32(EFFECT + field, 0xEEEEDDDD);
        e.m.write16(EFFECT + READ_INDEX, k.index);
        e.m.write16(EFFECT + WRITE_INDEX, 6);
        e.m.write8(EFFECT + FOLLOW, k.follow);
        e.m.write16(EFFECT + ACTION, k.own_action);
        e.m.d(1) = 0xABCD0000;
        ASSERT_TRUE(e.run(APPLY_SAMPLE));
        // The integer words only: the fractions stay.
        EXPECT_EQ(e.m.read32(EFFECT + POS_X), 0x0111DDDDu);
        EXPECT_EQ(e.m.read32(EFFECT + POS_Y), 0x0222DDDDu);
        EXPECT_EQ(e.m.read32(EFFECT + HEIGHT), 0x0333DDDDu);
        EXPECT_EQ(e.m.read16(EFFECT + SCALE), 0x0444);
        EXPECT_EQ(e.m.read8(EFFECT + FACING), 0x01);
        EXPECT_EQ(e.m.read16(EFFECT + READ_INDEX), (k.index + 1) & 7);
        EXPECT_EQ(e.m.read16(EFFECT + WRITE_INDEX), 6);
        EXPECT_EQ(e.actions(), k.starts ? std::vector<uint16_t>{k.sample_action} : std::vector<uint16_t>{});
        EXPECT_EQ(e.m.read16(EFFECT + ACTION), k.starts ? k.sample_action : k.own_action);
        if (k.starts) {
            EXPECT_TRUE(services::every_action_flagged(e.s));
        } else {
            EXPECT_EQ(e.m.d(0), k.sample_action);  // loaded, upper word 0
            EXPECT_EQ(e.m.read8(EFFECT + OBJECT_FLAGS) & 0x40, 0);
            EXPECT_EQ(e.m.a(0), EFFECT + RING + 12 * k.index + 10);
            EXPECT_EQ(e.m.d(1), 0xABCD0000u | (4u * k.index));
        }
    }
}

TEST(AfterimageSamples, WithEqualIndicesTheSampleOfTheFrameIsShown) {
    Afterimage e;
    e.place_owner(0x0150, 0x0040, 0x0010, 0x00);
    e.m.write16(EFFECT + READ_INDEX, 3);
    e.m.write16(EFFECT + WRITE_INDEX, 3);
    ASSERT_TRUE(e.run(RECORD_SAMPLE));
    ASSERT_TRUE(e.run(APPLY_SAMPLE));
    EXPECT_EQ(e.m.read16(EFFECT + POS_X), 0x0150);
    EXPECT_EQ(e.m.read16(EFFECT + POS_Y), 0x0040);
}

TEST(AfterimageSamples, EntriesInsideTheReplay) {
    // Resumed at the action load, the facing copy, the index advance and the follow test.
    Afterimage e;
    e.m.write8(EFFECT + FOLLOW, 0xFF);
    e.m.write16(EFFECT + ACTION, 0x30);
    e.m.write16(EFFECT + READ_INDEX, 7);
    e.m.a(0) = 0x101800;
    e.m.write16(0x101800, 0x0031);
    e.m.write8(0x101802, 0x80);
    ASSERT_TRUE(e.run(0x043000));
    EXPECT_EQ(e.m.read8(EFFECT + FACING), 0x80);
    EXPECT_EQ(e.m.read16(EFFECT + READ_INDEX), 0);
    EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x31}));

    e.m.d(0) = 0x31;  // the action already shown: not restarted
    ASSERT_TRUE(e.run(0x043010));
    EXPECT_TRUE(e.actions().empty());

    // Inside the action call's address: ORI.B #$DC,D0, then the final RTS.
    e.m.d(0) = 0x12345601;
    ASSERT_TRUE(e.run(0x04302C));
    EXPECT_EQ(e.m.d(0), 0x123456DDu);
    EXPECT_TRUE(e.routines().empty());
    for (uint32_t entry : {0x043000u, 0x043002u, 0x043006u, 0x043010u, 0x04302Cu, 0x043030u}) {
        Afterimage f;
        f.m.a(0) = 0x101800;
        f.m.a(7) = 0x10F000 - 4;
        expect_verified_block(f.m, entry);
    }
}

}  // namespace
