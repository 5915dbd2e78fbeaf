// The set-3 screen and the second half of the message sequence: their calls in order and on
// their passes, the scroll-speed wait of the set-3 screen, its latch, and the entries inside
// their instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "sequence_services.h"

namespace {

using namespace timed_sequences;

// Indexed by step number, with an unused 0 in front; the same holds for TAIL_STEP.
constexpr uint32_t SET3_STEP[] = {0,        0x02B0BE, 0x02B112, 0x02B13E, 0x02B182, 0x02B19A, 0x02B1C6, 0x02B226,
                                  0x02B264, 0x02B290, 0x02B2DC, 0x02B30E, 0x02B33A, 0x02B366, 0x02B392};
constexpr uint32_t TAIL_STEP[] = {0,        0x02AE90, 0x02AEBC, 0x02AED6, 0x02AF10, 0x02AF3C, 0x02AF56,
                                  0x02AF90, 0x02AFBC, 0x02AFE8, 0x02B030, 0x02B04E, 0x02B09E};
constexpr uint32_t PRINT_TEXT_RECORD = 0x028AEE, LOAD_PALETTE_SET = 0x00FB44, QUEUE_TEXT = 0x001686,
                   QUEUE_FILL_BLANK = 0x001A00;
// The numbers in the two scroll names are decimal offsets from 0x100A00: 40 is 0x28 and 56 is
// 0x38. Both are used as long words with the integer part in the upper half.
constexpr uint32_t PALETTE_SET_NUMBER = 0x105698, SCROLL_40 = 0x100A28, SCROLL_56 = 0x100A38;
constexpr uint32_t SET3_RETURN = 0x028D5A, TAIL_RETURN = 0x028D46;

inline Event text(uint16_t address, uint32_t record) { return {PRINT_TEXT_RECORD, address, record}; }
inline Event load_set(uint16_t number) { return {LOAD_PALETTE_SET, number}; }
inline Event fill(uint16_t address, uint16_t w, uint16_t h) { return {QUEUE_FILL_BLANK, address, w, h}; }
// D0 and D3 share one field, D0 in the upper half: 0xB200 and 0x71EF are recorded as 0xB20071EF.
// D0 must already be cut to 16 bits, which the recorder does, or its upper bits would be lost in
// the shift without notice.
inline Event string(uint32_t d0, uint16_t d1, uint16_t d2, uint16_t d3) { return {QUEUE_TEXT, d0 << 16 | d3, d1, d2}; }

struct Screens {
    GameMachine m;
    SequenceServices s;
    // The starting handler is not set here: a test either goes through run() or writes the step it
    // wants into the task itself.
    explicit Screens(uint32_t return_step) {
        s.install(m);
        m.stand_in(PRINT_TEXT_RECORD, [this](GameMachine& g) { s.events.push_back(text(static_cast<uint16_t>(g.d(3)), g.a(0))); });
        m.stand_in(LOAD_PALETTE_SET, [this](GameMachine& g) { s.events.push_back(load_set(g.read16(PALETTE_SET_NUMBER))); });
        m.stand_in(QUEUE_TEXT, [this](GameMachine& g) {
            // The string's address is checked at each call rather than recorded, so it does not
            // appear in the event lists.
            EXPECT_EQ(g.a(0), 0x02BD86u);
            s.events.push_back(string(g.d(0) & 0xFFFF, static_cast<uint16_t>(g.d(1)), static_cast<uint16_t>(g.d(2)),
                                      static_cast<uint16_t>(g.d(3))));
        });
        m.stand_in(QUEUE_FILL_BLANK, [this](GameMachine& g) {
            s.events.push_back(fill(static_cast<uint16_t>(g.d(3)), static_cast<uint16_t>(g.d(1)), static_cast<uint16_t>(g.d(2))));
        });
        m.write32(SEQUENCE_TASK + 12, 0);
        m.write32(SEQUENCE_TASK + RETURN_HANDLER, return_step);
    }
    // Passes until `until`; the scroll word +40 moves by the speed's integer part each pass.
    int run(uint32_t from, uint32_t until, std::map<uint32_t, int>& at) {
        m.write32(SEQUENCE_TASK, from);
        int pass = 0;
        for (; pass < 3000 && m.read32(SEQUENCE_TASK) != until; ++pass) {
            // The first pass of a handler is kept and later ones are ignored, so a step that waits
            // for many passes is listed at its beginning.
            if (!at.count(m.read32(SEQUENCE_TASK))) at[m.read32(SEQUENCE_TASK)] = pass;
            run_pass(m, SEQUENCE_TASK);
            if (::testing::Test::HasFatalFailure()) break;
            // This does the scrolling that step 5 waits for. The whole long words are added, so
            // fractions build up and carry into the word at +40, which is the upper half in the
            // 68000's byte order. Without it the position would not follow the speed and the run
            // would go on to the pass limit.
            m.write32(SCROLL_40, m.read32(SCROLL_40) + m.read32(SCROLL_56));
        }
        return pass;
    }
};

TEST(Set3Screen, RunsItsStepsOnTheirPassesAndReturns) {
    Screens q(SET3_RETURN);
    std::map<uint32_t, int> at;
    const int passes = q.run(SET3_STEP[1], SET3_RETURN, at);
    // The length of step 5 is measured, not fixed, and the later passes are stated relative to it.
    // With the speed rising by 0x1000, a sixteenth, on each pass, a scroll starting at rest from 0
    // stands at 255.9 after 90 passes and 261.6 after 91. If step 6 never ran, its entry reads 0,
    // k becomes -40 and the check below fails.
    const int k = at[SET3_STEP[6]] - 40;  // passes of step 5, counting the pass of step 4
    EXPECT_GE(k, 1);
    const int want_pass[] = {0, 0, 2, 3, 40, 40, 40 + k, 42 + k, 344 + k, 466 + k, 588 + k, 589 + k, 711 + k, 833 + k, 955 + k};
    for (int step = 1; step <= 14; ++step) {
        // The map first sees step 5 one pass after step 4, at 41, although its code already ran in
        // pass 40.
        if (step == 5) continue;  // first run inside step 4's pass
        EXPECT_EQ(at[SET3_STEP[step]], want_pass[step]) << "step " << step;
    }
    EXPECT_EQ(passes, 956 + k);
    // Calls made in the same pass are told apart by their order alone, since events carry no pass
    // number. The claim of 0xE8 passes its own number as the second value, where the three earlier
    // claims pass 0x0E.
    const std::vector<Event> want = {
        load_set(3), claim(0xBA, 0x0E), claim(0xC0, 0x0E), claim(0x00, 0x0E), create(0x02B3AC, 0x9010, SEQUENCE_TASK),
        sequence(0xBA, 0xBA, 5), sequence(0xC0, 0xC0, 5), sequence(0xBA, 0x0F, 6), removal(0x9000, 0x9FFF),
        sequence(0x0A, 0x0F, 0), sequence(0x0B, 0x0F, 0), text(0x714A, 0x02BD79), string(0xB200, 9, 2, 0x71EF),
        sequence(0x0A, 0x0A, 8), sequence(0x0B, 0x00, 8), sequence(0xBA, 0x0E, 5), claim(0xE8, 0xE8),
        create(0x02B3FE, 0x9FF1, SEQUENCE_TASK), create(0x02B456, 0x9FF2, SEQUENCE_TASK), sound(0x0A50),
        sequence(0x0A, 0x0F, 0), text(0x71AF, 0x02BDA4), sequence(0x0A, 0x0A, 5), sequence(0xE8, 0x0E, 6),
        sequence(0x0A, 0x0E, 5), raster_reset(), removal(0x9000, 0x9FFF)};
    EXPECT_EQ(q.s.take(), want);
    EXPECT_EQ(q.m.read8(SCREEN_STATE), 7) << "step 14 writes no state";
    // Step 5 clears the speed when it ends, and nothing later in the screen starts it again.
    EXPECT_EQ(q.m.read32(SCROLL_56), 0u);
}

TEST(Set3Screen, StepOneRequestsStateFBAndStepThreeShowsState7WithoutARequest) {
    Screens q(SET3_RETURN);
    q.m.write32(SEQUENCE_TASK, SET3_STEP[1]);
    run_pass(q.m, SEQUENCE_TASK);
    EXPECT_EQ(q.m.read8(SCREEN_STATE), 0xFB);
    EXPECT_EQ(q.m.read8(SCREEN_STATE_REQUEST), 0xFF);
    // The request from step 1 is wiped first, so a 0xFF found after step 3 could come from step 3
    // alone.
    q.m.write8(SCREEN_STATE_REQUEST, 0);
    q.m.write32(SEQUENCE_TASK, SET3_STEP[3]);
    run_pass(q.m, SEQUENCE_TASK);
    EXPECT_EQ(q.m.read8(SCREEN_STATE), 7);
    EXPECT_EQ(q.m.read8(SCREEN_STATE_REQUEST), 0);
}

TEST(Set3Screen, StepTwoLatchesSlot2) {
    // Just bit 2 reaches the latch: 0x07 gives 4, 0xFB has every bit but that one and gives 0, and
    // 0x84 gives 4 without its bit 7. The mask itself then gets bit 7, so 0x07 becomes 0x87.
    for (uint8_t mask : {0x07, 0xFB, 0x84}) {
        Screens q(SET3_RETURN);
        q.m.write32(SEQUENCE_TASK, SET3_STEP[2]);
        q.m.write8(DISPLAY_SLOT_MASK, mask);
        run_pass(q.m, SEQUENCE_TASK);
        EXPECT_EQ(q.m.read8(DISPLAY_SLOT_MASK_LATCHED), mask & 4);
        EXPECT_EQ(q.m.read8(DISPLAY_SLOT_MASK), mask | 0x80);
    }
}

TEST(Set3Screen, StepFiveRaisesTheSpeedUntilTheScrollWordPasses256) {
    struct Case {
        uint16_t word;
        bool ends;
    };
    // The limit is strict and signed: 256 goes on and 257 ends, while 0x8000 and 0xFFFF count as
    // negative positions and go on.
    for (const Case c : {Case{256, false}, Case{257, true}, Case{0x7FFF, true}, Case{0x8000, false}, Case{0xFFFF, false}}) {
        Screens q(SET3_RETURN);
        q.m.write32(SEQUENCE_TASK, SET3_STEP[5]);
        q.m.write16(SCROLL_40, c.word);
        // The speed starts at -0x800, so adding 0x1000 must carry through the upper word to give
        // 0x00000800; a 16-bit addition would leave 0xFFFF0800. On the pass that ends the wait the
        // speed is 0, not the sum.
        q.m.write32(SCROLL_56, 0xFFFFF800);
        run_pass(q.m, SEQUENCE_TASK);
        EXPECT_EQ(q.m.read32(SEQUENCE_TASK), c.ends ? SET3_STEP[6] : SET3_STEP[5]) << c.word;
        EXPECT_EQ(q.m.read32(SCROLL_56), c.ends ? 0u : 0x00000800u) << c.word;
        EXPECT_EQ(q.s.take().size(), c.ends ? 1u : 0u);
    }
    // One increase of 0x1000 after a single pass proves that step 4 went on into step 5's code and
    // did not just store its address.
    Screens q(SET3_RETURN);  // step 4 runs step 5's first pass
    q.m.write32(SEQUENCE_TASK, SET3_STEP[4]);
    run_pass(q.m, SEQUENCE_TASK);
    EXPECT_EQ(q.m.read32(SCROLL_56), 0x1000u);
    EXPECT_EQ(q.m.read32(SEQUENCE_TASK), SET3_STEP[5]);
}

TEST(MessageTail, ShowsThreePagesInTheBandAndReturns) {
    Screens q(TAIL_RETURN);
    std::map<uint32_t, int> at;
    const int passes = q.run(TAIL_STEP[1], TAIL_RETURN, at);
    // Each page takes 150 passes: 27 up to the blanking, 1 more to the text and 122 until the next
    // change, so the pages begin at 0, 150 and 300. The last page ends with two waits of 27 at 477
    // and 504.
    const int want_pass[] = {0, 0, 27, 28, 150, 177, 178, 300, 327, 328, 450, 477, 504};
    for (int step = 1; step <= 12; ++step) EXPECT_EQ(at[TAIL_STEP[step]], want_pass[step]) << "step " << step;
    EXPECT_EQ(passes, 505);
    // Each page first sends palette 0x0A to 0x0E and then blanks its area, so the old text is
    // cleared before the next one is printed. The width is the same each time, while the height is
    // 7 for the first fill and 11 for the other two.
    const std::vector<Event> want = {
        sequence(0x0A, 0x0E, 5), fill(0x700E, 39, 7),      sequence(0x0A, 0x0A, 5), text(0x70EE, 0x02BD09),
        sequence(0x0A, 0x0E, 5), fill(0x700E, 39, 11),     sequence(0x0A, 0x0A, 5), text(0x70EE, 0x02BD44),
        sequence(0x0A, 0x0E, 5), fill(0x700E, 39, 11),     sequence(0x08, 0x0F, 5), sequence(0x0B, 0x0B, 5),
        text(0x722E, 0x02BD63),  text(0x70F2, 0x02BD69),   service(PAIR_SEQUENCE_0E), sequence(0x08, 0x0E, 5),
        sequence(0x0B, 0x0E, 5), sequence(0x09, 0x0E, 5), raster_reset(),          removal(0x9000, 0x9FFF)};
    EXPECT_EQ(q.s.take(), want);
    EXPECT_EQ(q.m.read8(SCREEN_STATE), 7);
    EXPECT_EQ(q.m.read8(SCREEN_STATE_REQUEST), 0);
}

TEST(Set3ScreenAndMessageTail, EntriesInsideStepsRunTheirRestWithTheRegistersFound) {
    {
        Screens q(SET3_RETURN);  // set-3 step 6 from its D2 load: queue_text with D0 and D1 as found
        q.m.a(4) = SEQUENCE_TASK;
        q.m.d(0) = 0x1234;
        q.m.d(1) = 0x5;
        // D0 and D1 are loaded before this entry, so the odd values pass through; D2 = 2, D3 =
        // 0x71EF and the string address in A0 are loaded after it. The step then runs on to its
        // end, which is why just the first event is compared.
        ASSERT_TRUE(q.m.call(0x02B200));
        const std::vector<Event> events = q.s.take();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), string(0x1234, 5, 2, 0x71EF));
    }
    {
        Screens q(SET3_RETURN);  // BCHG D6,-(A3), then the message tail's first text of its last page
        q.m.a(4) = SEQUENCE_TASK;
        q.m.a(3) = 0x10C101;
        // A bit number for a memory operand counts modulo 8, so 9 means bit 1. A3 is decremented
        // first, to 0x10C100, where 0x01 becomes 0x03.
        q.m.d(6) = 9;  // bit 1
        q.m.write8(0x10C100, 0x01);
        q.m.d(3) = 0x7654;
        q.m.a(0) = 0x00011111;
        ASSERT_TRUE(q.m.call(0x02B000));
        EXPECT_EQ(q.m.read8(0x10C100), 0x03);
        const std::vector<Event> events = q.s.take();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), text(0x7654, 0x00011111));
    }
    // Each entry starts on a new machine, with the pointers set far apart so that a stray access
    // through one of them does not land in the task or on the stack.
    for (uint32_t entry : {0x02B1FAu, 0x02B20Cu, 0x02B234u, 0x02B258u, 0x02B27Eu, 0x02B308u, 0x02AE9Au, 0x02B002u,
                           0x02B058u, 0x02B05Au}) {
        GameMachine m;
        m.a(0) = 0x10C000;
        m.a(3) = 0x10C200;
        m.a(4) = SEQUENCE_TASK;
        m.a(7) = 0x10F000;
        expect_verified_block(m, entry);
    }
}

}  // namespace
