// The page slider and its child: the reactions to each page phase, the enter and leave bounds
// at 256 and -64, the action chosen by the page count, and the child following the slider.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "sequence_services.h"
#include "task_block.h"

namespace {

using namespace timed_sequences;

// The slider goes from WAIT to ENTER to HOLD and back to WAIT for the next page. Its child is
// created anew for each page, starts at CHILD_START and either follows or is removed.
constexpr uint32_t WAIT = 0x029F42, ENTER = 0x029FBE, HOLD = 0x029FFE, CHILD_START = 0x02A054, CHILD_FOLLOW = 0x02A0AC;
constexpr uint32_t INIT_OBJECT = 0x0121C0, SET_ACTION = 0x00E9DC, UPDATE_OBJECT = 0x00E9F8, ADD_TO_LIST = 0x0024EE;
constexpr uint32_t ACTION_TABLE = 0x029FA4;
constexpr uint32_t SLIDER = 0x100900, CHILD = 0x100A00 + 0x0100;  // $100B00
using task_block::POS_X;
// The first two are offsets in the sequence task, the last two in the slider's own block. Both
// counts sit at 130, so the base address decides which one is meant.
constexpr uint32_t PAGE_COUNT = 130, PAGE_PHASE = 134, SLIDER_DONE = 128, SLIDER_PAGE_COUNT = 130;

struct Slider {
    GameMachine m;
    SequenceServices s;
    // Makes each recorded object update carry the integer X at that moment, and gives the thirteen
    // actions distinct numbers from $0140 up, so that an event shows which table word was used.
    Slider() {
        s.install(m);
        s.object_services([](services::ServiceContext& g) { return uint32_t{g.read16(g.a(4) + POS_X)}; });
        std::vector<uint16_t> actions;
        for (uint16_t i = 0; i < 13; ++i) actions.push_back(static_cast<uint16_t>(0x0140 + i));
        m.patch_rom(ACTION_TABLE, actions);
        // The word at +10 links a task to its parent by the low 16 bits of the address; the slider
        // at $100900 is stored as $0900. The child reads the slider, and the slider reads the
        // sequence.
        m.write16(SLIDER + 10, static_cast<uint16_t>(SEQUENCE_TASK - 0x100000));
        m.write16(CHILD + 10, static_cast<uint16_t>(SLIDER - 0x100000));
    }
    void phase(uint16_t p) { m.write16(SEQUENCE_TASK + PAGE_PHASE, p); }
};

// A visible pass updates the object and then adds it to the list, in that order, with the X
// already moved.
std::vector<Event> shown(uint16_t x) { return {{UPDATE_OBJECT, x}, {ADD_TO_LIST}}; }

TEST(PageSlider, WaitingItReactsOnlyToANewPageAndTheLastPagesEnd) {
    // $3457 is one above the new-page value and shows that the phase is compared exactly.
    for (uint16_t p : {0x0000, 0x1234, 0x2345, 0x3457}) {
        Slider s;
        s.m.write32(SLIDER, WAIT);
        s.phase(p);
        run_pass(s.m, SLIDER);
        EXPECT_EQ(s.m.read32(SLIDER), WAIT) << std::hex << p;
        EXPECT_TRUE(s.s.take().empty()) << std::hex << p;
    }
    Slider s;
    s.m.write32(SLIDER, WAIT);
    s.phase(0x4567);
    run_pass(s.m, SLIDER);
    EXPECT_EQ(s.m.read32(SLIDER), REMOVE_TASK);
    EXPECT_TRUE(s.s.take().empty());
}

TEST(PageSlider, ANewPageSetsItUpWithThePagesActionAndItsChild) {
    for (uint16_t count : {0, 4, 12}) {
        Slider s;
        s.m.write32(SLIDER, WAIT);
        // The flag is left over from the page before. It has to be cleared during setup, because a
        // new child that found it set would remove itself on its first following pass.
        s.m.write16(SLIDER + SLIDER_DONE, 0xFFFF);
        s.m.write16(SEQUENCE_TASK + PAGE_COUNT, count);
        s.phase(0x3456);
        run_pass(s.m, SLIDER);
        const std::vector<Event> want = {{INIT_OBJECT, 0x02A0DA}, {SET_ACTION, 0x0140u + count, 1},
                                         create(CHILD_START, 0x9103, SLIDER)};
        EXPECT_EQ(s.s.take(), want) << count;
        EXPECT_EQ(s.m.read16(SLIDER + SLIDER_DONE), 0);
        // The slider keeps its own copy of the page count, and it is this copy that the child
        // reads to choose its action.
        EXPECT_EQ(s.m.read16(SLIDER + SLIDER_PAGE_COUNT), count);
        EXPECT_EQ(s.m.read32(SLIDER), ENTER);
    }
}

TEST(PageSlider, TheActionIndexIsTheDoubledCountAsASignedWord) {
    Slider s;
    s.m.write32(SLIDER, WAIT);
    s.m.write16(SEQUENCE_TASK + PAGE_COUNT, 0xFFFF);  // doubled: -2
    s.phase(0x3456);
    run_pass(s.m, SLIDER);
    const std::vector<Event> events = s.s.take();
    // Stops the test before events[1] is read from a list that is too short.
    ASSERT_GE(events.size(), 2u);
    // Doubling $FFFF gives $FFFE, which is -2 as a signed word, so the word just before the table
    // is read and not one 65534 bytes after it.
    EXPECT_EQ(events[1].a, s.m.read16(ACTION_TABLE - 2));
}

TEST(PageSlider, EnteringItMovesOnlyWhileSlidingInAndStopsAtExactly256) {
    struct Case {
        uint16_t phase, x;
        uint16_t x_after;
        uint32_t handler;
        bool shown;
    };
    // One pass takes 16 off the integer word and then compares: 273 gives 257 and goes on, 272
    // gives exactly 256 and holds, 260 gives 244 and is set back to 256. In the other phases
    // nothing moves and nothing is shown.
    const Case cases[] = {
        {0x1234, 400, 384, ENTER, true},  {0x1234, 273, 257, ENTER, true}, {0x1234, 272, 256, HOLD, true},
        {0x1234, 260, 256, HOLD, true},   {0x1234, 0x8000, 0x7FF0, ENTER, true},  // the word wraps
        {0x1234, 0x8010, 256, HOLD, true},  // -32768 is at or below 256 as a signed word
        {0x0000, 400, 400, ENTER, false}, {0x2345, 400, 400, ENTER, false}, {0x3456, 400, 400, ENTER, false},
        {0x4567, 400, 400, ENTER, false},
    };
    for (const Case& c : cases) {
        Slider s;
        s.m.write32(SLIDER, ENTER);
        s.m.write16(SLIDER + POS_X, c.x);
        // A fraction of one half shows that only the integer word takes part: 272.5 becomes 256.5
        // and still counts as arrived.
        s.m.write16(SLIDER + POS_X + 2, 0x8000);
        s.phase(c.phase);
        run_pass(s.m, SLIDER);
        EXPECT_EQ(s.m.read16(SLIDER + POS_X), c.x_after) << std::hex << c.phase << " " << std::dec << c.x;
        EXPECT_EQ(s.m.read16(SLIDER + POS_X + 2), 0x8000) << "the fraction is kept";
        EXPECT_EQ(s.m.read32(SLIDER), c.handler) << std::hex << c.phase << " " << std::dec << c.x;
        EXPECT_EQ(s.s.take(), c.shown ? shown(c.x_after) : std::vector<Event>{}) << c.x;
    }
}

TEST(PageSlider, HoldingItLeavesOnlyWhileSlidingOutAndIsDoneAtMinus64OrLess) {
    struct Case {
        uint16_t phase;
        int16_t x, x_after;
        uint32_t handler;
        bool shown, done;
    };
    // Leaving also moves 16 a pass. -47 gives -63 and stays, -48 gives -64 and is done. Unlike the
    // way in, the end position is not clamped, so -60 is left at -76, and the pass that finishes
    // shows nothing. Until the slide-out the object is shown each pass without moving.
    const Case cases[] = {
        {0x0000, 256, 256, HOLD, true, false},  {0x1234, 256, 256, HOLD, true, false},
        {0x3456, 256, 256, HOLD, true, false},  {0x4567, 256, 256, HOLD, true, false},
        {0x2345, 256, 240, HOLD, true, false},  {0x2345, -47, -63, HOLD, true, false},
        {0x2345, -48, -64, WAIT, false, true},  {0x2345, -60, -76, WAIT, false, true},
        {0x2345, 0x7FF0, 0x7FE0, HOLD, true, false},  // far right: -64 - X overflows, X is still above -64
    };
    for (const Case& c : cases) {
        Slider s;
        s.m.write32(SLIDER, HOLD);
        s.m.write16(SLIDER + POS_X, static_cast<uint16_t>(c.x));
        s.m.write16(SLIDER + SLIDER_DONE, 0);
        s.phase(c.phase);
        run_pass(s.m, SLIDER);
        EXPECT_EQ(static_cast<int16_t>(s.m.read16(SLIDER + POS_X)), c.x_after) << std::hex << c.phase << " " << std::dec << c.x;
        EXPECT_EQ(s.m.read32(SLIDER), c.handler) << c.x;
        EXPECT_EQ(s.m.read16(SLIDER + SLIDER_DONE), c.done ? 0xFFFF : 0) << c.x;
        EXPECT_EQ(s.s.take(), c.shown ? shown(static_cast<uint16_t>(c.x_after)) : std::vector<Event>{}) << c.x;
    }
}

TEST(SliderChild, ShowsAnActionOnPages4And8And10AndIsRemovedOnOthers) {
    struct Case {
        uint16_t count;
        uint16_t action;  // 0: removed
    };
    // The whole word is compared: $0104 has the low byte of page 4 but is removed like 0 and 5.
    for (const Case c : {Case{4, 0x81}, Case{8, 0x29}, Case{10, 0x2A}, Case{0, 0}, Case{5, 0}, Case{0x0104, 0}}) {
        Slider s;
        s.m.write32(CHILD, CHILD_START);
        s.m.write16(SLIDER + SLIDER_PAGE_COUNT, c.count);
        run_pass(s.m, CHILD);
        // The object is initialised before the count is looked at, so a child that is about to be
        // removed records this event too.
        std::vector<Event> want = {{INIT_OBJECT, 0x02A0DA}};
        if (c.action) want.push_back({SET_ACTION, c.action, 1});
        EXPECT_EQ(s.s.take(), want) << c.count;
        EXPECT_EQ(s.m.read32(CHILD), c.action ? CHILD_FOLLOW : REMOVE_TASK) << c.count;
    }
}

TEST(SliderChild, FollowsTheSlidersWholePositionUntilItIsDone) {
    Slider s;
    s.m.write32(CHILD, CHILD_FOLLOW);
    // The fraction $ABCD must arrive with the integer part, since the child copies the full long;
    // the update event carries just the $0123.
    s.m.write32(SLIDER + POS_X, 0x0123ABCD);
    s.m.write16(SLIDER + SLIDER_DONE, 0);
    run_pass(s.m, CHILD);
    EXPECT_EQ(s.m.read32(CHILD + POS_X), 0x0123ABCDu);
    EXPECT_EQ(s.s.take(), shown(0x0123));
    EXPECT_EQ(s.m.read32(CHILD), CHILD_FOLLOW);
    // The slider itself stores $FFFF, but $0001 ends the child as well, so the test is for nonzero
    // and not for the sign. The flag is checked before the position is copied, which is why the
    // child's old X survives.
    for (uint16_t done : {0xFFFF, 0x0001}) {
        Slider t;
        t.m.write32(CHILD, CHILD_FOLLOW);
        t.m.write16(SLIDER + SLIDER_DONE, done);
        t.m.write32(CHILD + POS_X, 0x11110000);
        run_pass(t.m, CHILD);
        EXPECT_EQ(t.m.read32(CHILD), REMOVE_TASK);
        EXPECT_EQ(t.m.read32(CHILD + POS_X), 0x11110000u);
        EXPECT_TRUE(t.s.take().empty());
    }
}

TEST(PageSlider, EntriesInsideInstructionsReplayWithoutDifference) {
    for (uint32_t entry : {0x02A00Au, 0x02A02Au, 0x02A038u, 0x02A076u, 0x02A092u, 0x02A0A0u, 0x02A0C2u, 0x02A0C6u, 0x02A0D4u}) {
        GameMachine m;
        // The address registers get separate RAM areas, with A3 and A4 on the sequence task and
        // the slider, since a block entered halfway uses whatever they hold.
        m.a(0) = 0x10C100;
        m.a(1) = 0x10C200;
        m.a(2) = 0x10C300;
        m.a(3) = SEQUENCE_TASK;
        m.a(4) = SLIDER;
        m.a(7) = 0x10F000;
        expect_verified_block(m, entry);
    }
}

}  // namespace
