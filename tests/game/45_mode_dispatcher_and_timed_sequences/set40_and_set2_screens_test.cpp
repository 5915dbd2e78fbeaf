// The palette-set-40 and palette-set-2 screens of the sequence that the eighth step starts: their
// calls in order and on their passes, the two latches, the switch from the first screen straight
// to the second, the end through the return step, and the entries inside their instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "sequence_services.h"

namespace {

using namespace timed_sequences;

// Step 6, the last one here, hands over to SET2_STEP[1] rather than to the return step. Index 0 is
// unused in both tables.
constexpr uint32_t SET40_STEP[] = {0, 0x02A82E, 0x02A856, 0x02A870, 0x02A8B4, 0x02A8D2, 0x02A8FE};
constexpr uint32_t SET2_STEP[] = {0, 0x02A920, 0x02A974, 0x02A9A0, 0x02A9DE, 0x02AA70, 0x02AAAE, 0x02AAEC};
constexpr uint32_t PRINT_TEXT_RECORD = 0x028AEE, LOAD_PALETTE_SET = 0x00FB44, PAIR_SEQUENCE_568 = 0x02B540;
constexpr uint32_t PALETTE_SET_NUMBER = 0x105698, RETURN_STEP = 0x028D0E;

inline Event text(uint16_t address, uint32_t record) { return {PRINT_TEXT_RECORD, address, record}; }
inline Event load_set(uint16_t number) { return {LOAD_PALETTE_SET, number}; }

struct Screens {
    GameMachine m;
    SequenceServices s;
    // The recorders hold the address of this object, so it must not be copied or moved once built.
    // The return step goes into the task here and has to survive the whole first screen, as the
    // second screen is the one that uses it.
    Screens() {
        s.install(m);
        m.stand_in(PRINT_TEXT_RECORD, [this](GameMachine& g) { s.events.push_back(text(static_cast<uint16_t>(g.d(3)), g.a(0))); });
        m.stand_in(LOAD_PALETTE_SET, [this](GameMachine& g) { s.events.push_back(load_set(g.read16(PALETTE_SET_NUMBER))); });
        // This call is recorded without any register values, so the tests check where it happens
        // in the order but not what it was given.
        m.stand_in(PAIR_SEQUENCE_568, [this](GameMachine&) { s.events.push_back(service(PAIR_SEQUENCE_568)); });
        m.write32(SEQUENCE_TASK + 12, 0);
        m.write32(SEQUENCE_TASK + RETURN_HANDLER, RETURN_STEP);
    }
    // The comparison with `until` comes before each pass, so the step named there is reached but
    // not run, and the result is the number of passes before it. At the limit of 2000 the loop
    // gives up and the pass checks fail.
    int run(uint32_t from, uint32_t until, std::map<uint32_t, int>& at) {
        m.write32(SEQUENCE_TASK, from);
        int pass = 0;
        for (; pass < 2000 && m.read32(SEQUENCE_TASK) != until; ++pass) {
            if (!at.count(m.read32(SEQUENCE_TASK))) at[m.read32(SEQUENCE_TASK)] = pass;
            run_pass(m, SEQUENCE_TASK);
            if (::testing::Test::HasFatalFailure()) break;
        }
        return pass;
    }
};

TEST(Set40Screen, RunsItsStepsAndGoesStraightToThePaletteSet2Screen) {
    Screens q;
    std::map<uint32_t, int> at;
    const int passes = q.run(SET40_STEP[1], SET2_STEP[1], at);
    // The gaps are the countdown plus 2, or 1 for a direct store: 0, a store, 120, 25 and 60. The
    // steps therefore start at passes 2, 3, 125, 152 and 214, and the second screen is installed
    // after 215 passes.
    const int gap[] = {0, 0, 2, 1, 122, 27, 62};
    for (int step = 2; step <= 6; ++step) EXPECT_EQ(at[SET40_STEP[step]] - at[SET40_STEP[step - 1]], gap[step]) << step;
    EXPECT_EQ(passes, at[SET40_STEP[6]] + 1);
    // The scene start is the first recorded call and no load of a palette set follows it; in the
    // second screen the load of set 2 comes first.
    const std::vector<Event> want = {service(START_SCENE_SET_40), sequence(9, 0x0E, 0), text(0x71AE, 0x02BC49),
                                     service(PAIR_SEQUENCE_568),  sequence(9, 9, 5),    service(PAIR_SEQUENCE_0E),
                                     sequence(9, 0x0E, 5),        raster_reset(),       removal(0x9000, 0x9FFF)};
    EXPECT_EQ(q.s.take(), want);
    EXPECT_EQ(q.m.read8(SCREEN_STATE), 7);
    EXPECT_EQ(q.m.read32(SEQUENCE_TASK + RETURN_HANDLER), RETURN_STEP) << "left for the next screen";
}

TEST(Set2Screen, RunsItsStepsAndEndsThroughTheReturnStep) {
    Screens q;
    std::map<uint32_t, int> at;
    const int passes = q.run(SET2_STEP[1], RETURN_STEP, at);
    // Steps 2 to 7 start at passes 1, 2, 29, 151, 213 and 240, so the screen takes 241 passes.
    const int gap[] = {0, 0, 1, 1, 27, 122, 62, 27};
    for (int step = 2; step <= 7; ++step) EXPECT_EQ(at[SET2_STEP[step]] - at[SET2_STEP[step - 1]], gap[step]) << step;
    EXPECT_EQ(passes, at[SET2_STEP[7]] + 1);
    // The six texts are not printed in the order of their addresses: 0x7084, 0x708C and 0x7094
    // come first, then the three addresses 4 above each of them.
    const std::vector<Event> want = {
        load_set(2),            claim(0xBA, 0x0E),      claim(0xE0, 0x0E),       sequence(9, 0x0E, 0),
        sequence(10, 0x0E, 0),  create(0x01E214, 0x9011, SEQUENCE_TASK),         sequence(0xBA, 0xBA, 5),
        sequence(0xE0, 0xE0, 5), sequence(9, 9, 5),     sequence(10, 10, 5),     text(0x7084, 0x02BC53),
        text(0x708C, 0x02BC5C), text(0x7094, 0x02BC67), text(0x7088, 0x02BC79),  text(0x7090, 0x02BC88),
        text(0x7098, 0x02BC8F), sequence(0xBA, 0x0E, 5), sequence(0xE0, 0x0E, 5), sequence(9, 0x0E, 5),
        sequence(10, 0x0E, 5),  raster_reset(),         removal(0x9000, 0x9FFF)};
    EXPECT_EQ(q.s.take(), want);
    EXPECT_EQ(q.m.read8(SCREEN_STATE), 7);
}

TEST(Set40AndSet2Screens, TheLatchesKeepSlot0AndSlot2OfTheCopy) {
    struct Case {
        uint32_t step;
        uint8_t mask, latched_after, mask_after;
    };
    // Step 2 of the first screen keeps bit 0 of the mask, and step 2 of the second keeps bit 2:
    // mask 0x05 gives 0x04 there, since its bit 0 is dropped. The mask itself gets bit 7 in either
    // step, so 0x06 becomes 0x86 and 0xFF stays.
    const Case cases[] = {{SET40_STEP[2], 0xFF, 0x01, 0xFF}, {SET40_STEP[2], 0x06, 0x00, 0x86},
                          {SET2_STEP[2], 0xFF, 0x04, 0xFF},  {SET2_STEP[2], 0x03, 0x00, 0x83},
                          {SET2_STEP[2], 0x05, 0x04, 0x85}};
    for (const Case& c : cases) {
        Screens q;
        q.m.write32(SEQUENCE_TASK, c.step);
        q.m.write8(DISPLAY_SLOT_MASK, c.mask);
        // The old latch has bits set that no case expects, so any that survived would show. Unlike
        // a merge, the step replaces the whole byte, bit 7 included.
        q.m.write8(DISPLAY_SLOT_MASK_LATCHED, 0xAA);
        run_pass(q.m, SEQUENCE_TASK);
        EXPECT_EQ(q.m.read8(DISPLAY_SLOT_MASK_LATCHED), c.latched_after) << std::hex << c.step << " " << int(c.mask);
        EXPECT_EQ(q.m.read8(DISPLAY_SLOT_MASK), c.mask_after);
    }
}

TEST(Set40AndSet2Screens, EntriesInsideStepsRunTheirRestWithTheRegistersFound) {
    {
        Screens q;  // set-40 step 3 from its palette call's second instruction: D0 as found
        q.m.a(4) = SEQUENCE_TASK;
        q.m.d(0) = 0x55;
        // The entry lies behind the text call and the load of D0, so the single event has 0x55
        // where a full pass has 9; the other two values are still loaded.
        ASSERT_TRUE(q.m.call(0x02A88C));
        EXPECT_EQ(q.s.take(), (std::vector<Event>{sequence(0x55, 9, 5)}));
    }
    {
        Screens q;  // set-40 step 3's text call alone: D3 and A0 as found
        q.m.a(4) = SEQUENCE_TASK;
        q.m.d(3) = 0x7123;
        q.m.a(0) = 0x00012345;
        ASSERT_TRUE(q.m.call(0x02A880));
        // The step goes on after the text call and records more, so the check looks at the first
        // event alone.
        const std::vector<Event> events = q.s.take();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), text(0x7123, 0x00012345));
    }
    {
        Screens q;  // set-2 step 4's second text from inside its D3 load: MOVEQ #-116,D0, D3 as found
        q.m.a(4) = SEQUENCE_TASK;
        q.m.d(3) = 0x7777;
        // The D3 load carries the address 0x708C, and run as an opcode that word is MOVEQ #-116,D0
        // (0x8C is -116). D3 therefore keeps 0x7777, while A0 is still loaded with the record. The
        // next text loads both registers itself and comes out as usual.
        ASSERT_TRUE(q.m.call(0x02AA12));
        const std::vector<Event> events = q.s.take();
        ASSERT_GE(events.size(), 2u);
        EXPECT_EQ(events[0], text(0x7777, 0x02BC5C));
        EXPECT_EQ(events[1], text(0x7094, 0x02BC67));
    }
    {
        Screens q;  // set-2 step 5 from its D1 load: D0 and D2 as found
        q.m.a(4) = SEQUENCE_TASK;
        q.m.d(0) = 0x33;
        q.m.d(2) = 0x44;
        ASSERT_TRUE(q.m.call(0x02AA8A));
        // The event lists D0, D2 and D1 in that order, so the loaded 5 comes last. This is the
        // final palette call of the step, as no other event follows it.
        EXPECT_EQ(q.s.take(), (std::vector<Event>{sequence(0x33, 0x44, 5)}));
    }
    for (uint32_t entry : {0x02A896u, 0x02A8A0u, 0x02A8C6u, 0x02A900u, 0x02A91Au, 0x02A9D2u, 0x02AA20u, 0x02AA86u,
                           0x02AA96u, 0x02AAA0u, 0x02AAA8u, 0x02AAAAu, 0x02AAB8u}) {
        // A new machine for each entry keeps the writes of one block from changing what the next
        // one finds.
        GameMachine m;
        m.a(0) = 0x10C000;
        m.a(1) = 0x10C100;
        m.a(4) = SEQUENCE_TASK;
        m.a(7) = 0x10F000;
        expect_verified_block(m, entry);
    }
}

TEST(Set40AndSet2Screens, TheRecordInFrontRunsTheRomsWordsIntoStep1sCall) {
    // Stand-in words: seven NOPs for the record, then the first step's call.
    std::vector<uint16_t> words(7, 0x4E71);
    GameMachine m;
    // With known words in place of the record, the path is fixed: 14 bytes of NOPs lead from
    // 0x02A820 exactly to step 1 at 0x02A82E.
    m.patch_rom(0x02A820, words);
    m.a(7) = 0x10F000;
    const Counters before = counters();
    m.run_block(0x02A820);
    // Seven NOPs at 4 cycles and a call at 18 make 46 cycles for 8 instructions.
    expect_added(before, 7 * 4 + 18, 8);
    EXPECT_EQ(m.pc(), START_SCENE_SET_40);
    // The return address on the stack is step 1 plus the 4 bytes of its call: 0x02A82E + 4 =
    // 0x02A832.
    EXPECT_EQ(m.read32(0x10F000 - 4), 0x02A832u);
    // The first machine has already run the block, so the comparison needs another one with the
    // same words and stack.
    GameMachine v;
    v.patch_rom(0x02A820, words);
    v.a(7) = 0x10F000;
    expect_verified_block(v, 0x02A820);
}

}  // namespace
