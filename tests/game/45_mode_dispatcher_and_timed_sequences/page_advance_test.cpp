// The paged screen's slide-out, page advance and end: the slide-out's bound at 0, the advance
// to the next page, to page 12 or to the end (skip flag, route $FF), and the end's removal.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "sequence_services.h"

namespace {

using namespace timed_sequences;

// KEEP_TEXT_OFFSET enters the page advance four bytes after NEXT_PAGE. The page offset and count
// still move on from there, but the text offset does not.
constexpr uint32_t SLIDE_OUT = 0x02997E, SLIDE_OUT_WAIT = 0x029998, NEXT_PAGE = 0x0299B4, KEEP_TEXT_OFFSET = 0x0299B8;
constexpr uint32_t SEQUENCE_END = 0x029F2E, PAGE_STEPS = 0x0295C0, PAGE_12 = 0x0299FC, LOAD_PAGE_BLOCK = 0x0295CC;
constexpr uint32_t SCROLL_X = 0x100A20, SCROLL_X_STEP = 0x100A30;
// Byte offsets into the task block. One advance adds 4 to the page offset, 1 to the page count and
// 2 to the text offset, so the three must be kept in step by whoever changes one.
constexpr uint32_t PAGE_OFFSET = 128, PAGE_COUNT = 130, PAGE_TEXT_OFFSET = 132, PAGE_PHASE = 134;
constexpr uint32_t RETURN_STEP = 0x028C86;

struct Advance {
    GameMachine m;
    SequenceServices s;
    // The handler is written into the block for run_pass to pick up. The return handler is a known
    // step, so a sequence that ends can be told from one that goes on.
    explicit Advance(uint32_t handler) {
        s.install(m);
        m.stand_in(LOAD_PAGE_BLOCK, [this](GameMachine&) { s.events.push_back(service(LOAD_PAGE_BLOCK)); });
        m.write32(SEQUENCE_TASK, handler);
        m.write32(SEQUENCE_TASK + RETURN_HANDLER, RETURN_STEP);
        m.write8(SCREEN_STATE, 0x55);
    }
};

TEST(PageSlideOut, StartsTheSlideAndTestsItInTheSamePass) {
    struct Case {
        uint32_t scroll;
        uint32_t handler;
    };
    // 320 is still on its way and leaves the task waiting, while 0 meets the bound at once and
    // goes through to NEXT_PAGE within the one pass. The screen state is stored in both.
    for (const Case c : {Case{0x01400000, SLIDE_OUT_WAIT}, Case{0x00000000, NEXT_PAGE}}) {
        Advance a(SLIDE_OUT);
        a.m.write32(SCROLL_X, c.scroll);
        run_pass(a.m, SEQUENCE_TASK);
        EXPECT_EQ(a.m.read8(SCREEN_STATE), 7);
        EXPECT_EQ(a.m.read32(SEQUENCE_TASK), c.handler) << std::hex << c.scroll;
        // $2345 marks a slide-out in progress, the value on which the page slider starts to leave.
        // It goes back to 0 together with the speed when the bound is met.
        EXPECT_EQ(a.m.read16(SEQUENCE_TASK + PAGE_PHASE), c.handler == NEXT_PAGE ? 0 : 0x2345);
        EXPECT_EQ(a.m.read32(SCROLL_X_STEP), c.handler == NEXT_PAGE ? 0u : 0xFFF00000u);
    }
}

TEST(PageSlideOut, TheWaitEndsAtAnIntegerWordOfZeroOrLess) {
    struct Case {
        uint32_t scroll;
        bool ends;
    };
    // Only the upper word is compared, and as a signed number. $0000FFFF is just under 1 but its
    // integer word is 0, so it ends; $00010000 is 1 and waits; $80000000 is -32768 and ends.
    const Case cases[] = {{0x00000000, true}, {0x0000FFFF, true}, {0xFFF00000, true}, {0x80000000, true},
                          {0x00010000, false}, {0x7FFF0000, false}};
    for (const Case& c : cases) {
        Advance a(SLIDE_OUT_WAIT);
        a.m.write32(SCROLL_X, c.scroll);
        a.m.write32(SCROLL_X_STEP, 0xFFF00000);
        a.m.write16(SEQUENCE_TASK + PAGE_PHASE, 0x2345);
        run_pass(a.m, SEQUENCE_TASK);
        EXPECT_EQ(a.m.read32(SEQUENCE_TASK), c.ends ? NEXT_PAGE : SLIDE_OUT_WAIT) << std::hex << c.scroll;
        // Ending stores a whole zero long, which also drops a leftover fraction such as $FFFF. A
        // pass that goes on waiting leaves the scroll alone, since it does not apply the step
        // itself.
        EXPECT_EQ(a.m.read32(SCROLL_X), c.ends ? 0u : c.scroll) << std::hex << c.scroll;
        EXPECT_EQ(a.m.read32(SCROLL_X_STEP), c.ends ? 0u : 0xFFF00000u);
        EXPECT_EQ(a.m.read16(SEQUENCE_TASK + PAGE_PHASE), c.ends ? 0 : 0x2345);
    }
}

// The three flags say whether the page block loader is called, whether the $9000-$9FFF removal is
// made, and whether the screen state becomes 7 instead of keeping $55.
struct AdvanceCase {
    uint32_t entry;
    uint16_t offset, skip;
    uint8_t route;
    uint16_t offset_after, text_offset_after;
    uint32_t handler;
    bool loads, ends, state;
};

TEST(NextPage, AdvancesToTheNextPagePage12OrTheEnd) {
    // The new page offset is compared with 48: 40 + 4 = 44 goes to the page steps, 44 + 4 = 48
    // leaves them. The skip flag counts only below 48 and route $FF only from 48 on. $FFF8 + 4 is
    // -4 as a signed word, so it stays below; read as unsigned it would have ended the sequence.
    const AdvanceCase cases[] = {
        {NEXT_PAGE, 4, 0, 0, 8, 8, PAGE_STEPS, false, false, true},
        {NEXT_PAGE, 40, 0, 0, 44, 8, PAGE_STEPS, false, false, true},
        {NEXT_PAGE, 44, 0, 0, 48, 8, PAGE_12, true, false, true},
        {NEXT_PAGE, 44, 0, 0xFE, 48, 8, PAGE_12, true, false, true},
        {NEXT_PAGE, 40, 0xFFFF, 0, 44, 8, RETURN_STEP, false, true, true},    // the skip ends it
        {NEXT_PAGE, 44, 0xFFFF, 0, 48, 8, PAGE_12, true, false, true},        // not tested at page 12
        {NEXT_PAGE, 44, 0, 0xFF, 48, 8, RETURN_STEP, false, true, false},     // route $FF: no page 12
        {NEXT_PAGE, 0xFFF8, 0, 0xFF, 0xFFFC, 8, PAGE_STEPS, false, false, true},  // signed compare
        {KEEP_TEXT_OFFSET, 40, 0, 0, 44, 6, PAGE_STEPS, false, false, true},
    };
    for (const AdvanceCase& c : cases) {
        Advance a(c.entry);
        a.m.write16(SEQUENCE_TASK + PAGE_OFFSET, c.offset);
        a.m.write16(SEQUENCE_TASK + PAGE_COUNT, 9);
        a.m.write16(SEQUENCE_TASK + PAGE_TEXT_OFFSET, 6);
        a.m.write16(SEQUENCE_TASK + SKIP_FLAG, c.skip);
        a.m.write8(FLOW_ROUTE, c.route);
        // The routine is called directly and not through run_pass, so the test has to point A4 at
        // the task block itself.
        a.m.a(4) = SEQUENCE_TASK;
        ASSERT_TRUE(a.m.call(c.entry));
        const std::string where = std::to_string(c.offset) + " skip " + std::to_string(c.skip) + " route " + std::to_string(c.route);
        EXPECT_EQ(a.m.read16(SEQUENCE_TASK + PAGE_OFFSET), c.offset_after) << where;
        EXPECT_EQ(a.m.read16(SEQUENCE_TASK + PAGE_COUNT), 10) << where;
        EXPECT_EQ(a.m.read16(SEQUENCE_TASK + PAGE_TEXT_OFFSET), c.text_offset_after) << where;
        EXPECT_EQ(a.m.read32(SEQUENCE_TASK), c.handler) << where;
        // No case both loads and ends, so at most one event is expected, and an empty list proves
        // that neither service was called.
        std::vector<Event> want;
        if (c.loads) want.push_back(service(LOAD_PAGE_BLOCK));
        if (c.ends) want.push_back(removal(0x9000, 0x9FFF));
        EXPECT_EQ(a.s.take(), want) << where;
        // Ending on route $FF is the one path in the table that leaves the screen state untouched;
        // ending by the skip flag still stores 7.
        EXPECT_EQ(a.m.read8(SCREEN_STATE), c.state ? 7 : 0x55) << where;
    }
}

TEST(PagedSequenceEnd, RemovesThePagesObjectsAndReturns) {
    Advance a(SEQUENCE_END);
    // The top byte is not zero and bit 31 is set, so a copy that kept only a word or a 24-bit
    // address would not match.
    a.m.write32(SEQUENCE_TASK + RETURN_HANDLER, 0x80ABCDEF);
    run_pass(a.m, SEQUENCE_TASK);
    // The removed range takes in the $9101 to $9103 values with which the page and its slider
    // create their objects.
    EXPECT_EQ(a.s.take(), (std::vector<Event>{removal(0x9000, 0x9FFF)}));
    EXPECT_EQ(a.m.read32(SEQUENCE_TASK), 0x80ABCDEFu) << "the whole long";
}

}  // namespace
