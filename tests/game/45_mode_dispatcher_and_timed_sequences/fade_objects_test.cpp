// The page fade objects: the start with the action from the block A3 holds, the fade-in and
// hold, the fade-out on $2345 with the removal 26 passes later, the constants of the two kinds,
// and the entries inside their instructions and records.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "sequence_services.h"

namespace {

using namespace timed_sequences;

constexpr uint32_t INIT_OBJECT = 0x0121C0, SET_ACTION = 0x00E9DC, UPDATE_OBJECT = 0x00E9F8, ADD_TO_LIST = 0x0024EE;
constexpr uint32_t FADE_OBJECT = 0x100B00, PAGE_COUNT = 130, PAGE_PHASE = 134;

// The two kinds run the same steps at the same distances from their start (fade-in +0x38, hold
// +0x50, expiry +0x82) and differ in these constants, so each test loops over both.
struct Kind {
    uint32_t start, fade_in, hold, expire;
    // The base is added to the page count to give the action number. The second word goes with the
    // key into the fade-in, and for F0 it differs from the key.
    uint16_t key, second_word, base;
    uint32_t record;
};
constexpr Kind EE = {0x02A0E8, 0x02A120, 0x02A138, 0x02A16A, 0xEE, 0xEE, 100, 0x02A186};
constexpr Kind F0 = {0x02A194, 0x02A1CC, 0x02A1E4, 0x02A216, 0xF0, 0xF5, 43, 0x02A232};

struct Fade {
    GameMachine m;
    SequenceServices s;
    Fade() {
        s.install(m);
        s.object_services();
        // The parent link as an offset from 0x100000; the hold reads PAGE_PHASE of SEQUENCE_TASK
        // through it.
        m.write16(FADE_OBJECT + 10, static_cast<uint16_t>(SEQUENCE_TASK - 0x100000));
    }
    void pass() { run_pass(m, FADE_OBJECT); }
};

const std::vector<Event> SHOWN = {{UPDATE_OBJECT}, {ADD_TO_LIST}};

TEST(FadeObjects, TheStartTakesItsActionFromTheBlockThatA3Holds) {
    for (const Kind& k : {EE, F0}) {
        Fade f;
        f.m.write32(FADE_OBJECT, k.start);
        f.m.write16(SEQUENCE_TASK + PAGE_COUNT, 5);
        // The two counts differ so that the action shows which block was read: 9 + 100 = 109 for
        // EE and 9 + 43 = 52 for F0. A count taken from the parent would give 105 and 48.
        f.m.write16(0x100300 + PAGE_COUNT, 9);
        f.m.a(3) = 0x100300;  // not the parent: the start does not load A3
        f.m.a(4) = FADE_OBJECT;
        // The start is called directly so that A3 holds the other block on entry; A4 has to be set
        // by hand for the same reason.
        ASSERT_TRUE(f.m.call(k.start));
        const std::vector<Event> want = {sequence(k.key, 0x0F, 0), {INIT_OBJECT, k.record},
                                         {SET_ACTION, 9u + k.base, 1}};
        EXPECT_EQ(f.s.take(), want) << std::hex << k.key;
        EXPECT_EQ(f.m.read32(FADE_OBJECT), k.fade_in);
    }
}

TEST(FadeObjects, FadeInAndHoldRunInOnePassAndHoldUntilSlidingOut) {
    for (const Kind& k : {EE, F0}) {
        Fade f;
        f.m.write32(FADE_OBJECT, k.fade_in);
        // A phase other than 0x2345 keeps the hold from going on to the fade-out in this same
        // pass. The object is therefore shown once, and the handler left is the hold.
        f.m.write16(SEQUENCE_TASK + PAGE_PHASE, 0x3456);
        f.pass();
        std::vector<Event> want = {sequence(k.key, k.second_word, 5)};
        want.insert(want.end(), SHOWN.begin(), SHOWN.end());
        EXPECT_EQ(f.s.take(), want) << std::hex << k.key;
        EXPECT_EQ(f.m.read32(FADE_OBJECT), k.hold);
        // 0x2344 is one below the value waited for, so a comparison by order or by part of the
        // word would be noticed.
        for (uint16_t phase : {0x0000, 0x1234, 0x4567, 0x2344}) {
            f.m.write16(SEQUENCE_TASK + PAGE_PHASE, phase);
            f.pass();
            EXPECT_EQ(f.s.take(), SHOWN) << std::hex << phase;
            EXPECT_EQ(f.m.read32(FADE_OBJECT), k.hold);
        }
    }
}

TEST(FadeObjects, SlidingOutFadesAndRemovesItTwentySixPassesLater) {
    for (const Kind& k : {EE, F0}) {
        Fade f;
        f.m.write32(FADE_OBJECT, k.hold);
        f.m.write16(SEQUENCE_TASK + PAGE_PHASE, 0x2345);
        f.pass();  // pass 0
        std::vector<Event> want = {sequence(k.key, 0x0E, 5)};
        want.insert(want.end(), SHOWN.begin(), SHOWN.end());
        EXPECT_EQ(f.s.take(), want) << std::hex << k.key;
        EXPECT_EQ(f.m.read32(FADE_OBJECT), k.expire);
        // Pass 0 leaves 24. Pass 24 brings the count to 0 and pass 25 borrows, which stores
        // REMOVE_TASK; the loop then leaves with pass at 26.
        EXPECT_EQ(f.m.read16(FADE_OBJECT + COUNTDOWN), 24);
        f.m.write16(SEQUENCE_TASK + PAGE_PHASE, 0);  // the phase is not tested again
        int pass = 1;
        for (; pass < 100 && f.m.read32(FADE_OBJECT) == k.expire; ++pass) {
            f.pass();
            // Each waiting pass, the one that stores REMOVE_TASK included, still updates and lists
            // the object and starts no further sequence.
            EXPECT_EQ(f.s.take(), SHOWN) << pass;
        }
        EXPECT_EQ(pass, 26) << "remove_task stored in pass 25, still shown";
        EXPECT_EQ(f.m.read32(FADE_OBJECT), REMOVE_TASK);
    }
}

TEST(FadeObjects, EntriesInsideInstructions) {
    {
        Fade f;  // ORI.L #$06400064,D2, then the action with D0 as found
        f.m.a(4) = FADE_OBJECT;
        f.m.d(0) = 0x1234;
        f.m.d(2) = 0x80000001;
        ASSERT_TRUE(f.m.call(0x02A106));
        // 0x80000001 | 0x06400064 = 0x86400065: bits already set in D2 survive. The action is then
        // whatever D0 held, since the code that works it out from the page count is behind this
        // entry.
        EXPECT_EQ(f.m.d(2), 0x86400065u);
        EXPECT_EQ(f.s.take(), (std::vector<Event>{{SET_ACTION, 0x1234, 1}}));
        EXPECT_EQ(f.m.read32(FADE_OBJECT), EE.fade_in);
    }
    {
        Fade f;  // the $F0 hold from its D1 load: the fade-out with D0 and D2 as found
        f.m.a(4) = FADE_OBJECT;
        f.m.d(0) = 0x77;
        f.m.d(2) = 0x66;
        ASSERT_TRUE(f.m.call(0x02A200));
        // The key and second word are the caller's 0x77 and 0x66, while the 5 comes from the load
        // at the entry. The phase test has been passed by, so the fade-out starts without a
        // 0x2345.
        std::vector<Event> want = {sequence(0x77, 0x66, 5)};
        want.insert(want.end(), SHOWN.begin(), SHOWN.end());
        EXPECT_EQ(f.s.take(), want);
        EXPECT_EQ(f.m.read16(FADE_OBJECT + COUNTDOWN), 24);
    }
    // The first three entries lie in the F0 hold and the last in its expiry step. A4, A6 and A7
    // are given separate areas so that object, A6 and stack accesses do not overlap.
    for (uint32_t entry : {0x02A1F6u, 0x02A204u, 0x02A210u, 0x02A220u}) {
        GameMachine m;
        m.a(4) = FADE_OBJECT;
        m.a(6) = 0x10C000;
        m.a(7) = 0x10F000;
        expect_verified_block(m, entry);
    }
}

TEST(FadeObjects, TheRecordsAsCodeRunTheRomsWordsIntoTheCodeBehindThem) {
    struct Case {
        uint32_t entry, first_call;
    };
    // Stand-in words: seven NOPs for the 14 record bytes, then the code's three word loads and
    // its first call.
    for (const Case c : {Case{0x02A0DA, 0x072EBE}, Case{0x02A186, 0x072EBE}, Case{0x02A232, 0x072EBE}}) {
        GameMachine m;
        m.patch_rom(c.entry, std::vector<uint16_t>(7, 0x4E71));
        m.a(7) = 0x10F000;
        const Counters before = counters();
        m.run_block(c.entry);
        // Seven NOPs at 4 cycles, three word loads at 8 and the JSR at 20 make 72 cycles over 11
        // instructions.
        expect_added(before, 7 * 4 + 3 * 8 + 20, 11);
        EXPECT_EQ(m.pc(), c.first_call) << std::hex << c.entry;
        // The three loads take 12 bytes and the JSR 6, so the address pushed is 32 bytes past the
        // entry, 0x02A0FA for the first case.
        EXPECT_EQ(m.read32(0x10F000 - 4), c.entry + 14 + 18) << std::hex << c.entry;
        GameMachine v;
        v.patch_rom(c.entry, std::vector<uint16_t>(7, 0x4E71));
        v.a(7) = 0x10F000;
        expect_verified_block(v, c.entry);
    }
}

}  // namespace
