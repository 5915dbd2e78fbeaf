// The holds and throws of an actor and the object it holds (its long +148): the services of the
// chains stood in through the shared recorder, set_object_action with its effect (the action
// stored, the frame bytes and flags cleared), the damage check's answer, and the strike count
// and position tables of the actor's type patched into program ROM.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "73_actor_routines_1/actor_routines_fixture.h"
#include "field_write_order.h"
#include "game_checks.h"
#include "task_block.h"

namespace holds {

using namespace actor_routines;

constexpr uint32_t HELD = OTHER;

// Services of the chains.
constexpr uint32_t SPAWN_MOVE_CHILD = 0x068254, SPAWN_EFFECT_BY_FLAG = 0x068F12;
constexpr uint32_t START_ANIMATION_BY_MOVE = 0x0677C4, STOP_FIGHTER_MOTION = 0x032046;
constexpr uint32_t QUEUE_TYPE_SOUND_LIST_B = 0x07105E, QUEUE_TYPE_SOUND_FROM_TABLE_B = 0x070C20;
constexpr uint32_t QUEUE_TYPE_SOUND_FROM_TABLE = 0x070BFA, QUEUE_TYPE_SOUND_C = 0x070C5C;
constexpr uint32_t QUEUE_STEP_SOUND_E = 0x070CC0, QUEUE_STEP_SOUND_F = 0x070CF4;
constexpr uint32_t QUEUE_OBJECT_TYPE_SOUND = 0x071AEC, QUEUE_OBJECT_TYPE_SOUND_2 = 0x07190E;
constexpr uint32_t SET_GRAVITY_FOR_TYPE = 0x0673CA, SET_VELOCITY_BY_FACING = 0x00EFA6;
constexpr uint32_t REACT_STATE_HANDLER_B = 0x060332;
constexpr uint32_t QUEUE_MOVE_SOUND_TABLE = 0x070D7C, QUEUE_HIT_SOUND_BY_TYPE = 0x070E92;
constexpr uint32_t ACTOR_SPAWN_CHILD_TASK = 0x0690EA, STORE_REACTION_CODE_GET_ACTION = 0x0676D0;
constexpr uint32_t CHECK_REACTION_INPUT_MATCH = 0x0676FA, LOOKUP_CODE_WORD = 0x06768E;
constexpr uint32_t SPAWN_BOUND_EFFECT = 0x068EFE, QUEUE_TYPE_SOUND_FOR_STAGE = 0x071B1C;
constexpr uint32_t RANDOM_PICK_VOICE = 0x0702C8, RESET_FIGHTER_MOTION = 0x0637D8;
constexpr uint32_t FIGHTER_FALL_STATE = 0x03D7F6, FIGHTER_VOICE_ACTION_STATE = 0x03D8F0;
constexpr uint32_t ACTOR_WAIT_HANDLER = 0x0604CA, HOLDER_PAUSE_HANDLER = 0x060470;
constexpr uint32_t RELEASE_REACTION = 0x067486;

// The helpers of the holds and their tables.
constexpr uint32_t ATTACH_TO_HELD = 0x0665E0, POSITION_TABLE = 0x066620;
constexpr uint32_t GET_PUMMEL_COUNT = 0x066700, COUNT_TABLE = 0x06670A, COUNT_HELD_INPUT = 0x066718;
constexpr uint32_t SLOT_TABLE = 0x1041AA;

// Actor fields of the holds.
constexpr uint32_t TIMER = 139, FLAGS_235 = 235, DONE = 237, TOTAL = 238, LIMIT = 239;
using task_block::ACTION_FLAGS, task_block::ANIM_FLAGS, task_block::FRAME_FLAGS;

// The effects capture this and the recorder is built on m, so a HoldRun must stay where it was
// constructed: a copy or move would leave them pointing at the old object. The machine is declared
// before the recorder because members are built in that order.
struct HoldRun {
    GameMachine m;
    ActorServices s{m,
                    {SPAWN_MOVE_CHILD, SET_OBJECT_ACTION, SPAWN_EFFECT_BY_FLAG, UPDATE_FIGHTER_OBJECT,
                     ADD_TO_HIT_LIST, START_ANIMATION_BY_MOVE, CLEAR_ATTACK_STATE, STOP_FIGHTER_MOTION,
                     SET_BYTE_141, CHECK_BYTES_137_141, ADD_TO_DISPLAY_LIST, QUEUE_TYPE_SOUND_LIST_B,
                     QUEUE_TYPE_SOUND_FROM_TABLE_B, QUEUE_TYPE_SOUND_FROM_TABLE, QUEUE_TYPE_SOUND_C,
                     QUEUE_STEP_SOUND_E, QUEUE_STEP_SOUND_F, QUEUE_OBJECT_TYPE_SOUND, QUEUE_OBJECT_TYPE_SOUND_2,
                     SET_GRAVITY_FOR_TYPE, SET_VELOCITY_BY_FACING, SET_TASK_HANDLER, services::GRAVITY_STEP,
                     QUEUE_MOVE_SOUND_TABLE, QUEUE_HIT_SOUND_BY_TYPE, ACTOR_SPAWN_CHILD_TASK,
                     STORE_REACTION_CODE_GET_ACTION, CHECK_REACTION_INPUT_MATCH, LOOKUP_CODE_WORD,
                     SPAWN_BOUND_EFFECT, SPAWN_SMOKE_MANAGER, QUEUE_TYPE_SOUND_FOR_STAGE, RANDOM_PICK_VOICE,
                     RESET_FIGHTER_MOTION, FIGHTER_FALL_STATE, FIGHTER_VOICE_ACTION_STATE}};
    bool check_ends_hold = false;  // what actor_check_bytes_137_141 answers: D0 = -1, Z clear
    int32_t gravity_result = 1;    // D0 that gravity_step returns, with its flags
    bool gravity_as_stated = false;  // gravity_step with its stated effect on +60, +68, +72, +40
    uint16_t table_action = 0x0123;  // what store_reaction_code_get_action returns in D0.w
    // The block at each action start and whether it found its bit 6 of +127 set.
    std::vector<std::pair<uint32_t, bool>> flags_at_action;
    std::vector<uint8_t> object_flags_at_action;  // the whole byte +127 at each start
    // The A4 and A3 that the damage routines were handed.
    std::vector<std::pair<uint32_t, uint32_t>> checked;

