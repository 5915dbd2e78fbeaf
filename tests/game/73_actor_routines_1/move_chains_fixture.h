// The window, follow-up and paired move chains: the actor and its related object (long +148),
// the services of the chains stood in, set_object_action with its stated effect (the action
// stored, the frame bytes and flags cleared), and the related object's switch as the moves write
// it (+12 with bit 31).
#pragma once

#include <cstdint>
#include <vector>

#include "actor_routines_fixture.h"

namespace actor_routines {

constexpr uint32_t SPAWN_MOVE_CHILD = 0x068254, QUEUE_MOVE_SOUND_PAIR = 0x07193E;
constexpr uint32_t SPAWN_EFFECT_BY_FLAG = 0x068F12, CHECK_FLAG_235 = 0x066B16;
constexpr uint32_t START_ANIMATION_BY_MOVE = 0x0677C4, STOP_FIGHTER_MOTION = 0x032046;
constexpr uint32_t ACTOR_NOOP = 0x0676CE, SET_GRAVITY_FOR_TYPE = 0x0673CA, QUEUE_OBJECT_TYPE_SOUND_2 = 0x07190E;
constexpr uint32_t SET_VELOCITY_BY_FACING = 0x00EFA6, QUEUE_MOVE_SOUND_B = 0x070B52;
constexpr uint32_t QUEUE_TYPE_SOUND_LIST = 0x070F38, REACT_STATE_HANDLER_B = 0x060332;

struct MoveRun {
    GameMachine m;
    ActorServices s{m, {SPAWN_MOVE_CHILD, SET_OBJECT_ACTION, QUEUE_MOVE_SOUND_PAIR, SPAWN_EFFECT_BY_FLAG,
                        UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST, CHECK_FLAG_235, START_ANIMATION_BY_MOVE,
                        CLEAR_ATTACK_STATE, STOP_FIGHTER_MOTION, ACTOR_NOOP, SET_GRAVITY_FOR_TYPE,
                        QUEUE_OBJECT_TYPE_SOUND_2, SET_VELOCITY_BY_FACING, SET_BYTE_141, CHECK_BYTES_137_141,
                        ADD_TO_DISPLAY_LIST, QUEUE_MOVE_SOUND_B, QUEUE_TYPE_SOUND_LIST, SET_TASK_HANDLER}};
    bool follow_up = false;  // what actor_check_flag_235 decides
    // The block and its bit 6 of +127 at each action start; the start takes the actor's request.
    std::vector<std::pair<uint32_t, bool>> flags_at_action;

    explicit MoveRun(uint16_t type) {
        m.a(4) = ACTOR;
        m.write16(ACTOR + TYPE, type);
        m.write32(ACTOR + PLAYER_1_OBJECT, OTHER);
        s.effects[SET_OBJECT_ACTION] = [this](GameMachine& g) {
            const uint32_t block = g.a(4);
            const uint8_t flags = g.read8(block + OBJECT_FLAGS);
            flags_at_action.push_back({block, (flags & 0x40) != 0});
            if (block == ACTOR) g.write8(block + OBJECT_FLAGS, static_cast<uint8_t>(flags & ~0x40));
            g.write16(block + ACTION, static_cast<uint16_t>(g.d(0)));
            g.write8(block + 102, 0);
            g.write8(block + 106, 0);
            g.write16(block + 110, 0);
            g.write8(block + 126, 0);
        };
        s.effects[CHECK_FLAG_235] = [this](GameMachine& g) {
            if (follow_up) g.write8(ACTOR + 235, g.read8(ACTOR + 235) | 0x80);
        };
    }
    void start(uint32_t handler) { m.write32(ACTOR + HANDLER, handler); }
    void pass() { s.frame(); }
    uint32_t handler() const { return m.read32(ACTOR + HANDLER); }
    uint32_t related_switch() const { return m.read32(OTHER + PENDING); }
    std::vector<uint16_t> actions() const {
        std::vector<uint16_t> out;
        for (const ServiceCall& c : s.calls())
            if (c.target == SET_OBJECT_ACTION) out.push_back(static_cast<uint16_t>(c.d0));
        return out;
    }
    // Every action start of the actor found bit 6 of its +127 set (and there was one).
    bool actor_actions_flagged() const {
        bool any = false;
        for (const auto& [block, flagged] : flags_at_action) {
            if (block != ACTOR) continue;
            if (!flagged) return false;
            any = true;
        }
        return any;
    }
    bool called(uint32_t target) const {
        for (const ServiceCall& c : s.calls())
            if (c.target == target) return true;
        return false;
    }
};

inline std::vector<uint32_t> concat(std::vector<uint32_t> a, const std::vector<uint32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace actor_routines
