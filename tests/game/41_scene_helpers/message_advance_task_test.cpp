// message_advance_task and scene_switch_request_handler: the first press reveals the whole page
// and clears the skip request; the byte countdown passes at once; a later press hands
// scene_switch_handler to the parent as a pending handler with bit 7 set (at once, or on the
// first later turn in which it is non-zero) and the controller starts over.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"

namespace {

constexpr uint32_t FIRST = 0x022EAE, SECOND = 0x022EDA, THIRD = 0x022EF0, SWITCH_REQUEST = 0x022F06;
constexpr uint32_t READ_INPUT = 0x00A458;
constexpr uint32_t CONTROLLER = 0x100400, PARENT = 0x100600;
constexpr uint32_t MESSAGE_COUNT = 0x1056A8, MESSAGE_DELAY = 0x1056AA, SKIP_REQUEST = 0x1056A6;
constexpr uint32_t REVEAL_COUNT = 0x10E050, SWITCH_HANDLER = 0x108030;

struct Controller {
    GameMachine m;
    std::deque<uint16_t> inputs;  // D6.w of each read, 0 when none left
    int reads = 0;

    Controller() {
        m.stand_in(READ_INPUT, [this](GameMachine& g) {
            ++reads;
            uint16_t v = 0;
            if (!inputs.empty()) {
                v = inputs.front();
                inputs.pop_front();
            }
            g.d(6) = 0x55550000u | v;
        });
        m.write16(CONTROLLER + 10, static_cast<uint16_t>(PARENT - 0x100000));
        m.write32(CONTROLLER, FIRST);
        m.write16(REVEAL_COUNT, 95);
        m.write16(MESSAGE_COUNT, 7);
        m.write8(MESSAGE_DELAY, 3);
        m.write16(SKIP_REQUEST, 0xFFFE);
        m.write32(PARENT, 0x00ABCDEF);
        m.write32(PARENT + 12, 0);
    }
    void turn() {
        m.a(4) = CONTROLLER;
        ASSERT_TRUE(m.call(m.read32(CONTROLLER)));
    }
};

TEST(MessageAdvanceTask, WaitsForAButtonOfAToD) {
    for (uint16_t input : {0x0000, 0x000F, 0x0F00, 0xFF0F}) {
        Controller t;
        t.inputs = {input};
        t.turn();
        EXPECT_EQ(t.m.read32(CONTROLLER), FIRST) << std::hex << input;
        EXPECT_EQ(t.m.read16(MESSAGE_COUNT), 7);
        EXPECT_EQ(t.m.read8(MESSAGE_DELAY), 3);
        EXPECT_EQ(t.m.read16(SKIP_REQUEST), 0xFFFE);
    }
}

TEST(MessageAdvanceTask, FirstPressRevealsThePageSecondHandsOverTheSwitchHandler) {
    for (uint16_t button : {0x0010, 0x0020, 0x0040, 0x0080}) {
        Controller t;
        t.m.write32(SWITCH_HANDLER, 0x00024680);
        t.inputs = {button, button};
        t.turn();
        EXPECT_EQ(t.m.read16(MESSAGE_COUNT), 95);
        EXPECT_EQ(t.m.read8(MESSAGE_DELAY), 0);
        EXPECT_EQ(t.m.read16(SKIP_REQUEST), 0);
        EXPECT_EQ(t.m.read16(CONTROLLER + 22), 6);
        EXPECT_EQ(t.m.read32(CONTROLLER), SECOND);
        EXPECT_EQ(t.m.read32(PARENT + 12), 0u);

        // The next turn: the countdown's high byte borrows at once, and the third state reads
        // the buttons in the same turn.
        t.turn();
        EXPECT_EQ(t.reads, 2);
        EXPECT_EQ(t.m.read32(PARENT + 12), 0x80024680u) << std::hex << button;
        EXPECT_EQ(t.m.read32(PARENT), 0x00ABCDEFu) << "the parent's handler is left alone";
        EXPECT_EQ(t.m.read16(CONTROLLER + 22), 30);
        EXPECT_EQ(t.m.read32(CONTROLLER), FIRST);
    }
}

TEST(MessageAdvanceTask, TheSecondStateCountsTheHighByteDown) {
    Controller t;
    t.m.write32(CONTROLLER, SECOND);
    t.m.write16(CONTROLLER + 22, 0x0206);
    t.turn();
    EXPECT_EQ(t.m.read16(CONTROLLER + 22), 0x0106);
    EXPECT_EQ(t.m.read32(CONTROLLER), SECOND);
    t.turn();
    EXPECT_EQ(t.m.read16(CONTROLLER + 22), 0x0006);
    EXPECT_EQ(t.reads, 0);
    t.turn();  // the borrow
    EXPECT_EQ(t.m.read16(CONTROLLER + 22), 30);
    EXPECT_EQ(t.m.read32(CONTROLLER), THIRD);
    EXPECT_EQ(t.reads, 1);
}

TEST(MessageAdvanceTask, OnlyABorrowOfTheHighBytePassesTheSecondState) {
    struct Case {
        uint16_t countdown, after;
        uint32_t handler;
    };
    // A high byte of $80 or more counts down like any other non-zero byte.
    const Case cases[] = {{0x0006, 30, THIRD}, {0x00FF, 30, THIRD}, {0x0100, 0x0000, SECOND},
                          {0x8006, 0x7F06, SECOND}, {0x8106, 0x8006, SECOND}, {0xFF06, 0xFE06, SECOND}};
    for (const Case& c : cases) {
        Controller t;
        t.m.write32(CONTROLLER, SECOND);
        t.m.write16(CONTROLLER + 22, c.countdown);
        t.turn();
        EXPECT_EQ(t.m.read16(CONTROLLER + 22), c.after) << std::hex << c.countdown;
        EXPECT_EQ(t.m.read32(CONTROLLER), c.handler) << std::hex << c.countdown;
    }
}

TEST(MessageAdvanceTask, APressWithoutASwitchHandlerWaitsForOne) {
    Controller t;
    t.m.write32(CONTROLLER, THIRD);
    t.inputs = {0x0010};
    t.turn();
    EXPECT_EQ(t.m.read32(CONTROLLER), SWITCH_REQUEST);
    EXPECT_EQ(t.m.read32(PARENT + 12), 0u);
    t.turn();  // still nothing, and no further read
    EXPECT_EQ(t.m.read32(CONTROLLER), SWITCH_REQUEST);
    EXPECT_EQ(t.reads, 1);
    t.m.write32(SWITCH_HANDLER, 0x00031234);
    t.turn();
    EXPECT_EQ(t.m.read32(PARENT + 12), 0x80031234u);
    EXPECT_EQ(t.m.read32(CONTROLLER), FIRST);
    EXPECT_EQ(t.reads, 1);
}

TEST(MessageAdvanceTask, ThirdStateWithoutAPressKeepsWaiting) {
    Controller t;
    t.m.write32(CONTROLLER, THIRD);
    t.inputs = {0x000F};
    t.turn();
    EXPECT_EQ(t.m.read32(CONTROLLER), THIRD);
}

TEST(SceneSwitchRequest, OverwritesAPendingSwitchAndReachesTheParentByItsLink) {
    struct Case {
        uint16_t parent_word;
        uint32_t parent;
    };
    // The parent is $100000 + the link word.
    for (const Case c : {Case{0x0600, 0x100600}, Case{0x7F00, 0x107F00}}) {
        Controller t;
        t.m.write16(CONTROLLER + 10, c.parent_word);
        t.m.write32(CONTROLLER, SWITCH_REQUEST);
        t.m.write32(c.parent + 12, 0x80011111);
        t.m.write32(SWITCH_HANDLER, 0x00022222);
        t.turn();
        EXPECT_EQ(t.m.read32(c.parent + 12), 0x80022222u);
        EXPECT_EQ(t.m.read32(CONTROLLER), FIRST);
        EXPECT_EQ(t.m.a(3), c.parent);
    }
    // A handler long whose top byte is set keeps it.
    Controller t;
    t.m.write32(CONTROLLER, SWITCH_REQUEST);
    t.m.write32(SWITCH_HANDLER, 0x01022222);
    t.turn();
    EXPECT_EQ(t.m.read32(PARENT + 12), 0x81022222u);
}

}  // namespace
