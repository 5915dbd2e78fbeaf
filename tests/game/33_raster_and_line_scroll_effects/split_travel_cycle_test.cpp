// The raster-split travel cycle: each state's pass (its frame chain, its end test and the switch
// it makes), the whole cycle's timing with simple motion stand-ins, and the entries inside its
// instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t BLOCK = 0x100A00;
constexpr uint32_t QUEUE_SOUND = 0x075302, MUL_SINE = 0x072B90, SLOT_STEP = 0x010276,
                   FILL_RASTER = 0x010DC6, BOUNCE = 0x010C34, TABLE_NEXT = 0x010C5E,
                   TABLE_PREV = 0x010C7C, ACCEL = 0x010CB4, MOVE = 0x010CC6, BOB = 0x010CD0,
                   SWAY = 0x010D24;

constexpr uint32_t FORWARD_START = 0x01097E, FORWARD_BOUNCE = 0x010998, FORWARD_SPEED_UP = 0x0109A6,
                   FORWARD_CRUISE = 0x010A2E, FORWARD_SLOW_DOWN = 0x010A5E, FAR_STOP = 0x010A98,
                   FAR_REST_BOUNCE = 0x010ACC, FAR_REST = 0x010ADA, BACK_START = 0x010B0E,
                   BACK_BOUNCE = 0x010B1E, BACK_SPEED_UP = 0x010B2C, BACK_CRUISE = 0x010B5C,
                   BACK_SLOW_DOWN = 0x010B8A, NEAR_REST_START = 0x010BC6, NEAR_REST_BOUNCE = 0x010BE0,
                   NEAR_REST_WAIT = 0x010BEE, NEAR_REST_BOB = 0x010BFC, FORWARD_RESTART = 0x0109D6,
                   RESTART_BOUNCE = 0x0109F0, RESTART_SPEED_UP = 0x0109FE;

// The travel object's block with every service it calls stood in and recorded. The bounce
// stand-in reports its end with the carry when `bounce_over` is set; with `model_motion` the
// stand-ins move the object as the real subroutines do in outline (acceleration into velocity
// into position, a bounce amplitude that runs down by 4 a call, a sway phase that turns once in
// 512 passes), so whole states can be timed.
struct Travel {
    GameMachine m;
    std::vector<RecordedCall> calls;
    std::vector<uint16_t> sounds;
    bool bounce_over = false;
    bool model_motion = false;

    Travel() {
        m.a(4) = BLOCK;
        for (uint32_t service : {QUEUE_SOUND, SLOT_STEP, FILL_RASTER, BOUNCE, TABLE_NEXT, TABLE_PREV,
                                 ACCEL, MOVE, BOB, SWAY, MUL_SINE}) {
            m.stand_in(service, [this, service](GameMachine& g) { serve(g, service); });
        }
    }

    void serve(GameMachine& g, uint32_t service) {
        calls.push_back({service, g.read32(g.a(7))});
        if (service == QUEUE_SOUND) sounds.push_back(static_cast<uint16_t>(g.d(0)));
        if (service == BOUNCE) {
            bool over = bounce_over;
            if (model_motion) {
                const uint16_t amplitude = g.read16(BLOCK + 170);
                over = amplitude < 4;
                g.write16(BLOCK + 170, static_cast<uint16_t>(amplitude - 4));
            }
            g.flag(FLAG_C) = over;
        }
        if (!model_motion) return;
        if (service == ACCEL) g.write32(BLOCK + 152, g.read32(BLOCK + 152) + g.read32(BLOCK + 156));
        if (service == ACCEL || service == MOVE) {
            g.write32(BLOCK + 144, g.read32(BLOCK + 144) + g.read32(BLOCK + 152));
        }
        if (service == SWAY) g.write32(BLOCK + 136, (g.read32(BLOCK + 136) + 0x8000) & 0xFFFFFF);
    }

    void pass(uint32_t entry) {
        calls.clear();
        m.write32(BLOCK, entry);
        ASSERT_TRUE(m.call(entry));
    }
    // One task pass with the handler the block holds.
    void next_pass() {
        calls.clear();
        ASSERT_TRUE(m.call(m.read32(BLOCK)));
    }
    uint32_t handler() const { return m.read32(BLOCK); }
};

