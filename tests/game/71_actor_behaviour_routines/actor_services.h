// An actor's TaskBlock in work RAM, the object it reacts to, and stand-ins for the services that
// the actor's reaction routines call, recorded through the shared stand-ins: each call is kept
// with the address it was to return to and its registers, set_task_handler stores D0 and D1 as
// the real one does when no switch is pending, and a test may add an effect to any service.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "game_checks.h"
#include "game_machine.h"
#include "game_services.h"
#include "task_block.h"

namespace actor {

constexpr uint32_t ACTOR = 0x100400, OTHER = 0x100600, THIRD = 0x100800;

// Fields of a TaskBlock.
using task_block::HANDLER, task_block::PENDING, task_block::TYPE, task_block::HEIGHT, task_block::FACING,
      task_block::ACTION;
using task_block::OBJECT_FLAGS, task_block::PLAYER_INDEX;
constexpr uint32_t PLAYER_1_OBJECT = 148;
using task_block::HIT_CODE, task_block::ATTACK_BITS, task_block::ATTACK_FLAGS;
constexpr uint32_t RELATED = 156;

// Services.
constexpr uint32_t SET_TASK_HANDLER = services::SET_TASK_HANDLER;
constexpr uint32_t SET_OBJECT_ACTION = services::SET_OBJECT_ACTION;
constexpr uint32_t UPDATE_FIGHTER_OBJECT = 0x00EA14, ADD_TO_HIT_LIST = 0x031120;
constexpr uint32_t STOP_AND_CONTINUE = 0x0605C8, STOP_MOTION = 0x06061E;
constexpr uint32_t SET_MOTION_FROM_TABLES = 0x0610EA, UPDATE_AND_ADD_TO_HIT_LIST = 0x0610D0;
constexpr uint32_t FACE_RELATED = 0x062316, FACE_FIRST_RELATED = 0x06235C;
constexpr uint32_t SET_BYTE_141 = 0x062B8A, CHECK_BYTES_137_141 = 0x062E4C;
constexpr uint32_t SET_UNIT_SPEED = 0x0641E8, CALL_LINKED = 0x064244;
constexpr uint32_t SPAWN_HIT_SPARK = 0x068E4C, TARGET_PLAYER_ENTRY = 0x068F4A;
constexpr uint32_t QUEUE_SOUND = services::QUEUE_SOUND_COMMAND;
constexpr uint32_t GRAVITY_STEP = services::GRAVITY_STEP, ADD_TO_DISPLAY_LIST = services::ADD_TO_DISPLAY_LIST;

constexpr uint32_t REACT_STATE_HANDLER = 0x060522;

// A count byte that a handler decreases (SUBQ.B #1) and tests as signed (BGT or BLE): whether the
// state ends in that pass. A count with its sign bit set ends it like 0 and 1.
struct CountCase {
    uint8_t count;
    bool ends;
};
constexpr CountCase SIGNED_COUNTS[] = {{0x00, true}, {0x01, true}, {0x02, false}, {0x7F, false},
                                       {0x80, true}, {0x81, true}, {0xFF, true}};

// A service call as the tests compare it: where, where to, and the D0 and D1 it was given.
struct ServiceCall {
    uint32_t target;
    uint32_t return_address;
    uint32_t d0;
    uint32_t d1;
    bool operator==(const ServiceCall&) const = default;
};

inline void PrintTo(const ServiceCall& c, std::ostream* os) {
    *os << std::hex << "{$" << c.target << " ret $" << c.return_address << " d0 $" << c.d0 << " d1 $"
        << c.d1 << "}";
}

// set_task_handler with no switch pending (bit 7 of byte +12 clear): +12 := D1, +0 := D0.
inline void sets_task_handler(services::ServiceContext& g) {
    const uint32_t block = g.a(4);
    if (g.read8(block + PENDING) & 0x80) return;
    g.write32(block + PENDING, g.d(1));
    g.write32(block + HANDLER, g.d(0));
}

struct ActorServices {
    GameMachine& m;
    services::GameServices recorder{m};
    std::map<uint32_t, std::function<void(GameMachine&)>> effects;

    explicit ActorServices(GameMachine& machine, std::initializer_list<uint32_t> stood_in) : m(machine) {
        for (uint32_t address : stood_in) record(address);
    }
    ActorServices(const ActorServices&) = delete;
    ActorServices& operator=(const ActorServices&) = delete;

    void record(uint32_t address) {
        recorder.stand_in(address, [this, address](services::ServiceContext& g) {
            if (address == SET_TASK_HANDLER) sets_task_handler(g);
            auto effect = effects.find(address);
            if (effect != effects.end()) effect->second(g.m);
        });
    }

    // The calls recorded since the last clear, in order.
    std::vector<ServiceCall> calls() const {
        std::vector<ServiceCall> out;
        for (const services::ServiceCall& c : recorder.calls())
            out.push_back({c.routine, c.return_address, c.d(0), c.d(1)});
        return out;
    }
    void clear() { recorder.clear(); }

    // One pass of the task runner over the actor: its handler (+0) is called.
    void frame() {
        clear();
        ASSERT_TRUE(m.call(m.read32(ACTOR + HANDLER)));
    }

    // The targets in call order.
    std::vector<uint32_t> targets() const { return recorder.routines(); }

    // The first recorded call of `target`; fails the test when there is none.
    ServiceCall first(uint32_t target) const {
        for (const ServiceCall& c : calls())
            if (c.target == target) return c;
        ADD_FAILURE() << std::hex << "no call of $" << target;
        return {};
    }
};

// Pushes `return_address` and runs one block of the routine at `entry`.
inline void run_with_return(GameMachine& m, uint32_t entry, uint32_t return_address = 0x0FFFF0) {
    m.a(7) -= 4;
    m.write32(m.a(7), return_address);
    m.run_block(entry);
}

}  // namespace actor
