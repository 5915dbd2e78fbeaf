// A walker-family object (or the random spawner) in a task block, with every service it calls
// stood in on the shared recorder: records, action starts, update and display calls, random
// numbers, handler switches, gravity steps and task creations.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "game_machine.h"
#include "game_services.h"
#include "task_block.h"

namespace walker {

// Lets a test run one handler turn on an emulated 68000 and then inspect memory and calls, with
// the service routines replaced by small C++ functions. Each pass() marks its place in the call
// record, points A4 at the block and calls the address in the block's first long. log() then picks
// the drawing and motion calls made since that mark. The random queue and the task_table_full
// switch feed the replaced routines, so a test sets them before the pass.
constexpr uint32_t BLOCK = 0x101000;
constexpr uint32_t REMOVE_TASK = 0x001326;
constexpr uint32_t AIRBORNE_STEP = 0x015440;
constexpr uint32_t WALK_CYCLE = 0x015144;

// Task-block offsets.
using task_block::PENDING, task_block::COUNTDOWN, task_block::POS_X, task_block::POS_Y, task_block::HEIGHT,
      task_block::VEL_X, task_block::VEL_HEIGHT, task_block::VSPEED, task_block::GRAVITY,
      task_block::OBJECT_FLAGS;
constexpr uint32_t ACCEL_X = 128, BASE_ACTION = 132;

struct Created {
    uint32_t handler;
    uint16_t priority;
    uint32_t parent;
    bool operator==(const Created&) const = default;
};

struct Object {
    // Declared before s, which is built from a reference to it. The constructor's lambdas capture
    // this, so an Object has to stay where it was built.
    GameMachine m;
    services::GameServices s{m};  // every service call, recorded
    std::deque<uint8_t> randoms;
    bool task_table_full = false;
    size_t pass_from = 0;  // the first call of the pass (or since forget_log)

    uint32_t at(uint32_t offset) const { return BLOCK + offset; }
    uint32_t handler() const { return m.read32(BLOCK); }

    // The action starts, update, display and gravity calls of the pass, in order.
    std::vector<std::string> log() const {
        std::vector<std::string> lines;
        for (size_t i = pass_from; i < s.calls().size(); ++i) {
            const services::ServiceCall& c = s.calls()[i];
            if (c.routine == services::SET_OBJECT_ACTION) {
                char text[32];
                // Only the low word of D0 counts: 0xAAAA0123 is logged as "action 123".
                std::snprintf(text, sizeof text, "action %X", c.word(REG_D0));
                lines.emplace_back(text);
            }
            if (c.routine == services::UPDATE_OBJECT) lines.emplace_back("update");
            if (c.routine == services::ADD_TO_DISPLAY_LIST) lines.emplace_back("display");
            if (c.routine == services::GRAVITY_STEP) lines.emplace_back("gravity");
        }
        return lines;
    }
    void forget_log() { pass_from = s.calls().size(); }
    // Not limited by pass_from, unlike log(); created() is not either.
    std::vector<uint32_t> records() const { return s.registers(services::INIT_OBJECT_FROM_RECORD, REG_A0); }
    std::vector<Created> created() const {
        std::vector<Created> found;
        for (const services::ServiceCall& c : s.calls_to(services::CREATE_TASK)) {
            found.push_back({c.a(6), c.word(REG_D0 + 7), c.d(6)});
        }
        return found;
    }

    Object() {
        m.a(4) = BLOCK;
        s.stand_in(services::INIT_OBJECT_FROM_RECORD, nullptr, 16, true);
        s.stand_in(services::SET_OBJECT_ACTION, [this](services::ServiceContext& g) {
            EXPECT_TRUE(g.read8(at(OBJECT_FLAGS)) & 0x40) << "bit 6 set before every action start";
        }, 16, true);
        s.stand_in(services::UPDATE_OBJECT, nullptr, 16, true);
        s.stand_in(services::ADD_TO_DISPLAY_LIST, nullptr, 16, true);
        s.stand_in(services::RANDOM_BYTE, [this](services::ServiceContext& g) {
            EXPECT_FALSE(randoms.empty()) << "more random numbers drawn than the test gave";
            // An empty queue fails the test but still yields 0, so the handler can finish its
            // pass. Otherwise bytes leave the queue in the order the test listed them.
            g.d(0) = randoms.empty() ? 0 : randoms.front();
            if (!randoms.empty()) randoms.pop_front();
        });
        s.stand_in(services::SET_TASK_HANDLER, [](services::ServiceContext& g) {
            uint32_t block = g.a(4);
            // Bit 7 of the byte at +12 locks the block: neither long is then changed. That byte is
            // the top of the long stored from D1 below, so a D1 with bit 31 set blocks later
            // switches.
            if (g.read8(block + 12) & 0x80) return;
            g.write32(block + 12, g.d(1));
            g.write32(block, g.d(0));
        });
        s.stand_in(services::GRAVITY_STEP, [this](services::ServiceContext& g) {
            // The old speed becomes this pass's velocity and only then is gravity taken off: speed
            // 0x10000 with gravity 0x2000 gives velocity 0x10000 and a new speed of 0xE000. D0 is
            // left alone.
            uint32_t speed = g.read32(at(VSPEED));
            g.write32(at(VEL_HEIGHT), speed);
            g.write32(at(VSPEED), speed - g.read32(at(GRAVITY)));
        });
        s.stand_in(services::CREATE_TASK, [this](services::ServiceContext& g) {
            g.d(7) = task_table_full ? 0xFFFFFFFF : 0;
        });
    }
    // One pass of the task: its handler called with A4 = the block.
    void pass() {
        forget_log();
        m.a(4) = BLOCK;
        // The handler is read afresh here, so a switch made in one pass takes effect in the next.
        // A failed assertion leaves only pass(); the calling test goes on.
        ASSERT_TRUE(m.call(handler()));
    }

    void patch_table(uint32_t address, const std::vector<uint32_t>& longs) {
        std::vector<uint16_t> words;
        for (uint32_t value : longs) {
            // High word first, as the 68000 stores longs: 0x015128 becomes 0x0001, 0x5128.
            words.push_back(static_cast<uint16_t>(value >> 16));
            words.push_back(static_cast<uint16_t>(value));
        }
        m.patch_rom(address, words);
    }
};

inline const std::vector<std::string> FRAME_TAIL = {"update", "display"};

}  // namespace walker
