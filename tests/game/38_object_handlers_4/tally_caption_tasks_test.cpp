// The tally caption tasks: the erase wait (counts down, twice a pass once round_phase is $68,
// then blanks the caption) and the phase-66 caption with its 60-pass hold, both counting one
// event in the BCD byte tally_count and setting round_phase to $77.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

constexpr uint32_t ERASE_WAIT = 0x01A780, WAIT_PHASE_66 = 0x01A7E0, HOLD = 0x01A814;
constexpr uint32_t QUEUE_FILL_BLANK = 0x001A00, QUEUE_TEXT_FONT_C = 0x0017D2;
constexpr uint32_t ROUND_PHASE = 0x10567B, TALLY_COUNT = 0x10566A;

struct Queued {
    uint32_t service;
    uint16_t d0, d1, d2, d3;
    uint32_t a0;
    bool operator==(const Queued&) const = default;
};

struct Caption {
    GameMachine m;
    Services s;
    std::vector<Queued> queued;
    Caption() {
        object_machine(m, s);
        for (uint32_t service : {QUEUE_FILL_BLANK, QUEUE_TEXT_FONT_C})
            m.stand_in(service, [this, service](GameMachine& g) {
                queued.push_back({service, static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(1)),
                                  static_cast<uint16_t>(g.d(2)), static_cast<uint16_t>(g.d(3)),
                                  service == QUEUE_TEXT_FONT_C ? g.a(0) : 0});
            });
    }
    void pass() { ASSERT_TRUE(m.call(m.read32(TASK + HANDLER))); }
};

// round_phase $68 from the pass that sets the count to 120: that pass takes it to 118, the
// 60th pass after it from 0 to -2, which blanks the caption.
TEST(TallyCaptionEraseWait, BlanksOnTheSixtiethPassAfterPhase68) {
    Caption c;
    c.m.write8(ROUND_PHASE, 0x68);
    c.m.write8(TALLY_COUNT, 0x09);
    c.m.write16(TASK + COUNTDOWN, 120);
    c.m.write32(TASK + HANDLER, ERASE_WAIT);
    c.pass();
    EXPECT_EQ(c.m.read16(TASK + COUNTDOWN), 118);
    for (int i = 1; i < 60; ++i) c.pass();
    EXPECT_EQ(c.m.read16(TASK + COUNTDOWN), 0);
    EXPECT_TRUE(c.queued.empty());
    EXPECT_EQ(c.m.read8(ROUND_PHASE), 0x68);
    c.pass();
    EXPECT_EQ(c.m.read16(TASK + COUNTDOWN), 0xFFFE);
    ASSERT_EQ(c.queued.size(), 1u);
    EXPECT_EQ(c.queued[0].service, QUEUE_FILL_BLANK);
    EXPECT_EQ(c.queued[0].d1, 0x11);
    EXPECT_EQ(c.queued[0].d2, 2);
    EXPECT_EQ(c.queued[0].d3, 0x716F);
    EXPECT_EQ(c.m.read8(ROUND_PHASE), 0x77);
    EXPECT_EQ(c.m.read8(TALLY_COUNT), 0x10);
    EXPECT_EQ(c.m.read32(TASK + HANDLER), REMOVE_TASK);
    EXPECT_EQ(c.s.count(REMOVE_TASK), 0);  // stored, not called
}

TEST(TallyCaptionEraseWait, WithoutPhase68CountsDownForEver) {
    Caption c;
    c.m.write8(ROUND_PHASE, 0x66);
    c.m.write16(TASK + COUNTDOWN, 2);
    c.m.write32(TASK + HANDLER, ERASE_WAIT);
    for (int i = 0; i < 5; ++i) c.pass();
    EXPECT_EQ(c.m.read16(TASK + COUNTDOWN), 0xFFFD);
    EXPECT_TRUE(c.queued.empty());
    EXPECT_EQ(c.m.read32(TASK + HANDLER), ERASE_WAIT);
    EXPECT_EQ(c.m.read8(ROUND_PHASE), 0x66);
}

