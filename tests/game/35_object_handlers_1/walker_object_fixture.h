// A walker-family object (or the random spawner) in a task block, with every service it calls
// stood in and logged: records, action starts, update and display calls, random numbers,
// handler switches, gravity steps and task creations.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "game_machine.h"

namespace walker {

constexpr uint32_t BLOCK = 0x101000;
constexpr uint32_t REMOVE_TASK = 0x001326;
constexpr uint32_t AIRBORNE_STEP = 0x015440;
constexpr uint32_t WALK_CYCLE = 0x015144;

// Task-block offsets.
constexpr uint32_t PENDING = 12, COUNTDOWN = 22, POS_X = 32, POS_Y = 36, HEIGHT = 40, VEL_X = 52,
                   VEL_HEIGHT = 60, VSPEED = 68, GRAVITY = 72, OBJECT_FLAGS = 127, ACCEL_X = 128,
                   BASE_ACTION = 132;

struct Created {
    uint32_t handler;
    uint16_t priority;
    uint32_t parent;
    bool operator==(const Created&) const = default;
};

struct Object {
    GameMachine m;
    std::vector<std::string> log;
    std::deque<uint8_t> randoms;
    std::vector<uint32_t> records;
    std::vector<Created> created;
    bool task_table_full = false;

    uint32_t at(uint32_t offset) const { return BLOCK + offset; }
    uint32_t handler() const { return m.read32(BLOCK); }

    void note(const char* what, uint32_t value) {
        char text[32];
        std::snprintf(text, sizeof text, "%s %X", what, value);
        log.emplace_back(text);
    }

    Object() {
        m.a(4) = BLOCK;
        m.stand_in(0x0121C0, [this](GameMachine& g) { records.push_back(g.a(0)); });
        m.stand_in(0x00E9DC, [this](GameMachine& g) {
            EXPECT_TRUE(g.read8(at(OBJECT_FLAGS)) & 0x40) << "bit 6 set before every action start";
            note("action", g.d(0) & 0xFFFF);
        });
        m.stand_in(0x00E9F8, [this](GameMachine&) { log.emplace_back("update"); });
        m.stand_in(0x0024EE, [this](GameMachine&) { log.emplace_back("display"); });
        m.stand_in(0x072E80, [this](GameMachine& g) {
            EXPECT_FALSE(randoms.empty()) << "more random numbers drawn than the test gave";
            g.d(0) = randoms.empty() ? 0 : randoms.front();
            if (!randoms.empty()) randoms.pop_front();
        });
        m.stand_in(0x0012E8, [](GameMachine& g) {
            uint32_t block = g.a(4);
            if (g.read8(block + 12) & 0x80) return;
            g.write32(block + 12, g.d(1));
            g.write32(block, g.d(0));
        });
        m.stand_in(0x00EFCE, [this](GameMachine& g) {
            uint32_t speed = g.read32(at(VSPEED));
            g.write32(at(VEL_HEIGHT), speed);
            g.write32(at(VSPEED), speed - g.read32(at(GRAVITY)));
            log.emplace_back("gravity");
        });
        m.stand_in(0x00126E, [this](GameMachine& g) {
            created.push_back({g.a(6), static_cast<uint16_t>(g.d(7)), g.d(6)});
            g.d(7) = task_table_full ? 0xFFFFFFFF : 0;
        });
    }

    // One pass of the task: its handler called with A4 = the block.
    void pass() {
        log.clear();
        m.a(4) = BLOCK;
        ASSERT_TRUE(m.call(handler()));
    }

    void patch_table(uint32_t address, const std::vector<uint32_t>& longs) {
        std::vector<uint16_t> words;
        for (uint32_t value : longs) {
            words.push_back(static_cast<uint16_t>(value >> 16));
            words.push_back(static_cast<uint16_t>(value));
        }
        m.patch_rom(address, words);
    }
};

inline const std::vector<std::string> FRAME_TAIL = {"update", "display"};

}  // namespace walker
