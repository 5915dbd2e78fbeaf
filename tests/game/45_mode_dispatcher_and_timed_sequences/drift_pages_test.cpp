// The closing steps of the drifting pages screen and the drifting objects: the steps on their
// passes with the end's removal and return, the objects' set-up, their wait for the signal, the
// 512 passes of movement, and the entries inside instructions and records.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "sequence_services.h"

namespace {

using namespace timed_sequences;

// Element 0 is a filler so that STEP[n] is the handler of step n, which lets the gap check compare
// STEP[step] with STEP[step - 1] from step 2 on.
constexpr uint32_t STEP[] = {0, 0x02A5C0, 0x02A61A, 0x02A658, 0x02A68A, 0x02A700, 0x02A73E};
constexpr uint32_t OBJECT_A = 0x02A75E, OBJECT_B = 0x02A790, WAIT = 0x02A7C2, MOVE = 0x02A7EE, SHOW = 0x02A804;
constexpr uint32_t PRINT_TEXT_RECORD = 0x028AEE, INIT_OBJECT = 0x0121C0, SET_ACTION = 0x00E9DC,
                   UPDATE_OBJECT = 0x00E9F8, ADD_TO_LIST = 0x0024EE;
constexpr uint32_t RETURN_STEP = 0x028CF2, DRIFTER = 0x100B00, DRIFT_SIGNAL = 192;

inline Event text(uint16_t address, uint32_t record) { return {PRINT_TEXT_RECORD, address, record}; }

struct Drift {
    GameMachine m;
    SequenceServices s;
    Drift() {
        s.install(m);
        m.stand_in(PRINT_TEXT_RECORD, [this](GameMachine& g) { s.events.push_back(text(static_cast<uint16_t>(g.d(3)), g.a(0))); });
        // The object core's step: the position moves by the velocity.
        s.object_services([](services::ServiceContext& g) {
            services::service_effects::moves_by_velocities()(g);
            return 0u;
        });
        // The word at +10 links an object to its parent as an offset from 0x100000. The drifter
        // reaches the signal word in SEQUENCE_TASK through it.
        m.write16(DRIFTER + 10, static_cast<uint16_t>(SEQUENCE_TASK - 0x100000));
        m.write32(SEQUENCE_TASK + RETURN_HANDLER, RETURN_STEP);
    }
};

TEST(DriftPages, TheClosingStepsRunOnTheirPassesAndReturn) {
    Drift d;
    d.m.write32(SEQUENCE_TASK, STEP[1]);
    // Bit 7 of the byte at +12 would mark a pending switch and keep set_task_handler from
    // installing the next step, so the long is cleared first.
    d.m.write32(SEQUENCE_TASK + 12, 0);
    std::map<uint32_t, int> at;
    int pass = 0;
    for (; pass < 1000 && d.m.read32(SEQUENCE_TASK) != RETURN_STEP; ++pass) {
        // Only the first pass of a handler is kept. A wait handler seen again between later steps
        // must not overwrite an earlier entry.
        if (!at.count(d.m.read32(SEQUENCE_TASK))) at[d.m.read32(SEQUENCE_TASK)] = pass;
        run_pass(d.m, SEQUENCE_TASK);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
    }
    // Passes from the step before to this one; entries 0 and 1 are unused. With step 1 on pass 0,
    // the steps start on passes 122, 149, 150, 302 and 329, so the loop ends with pass at 330.
    const int gap[] = {0, 0, 122, 27, 1, 152, 27};
    for (int step = 2; step <= 6; ++step) EXPECT_EQ(at[STEP[step]] - at[STEP[step - 1]], gap[step]) << step;
    EXPECT_EQ(pass, at[STEP[6]] + 1);
    const std::vector<Event> want = {
        sequence(9, 9, 5),      sequence(10, 10, 5),      text(0x7084, 0x02BB9E), text(0x70C8, 0x02BBA6),
        sequence(9, 0x0E, 5),   sequence(10, 0x0E, 5),    sequence(9, 0x0E, 0),   sequence(10, 0x0E, 0),
        sequence(9, 9, 5),      sequence(10, 10, 5),      text(0x7084, 0x02BBC9), text(0x70C7, 0x02BBDC),
        text(0x7094, 0x02BC27), text(0x70D7, 0x02BC36),   sequence(9, 0x0E, 5),   sequence(10, 0x0E, 5),
        raster_reset(),         removal(0x9000, 0x9FFF)};
    EXPECT_EQ(d.s.take(), want);
    EXPECT_EQ(d.m.read8(SCREEN_STATE), 7);
}

TEST(DriftObjects, SetThemselvesUpWithoutBeingShown) {
    struct Case {
        uint32_t start, record;
        uint16_t action;
        uint32_t vx, vy;
    };
    for (const Case c : {Case{OBJECT_A, 0x02A812, 0x145, 0x00000F80, 0xFFFFFC00},
                         Case{OBJECT_B, 0x02A820, 0x146, 0xFFFFE400, 0x00000900}}) {
        Drift d;
        d.m.write32(DRIFTER, c.start);
        // The signal is already there before the set-up pass. An object that went straight on into
        // its wait would start moving at once, and the handler check below would catch it.
        d.m.write16(SEQUENCE_TASK + DRIFT_SIGNAL, 0x1235);
        run_pass(d.m, DRIFTER);
        // Exactly these two events: an UPDATE_OBJECT or ADD_TO_LIST in the set-up pass would make
        // the lists differ.
        EXPECT_EQ(d.s.take(), (std::vector<Event>{{INIT_OBJECT, c.record}, {SET_ACTION, c.action, 1}}));
        EXPECT_EQ(d.m.read32(DRIFTER + 192), c.vx);
        EXPECT_EQ(d.m.read32(DRIFTER + 196), c.vy);
        EXPECT_EQ(d.m.read32(DRIFTER), WAIT) << "it cannot move in its first pass";
    }
}

TEST(DriftObjects, WaitAtRestThenMoveFor512PassesExactly) {
    struct Case {
        uint32_t vx, vy;
        int32_t dx, dy;  // whole pixels over the movement
    };
    // Velocities are signed 16.16 steps per pass, so 512 passes give whole pixels: 0xF80 * 512 =
    // 31 << 16, and 0xFFFFFC00 is -0x400, which gives -8 << 16.
    for (const Case c : {Case{0x00000F80, 0xFFFFFC00, 31, -8}, Case{0xFFFFE400, 0x00000900, -56, 18}}) {
        Drift d;
        d.m.write32(DRIFTER, WAIT);
        d.m.write32(DRIFTER + 192, c.vx);
        d.m.write32(DRIFTER + 196, c.vy);
        d.m.write32(DRIFTER + 32, 0x00800000);
        d.m.write32(DRIFTER + 36, 0x00600000);
        // 0x1234 and 0x1236 lie on either side of the signal 0x1235, so a greater-or-less
        // comparison in the wait would fail here. The object is updated and listed while it waits,
        // yet its X must not change.
        for (uint16_t signal : {0x0000, 0x1234, 0x1236}) {
            d.m.write16(SEQUENCE_TASK + DRIFT_SIGNAL, signal);
            run_pass(d.m, DRIFTER);
            EXPECT_EQ(d.m.read32(DRIFTER), WAIT);
            EXPECT_EQ(d.s.take(), (std::vector<Event>{{UPDATE_OBJECT}, {ADD_TO_LIST}}));
        }
        EXPECT_EQ(d.m.read32(DRIFTER + 32), 0x00800000u);
        d.m.write16(SEQUENCE_TASK + DRIFT_SIGNAL, 0x1235);
        int moving = 0;
        // The 88 passes beyond 512 must leave X alone, so a movement that never stopped would be
        // counted as 600. Both X velocities are non-zero, which makes X enough to detect a moving
        // pass.
        for (int pass = 0; pass < 600; ++pass) {
            const uint32_t x = d.m.read32(DRIFTER + 32);
            run_pass(d.m, DRIFTER);
            if (d.m.read32(DRIFTER + 32) != x) ++moving;
        }
        EXPECT_EQ(moving, 512);
        EXPECT_EQ(d.m.read32(DRIFTER), SHOW);
        EXPECT_EQ(d.m.read32(DRIFTER + 52), 0u);
        EXPECT_EQ(d.m.read32(DRIFTER + 56), 0u);
        // The subtraction is unsigned and wraps for a leftward drift; the cast back to signed
        // before the shift turns it into -56 rather than a huge positive number.
        EXPECT_EQ(static_cast<int32_t>(d.m.read32(DRIFTER + 32) - 0x00800000) >> 16, c.dx);
        EXPECT_EQ(static_cast<int32_t>(d.m.read32(DRIFTER + 36) - 0x00600000) >> 16, c.dy);
    }
}

// The entry lies four bytes before SHOW and runs on into it, so the update and the listing follow.
// 0x80 | 4 gives the 0x84 in the low byte, and the rest of D2 stays.
TEST(DriftObjects, TheEntryInsideTheHandlerStoreOrsFourIntoD2AndShows) {
    Drift d;
    d.m.a(4) = DRIFTER;
    d.m.d(2) = 0x12345680;
    ASSERT_TRUE(d.m.call(0x02A800));
    EXPECT_EQ(d.m.d(2), 0x12345684u);
    EXPECT_EQ(d.s.take(), (std::vector<Event>{{UPDATE_OBJECT}, {ADD_TO_LIST}}));
}

TEST(DriftObjects, TheFirstRecordAsCodeRunsTheRomsWordsIntoTheScreensFirstCall) {
    // Stand-in words: 14 NOPs for the two records, then the ROM's own words of the next screen,
    // whose first call (BSR.W) ends the block.
    const std::vector<uint16_t> words(14, 0x4E71);
    GameMachine m;
    m.patch_rom(0x02A812, words);
    m.a(7) = 0x10F000;
    const Counters before = counters();
    m.run_block(0x02A812);
    // 14 NOPs at 4 cycles and the BSR.W at 18 make 74 cycles over 15 instructions.
    expect_added(before, 14 * 4 + 18, 15);
    EXPECT_EQ(m.pc(), 0x02B4EEu);
    // The 28 bytes of NOPs end at 0x02A82E, and the four-byte BSR.W there pushes the address
    // behind itself, 0x02A832.
    EXPECT_EQ(m.read32(0x10F000 - 4), 0x02A832u);
    GameMachine v;
    v.patch_rom(0x02A812, words);
    v.a(7) = 0x10F000;
    expect_verified_block(v, 0x02A812);
}

}  // namespace
