// The overlays of a talking figure: the loop overlay (its action from the figure's row, replayed
// after random pauses, following the figure), the message overlay (played whenever the figure's
// message status is 1, closed with a blanked area on -1) and the row-11 tile-pair task.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "42_scene_objects_1/result_scene_fixture.h"

namespace {

using namespace result_scene;

constexpr uint32_t OVERLAY = TASK, TALKER = 0x100800;
constexpr uint32_t LOOP_START = 0x02395A, LOOP_PLAY = 0x0239BE, LOOP_WATCH = 0x0239D4,
                   LOOP_PAUSE = 0x023A2E, LOOP_ACTIONS = 0x023994;
constexpr uint32_t MESSAGE_START = 0x023A40, MESSAGE_WAIT = 0x023AC2, MESSAGE_PLAY = 0x023AEC,
                   MESSAGE_ACTIONS = 0x023A98, TILE_PAIR = 0x024096, TILE_PAIR_PRINT = 0x0240B8;
constexpr uint32_t OVERLAY_RECORD = 0x023B64;
using services::QUEUE_FILL_BLANK, services::QUEUE_TEXT, services::TASK_WAIT_FRAMES;
constexpr uint32_t SCALE = 114;

struct TextCall {
    uint32_t service;
    uint16_t d3, d0, d1, d2;
    uint32_t a0;
    bool operator==(const TextCall&) const = default;
};

struct Overlays : Scene {
    Overlays() {
        m.write16(OVERLAY + PARENT, static_cast<uint16_t>(TALKER - 0x100000));
        for (uint32_t service : {QUEUE_FILL_BLANK, TASK_WAIT_FRAMES, QUEUE_TEXT}) s.stand_in(service);
        // The talker's fields that the overlays copy.
        m.write32(TALKER + POS_X, 0x01230000);
        m.write32(TALKER + POS_Y, 0x00450000);
        m.write32(TALKER + HEIGHT, 0x00060000);
        m.write8(TALKER + DISPLAY_FLAGS, 0x81);
        m.write16(TALKER + SCALE, 0x4321);
        m.write8(TALKER + FACING, 0x80);
        m.write8(TALKER + 112, 0x02);
    }
    bool displayed_in_pass() {
        const int before = s.count(DISPLAY);
        pass(OVERLAY);
        return s.count(DISPLAY) > before;
    }
    // The text and wait calls in order, with their registers.
    std::vector<TextCall> text() const {
        std::vector<TextCall> found;
        for (const services::ServiceCall& c : s.calls()) {
            if (c.routine == QUEUE_FILL_BLANK || c.routine == TASK_WAIT_FRAMES || c.routine == QUEUE_TEXT)
                found.push_back({c.routine, c.word(REG_D0 + 3), c.word(REG_D0), c.word(REG_D0 + 1), c.word(REG_D0 + 2), c.a(0)});
        }
        return found;
    }
};

// The loop overlay's action by the talker's row; a zero entry removes it before it is shown.
TEST(LoopOverlay, ActionFromTheTalkersRow) {
    for (uint16_t action : {0x0000, 0x0123}) {
        Overlays t;
        std::vector<uint16_t> actions(21, 0x0999);
        actions[6] = action;
        t.m.patch_rom(LOOP_ACTIONS, actions);
        t.m.write16(TALKER + 128, 6);
        t.m.write32(OVERLAY, LOOP_START);
        t.pass(OVERLAY);
        EXPECT_EQ(t.s.records(), std::vector<uint32_t>{OVERLAY_RECORD});
        EXPECT_EQ(t.m.read8(OVERLAY + FACING), 0x80);
        EXPECT_EQ(t.m.read8(OVERLAY + 112), 0x02);
        EXPECT_EQ(t.m.read16(OVERLAY + 128), action);
        EXPECT_EQ(t.handler(OVERLAY), action ? LOOP_PLAY : REMOVE_TASK);
        EXPECT_EQ(t.s.count(DISPLAY), 0);
    }
}

// Play: the action with bit 6, then the watch in the same turn, on the talker and displayed.
// When the action has ended: a pause of (random AND 3) x 64 + 30 turns without display, the
// talker's position kept from the turn that saw the end; then the action again, displayed.
TEST(LoopOverlay, PlaysFollowsAndPausesAtRandom) {
    for (uint8_t random : {0x00, 0x01, 0xFE, 0x07}) {
        Overlays t;
        const int pause = (random & 3) * 64 + 30;
        t.m.write16(OVERLAY + 128, 0x0123);
        t.m.write32(OVERLAY, LOOP_PLAY);
        EXPECT_TRUE(t.displayed_in_pass());
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x0123});
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ(t.m.read16(OVERLAY + POS_X), 0x0123);
        EXPECT_EQ(t.m.read16(OVERLAY + POS_Y), 0x0045);
        EXPECT_EQ(t.m.read16(OVERLAY + HEIGHT), 0x0006);
        EXPECT_EQ(t.m.read8(OVERLAY + DISPLAY_FLAGS), 0x81);
        EXPECT_EQ(t.m.read16(OVERLAY + SCALE), 0x4321);
        EXPECT_EQ(t.handler(OVERLAY), LOOP_WATCH);
        t.m.write8(OVERLAY + ANIM_FLAGS, 0x80);  // the action has ended
        t.s.random = {random};
        t.m.write16(TALKER + POS_X, 0x0200);
        EXPECT_FALSE(t.displayed_in_pass());
        EXPECT_EQ(t.m.read16(OVERLAY + POS_X), 0x0200);
        EXPECT_EQ(t.handler(OVERLAY), LOOP_PAUSE);
        t.m.write16(TALKER + POS_X, 0x0300);
        for (int turn = 1; turn < pause; ++turn) ASSERT_FALSE(t.displayed_in_pass()) << turn;
        EXPECT_EQ(t.m.read16(OVERLAY + POS_X), 0x0200);
        EXPECT_EQ(t.s.actions().size(), 1u);
        EXPECT_TRUE(t.displayed_in_pass());
        EXPECT_EQ(t.s.actions().size(), 2u);
        EXPECT_EQ(t.m.read16(OVERLAY + POS_X), 0x0300);
        EXPECT_EQ(t.handler(OVERLAY), LOOP_WATCH);
    }
}

