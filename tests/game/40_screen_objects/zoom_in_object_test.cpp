// The matchup screen's zoom object: hidden until the controller's phase reads 3, then growing
// by 16 a pass up to a signed $100, with one sound at the end and update and draw from then on;
// and the entries that lie inside its instructions and its init record.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace {

using namespace stage_objects;

constexpr uint32_t ZOOM = TASK, CONTROLLER = 0x100200;
constexpr uint32_t SCALE = 114, PHASE = 128;
constexpr uint32_t START = 0x020BBE, WAIT_STEP_3 = 0x020BDE, ZOOM_STEP = 0x020BFA,
                   ZOOM_DONE = 0x020C2E, RECORD = 0x020C3C;
constexpr uint16_t FULL_SIZE_SOUND = 0x1EE6;

struct Zoom {
    GameMachine m;
    Services s;

    Zoom() {
        s.install(m);
        m.write16(ZOOM + 10, static_cast<uint16_t>(CONTROLLER - 0x100000));
    }
    void pass() {
        m.a(4) = ZOOM;
        ASSERT_TRUE(m.call(m.read32(ZOOM)));
    }
    void phase(uint16_t value) { m.write16(CONTROLLER + PHASE, value); }
    uint32_t handler() const { return m.read32(ZOOM); }
    uint16_t scale() const { return m.read16(ZOOM + SCALE); }
};

// From the first handler to the end: hidden through every phase but 3, sixteen growth passes
// from scale 0, one sound, then drawn every pass whatever the phase does.
TEST(MatchupZoomObject, StaysHiddenUntilPhase3ThenGrowsInSixteenPasses) {
    Zoom t;
    t.m.write32(ZOOM, START);
    t.phase(0);
    t.pass();
    EXPECT_EQ(t.s.records(), std::vector<uint32_t>{RECORD});
    EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x38});
    EXPECT_FALSE(t.s.action_without_bit_6());
    EXPECT_EQ(t.handler(), WAIT_STEP_3);

    for (uint16_t phase : {0, 1, 2, 4, 0xFFFF, 0x0103}) {
        t.phase(phase);
        t.pass();
        EXPECT_EQ(t.handler(), WAIT_STEP_3) << phase;
    }
    EXPECT_EQ(t.s.count(UPDATE), 0);
    EXPECT_EQ(t.s.count(DISPLAY), 0);
    EXPECT_EQ(t.scale(), 0);

    t.phase(3);
    t.pass();  // switches and takes the first growth step in the same pass
    EXPECT_EQ(t.handler(), ZOOM_STEP);
    EXPECT_EQ(t.scale(), 16);
    EXPECT_EQ(t.s.count(UPDATE), 1);
    EXPECT_EQ(t.s.count(DISPLAY), 1);

    t.phase(0);  // the phase is tested only before the first growth
    int passes = 1;
    while (t.handler() == ZOOM_STEP) {
        ASSERT_TRUE(t.s.sounds().empty());
        t.pass();
        ASSERT_LT(++passes, 100);
    }
    EXPECT_EQ(passes, 16);
    EXPECT_EQ(t.handler(), ZOOM_DONE);
    EXPECT_EQ(t.scale(), 0x00FF);
    EXPECT_EQ(t.s.sounds(), std::vector<uint16_t>{FULL_SIZE_SOUND});
    EXPECT_EQ(t.s.count(UPDATE), 16);
    EXPECT_EQ(t.s.count(DISPLAY), 16);

    for (int i = 0; i < 3; ++i) t.pass();
    EXPECT_EQ(t.handler(), ZOOM_DONE);
    EXPECT_EQ(t.scale(), 0x00FF);
    EXPECT_EQ(t.s.sounds().size(), 1u);
    EXPECT_EQ(t.s.count(UPDATE), 19);
    EXPECT_EQ(t.s.count(DISPLAY), 19);
}

struct GrowthCase {
    uint16_t before;
    uint16_t after;
    bool full;  // the sound, scale $00FF and the done handler
};

// One growth pass: add 16, then a signed word compare with $100.
TEST(MatchupZoomObject, GrowthStepComparesTheSumSigned) {
    const GrowthCase cases[] = {
        {0x0000, 0x0010, false}, {0x00EF, 0x00FF, false},
        {0x00F0, 0x00FF, true},  // exactly $100
        {0x00F7, 0x00FF, true},  // $107: pinned, not the sum
        {0x0100, 0x00FF, true},  {0x7FEF, 0x00FF, true},
        {0x7FF0, 0x8000, false},  // overflows to a negative word: keeps growing
        {0x8000, 0x8010, false}, {0xFFF0, 0x0000, false},
    };
    for (const GrowthCase& c : cases) {
        Zoom t;
        t.m.write32(ZOOM, ZOOM_STEP);
        t.m.write16(ZOOM + SCALE, c.before);
        t.pass();
        EXPECT_EQ(t.scale(), c.after) << std::hex << c.before;
        EXPECT_EQ(t.handler(), c.full ? ZOOM_DONE : ZOOM_STEP) << std::hex << c.before;
        const std::vector<uint32_t> calls =
            c.full ? std::vector<uint32_t>{QUEUE_SOUND, UPDATE, DISPLAY}
                   : std::vector<uint32_t>{UPDATE, DISPLAY};
        EXPECT_EQ(t.s.routines(), calls) << std::hex << c.before;
        EXPECT_EQ(t.s.sounds(), c.full ? std::vector<uint16_t>{FULL_SIZE_SOUND}
                                     : std::vector<uint16_t>{})
            << std::hex << c.before;
    }
}