std::vector<RecordedCall> chain(std::initializer_list<RecordedCall> calls) { return calls; }

TEST(SplitTravelCycle, EachStateRunsItsFrameChainInOrder) {
    struct Case {
        uint32_t entry;
        bool bounce_over;
        std::vector<RecordedCall> calls;
        uint32_t handler_after;
    };
    const Case cases[] = {
        {FORWARD_START, false,
         chain({{QUEUE_SOUND, 0x01098C}, {BOUNCE, 0x01099C}, {ACCEL, 0x0109AA}, {SWAY, 0x0109AE},
                {SLOT_STEP, 0x0109B2}, {FILL_RASTER, 0x0109B6}, {TABLE_NEXT, 0x0109BA}}),
         FORWARD_BOUNCE},
        {FORWARD_BOUNCE, true,
         chain({{BOUNCE, 0x01099C}, {ACCEL, 0x0109AA}, {SWAY, 0x0109AE}, {SLOT_STEP, 0x0109B2},
                {FILL_RASTER, 0x0109B6}, {TABLE_NEXT, 0x0109BA}}),
         FORWARD_SPEED_UP},
        {FORWARD_RESTART, true,
         chain({{QUEUE_SOUND, 0x0109E4}, {BOUNCE, 0x0109F4}, {ACCEL, 0x010A02}, {SWAY, 0x010A06},
                {SLOT_STEP, 0x010A0A}, {FILL_RASTER, 0x010A0E}, {TABLE_NEXT, 0x010A12}}),
         RESTART_SPEED_UP},
        {FORWARD_CRUISE, false,
         chain({{MOVE, 0x010A32}, {SWAY, 0x010A36}, {SLOT_STEP, 0x010A3A}, {FILL_RASTER, 0x010A3E},
                {TABLE_NEXT, 0x010A42}}),
         FORWARD_CRUISE},
        {FORWARD_SLOW_DOWN, false,
         chain({{ACCEL, 0x010A62}, {SWAY, 0x010A66}, {SLOT_STEP, 0x010A6A}, {FILL_RASTER, 0x010A6E},
                {TABLE_NEXT, 0x010A72}}),
         FORWARD_SLOW_DOWN},
        {FAR_REST_BOUNCE, false,
         chain({{BOUNCE, 0x010AD0}, {SWAY, 0x010ADE}, {SLOT_STEP, 0x010AE2}, {FILL_RASTER, 0x010AE6}}),
         FAR_REST_BOUNCE},
        {FAR_REST_BOUNCE, true,
         chain({{BOUNCE, 0x010AD0}, {SWAY, 0x010ADE}, {SLOT_STEP, 0x010AE2}, {FILL_RASTER, 0x010AE6}}),
         FAR_REST},
        {BACK_START, false,
         chain({{BOUNCE, 0x010B22}, {ACCEL, 0x010B30}, {SWAY, 0x010B34}, {SLOT_STEP, 0x010B38},
                {FILL_RASTER, 0x010B3C}, {TABLE_PREV, 0x010B40}}),
         BACK_BOUNCE},
        {BACK_BOUNCE, true,
         chain({{BOUNCE, 0x010B22}, {ACCEL, 0x010B30}, {SWAY, 0x010B34}, {SLOT_STEP, 0x010B38},
                {FILL_RASTER, 0x010B3C}, {TABLE_PREV, 0x010B40}}),
         BACK_SPEED_UP},
        {BACK_CRUISE, false,
         chain({{MOVE, 0x010B60}, {SWAY, 0x010B64}, {SLOT_STEP, 0x010B68}, {FILL_RASTER, 0x010B6C},
                {TABLE_PREV, 0x010B70}}),
         BACK_CRUISE},
        {BACK_SLOW_DOWN, false,
         chain({{ACCEL, 0x010B8E}, {SWAY, 0x010B92}, {SLOT_STEP, 0x010B96}, {FILL_RASTER, 0x010B9A},
                {TABLE_PREV, 0x010B9E}}),
         BACK_SLOW_DOWN},
        {NEAR_REST_START, false,
         chain({{QUEUE_SOUND, 0x010BD0}, {BOUNCE, 0x010BE4}, {SWAY, 0x010C04}, {SLOT_STEP, 0x010C08},
                {FILL_RASTER, 0x010C0C}}),
         NEAR_REST_BOUNCE},
        {NEAR_REST_BOUNCE, true,
         chain({{BOUNCE, 0x010BE4}, {SWAY, 0x010C04}, {SLOT_STEP, 0x010C08}, {FILL_RASTER, 0x010C0C}}),
         NEAR_REST_WAIT},
        {NEAR_REST_BOB, false,
         chain({{BOB, 0x010C00}, {SWAY, 0x010C04}, {SLOT_STEP, 0x010C08}, {FILL_RASTER, 0x010C0C}}),
         NEAR_REST_BOB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " bounce over " << c.bounce_over);
        Travel t;
        t.bounce_over = c.bounce_over;
        t.m.write16(BLOCK + 172, 5);     // no countdown ends
        t.m.write32(BLOCK + 152, 0x3000);  // no speed limit reached either way
        t.m.write16(BLOCK + 144, 600);     // between the two ends
        t.m.write32(BLOCK + 136, 0x1234);  // mid-wave: the near rest does not start its bob
        t.pass(c.entry);
        EXPECT_EQ(t.calls, c.calls);
        EXPECT_EQ(t.handler(), c.handler_after);
    }
}