TEST(TallyCaptionEraseWait, CountsOneEventInBcd) {
    struct Case {
        uint8_t before, after;
    };
    for (const Case& k : {Case{0x00, 0x01}, Case{0x09, 0x10}, Case{0x45, 0x46}, Case{0x98, 0x99}, Case{0x99, 0x99}}) {
        SCOPED_TRACE(int(k.before));
        Caption c;
        c.m.write8(ROUND_PHASE, 0x68);
        c.m.write8(TALLY_COUNT, k.before);
        c.m.write8(TALLY_COUNT + 1, 0x5C);
        c.m.write16(TASK + COUNTDOWN, 0);
        c.m.write32(TASK + HANDLER, ERASE_WAIT);
        c.pass();
        EXPECT_EQ(c.m.read8(TALLY_COUNT), k.after);
        EXPECT_EQ(c.m.read8(TALLY_COUNT + 1), 0x5C);  // a byte write
    }
}

TEST(TallyCaptionWaitPhase66, WaitsForThePhase) {
    Caption c;
    c.m.write8(ROUND_PHASE, 0x68);
    c.m.write16(TASK + COUNTDOWN, 7);
    c.m.write32(TASK + HANDLER, WAIT_PHASE_66);
    c.pass();
    c.pass();
    EXPECT_TRUE(c.queued.empty());
    EXPECT_EQ(c.m.read16(TASK + COUNTDOWN), 7);
    EXPECT_EQ(c.m.read32(TASK + HANDLER), WAIT_PHASE_66);
}

// The caption is queued on the pass that finds $66; the hold's first decrement is in that pass
// and it ends on the 60th pass after it, calling remove_task itself.
TEST(TallyCaptionWaitPhase66, WritesCaptionHoldsAndEnds) {
    Caption c;
    c.m.write8(ROUND_PHASE, 0x66);
    c.m.write8(TALLY_COUNT, 0x09);
    c.m.write32(TASK + HANDLER, WAIT_PHASE_66);
    c.pass();
    ASSERT_EQ(c.queued.size(), 1u);
    EXPECT_EQ(c.queued[0], (Queued{QUEUE_TEXT_FONT_C, 0xA000, 0x15, 2, 0x712C, 0x01A842}));
    EXPECT_EQ(c.m.read32(TASK + HANDLER), HOLD);
    EXPECT_EQ(c.m.read16(TASK + COUNTDOWN), 59);
    for (int i = 1; i < 60; ++i) c.pass();
    EXPECT_EQ(c.s.count(REMOVE_TASK), 0);
    EXPECT_EQ(c.m.read8(ROUND_PHASE), 0x66);
    c.m.d(0) = 0xABCD1200;  // bits 15-8 of D0 on entry go to tally_count
    c.pass();
    EXPECT_EQ(c.s.count(REMOVE_TASK), 1);
    EXPECT_EQ(c.m.read8(ROUND_PHASE), 0x77);
    EXPECT_EQ(c.m.read8(TALLY_COUNT), 0x12);
    EXPECT_EQ(c.m.read8(TALLY_COUNT + 1), 0x10);
    EXPECT_EQ(c.queued.size(), 1u);
}

TEST(TallyCaptionHold, SaturatedCountInTheLowByte) {
    Caption c;
    c.m.write8(TALLY_COUNT, 0x99);
    c.m.write16(TASK + COUNTDOWN, 0);
    c.m.write32(TASK + HANDLER, HOLD);
    c.m.d(0) = 0x00003400;
    c.pass();
    EXPECT_EQ(c.m.read16(TALLY_COUNT), 0x3499);
}

// Entered inside the load of tally_count: ADD.W $7200(A2),D3, then the increment works on the
// D0 it finds, with the extend flag from ADDQ.W #1,D1.
TEST(TallyCaptionHold, EntryInsideTheLoad) {
    struct Case {
        uint32_t d1;
        uint8_t d0_low, stored;
    };
    for (const Case& k : {Case{0x00000000, 0x05, 0x06}, Case{0x0000FFFF, 0x05, 0x06}, Case{0x00000008, 0x05, 0x14},
                          Case{0x00000000, 0x99, 0x99}}) {
        SCOPED_TRACE(testing::Message() << std::hex << k.d1 << " " << int(k.d0_low));
        Caption c;
        c.m.a(2) = 0x100000;
        c.m.write16(0x107200, 0x0102);
        c.m.d(3) = 0x00010001;
        c.m.d(1) = k.d1;
        c.m.d(0) = 0x00004700u | k.d0_low;
        ASSERT_TRUE(c.m.call(0x01A820));
        EXPECT_EQ(c.m.d(3), 0x00010103u);
        EXPECT_EQ(c.m.read16(TALLY_COUNT), 0x4700u | k.stored);
        EXPECT_EQ(c.m.read8(ROUND_PHASE), 0x77);
        EXPECT_EQ(c.s.count(REMOVE_TASK), 1);
    }
}

}  // namespace