// A record scale of $F0 or more: the first pass of phase 3 plays the sound and is drawn only by
// the done handler's calls.
TEST(MatchupZoomObject, LargeStartScaleEndsInTheFirstPassOfPhase3) {
    Zoom t;
    t.m.write32(ZOOM, WAIT_STEP_3);
    t.m.write16(ZOOM + SCALE, 0x00F0);
    t.phase(3);
    t.pass();
    EXPECT_EQ(t.handler(), ZOOM_DONE);
    EXPECT_EQ(t.scale(), 0x00FF);
    EXPECT_EQ(t.s.routines(), (std::vector<uint32_t>{QUEUE_SOUND, UPDATE, DISPLAY}));
}

// Entries inside the instructions: what their words do and which call they reach.
TEST(MatchupZoomObjectInsideEntries, RunTheDecodedWordsIntoTheirCalls) {
    struct Case {
        uint32_t entry;
        RecordedCall call;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x020BC4, {SET_ACTION, 0x020BD8}, 8 + 48, 4},  // ORI.B #$C0,D1, the action start
        {0x020C02, {UPDATE, 0x020C10}, 6 + 42, 3},      // BTST D0,D0, ORI.W #$6C00,16(A2,D0.W)
        {0x020C04, {UPDATE, 0x020C10}, 42, 2},
        {0x020C08, {DISPLAY, 0x020C16}, 44, 3},  // ORI.B #$B9,(A0), ORI.B #$F8,D0
    };
    for (const Case& c : cases) {
        Zoom t;
        t.m.a(4) = ZOOM;
        t.m.a(0) = 0x10C100;
        t.m.a(2) = 0x10C200;
        t.m.d(0) = 0x55550004;
        t.m.d(1) = 0x12345601;
        t.m.write16(0x10C214, 0x0001);
        const int64_t cycles = cpu.cycles;
        const uint64_t instructions = cpu.instr_count;
        t.m.run_block(c.entry);
        EXPECT_EQ(pending_call(t.m), c.call) << std::hex << c.entry;
        EXPECT_EQ(cpu.cycles - cycles, c.cycles) << std::hex << c.entry;
        EXPECT_EQ(cpu.instr_count - instructions, c.instructions) << std::hex << c.entry;
        switch (c.entry) {
            case 0x020BC4:
                EXPECT_EQ(t.m.d(1), 0x123456C1u);
                EXPECT_EQ(t.m.d(0) & 0xFFFF, 0x0038u);
                EXPECT_TRUE(t.m.read8(ZOOM + OBJECT_FLAGS) & 0x40);
                break;
            case 0x020C02:
            case 0x020C04:
                EXPECT_EQ(t.m.read16(0x10C214), 0x6C01);  // A2 + 16 + D0.w
                break;
            case 0x020C08:
                EXPECT_EQ(t.m.read8(0x10C100), 0xB9);
                EXPECT_EQ(t.m.d(0), 0x555500FCu);
                break;
        }
    }
    {
        // $020C12: ORI.B #$EE,D0 and the RTS of the growth step.
        Zoom t;
        t.m.d(0) = 0x00000011;
        t.m.write32(t.m.a(7) - 4, 0x00123456);
        t.m.a(7) -= 4;
        t.m.run_block(0x020C12);
        EXPECT_EQ(t.m.d(0), 0x000000FFu);
        EXPECT_EQ(t.m.pc(), 0x00123456u);
    }
}

// The record's own words run as code: ORI.B #$A0,(A1), ORI.W #0,-(A0), the display-attribute
// word (a stand-in EXG D0,D0: one word of 6 cycles without effect), ORI.B #$80,D0 and the centre
// figure's record load and call.
TEST(MatchupZoomRecordEntries, RunTheRecordWordsIntoTheCentreFigureSetUp) {
    for (uint32_t entry : {RECORD, RECORD + 4}) {
        Zoom t;
        t.m.patch_rom(RECORD + 8, {0xC140});
        t.m.a(4) = ZOOM;
        t.m.a(0) = 0x10C102;
        t.m.a(1) = 0x10C101;
        t.m.d(0) = 0x55555501;
        t.m.write16(0x10C100, 0x1203);
        const int64_t cycles = cpu.cycles;
        const uint64_t instructions = cpu.instr_count;
        t.m.run_block(entry);
        const bool from_start = entry == RECORD;
        EXPECT_EQ(pending_call(t.m), (RecordedCall{INIT_OBJECT, 0x020C54}));
        EXPECT_EQ(t.m.a(0), 0x020C6Cu);
        EXPECT_EQ(t.m.d(0), 0x55555581u);
        EXPECT_EQ(t.m.read16(0x10C100), from_start ? 0x12A3 : 0x1203);
        EXPECT_EQ(cpu.cycles - cycles, from_start ? 76 : 60);
        EXPECT_EQ(cpu.instr_count - instructions, from_start ? 6u : 5u);
        t.m.a(0) = 0x10C102;
        t.m.a(1) = 0x10C101;
        t.m.a(7) += 4;
        expect_verified_block(t.m, entry);
    }
}

}  // namespace
