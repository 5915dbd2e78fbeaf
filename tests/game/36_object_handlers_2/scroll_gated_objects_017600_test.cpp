// The two scroll-gated objects of one spawner step: the one-handler type ($017600, left at 200
// or less, right from 424 on) and the three-handler type ($017660, left at 200 or less, right
// from 488 on, idle in between), and the entries inside the one-handler code.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "34_object_initialisation_and_spawners/scenery_object_services.h"

namespace {

using namespace scenery_objects;

constexpr uint32_t SCROLL_X_WORD = 0x100A20, SCRATCH = 0x100F00, RECORD = 0x017714;
constexpr uint32_t ONE_CREATE = 0x017600, ONE_HANDLER = 0x01761E;
constexpr uint32_t THREE_CREATE = 0x017660, IDLE = 0x01766E, LEFT = 0x0176A2, RIGHT = 0x0176D8;
constexpr uint32_t LEFT_X = 0x00C00000, RIGHT_X = 0x03800000, KEEP_X = 0x7777AAAA;

// update_object stand-in that records the X it was given and then moves it, so that a later
// frame shows whether the object's own X store came first.
struct Machine {
    GameMachine m;
    ServiceLog log;
    std::vector<uint32_t> x_at_update;

    Machine() {
        stand_in_object_services(m, log);
        log.stand_in(UPDATE_OBJECT, [this](services::ServiceContext& g) {
            x_at_update.push_back(g.read32(BLOCK + 32));
            g.write32(BLOCK + 32, g.read32(BLOCK + 32) + 0x00050000);
        }, 16, true);
        m.a(4) = BLOCK;
        m.write32(BLOCK + 32, KEEP_X);
    }
    void frame(uint32_t entry, int16_t scroll) {
        m.write16(SCROLL_X_WORD, static_cast<uint16_t>(scroll));
        ASSERT_TRUE(m.call(entry));
    }
};

TEST(ScrollGatedObject017600, HandlerShowsTheObjectOnlyAtTheEndsOfTheScroll) {
    struct Case {
        int16_t scroll;
        uint32_t x_at_update;  // 0: not shown
    };
    const Case cases[] = {{200, LEFT_X},  {201, 0},        {423, 0},        {424, RIGHT_X},
                          {0, LEFT_X},    {-1, LEFT_X},    {-32768, LEFT_X}, {32767, RIGHT_X}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scroll);
        Machine t;
        t.m.write32(BLOCK, ONE_HANDLER);
        t.frame(ONE_HANDLER, c.scroll);
        const int shown = c.x_at_update ? 1 : 0;
        EXPECT_EQ(t.log.updates(), shown);
        EXPECT_EQ(t.log.displays(), shown);
        EXPECT_TRUE(t.log.actions().empty());
        EXPECT_EQ(t.m.read32(BLOCK), ONE_HANDLER);
        if (shown) {
            EXPECT_EQ(t.x_at_update, std::vector<uint32_t>{c.x_at_update});
        } else {
            EXPECT_EQ(t.m.read32(BLOCK + 32), KEEP_X);
        }
    }
}

TEST(ScrollGatedObject017600, ConstructorSetsAction7DAndRunsTheHandlerAtOnce) {
    for (int16_t scroll : {150, 300, 500}) {
        SCOPED_TRACE(scroll);
        Machine t;
        t.frame(ONE_CREATE, scroll);
        EXPECT_EQ(t.log.records(), std::vector<uint32_t>{RECORD});
        EXPECT_EQ(t.log.actions(), std::vector<uint16_t>{0x7D});
        EXPECT_TRUE(t.log.action_flag_set());
        EXPECT_EQ(t.m.read32(BLOCK), ONE_HANDLER);
        EXPECT_EQ(t.log.displays(), scroll == 300 ? 0 : 1);
    }
}