// The pause's borrow is a loop edge: cut by the budget it leaves for the play state.
TEST(LoopOverlay, PauseEndCutByTheBudget) {
    Overlays t;
    t.m.a(4) = OVERLAY;
    t.m.write16(OVERLAY + COUNTDOWN, 0);
    t.m.run_block(LOOP_PAUSE, 0);
    EXPECT_EQ(t.m.pc(), LOOP_PLAY);
    EXPECT_EQ(t.m.read16(OVERLAY + COUNTDOWN), 0xFFFF);
}

void start_message_overlay(Overlays& t, uint16_t row, uint16_t action, uint16_t status) {
    std::vector<uint16_t> actions(21, 0x0999);
    actions[row] = action;
    t.m.patch_rom(MESSAGE_ACTIONS, actions);
    t.m.write16(TALKER + 128, row);
    t.m.write16(TALKER + REPORT, status);
    t.m.write32(OVERLAY, MESSAGE_START);
    t.pass(OVERLAY);
}

// Its first turn: the tile pair for row 11, the record and the copies, the action by row; a zero
// entry closes at once (status cleared, area blanked); else the wait's test in the same turn.
TEST(MessageOverlay, FirstTurn) {
    struct Case {
        uint16_t row, action, status;
        uint32_t next;
        bool tile_pair, closed, displayed;
    };
    const Case cases[] = {
        {4, 0x0200, 0, MESSAGE_WAIT, false, false, false},
        {11, 0x0200, 2, MESSAGE_WAIT, true, false, false},
        {11, 0x0000, 1, REMOVE_TASK, true, true, false},
        {5, 0x0000, 0xFFFE, REMOVE_TASK, false, true, false},
        {5, 0x0201, 1, MESSAGE_PLAY, false, false, true},
        {5, 0x0201, 0xFFFF, REMOVE_TASK, false, true, false},
    };
    for (const Case& c : cases) {
        Overlays t;
        t.m.write16(OVERLAY + 128, 0x7777);
        t.m.a(0) = 0;
        start_message_overlay(t, c.row, c.action, c.status);
        SCOPED_TRACE(c.row * 0x10000 + c.action);
        EXPECT_EQ(t.s.records(), std::vector<uint32_t>{OVERLAY_RECORD});
        EXPECT_EQ(t.m.read8(OVERLAY + FACING), 0x80);
        EXPECT_EQ(t.m.read16(OVERLAY + 128), c.action);
        const std::vector<Created> tile_pair = {{TILE_PAIR, 0x9FFF, OVERLAY}};
        EXPECT_EQ(t.s.created(), c.tile_pair ? tile_pair : std::vector<Created>{});
        EXPECT_EQ(t.handler(OVERLAY), c.next);
        EXPECT_EQ(t.m.read16(TALKER + REPORT), c.closed ? 0 : c.status);
        if (c.closed) {
            ASSERT_EQ(t.text().size(), 1u);
            EXPECT_EQ(t.text()[0].service, QUEUE_FILL_BLANK);
            EXPECT_EQ(t.text()[0].d3, 0x72E9);
            EXPECT_EQ(t.text()[0].d1, 1);
            EXPECT_EQ(t.text()[0].d2, 0);
        } else {
            EXPECT_TRUE(t.text().empty());
        }
        EXPECT_EQ(t.s.count(DISPLAY), c.displayed ? 1 : 0);
    }
}

