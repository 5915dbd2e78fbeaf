// A roaming or idler object in a task block, with every service it calls stood in and logged:
// action starts, update and display calls, sounds, random numbers, handler switches, gravity.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "core/cpu_state.h"
#include "game_machine.h"
#include "task_block.h"

namespace roaming {

constexpr uint32_t BLOCK = 0x101000;
constexpr uint32_t FLOW_SELECTOR = 0x10562C;
constexpr uint32_t GAME_MODE = 0x1041D0;
constexpr uint32_t LAYER_SCROLL_X = 0x100A4C;
constexpr uint32_t IDLE = 0x0127D4;
constexpr uint32_t COUNTDOWN_WAIT = 0x012CD0;
constexpr uint32_t ANIM_END_WAIT = 0x012CEA;
constexpr uint32_t BEHAVIOUR = 0x0F3000;  // where the patched routine tables send the dispatch

// Task-block offsets.
using task_block::PENDING, task_block::COUNTDOWN, task_block::POS_X, task_block::POS_Y, task_block::HEIGHT,
      task_block::VEL_X, task_block::VEL_HEIGHT, task_block::SPEED_X, task_block::VSPEED,
      task_block::GRAVITY, task_block::FACING, task_block::DISPLAY_ATTR, task_block::SCALE,
      task_block::DISPLAY_FLAGS, task_block::ANIM_FLAGS, task_block::OBJECT_FLAGS;
constexpr uint32_t FRAME_DATA_TOP = 106, BRAKE_STEP = 128;

// One machine with one task block, plus a record of the service calls made by the latest pass. The
// replaced services capture this object's address, so it has to stay where it was constructed for
// as long as the machine runs.
struct Object {
    GameMachine m;
    std::vector<std::string> log;
    std::deque<uint8_t> randoms;
    uint32_t record = 0;
    // D1 as it was at the latest action start; unlike the log it is not reset between passes.
    uint32_t d1_at_action = 0;

    uint32_t at(uint32_t offset) const { return BLOCK + offset; }

    // Values are logged in upper-case hex without padding or prefix, so action $109 becomes
    // "action 109" and expected strings must be written the same way.
    void note(const char* what, uint32_t value) {
        char text[32];
        std::snprintf(text, sizeof text, "%s %X", what, value);
        log.emplace_back(text);
    }

    Object() {
        // Handlers and replaced services find the task block through A4, so it must be set before
        // the first pass.
        m.a(4) = BLOCK;
        m.stand_in(0x0121C0, [this](GameMachine& g) { record = g.a(0); log.emplace_back("init"); });
        m.stand_in(0x00E9DC, [this](GameMachine& g) {
            EXPECT_TRUE(g.read8(at(OBJECT_FLAGS)) & 0x40) << "bit 6 set before every action start";
            note("action", g.d(0) & 0xFFFF);
            d1_at_action = g.d(1);
            // A new action begins with its animation flags clear. A test that wants the animation
            // to be over has to set bit 7 afterwards.
            g.write8(at(ANIM_FLAGS), 0);
        });
        // Logs the call and moves nothing, so positions and heights stay as the test or the
        // handler left them.
        m.stand_in(0x00E9F8, [this](GameMachine&) { log.emplace_back("update"); });
        m.stand_in(0x0024EE, [this](GameMachine&) { log.emplace_back("display"); });
        m.stand_in(0x075302, [this](GameMachine& g) { note("sound", g.d(0) & 0xFFFF); });
        m.stand_in(0x072E80, [this](GameMachine& g) { g.d(0) = next_random(); log.emplace_back("random"); });
        m.stand_in(0x072E76, [this](GameMachine& g) { g.d(0) = next_random() & 15; log.emplace_back("nibble"); });
        // D0 is the handler to run next and D1 the one parked behind it. If bit 7 of byte +12 is
        // already set, neither is stored.
        m.stand_in(0x0012E8, [](GameMachine& g) {
            uint32_t block = g.a(4);
            if (g.read8(block + 12) & 0x80) return;
            g.write32(block + 12, g.d(1));
            g.write32(block, g.d(0));
        });
        m.stand_in(0x00EFA2, [](GameMachine& g) {
            uint32_t block = g.a(4);
            uint32_t speed = g.read32(block + SPEED_X);
            // Facing bit 7 turns the speed around, so $00048000 becomes $FFFB8000. The stored
            // speed keeps its sign.
            if (g.read8(block + FACING) & 0x80) speed = 0u - speed;
            g.d(0) = speed;
            g.write32(block + VEL_X, speed);
        });
        m.stand_in(0x00EFCE, [](GameMachine& g) { gravity_step(g); });
    }

