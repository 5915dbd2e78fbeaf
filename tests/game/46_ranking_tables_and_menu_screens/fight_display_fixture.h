// What the fight display's tests share: the task block and the two side objects, the work area's
// addresses, and the text writers stood in so that each queued text, block, number or blank is
// kept as one record (the writers keep every register, as the display's code relies on).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "game_services.h"

namespace fight_display {

constexpr uint32_t TASK = 0x100800, SIDE_1 = 0x100400, SIDE_2 = 0x100500, GLOBALS = 0x100000;
constexpr uint32_t QUEUE_TEXT_BLOCK = 0x0016B6, QUEUE_COUNTER_DISPLAY = 0x0018EE, QUEUE_HEX_NUMBER = 0x00187C;
constexpr uint32_t IDLE = 0x02CC7E, END_FLOWS = 0x02DFEC;

// Work RAM.
constexpr uint32_t MATCH_PLAYER_SIDES = 0x1041D6, SCREEN_STATE_REQUEST = 0x1041D8, BLINK_TIMER = 0x104196;
constexpr uint32_t SCENE_PHASE = 0x10567A, TIMER_SECONDS = 0x105680, TIMER_FRAMES = 0x105681,
                   ELAPSED_FRAMES = 0x105682, FLOW_SELECTOR = 0x10562C, PLAYER_2_CHOICE = 0x10561E;
constexpr uint32_t TIMER_BLOCKS = 0x10881C, GAUGE_VRAM = 0x108830, LEFT_IMAGE = 0x108832, RIGHT_IMAGE = 0x1088C2,
                   P1_GAUGE = 0x108952, P2_GAUGE = 0x108972, GAUGE_LENGTH = 0x108992, P1_STRIP = 0x108998,
                   P2_STRIP = 0x1089CE, WINDOW = 0x108A04, P1_SHOWN = 0x108A16, P2_SHOWN = 0x108A1A,
                   HIGHLIGHT = 0x108A84;
constexpr uint32_t GAME_FLAGS = 0x10E000, PLAYER_1_SCORE = 0x10E008, PLAYER_2_SCORE = 0x10E00C,
                   TIMER_SETTING = 0x10E056, START_BUTTONS = 0x10FDAC, STATE_1 = 0x10FDB6, STATE_2 = 0x10FDB7,
                   TIME_OVER_MARK = 0x100022;

// One call of a text writer: the attribute word, the width and height less one, the text-layer
// address, the text or block, and the value of the number writers (D7).
struct Queued {
    uint32_t writer;
    uint16_t attr, d1, d2, at;
    uint32_t a0;
    uint32_t value = 0;
    bool operator==(const Queued&) const = default;
};

inline void PrintTo(const Queued& q, std::ostream* os) {
    *os << std::hex << "{$" << q.writer << " attr $" << q.attr << " " << q.d1 << "," << q.d2 << " at $" << q.at
        << " a0 $" << q.a0 << " value $" << q.value << "}";
}

inline Queued text(uint16_t attr, uint16_t d1, uint16_t d2, uint16_t at, uint32_t a0) {
    return {services::QUEUE_TEXT, attr, d1, d2, at, a0};
}
inline Queued block(uint16_t d1, uint16_t d2, uint16_t at, uint32_t a0, uint16_t attr = 0) {
    return {QUEUE_TEXT_BLOCK, attr, d1, d2, at, a0};
}
inline Queued blank(uint16_t d1, uint16_t d2, uint16_t at) {
    return {services::QUEUE_FILL_BLANK, 0, d1, d2, at, 0};
}

struct Display {
    GameMachine m;
    services::GameServices s{m};
    std::vector<Queued> queued;
    // Blocks keep the attribute they were called with only where a test asks for it.
    bool block_attr = false;

    Display() {
        for (uint32_t writer : {services::QUEUE_TEXT, QUEUE_TEXT_BLOCK, services::QUEUE_FILL_BLANK,
                                QUEUE_COUNTER_DISPLAY, QUEUE_HEX_NUMBER})
            s.stand_in(writer, [this, writer](services::ServiceContext& g) {
                Queued q{writer, static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(1)),
                         static_cast<uint16_t>(g.d(2)), static_cast<uint16_t>(g.d(3)), g.a(0)};
                if (writer == services::QUEUE_FILL_BLANK) q.attr = 0, q.a0 = 0;
                if (writer == QUEUE_TEXT_BLOCK && !block_attr) q.attr = 0;
                if (writer == QUEUE_COUNTER_DISPLAY || writer == QUEUE_HEX_NUMBER) q.value = g.d(7), q.a0 = 0, q.d2 = 0;  // no D2
                if (writer == QUEUE_COUNTER_DISPLAY) q.d1 = q.d2 = 0;
                queued.push_back(q);
                // The text writers leave D1 and D2 changed (their row and column counts run out).
                if (writer == services::QUEUE_TEXT || writer == QUEUE_TEXT_BLOCK) g.d(1) |= 0xFFFF, g.d(2) |= 0xFFFF;
            });
        s.sound_services();
        m.a(4) = TASK;
        m.a(5) = 0x108000;
    }

    // A handler's pass, or a subroutine, from `entry` with the registers as they stand.
    void call(uint32_t entry) { ASSERT_TRUE(m.call(entry)) << std::hex << "$" << entry; }
    void pass() {
        m.a(4) = TASK;
        m.a(5) = 0x108000;
        call(m.read32(TASK));
    }
    // The writes of a text row that queue_text would put on screen: the queued calls only.
    std::vector<Queued> take() {
        std::vector<Queued> q;
        q.swap(queued);
        return q;
    }
    // Calls of the routines other than the text writers, in order.
    std::vector<uint32_t> others() const {
        std::vector<uint32_t> r;
        for (uint32_t routine : s.routines())
            if (routine != services::QUEUE_TEXT && routine != QUEUE_TEXT_BLOCK && routine != services::QUEUE_FILL_BLANK &&
                routine != QUEUE_COUNTER_DISPLAY && routine != QUEUE_HEX_NUMBER)
                r.push_back(routine);
        return r;
    }
    std::vector<uint8_t> bytes(uint32_t address, uint32_t count) const {
        std::vector<uint8_t> b;
        for (uint32_t i = 0; i < count; ++i) b.push_back(m.read8(address + i));
        return b;
    }
    std::vector<uint16_t> words(uint32_t address, uint32_t count) const {
        std::vector<uint16_t> w;
        for (uint32_t i = 0; i < count; ++i) w.push_back(m.read16(address + 2 * i));
        return w;
    }
};

}  // namespace fight_display
