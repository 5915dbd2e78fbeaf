// An actor's TaskBlock in work RAM, the object it reacts to, and recording stand-ins for the
// services that the actor's reaction routines call: each call is recorded with the address it
// was to return to, set_task_handler stores D0 and D1 as the real one does when no switch is
// pending, and a test may add an effect to any service.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "game_checks.h"
#include "game_machine.h"

namespace actor {

constexpr uint32_t ACTOR = 0x100400, OTHER = 0x100600, THIRD = 0x100800;

// Fields of a TaskBlock.
constexpr uint32_t HANDLER = 0, PENDING = 12, TYPE = 16, HEIGHT = 40, FACING = 88, ACTION = 96;
constexpr uint32_t OBJECT_FLAGS = 127, PLAYER_INDEX = 136, PLAYER_1_OBJECT = 148;
constexpr uint32_t RELATED = 156, HIT_CODE = 180, ATTACK_BITS = 190, ATTACK_FLAGS = 202;

// Services.
constexpr uint32_t SET_TASK_HANDLER = 0x0012E8, SET_OBJECT_ACTION = 0x00E9DC;
constexpr uint32_t UPDATE_FIGHTER_OBJECT = 0x00EA14, ADD_TO_HIT_LIST = 0x031120;
constexpr uint32_t STOP_AND_CONTINUE = 0x0605C8, STOP_MOTION = 0x06061E;
constexpr uint32_t SET_MOTION_FROM_TABLES = 0x0610EA, UPDATE_AND_ADD_TO_HIT_LIST = 0x0610D0;
constexpr uint32_t FACE_RELATED = 0x062316, FACE_FIRST_RELATED = 0x06235C;
constexpr uint32_t SET_BYTE_141 = 0x062B8A, CHECK_BYTES_137_141 = 0x062E4C;
constexpr uint32_t SET_UNIT_SPEED = 0x0641E8, CALL_LINKED = 0x064244;
constexpr uint32_t SPAWN_HIT_SPARK = 0x068E4C, TARGET_PLAYER_ENTRY = 0x068F4A;
constexpr uint32_t QUEUE_SOUND = 0x075302;

constexpr uint32_t REACT_STATE_HANDLER = 0x060522;

// A service call as recorded: where, where to, and the D0 and D1 it was given.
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

struct ActorServices {
    GameMachine& m;
    std::vector<ServiceCall> calls;
    std::map<uint32_t, std::function<void(GameMachine&)>> effects;

    explicit ActorServices(GameMachine& machine, std::initializer_list<uint32_t> services) : m(machine) {
        for (uint32_t address : services) record(address);
    }

    void record(uint32_t address) {
        m.stand_in(address, [this, address](GameMachine& g) {
            calls.push_back({address, g.read32(g.a(7)), g.d(0), g.d(1)});
            if (address == SET_TASK_HANDLER) {
                g.write32(g.a(4) + HANDLER, g.d(0));
                g.write32(g.a(4) + PENDING, g.d(1));
            }
            auto effect = effects.find(address);
            if (effect != effects.end()) effect->second(g);
        });
    }

    // One pass of the task runner over the actor: its handler (+0) is called.
    void frame() {
        calls.clear();
        ASSERT_TRUE(m.call(m.read32(ACTOR + HANDLER)));
    }

    // The targets in call order.
    std::vector<uint32_t> targets() const {
        std::vector<uint32_t> out;
        for (const ServiceCall& c : calls) out.push_back(c.target);
        return out;
    }

    // The first recorded call of `target`; fails the test when there is none.
    ServiceCall first(uint32_t target) const {
        for (const ServiceCall& c : calls)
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