// Every shown frame stores X again before update_object: what the update moved is undone.
TEST(ScrollGatedObject017600, ShownFramesOverwriteTheMovedX) {
    Machine t;
    t.frame(ONE_CREATE, 100);
    t.frame(ONE_HANDLER, 100);
    t.frame(ONE_HANDLER, 300);
    t.frame(ONE_HANDLER, 600);
    t.frame(ONE_HANDLER, 600);
    EXPECT_EQ(t.x_at_update, (std::vector<uint32_t>{LEFT_X, LEFT_X, RIGHT_X, RIGHT_X}));
    EXPECT_EQ(t.log.actions(), std::vector<uint16_t>{0x7D});
    EXPECT_EQ(t.log.displays(), 4);
}

TEST(ScrollGatedObject017600, EntriesInsideTheHandlerCode) {
    {  // $01761C: MOVEQ #30,D3, then the whole handler.
        Machine t;
        t.m.d(3) = 0xFFFFFFFF;
        t.frame(0x01761C, 200);
        EXPECT_EQ(t.m.d(3), 30u);
        EXPECT_EQ(t.x_at_update, std::vector<uint32_t>{LEFT_X});
        EXPECT_EQ(t.log.displays(), 1);
    }
    {  // $017628: only the right compare, so a left-end scroll shows nothing, a negative one
       // (signed, below 424) neither.
        Machine t;
        t.frame(0x017628, 100);
        t.frame(0x017628, -32768);
        EXPECT_EQ(t.log.updates() + t.log.displays(), 0);
        t.frame(0x017628, 424);
        EXPECT_EQ(t.x_at_update, std::vector<uint32_t>{RIGHT_X});
        EXPECT_EQ(t.log.displays(), 1);
    }
    {  // $01763C: the left update and display, X untouched.
        Machine t;
        t.frame(0x01763C, 300);
        EXPECT_EQ(t.x_at_update, std::vector<uint32_t>{KEEP_X});
        EXPECT_EQ(t.log.displays(), 1);
    }
    {  // $017650: ORI.B #$B9,-(A0) and ORI.B #$F8,D0, then only the display.
        Machine t;
        t.m.a(0) = SCRATCH + 1;
        t.m.write8(SCRATCH, 0x02);
        t.m.d(0) = 0x12345601;
        t.frame(0x017650, 300);
        EXPECT_EQ(t.m.a(0), SCRATCH);
        EXPECT_EQ(t.m.read8(SCRATCH), 0xBB);
        EXPECT_EQ(t.m.d(0), 0x123456F9u);
        EXPECT_EQ(t.log.updates(), 0);
        EXPECT_EQ(t.log.displays(), 1);
        EXPECT_EQ(t.m.read32(BLOCK + 32), KEEP_X);
    }
    {  // $017658: the right display alone.
        Machine t;
        t.frame(0x017658, 100);
        EXPECT_EQ(t.log.updates(), 0);
        EXPECT_EQ(t.log.displays(), 1);
    }
}