TEST(SplitTravelCycle, StartsSetTheBounceAndQueueTheSoundWhereTheyShould) {
    struct Case {
        uint32_t entry;
        bool sound;
    };
    for (const Case& c : {Case{FORWARD_START, true}, Case{FORWARD_RESTART, true}, Case{BACK_START, false},
                          Case{NEAR_REST_START, true}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        Travel t;
        t.m.write16(BLOCK + 170, 0x1111);
        t.m.write16(BLOCK + 174, 0x7788);
        t.m.write16(BLOCK + 172, 5);
        t.m.write32(BLOCK + 136, 0x1234);
        t.m.write32(BLOCK + 152, 0x3000);
        t.pass(c.entry);
        EXPECT_EQ(t.m.read16(BLOCK + 170), 0x0400);
        EXPECT_EQ(t.m.read16(BLOCK + 174), 0);
        EXPECT_EQ(t.sounds, c.sound ? std::vector<uint16_t>{0x18C0} : std::vector<uint16_t>{});
    }
}

TEST(SplitTravelCycle, SpeedUpsSwitchToCruiseAtTheSpeedLimit) {
    struct Case {
        uint32_t entry;
        uint32_t velocity;  // as the acceleration stand-in leaves it
        uint32_t handler_after;
        uint16_t countdown_after;
    };
    const Case cases[] = {
        {FORWARD_SPEED_UP, 0x5FFF, FORWARD_SPEED_UP, 7},
        {FORWARD_SPEED_UP, 0x6000, FORWARD_CRUISE, 3120},
        {FORWARD_SPEED_UP, 0x80000000, FORWARD_SPEED_UP, 7},  // signed: far below
        {RESTART_SPEED_UP, 0x5FFF, RESTART_SPEED_UP, 7},
        {RESTART_SPEED_UP, 0x6000, FORWARD_CRUISE, 2620},
        {BACK_SPEED_UP, 0xFFFFA001, BACK_SPEED_UP, 7},
        {BACK_SPEED_UP, 0xFFFFA000, BACK_CRUISE, 2620},
        {BACK_SPEED_UP, 0x7FFFFFFF, BACK_SPEED_UP, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " v " << c.velocity);
        Travel t;
        t.m.write32(BLOCK + 152, c.velocity);
        t.m.write16(BLOCK + 172, 7);
        t.pass(c.entry);
        EXPECT_EQ(t.handler(), c.handler_after);
        EXPECT_EQ(t.m.read16(BLOCK + 172), c.countdown_after);
    }
}

TEST(SplitTravelCycle, CountdownsEndTheirStatesOnTheBorrow) {
    struct Case {
        uint32_t entry;
        uint32_t handler_after;
        uint32_t velocity_after, acceleration_after;
        uint16_t sway_state_after;
    };
    // velocity 0x1111, acceleration 0x2222, sway state 9 stand for "not written".
    const Case cases[] = {
        {FORWARD_CRUISE, FORWARD_SLOW_DOWN, 0x1111, 0xFFFFFF80, 9},
        {FAR_REST, BACK_START, 0xFFFFE000, 0xFFFFFFC0, 3},
        {BACK_CRUISE, BACK_SLOW_DOWN, 0x1111, 0x80, 9},
        {NEAR_REST_BOB, FORWARD_RESTART, 0x2000, 0x40, 2},
    };
    for (const Case& c : cases) {
        for (uint16_t countdown : {uint16_t{1}, uint16_t{0}}) {
            SCOPED_TRACE(testing::Message() << std::hex << c.entry << " countdown " << countdown);
            Travel t;
            t.m.write16(BLOCK + 172, countdown);
            t.m.write32(BLOCK + 152, 0x1111);
            t.m.write32(BLOCK + 156, 0x2222);
            t.m.write16(BLOCK + 160, 9);
            t.m.write16(BLOCK + 144, 600);
            t.pass(c.entry);
            EXPECT_EQ(t.m.read16(BLOCK + 172), static_cast<uint16_t>(countdown - 1));
            const bool ends = countdown == 0;
            EXPECT_EQ(t.handler(), ends ? c.handler_after : c.entry);
            EXPECT_EQ(t.m.read32(BLOCK + 152), ends ? c.velocity_after : 0x1111u);
            EXPECT_EQ(t.m.read32(BLOCK + 156), ends ? c.acceleration_after : 0x2222u);
            EXPECT_EQ(t.m.read16(BLOCK + 160), ends ? c.sway_state_after : 9);
        }
    }
}

TEST(SplitTravelCycle, SlowDownsStopAtTheirEnds) {
    struct Case {
        uint32_t entry;
        uint32_t position;
        bool stops;
        uint32_t next;
        uint16_t countdown;
    };
    const Case cases[] = {
        {FORWARD_SLOW_DOWN, 0x04BFFFFF, false, 0, 0}, {FORWARD_SLOW_DOWN, 0x04C00000, true, FAR_STOP, 1200},
        {FORWARD_SLOW_DOWN, 0x80000000, false, 0, 0}, {BACK_SLOW_DOWN, 0x00910000, false, 0, 0},
        {BACK_SLOW_DOWN, 0x0090ABCD, true, NEAR_REST_START, 600},
        {BACK_SLOW_DOWN, 0xFFF00000, true, NEAR_REST_START, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << " position " << c.position);
        Travel t;
        t.m.write32(BLOCK + 144, c.position);
        t.m.write32(BLOCK + 148, 0x5555);
        t.m.write32(BLOCK + 152, 0x1234);
        t.m.write16(BLOCK + 160, 3);
        t.m.write16(BLOCK + 172, 77);
        t.m.write16(BLOCK + 174, 0x9999);
        t.pass(c.entry);
        EXPECT_EQ(t.handler(), c.stops ? c.next : c.entry);
        EXPECT_EQ(t.m.read32(BLOCK + 152), c.stops ? 0u : 0x1234u);
        EXPECT_EQ(t.m.read16(BLOCK + 160), c.stops ? 0 : 3);
        EXPECT_EQ(t.m.read16(BLOCK + 172), c.stops ? c.countdown : 77);
        const bool far = c.entry == FORWARD_SLOW_DOWN;
        EXPECT_EQ(t.m.read16(BLOCK + 174), c.stops && far ? 0 : 0x9999);
        // The near stop takes the whole position, fraction included, as the bob's centre.
        EXPECT_EQ(t.m.read32(BLOCK + 148), c.stops && !far ? c.position : 0x5555u);
    }
}

TEST(SplitTravelCycle, FarStopBouncesForEightPassesThenStartsTheRestBounce) {
    Travel t;
    t.m.write16(BLOCK + 174, 0);
    t.m.write16(BLOCK + 172, 1200);
    std::vector<uint8_t> phases;
    t.m.stand_in(MUL_SINE, [&](GameMachine& g) {
        EXPECT_EQ(g.d(0), 0x00080000u);
        phases.push_back(static_cast<uint8_t>(g.d(1)));
        g.d(0) = 0xFFFD8000 - g.d(1);  // an integer word of -3 to show the upper word is taken
    });
    t.m.write32(BLOCK, FAR_STOP);
    for (int pass = 1; pass <= 7; ++pass) {
        t.next_pass();
        EXPECT_EQ(t.handler(), FAR_STOP);
        EXPECT_EQ(t.m.read16(BLOCK + 72), 0xFFFD);
        EXPECT_EQ(t.calls.front().target, SWAY) << "the multiplication is stood in apart";
    }
    EXPECT_EQ(phases, (std::vector<uint8_t>{16, 32, 48, 64, 80, 96, 112}));
    t.m.write16(BLOCK + 72, 0);
    t.m.write16(BLOCK + 170, 0x1234);
    t.next_pass();  // 112 + 16 sets bit 7: the rest's bounce starts in this same pass
    EXPECT_EQ(t.calls, chain({{BOUNCE, 0x010AD0}, {SWAY, 0x010ADE}, {SLOT_STEP, 0x010AE2},
                              {FILL_RASTER, 0x010AE6}}));
    EXPECT_EQ(t.handler(), FAR_REST_BOUNCE);
    EXPECT_EQ(t.m.read16(BLOCK + 174), 0);
    EXPECT_EQ(t.m.read16(BLOCK + 170), 0x0400);
    EXPECT_EQ(t.m.read16(BLOCK + 72), 0);
    EXPECT_EQ(t.m.read16(BLOCK + 172), 1200 - 8);
}

TEST(SplitTravelCycle, NearRestBobStartsOnlyAtAPhaseOfExactlyZero) {
    for (uint32_t phase : {0u, 1u, 0x800000u}) {
        SCOPED_TRACE(phase);
        Travel t;
        t.bounce_over = true;
        t.m.write32(BLOCK + 136, phase);
        t.m.write16(BLOCK + 172, 10);
        t.pass(NEAR_REST_BOUNCE);
        EXPECT_EQ(t.handler(), phase == 0 ? NEAR_REST_BOB : NEAR_REST_WAIT);
        EXPECT_EQ(t.calls[1].target, phase == 0 ? BOB : SWAY);
    }
}

// With motion stand-ins the states last as long as the cycle's timetable says: 96 passes of the
// first forward run, countdown n lasting n + 1 passes, 8 passes of far stop inside the 1201 of
// the far stop and rest, and 256 passes of the backward and later forward runs.
TEST(SplitTravelCycle, WholeCycleKeepsItsTimetable) {
    Travel t;
    t.model_motion = true;
    // As the first stage leaves the block.
    t.m.write32(BLOCK + 152, 0x3000);
    t.m.write32(BLOCK + 156, 0x80);
    t.m.write32(BLOCK + 144, 0x00900000);
    t.m.write16(BLOCK + 160, 1);
    t.m.write32(BLOCK, FORWARD_START);
    // Passes until the handler leaves the given set of states.
    auto passes_in = [&](std::initializer_list<uint32_t> states) {
        int passes = 0;
        auto inside = [&] {
            for (uint32_t s : states)
                if (t.handler() == s) return true;
            return false;
        };
        while (inside() && passes < 100000) {
            t.next_pass();
            ++passes;
        }
        return passes;
    };
    EXPECT_EQ(passes_in({FORWARD_START, FORWARD_BOUNCE, FORWARD_SPEED_UP}), 96);
    EXPECT_EQ(t.handler(), FORWARD_CRUISE);
    EXPECT_EQ(passes_in({FORWARD_CRUISE}), 3121);
    const int slow = passes_in({FORWARD_SLOW_DOWN});
    EXPECT_GT(slow, 0);
    EXPECT_GE(static_cast<int16_t>(t.m.read16(BLOCK + 144)), 1216);
    EXPECT_EQ(passes_in({FAR_STOP}), 8);
    EXPECT_EQ(passes_in({FAR_REST_BOUNCE, FAR_REST}), 1201 - 8);
    EXPECT_EQ(t.handler(), BACK_START);
    EXPECT_EQ(passes_in({BACK_START, BACK_BOUNCE, BACK_SPEED_UP}), 256);
    EXPECT_EQ(t.handler(), BACK_CRUISE);
    EXPECT_EQ(passes_in({BACK_CRUISE}), 2621);
    // The stand-ins do not follow the game's distances: start the slow-down 16 lines short of
    // the near end, which it reaches long before its braking would turn it round.
    t.m.write32(BLOCK + 144, 0x00A00000);
    passes_in({BACK_SLOW_DOWN});
    EXPECT_LE(static_cast<int16_t>(t.m.read16(BLOCK + 144)), 144);
    t.sounds.clear();
    EXPECT_EQ(passes_in({NEAR_REST_START, NEAR_REST_BOUNCE, NEAR_REST_WAIT, NEAR_REST_BOB}), 601);
    EXPECT_EQ(t.handler(), FORWARD_RESTART);
    EXPECT_EQ(passes_in({FORWARD_RESTART, RESTART_BOUNCE, RESTART_SPEED_UP}), 256);
    EXPECT_EQ(t.handler(), FORWARD_CRUISE);
    EXPECT_EQ(t.m.read16(BLOCK + 172), 2620);
    EXPECT_EQ(t.sounds, (std::vector<uint16_t>{0x18C0, 0x18C0})) << "near rest, then the restart";
}

// Entries inside instructions: what each skips of the state it lands in.
TEST(SplitTravelCycleInnerEntries, SkipTheStoresTheyLandPast) {
    {  // $0109D8: no sound request, the bounce phase as found, bit 1 of D7 set.
        Travel t;
        t.m.a(6) = 0x100000;
        t.m.d(7) = 0x100;
        t.m.write16(BLOCK + 174, 0x4321);
        t.m.write16(BLOCK + 172, 5);
        t.pass(0x0109D8);
        EXPECT_TRUE(t.sounds.empty());
        EXPECT_EQ(t.m.read16(BLOCK + 174), 0x4321);
        EXPECT_EQ(t.m.d(7), 0x102u);
        EXPECT_EQ(t.m.read16(BLOCK + 170), 0x0400);
        EXPECT_EQ(t.handler(), RESTART_BOUNCE);
        EXPECT_EQ(t.m.read32(0x104EB8), 0x303C18C0u);
    }
    for (uint32_t entry : {0x010A22u, 0x010BBAu}) {  // the handler changes, the countdown not
        SCOPED_TRACE(entry);
        Travel t;
        t.m.a(0) = 0x100800;
        t.m.write16(BLOCK + 172, 0);
        t.m.write32(BLOCK, 0x12345678);
        ASSERT_TRUE(t.m.call(entry));
        EXPECT_EQ(t.m.read16(BLOCK + 172), 0);
        EXPECT_EQ(t.handler(), entry == 0x010A22 ? FORWARD_CRUISE : NEAR_REST_START);
    }
    {  // $010A9C: the multiplication with D0 and D1 as found, the phase not advanced.
        Travel t;
        t.m.a(6) = 0x100000;
        t.m.d(0) = 0x00050000;
        t.m.d(1) = 0x40;
        t.m.write16(BLOCK + 174, 0x2000);
        t.m.write16(BLOCK + 172, 3);
        t.m.stand_in(MUL_SINE, [](GameMachine& g) { g.d(0) = g.d(0) + g.d(1); });
        t.m.write32(BLOCK, FAR_STOP);
        ASSERT_TRUE(t.m.call(0x010A9C));
        EXPECT_EQ(t.m.read16(BLOCK + 72), 5);
        EXPECT_EQ(t.m.read16(BLOCK + 174), 0x2000);
        EXPECT_EQ(t.m.read16(BLOCK + 172), 2);
        EXPECT_EQ(t.m.read32(0x100000), 0x203C0008u);
    }
    for (uint32_t entry : {0x0109B8u, 0x010BF8u}) {  // another state's code, handler as found
        SCOPED_TRACE(entry);
        Travel t;
        t.m.a(6) = 0x100800;
        t.m.write16(BLOCK + 172, 5);
        t.m.write32(BLOCK + 136, 0x1234);
        t.m.write32(BLOCK, 0x12345678);
        ASSERT_TRUE(t.m.call(entry));
        EXPECT_EQ(t.handler(), 0x12345678u);
        EXPECT_EQ(t.calls.front().target, entry == 0x0109B8 ? ACCEL : BOB);
    }
    {  // $010C2A with D4 = 9: bit 1 of the byte at A6 (the bit number modulo 8).
        Travel t;
        t.m.a(0) = 0x100804;
        t.m.a(6) = 0x100900;
        t.m.d(4) = 9;
        t.m.write32(BLOCK, 0x12345678);
        ASSERT_TRUE(t.m.call(0x010C2A));
        EXPECT_EQ(t.m.read8(0x100900), 0x02);
        EXPECT_EQ(t.m.read32(0x100800), 0x28BC0001u);
        EXPECT_EQ(t.handler(), 0x12345678u);
    }
}

// The travel cycle's countdowns end on the borrow alone, and its speed limits are signed long
// comparisons: a countdown word with bit 15 set keeps running, and a velocity far below zero is
// not above the forward limit.
constexpr uint32_t SERVICES[] = {0x075302, 0x072B90, 0x010276, 0x010DC6, 0x010C34, 0x010C5E,
                                 0x010C7C, 0x010CB4, 0x010CC6, 0x010CD0, 0x010D24};

// The block with every service stood in as a bare return; the bounce reports no end.
void put_block(GameMachine& m, uint32_t handler) {
    m.a(4) = BLOCK;
    for (uint32_t service : SERVICES) m.stand_in(service);
    m.stand_in(BOUNCE, [](GameMachine& g) { g.flag(FLAG_C) = 0; });
    m.write32(BLOCK, handler);
    m.write32(BLOCK + 136, 0x1234);
    m.write16(BLOCK + 144, 600);
}

TEST(SplitTravelCountdowns, OnlyTheBorrowEndsTheState) {
    for (uint32_t state : {FORWARD_CRUISE, FAR_REST, BACK_CRUISE, NEAR_REST_BOB}) {
        for (uint16_t countdown : {uint16_t{0x8000}, uint16_t{0xFFFF}}) {
            SCOPED_TRACE(testing::Message() << std::hex << state << " countdown " << countdown);
            GameMachine m;
            put_block(m, state);
            m.write16(BLOCK + 172, countdown);
            ASSERT_TRUE(m.call(state));
            EXPECT_EQ(m.read16(BLOCK + 172), static_cast<uint16_t>(countdown - 1));
            EXPECT_EQ(m.read32(BLOCK), state);
        }
    }
}

TEST(SplitTravelSpeedLimit, LaterForwardRunComparesSigned) {
    for (uint32_t velocity : {0x80000000u, 0xFFFFA000u}) {
        SCOPED_TRACE(testing::Message() << std::hex << velocity);
        GameMachine m;
        put_block(m, RESTART_SPEED_UP);
        m.write32(BLOCK + 152, velocity);
        m.write16(BLOCK + 172, 7);
        ASSERT_TRUE(m.call(RESTART_SPEED_UP));
        EXPECT_EQ(m.read32(BLOCK), RESTART_SPEED_UP);
        EXPECT_EQ(m.read16(BLOCK + 172), 7);
    }
}

// The stops clear the whole velocity long, whatever its integer word, and leave the acceleration
// next to it alone.
TEST(SplitTravelStops, ClearTheWholeVelocityLong) {
    struct Case {
        uint32_t state;
        uint32_t position, velocity, acceleration;
        uint32_t next;
    };
    const Case cases[] = {
        {FORWARD_SLOW_DOWN, 0x04C00000, 0x00012000, 0xFFFFFF80, FAR_STOP},
        {BACK_SLOW_DOWN, 0x00900000, 0xFFFFF000, 0x00000080, NEAR_REST_START},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.state);
        GameMachine m;
        put_block(m, c.state);
        m.write32(BLOCK + 144, c.position);
        m.write32(BLOCK + 152, c.velocity);
        m.write32(BLOCK + 156, c.acceleration);
        ASSERT_TRUE(m.call(c.state));
        EXPECT_EQ(m.read32(BLOCK), c.next);
        EXPECT_EQ(m.read32(BLOCK + 152), 0u);
        EXPECT_EQ(m.read32(BLOCK + 156), c.acceleration);
    }
}

}  // namespace