// Status 1 starts a run that goes on to the action's end whatever the status does; the run
// copies only the first byte of the scale; then the wait again; -1 closes.
TEST(MessageOverlay, PlaysOnceForEachTypingStatus) {
    Overlays t;
    t.m.write16(OVERLAY + 128, 0x0201);
    t.m.write32(OVERLAY, MESSAGE_WAIT);
    t.m.write16(TALKER + REPORT, 0xFFFE);
    EXPECT_FALSE(t.displayed_in_pass());
    EXPECT_EQ(t.handler(OVERLAY), MESSAGE_WAIT);
    t.m.write16(TALKER + REPORT, 1);
    t.m.write16(OVERLAY + SCALE, 0x0055);
    EXPECT_TRUE(t.displayed_in_pass());
    EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x0201});
    EXPECT_FALSE(t.s.action_without_bit_6());
    EXPECT_EQ(t.m.read16(OVERLAY + POS_X), 0x0123);
    EXPECT_EQ(t.m.read16(OVERLAY + POS_Y), 0x0045);
    EXPECT_EQ(t.m.read16(OVERLAY + HEIGHT), 0x0006);
    EXPECT_EQ(t.m.read8(OVERLAY + DISPLAY_FLAGS), 0x81);
    EXPECT_EQ(t.m.read16(OVERLAY + SCALE), 0x4355);
    EXPECT_EQ(t.handler(OVERLAY), MESSAGE_PLAY);
    t.m.write16(TALKER + REPORT, 0xFFFF);
    EXPECT_TRUE(t.displayed_in_pass());
    t.m.write8(OVERLAY + ANIM_FLAGS, 0x80);
    EXPECT_TRUE(t.displayed_in_pass());
    EXPECT_EQ(t.handler(OVERLAY), MESSAGE_WAIT);
    EXPECT_TRUE(t.text().empty());
    EXPECT_FALSE(t.displayed_in_pass());
    EXPECT_EQ(t.m.read16(TALKER + REPORT), 0);
    EXPECT_EQ(t.text().size(), 1u);
    EXPECT_EQ(t.handler(OVERLAY), REMOVE_TASK);
}