    uint8_t next_random() {
        EXPECT_FALSE(randoms.empty()) << "more random numbers drawn than the test gave";
        // The failed expectation does not stop the test, so an empty queue must return here:
        // taking the front of an empty deque is undefined.
        if (randoms.empty()) return 0;
        uint8_t value = randoms.front();
        randoms.pop_front();
        return value;
    }

    // The object core's gravity step, flags included: the callers branch on them.
    static void gravity_step(GameMachine& g) {
        uint32_t block = g.a(4);
        int32_t speed = static_cast<int32_t>(g.read32(block + VSPEED));
        // The velocity gets the speed from before gravity is taken off, so a pass moves with the
        // old speed and the next one with the reduced one.
        g.write32(block + VEL_HEIGHT, static_cast<uint32_t>(speed));
        g.write32(block + VSPEED, static_cast<uint32_t>(speed) - g.read32(block + GRAVITY));
        g.flag(FLAG_V) = 0;
        g.flag(FLAG_C) = 0;
        // While rising, the result is the speed itself and the height is not read, so a rising
        // object cannot land whatever its height.
        if (speed > 0) {
            g.d(0) = static_cast<uint32_t>(speed);
            g.flag(FLAG_N) = 0;
            g.flag(FLAG_Z) = 0;
            return;
        }
        // Added in 64 bits so that an overflow can be seen. Speed $FFFF0000 with height $80000000
        // gives $7FFF0000 with N clear and V set, which a signed branch still takes as below zero.
        int64_t sum = static_cast<int64_t>(speed) + static_cast<int32_t>(g.read32(block + HEIGHT));
        uint32_t result = static_cast<uint32_t>(sum);
        g.d(0) = result;
        g.flag(FLAG_N) = result >> 31;
        g.flag(FLAG_Z) = result == 0;
        g.flag(FLAG_V) = sum != static_cast<int32_t>(result);
    }

    // Runs one pass of the handler at pc (or of the stored handler) as a subroutine.
    void pass(uint32_t pc) {
        // Cleared first, so the log a test sees covers this pass alone.
        log.clear();
        ASSERT_TRUE(m.call(pc));
    }
    void pass() { pass(handler()); }

    uint32_t handler() const { return m.read32(BLOCK); }
    uint32_t pending() const { return m.read32(at(PENDING)); }
    uint16_t countdown() const { return m.read16(at(COUNTDOWN)); }

    // Routine tables of a dispatch (ROM data): byte i of the offset table selects long
    // i % long_count, and long k points at BEHAVIOUR + 2k, logged as "behaviour k".
    void dispatch_tables(uint32_t bytes, int byte_count, uint32_t longs, int long_count) {
        std::vector<uint16_t> offsets;
        // Two table bytes go into each word, the even index in the high byte. With three longs the
        // bytes run 0, 4, 8, 0, so the first words are $0004 and $0800. An offset must fit in a
        // byte, which allows up to 64 longs.
        for (int i = 0; i < byte_count; i += 2)
            offsets.push_back(static_cast<uint16_t>((i % long_count) * 4 << 8 | ((i + 1) % long_count) * 4));
        m.patch_rom(bytes, offsets);
        std::vector<uint16_t> table;
        for (int k = 0; k < long_count; ++k) {
            // Targets lie two bytes apart because 68000 code addresses must be even, and each long
            // is written upper word first.
            uint32_t target = BEHAVIOUR + 2 * k;
            table.push_back(static_cast<uint16_t>(target >> 16));
            table.push_back(static_cast<uint16_t>(target));
            m.stand_in(target, [this, k](GameMachine&) { note("behaviour", k); });
        }
        m.patch_rom(longs, table);
    }
};

using Log = std::vector<std::string>;

}  // namespace roaming