TEST(ScrollGatedObject017660, ConstructorAndIdleSetUpASideOnlyAtTheEnds) {
    struct Case {
        uint32_t entry;
        int16_t scroll;
        uint32_t handler, pos_x;
        std::vector<uint16_t> actions;
    };
    const Case cases[] = {
        {IDLE, 200, LEFT, LEFT_X, {0x7E}},         {IDLE, 201, IDLE, KEEP_X, {}},
        {IDLE, 487, IDLE, KEEP_X, {}},             {IDLE, 488, RIGHT, RIGHT_X, {0x7F}},
        {IDLE, -32768, LEFT, LEFT_X, {0x7E}},      {IDLE, 32767, RIGHT, RIGHT_X, {0x7F}},
        {THREE_CREATE, 424, IDLE, KEEP_X, {}},     {THREE_CREATE, 50, LEFT, LEFT_X, {0x7E}},
        {THREE_CREATE, 600, RIGHT, RIGHT_X, {0x7F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << std::dec << " " << c.scroll);
        Machine t;
        t.m.write32(BLOCK, c.entry);
        t.frame(c.entry, c.scroll);
        EXPECT_EQ(t.m.read32(BLOCK), c.handler);
        EXPECT_EQ(t.log.actions(), c.actions);
        if (!c.actions.empty()) {
            EXPECT_TRUE(t.log.action_flag_set());
        }
        const int shown = c.actions.empty() ? 0 : 1;  // the set-up's own frame is drawn
        EXPECT_EQ(t.log.displays(), shown);
        EXPECT_EQ(t.x_at_update, shown ? std::vector<uint32_t>{c.pos_x} : std::vector<uint32_t>{});
        if (!shown) {
            EXPECT_EQ(t.m.read32(BLOCK + 32), c.pos_x);
        }
        EXPECT_EQ(t.log.records(), c.entry == THREE_CREATE ? std::vector<uint32_t>{RECORD} : std::vector<uint32_t>{});
    }
}

// The active handlers' range tests are signed: a negative gate word lies at the left end, so the
// right side goes back to idle and the left side stays.
TEST(ScrollGatedObject017660, ActiveSidesCompareTheGateWordSigned) {
    struct Case {
        uint32_t entry;
        int16_t scroll;
        uint32_t handler_after;
    };
    const Case cases[] = {{RIGHT, 488, RIGHT}, {RIGHT, 487, IDLE},  {RIGHT, -32768, IDLE}, {RIGHT, 32767, RIGHT},
                          {LEFT, 200, LEFT},   {LEFT, 201, IDLE},   {LEFT, -32768, LEFT},  {LEFT, 32767, IDLE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry << std::dec << " " << c.scroll);
        Machine t;
        t.m.write32(BLOCK, c.entry);
        t.frame(c.entry, c.scroll);
        EXPECT_EQ(t.m.read32(BLOCK), c.handler_after);
        const int shown = c.handler_after == c.entry ? 1 : 0;
        EXPECT_EQ(t.log.updates(), shown);
        EXPECT_EQ(t.log.displays(), shown);
        EXPECT_TRUE(t.log.actions().empty());
    }
}

// Frame by frame: an active side hands back to idle undrawn in the frame the scroll leaves it,
// a jump from one end to the other costs one idle frame, and every appearance sets the action again.
TEST(ScrollGatedObject017660, ActiveSidesFallBackToIdleForOneUndrawnFrame) {
    struct Step {
        int16_t scroll;
        uint32_t handler_after;
        bool shown;
    };
    const Step steps[] = {{300, IDLE, false}, {200, LEFT, true},   {100, LEFT, true},  {201, IDLE, false},
                          {201, IDLE, false}, {150, LEFT, true},   {488, IDLE, false}, {488, RIGHT, true},
                          {900, RIGHT, true}, {487, IDLE, false},  {-5, LEFT, true},   {490, IDLE, false},
                          {490, RIGHT, true}};
    Machine t;
    t.frame(THREE_CREATE, 300);
    int displays = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.scroll);
        const int updates = t.log.updates();
        t.frame(t.m.read32(BLOCK), s.scroll);
        EXPECT_EQ(t.m.read32(BLOCK), s.handler_after);
        EXPECT_EQ(t.log.displays() - displays, s.shown ? 1 : 0);
        EXPECT_EQ(t.log.updates() - updates, s.shown ? 1 : 0);
        displays = t.log.displays();
    }
    EXPECT_EQ(t.log.actions(), (std::vector<uint16_t>{0x7E, 0x7E, 0x7F, 0x7E, 0x7F}));
    // Set-ups store X; the active handlers leave what update_object made of it.
    EXPECT_EQ(t.x_at_update, (std::vector<uint32_t>{LEFT_X, LEFT_X + 0x50000, LEFT_X, RIGHT_X, RIGHT_X + 0x50000,
                                                    LEFT_X, RIGHT_X}));
}

}  // namespace