// The tile pair: key 15 with $0B10 raised by scene_fighter_flags in its low byte, one frame's
// wait, then the two tiles at $0240DD with attribute $FC into the 2 x 1 area at $72E9.
TEST(TilePair, ClaimsWaitsAndPrints) {
    for (uint8_t flags : {0x00, 0x03, 0xF0}) {
        Overlays t;
        t.m.write8(FIGHTER_FLAGS, flags);
        t.m.write32(OVERLAY, TILE_PAIR);
        t.pass(OVERLAY);
        EXPECT_EQ(t.claims(), std::vector<uint32_t>{0x000F0000u | ((0x0B10 + flags) & 0xFF) | 0x0B00});
        EXPECT_EQ(t.m.d(1), 15u);
        ASSERT_EQ(t.text().size(), 1u);
        EXPECT_EQ(t.text()[0].service, TASK_WAIT_FRAMES);
        EXPECT_EQ(t.text()[0].d0, 1);
        EXPECT_EQ(t.text()[0].a0, TILE_PAIR_PRINT);
        t.m.write32(OVERLAY, TILE_PAIR_PRINT);
        t.pass(OVERLAY);
        ASSERT_EQ(t.text().size(), 2u);
        EXPECT_EQ(t.text()[1], (TextCall{QUEUE_TEXT, 0x72E9, 0xFC00, 1, 0, 0x0240DD}));
        EXPECT_EQ(t.handler(OVERLAY), REMOVE_TASK);
    }
}

// Entries in data and inside instructions: verified replays and the paths the tables state.
TEST(TalkerOverlays, EntriesInDataAndInsideInstructions) {
    for (uint32_t entry : {0x02393A, 0x023940, 0x02394C}) {
        Overlays t;
        t.m.patch_rom(0x02393A, {0x0093, 0x00A0, 0xFEC0, 0x0000, 0x0094, 0x00A0, 0xFEC0, 0x0000,
                                 0x0095, 0x0011, 0x0000, 0x0000, 0x00FF, 0x4080, 0x41E8, 0x0000});
        t.m.a(4) = OVERLAY;
        t.m.a(0) = 0x100908;
        t.m.a(1) = 0x100A00;
        t.m.a(3) = 0x100A10;
        t.m.a(5) = 0x100A20;
        expect_verified_block(t.m, entry);
        EXPECT_EQ(t.m.pc(), INIT_OBJECT) << std::hex << entry;
        EXPECT_EQ(t.m.a(0), OVERLAY_RECORD);
    }
    {
        Overlays t;
        t.m.a(4) = OVERLAY;
        t.m.a(2) = 0x100A30;
        ASSERT_TRUE(t.m.call(0x02397C));
        EXPECT_EQ(t.handler(OVERLAY), LOOP_PLAY);
    }
    {
        Overlays t;
        t.m.a(4) = OVERLAY;
        t.m.a(0) = 0x100908;
        ASSERT_TRUE(t.m.call(0x023A04));
        EXPECT_EQ(t.s.count(UPDATE), 0);
        EXPECT_EQ(t.s.count(DISPLAY), 1);
    }
    {
        Overlays t;
        t.m.a(4) = OVERLAY;
        t.m.a(3) = TALKER;
        t.m.a(0) = 0x100908;
        t.m.write16(TALKER + 128, 2);
        std::vector<uint16_t> actions(21, 0);
        actions[2] = 0x0202;
        t.m.patch_rom(MESSAGE_ACTIONS, actions);
        t.m.write16(TALKER + REPORT, 2);
        ASSERT_TRUE(t.m.call(0x023A74));  // copies from the A3 it is entered with
        EXPECT_EQ(t.m.read8(OVERLAY + FACING), 0x80);
        EXPECT_EQ(t.m.read16(OVERLAY + 128), 0x0202);
        EXPECT_EQ(t.handler(OVERLAY), MESSAGE_WAIT);
    }
    for (uint32_t entry : {0x023B40, 0x023B42}) {
        Overlays t;
        t.m.a(5) = 0x100A20;
        t.m.d(2) = 0x1234;
        ASSERT_TRUE(t.m.call(entry));
        EXPECT_EQ(t.m.read16(0x100A20), entry == 0x023B42 ? 0x1234 : 0);
    }
}

}  // namespace