    explicit HoldRun(uint16_t type = 3) {
        // The routines find their actor through A4, and the partner through the long that is
        // written two lines below.
        m.a(4) = ACTOR;
        m.write16(ACTOR + TYPE, type);
        m.write32(ACTOR + PLAYER_1_OBJECT, HELD);
        s.effects[SET_OBJECT_ACTION] = [this](GameMachine& g) {
            // The block comes from A4 and not from ACTOR, because a chain may start an action on
            // the partner too. The flags are sampled before anything is cleared.
            const uint32_t block = g.a(4);
            flags_at_action.push_back({block, (g.read8(block + OBJECT_FLAGS) & 0x40) != 0});
            object_flags_at_action.push_back(g.read8(block + OBJECT_FLAGS));
            g.write16(block + ACTION, static_cast<uint16_t>(g.d(0)));
            g.write8(block + 102, 0);
            g.write8(block + FRAME_FLAGS, 0);
            g.write16(block + ACTION_FLAGS, 0);
            // This also drops the ended bit that end_animation sets, so a state entered by an
            // action start waits for the new animation and does not pass on the old one's end.
            g.write8(block + ANIM_FLAGS, 0);
        };
        s.effects[CHECK_BYTES_137_141] = [this](GameMachine& g) {
            checked.push_back({g.a(4), g.a(3)});
            g.d(0) = check_ends_hold ? 0xFFFFFFFFu : 0u;
            // $08 is the N flag and $04 the Z flag, so the flags agree with the -1 or 0 in D0 for
            // callers that branch without a test of their own.
            set_ccr(g, check_ends_hold ? 0x08 : 0x04);
        };
        s.effects[services::GRAVITY_STEP] = [this](GameMachine& g) {
            int32_t result = gravity_result;
            if (gravity_as_stated) {
                const uint32_t block = g.a(4);
                // The old speed is used throughout: it is stored at +60, lowered by +72 for the
                // next step, and decides the result. While it is above 0 the result is the speed
                // itself. Otherwise the height is added, so a speed of -$30000 at height $20000
                // gives -$10000, which reads as landed.
                const int32_t speed = static_cast<int32_t>(g.read32(block + 68));
                g.write32(block + 60, static_cast<uint32_t>(speed));
                g.write32(block + 68, static_cast<uint32_t>(speed - static_cast<int32_t>(g.read32(block + 72))));
                result = speed > 0 ? speed : speed + static_cast<int32_t>(g.read32(block + HEIGHT));
            }
            g.d(0) = static_cast<uint32_t>(result);
            set_ccr(g, result > 0 ? 0x00 : result == 0 ? 0x04 : 0x08);
        };
        s.effects[STORE_REACTION_CODE_GET_ACTION] = [this](GameMachine& g) {
            // Only the low word is replaced, as by a word move, so a D0 of $FFFD8000 with table
            // action $0123 becomes $FFFD0123.
            g.d(0) = (g.d(0) & 0xFFFF0000u) | table_action;
        };
    }
    // The type is read when this is called, so set it first. The table has one byte per type: type
    // 3 patches $06670A + 3 = $06670D.
    void strike_count(uint8_t count) { patch_byte(m, COUNT_TABLE + m.read16(ACTOR + TYPE), count); }
    void start(uint32_t handler) { m.write32(ACTOR + HANDLER, handler); }
    // The recorder starts afresh with each frame, so the call lists describe the latest pass
    // alone.
    void pass() { s.frame(); }
    uint32_t handler() const { return m.read32(ACTOR + HANDLER); }
    uint32_t held_switch() const { return m.read32(HELD + PENDING); }
    uint32_t own_switch() const { return m.read32(ACTOR + PENDING); }
    // The bit stays set until an action start clears it or a test overwrites the byte.
    void end_animation() { m.write8(ACTOR + ANIM_FLAGS, 0x80); }
    std::vector<uint16_t> actions() const {
        std::vector<uint16_t> out;
        // Each start is reported by the low word of its D0, as the upper half may hold leftovers
        // from earlier code.
        for (const ServiceCall& c : s.calls())
            if (c.target == SET_OBJECT_ACTION) out.push_back(static_cast<uint16_t>(c.d0));
        return out;
    }
    std::vector<uint32_t> spawned_children() const {
        std::vector<uint32_t> out;
        for (const ServiceCall& c : s.calls())
            if (c.target == SPAWN_MOVE_CHILD) out.push_back(c.d0);
        return out;
    }
    bool every_action_flagged() const {
        // A run without an action start counts as a failure, so the loop below cannot succeed on
        // an empty list.
        if (flags_at_action.empty()) return false;
        for (const auto& [block, flagged] : flags_at_action)
            if (!flagged) return false;
        return true;
    }
};

// The first list is taken by value and extended, so the caller's vectors, such as a shared
// constant tail, stay unchanged.
inline std::vector<uint32_t> concat(std::vector<uint32_t> a, const std::vector<uint32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace holds
