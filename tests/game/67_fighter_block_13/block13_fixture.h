// The two sides of a match for the move code of fighter block 13: the fighter at $100400 with
// its partner at $100600, the opposing fighter at $100500 with its partner at $100700, linked as
// the fixed set-up links them (opponent_object +148, partner_object +152, the partners' parent
// words), and every service the block calls stood in on the shared record (game_services.h),
// with the effects that the block's tests rely on.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "game_services.h"
#include "task_block.h"

namespace block13 {

// Builds a small match in emulated memory and replaces the routines that the move code calls, so
// that a single turn of one task can be run and examined. The constructor registers the
// replacements, then links the fighters and their partners; turn() empties the call record, points
// A4 at a task block and runs from the given address. The replacements work on the same registers
// and memory as the code under test, and what they write is still there in the next turn. The
// record, in contrast, covers one turn, so its accessors have to be read before the next one.
constexpr uint32_t FIGHTER = 0x100400, OPPONENT = 0x100500, PARTNER = 0x100600, OPPONENT_PARTNER = 0x100700;

// Task block fields.
using task_block::HANDLER, task_block::PARENT, task_block::PENDING, task_block::TYPE, task_block::POS_X,
      task_block::POS_Y, task_block::HEIGHT, task_block::VEL_X, task_block::VEL_Y, task_block::VEL_HEIGHT,
      task_block::VSPEED, task_block::GRAVITY, task_block::FACING, task_block::ACTION,
      task_block::FRAME_FLAGS, task_block::ACTION_FLAGS, task_block::SCALE, task_block::DISPLAY_FLAGS,
      task_block::ANIM_FLAGS, task_block::OBJECT_FLAGS, task_block::PLAYER_INDEX, task_block::HIT_CODE,
      task_block::ATTACK_BITS, task_block::ATTACK_DATA, task_block::ATTACK_FLAGS, task_block::EXTRA_VEL_X,
      task_block::EXTRA_ACCEL_X;
// These are byte offsets into a task block. ATTACH_STATE is written in the owner's block, while
// OWNER_ACTION_COPY belongs to the attached actor's.
constexpr uint32_t SIDE_FLAGS = 112, BYTE_117 = 117, GAUGE = 137, DETACH_REQUEST = 140,
                   OPPONENT_OBJECT = 148, PARTNER_OBJECT = 152, ATTACH_STATE = 160, MOVE_TIMER = 164,
                   INTERVAL_TIMER = 167, MOVE_STAGE = 168, MOVE_SUBSTAGE = 169, GAUGE_DIVIDER = 174,
                   STEP_MARK_HOLD = 175, STEP_MARK = 183, OWNER_ACTION_COPY = 184, TYPE_COPY = 186,
                   MOVE_TABLE_INDEX = 188, ACTOR_PARAM = 230, STATE_FLAGS = 235;

// Globals.
constexpr uint32_t GAME_FLAGS = 0x10E000, MATCH_PLAYER_SIDES = 0x1041D6, PLAYER_REQUEST_TAKEN = 0x108A88;

// Services.
constexpr uint32_t CREATE_TASK = 0x00126E, SET_ACTION = 0x00E9DC, UPDATE = 0x00EA14,
                   SET_VELOCITY_X_BY_FACING = 0x00EFA6, GRAVITY_STEP = 0x00EFCE, HIT_LIST = 0x031120,
                   SET_ATTACK_POINTER = 0x031186, SET_ATTACK_DATA = 0x031196, SET_EXTRA_X_VELOCITY = 0x0311C2,
                   SET_EXTRA_X_ACCELERATION = 0x0311CE, HORIZONTAL_MOTION_STEP = 0x037D1C,
                   RESET_FIGHTER_ACTION = 0x045628, FINISH_MOVE = 0x0456E6, WAIT_THEN_NEUTRAL = 0x0458FE,
                   START_DESCRIPTOR_MOVE = 0x0468DE, ATTACH_TO_OWNER = 0x04693C, OFFSET_BY_TABLE = 0x04699A,
                   DETACH = 0x046A70, IDLE_HANDLER = 0x046A8E, X_VELOCITY_FROM_TABLE = 0x046A90,
                   FLY_OFF_SCREEN = 0x046B54, COPY_PARENT_POSITION = 0x046C82, ACTOR_SET_141 = 0x062B8A,
                   ACTOR_CHECK_137_141 = 0x062E4C, TYPE_SOUND = 0x071AEC, QUEUE_SOUND = 0x075302;

// Handlers handed to other blocks.
constexpr uint32_t TYPE_DECISION_HANDLER = 0x03E774, ACTOR_TAKEOVER_HANDLER = 0x061466,
                   EFFECT_TASK = 0x04144A, SLIDE_EFFECT_TASK = 0x0415BC;

struct Block13 {
    GameMachine m;
    // Members are built in the order of their declaration, so m has to stay above s, which is
    // constructed from it.
    services::GameServices s{m};

    Block13(const Block13&) = delete;
    Block13& operator=(const Block13&) = delete;
    Block13() {
        using services::ServiceContext;
        // Bit 6 of object_flags is taken back after each start (the record keeps it as the call
        // found it), so that every_action_flagged sees each start's own store.
        s.stand_in(SET_ACTION, [](ServiceContext& g) {
            g.write16(g.a(4) + ACTION, static_cast<uint16_t>(g.d(0)));
            // A new action starts with its animation running. Without this clear an end mark from
            // the old action would make a handler that runs on in the same turn finish at once.
            g.write8(g.a(4) + ANIM_FLAGS, 0);
            g.write8(g.a(4) + OBJECT_FLAGS, g.read8(g.a(4) + OBJECT_FLAGS) & ~0x40);
        }, 16, true);
        s.stand_in(SET_ATTACK_DATA, [](ServiceContext& g) {
            g.write32(g.a(4) + ATTACK_DATA, g.d(7));
            g.write16(g.a(4) + ATTACK_FLAGS, 0x20);
        });
        // D0 is stored as a whole long and the hit code is zeroed, so code that wants a hit code
        // has to store it after this call.
        s.stand_in(SET_ATTACK_POINTER, [](ServiceContext& g) {
            g.write32(g.a(4) + ATTACK_BITS, g.d(0));
            g.write8(g.a(4) + HIT_CODE, 0);
        });
        // The stated gravity step: vel_height := vspeed, vspeed -= gravity; D0 is the old speed
        // while it was positive, else the height after the step.
        s.stand_in(GRAVITY_STEP, [](ServiceContext& g) {
            // With speed $6000 and gravity $4000 the first step returns $6000 and leaves $2000,
            // the second returns $2000 and leaves -$2000, and the third returns the height minus
            // $2000. A speed of exactly 0 returns the height alone. HEIGHT itself is not moved
            // here, so a test that wants a landing sets it. The subtraction is unsigned so that it
            // may wrap.
            const uint32_t a4 = g.a(4);
            const int32_t speed = static_cast<int32_t>(g.read32(a4 + VSPEED));
            g.write32(a4 + VEL_HEIGHT, static_cast<uint32_t>(speed));
            g.write32(a4 + VSPEED, static_cast<uint32_t>(speed) - g.read32(a4 + GRAVITY));
            g.d(0) = speed > 0 ? static_cast<uint32_t>(speed) : static_cast<uint32_t>(speed) + g.read32(a4 + HEIGHT);
        });
        s.stand_in(COPY_PARENT_POSITION, [](ServiceContext& g) { copy_parent(g); });
        s.stand_in(ATTACH_TO_OWNER, [](ServiceContext& g) {
            // This has to come first: it loads A3 with the owner, which the next line reads back.
            copy_parent(g);
            const uint32_t a4 = g.a(4), owner = g.a(3);
            g.write8(owner + ATTACH_STATE, 1);
            g.write16(a4 + OWNER_ACTION_COPY, g.read16(owner + ACTION));
            g.write16(a4 + SCALE, 0xFFFF);
        });
        // The owner is found from the actor's parent word, whatever A3 held before, and is handed
        // back in A3. The actor keeps its position and is parked on the idle handler.
        s.stand_in(DETACH, [](ServiceContext& g) {
            const uint32_t owner = owner_of(g);
            g.a(3) = owner;
            g.write8(owner + ATTACH_STATE, 0);
            g.write32(g.a(4) + HANDLER, IDLE_HANDLER);
        });
        // D0 is changed along with the field: with bit 7 of the facing set, $00030000 comes back
        // to the caller as $FFFD0000.
        s.stand_in(SET_VELOCITY_X_BY_FACING, [](ServiceContext& g) {
            if (g.read8(g.a(4) + FACING) & 0x80) g.d(0) = 0u - g.d(0);
            g.write32(g.a(4) + VEL_X, g.d(0));
        });
        s.stand_in(SET_EXTRA_X_VELOCITY, [](ServiceContext& g) {
            if (g.read8(g.a(4) + FACING) & 0x80) g.d(0) = 0u - g.d(0);
            g.write32(g.a(4) + EXTRA_VEL_X, g.d(0));
        });
        // The sign is the reverse of the velocity's, so a positive D0 slows the motion: facing 0
        // gives +speed and -acceleration, facing $80 the opposite. The test is on the whole byte,
        // though, so a facing such as $01 negates neither.
        s.stand_in(SET_EXTRA_X_ACCELERATION, [](ServiceContext& g) {
            if (g.read8(g.a(4) + FACING) == 0) g.d(0) = 0u - g.d(0);
            g.write32(g.a(4) + EXTRA_ACCEL_X, g.d(0));
        });
        // These routines are given no effect here; a test that needs a result from one has to set
        // it up itself.
        for (uint32_t r : {CREATE_TASK, UPDATE, HIT_LIST, HORIZONTAL_MOTION_STEP, RESET_FIGHTER_ACTION,
                           FINISH_MOVE, WAIT_THEN_NEUTRAL, START_DESCRIPTOR_MOVE, OFFSET_BY_TABLE,
                           X_VELOCITY_FROM_TABLE, FLY_OFF_SCREEN, ACTOR_SET_141, ACTOR_CHECK_137_141,
                           TYPE_SOUND, QUEUE_SOUND})
            s.stand_in(r);

        m.a(5) = 0x108000;
        link(FIGHTER, OPPONENT, PARTNER);
        link(OPPONENT, FIGHTER, OPPONENT_PARTNER);
        // The partners have no opponent of their own; code that runs on a partner reaches the
        // other side through its fighter.
        for (uint32_t p : {PARTNER, OPPONENT_PARTNER}) m.write32(p + OPPONENT_OBJECT, 0);
        m.write16(FIGHTER + TYPE, 12);
    }

    // One turn of the task at `block` from `entry`, with the record emptied first.
    bool turn(uint32_t entry, uint32_t block = FIGHTER) {
        // The entry is chosen by the caller and not read from the handler field, so a test that
        // follows the move checks handler() and then passes that address.
        s.clear();
        m.a(4) = block;
        return m.call(entry);
    }
    // Sets bit 7 and overwrites the rest of the byte. It is needed again after each action start,
    // because the SET_ACTION replacement clears the byte.
    void end_animation(uint32_t block = FIGHTER) { m.write8(block + ANIM_FLAGS, 0x80); }

    std::vector<uint32_t> routines() const { return s.routines(); }
    std::vector<RecordedCall> recorded() const { return s.recorded(); }
    std::vector<uint16_t> sounds() const { return s.words(QUEUE_SOUND, REG_D0); }
    std::vector<uint16_t> actions() const { return s.words(SET_ACTION, REG_D0); }
    uint32_t handler(uint32_t block = FIGHTER) const { return m.read32(block + HANDLER); }
    uint32_t pending(uint32_t block) const { return m.read32(block + PENDING); }

private:
    // The parent link is a word that is sign-extended and added to $100000: $0400 gives $100400,
    // while a word from $8000 up would land below $100000.
    static uint32_t owner_of(services::ServiceContext& g) {
        return 0x100000u + static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(g.read16(g.a(4) + PARENT))));
    }
    // Only the word at each position field is copied. The gravity replacement reads HEIGHT as a
    // long, so the lower half of that long remains the actor's own.
    static void copy_parent(services::ServiceContext& g) {
        const uint32_t a4 = g.a(4), owner = owner_of(g);
        g.a(3) = owner;
        for (uint32_t f : {POS_X, POS_Y, HEIGHT}) g.write16(a4 + f, g.read16(owner + f));
        g.write8(a4 + FACING, g.read8(owner + FACING));
    }
    // The pointers between fighter and partner run both ways, but the link to the opponent is
    // one-way, which is why the constructor calls this once for each side. The parent word keeps
    // the low half of the address, $0400 for $100400.
    void link(uint32_t fighter, uint32_t opponent, uint32_t partner) {
        m.write32(fighter + OPPONENT_OBJECT, opponent);
        m.write32(fighter + PARTNER_OBJECT, partner);
        m.write32(partner + PARTNER_OBJECT, fighter);
        m.write16(partner + PARENT, static_cast<uint16_t>(fighter - 0x100000));
    }
};

// The frame tail's calls with their return points.
inline std::vector<RecordedCall> frame_tail(uint32_t update_return) {
    // The two calls stand directly one after the other and a JSR with a long address takes six
    // bytes, so an update that returns to $0575F2 puts the hit list's return at $0575F8.
    return {{UPDATE, update_return}, {HIT_LIST, update_return + 6}};
}

}  // namespace block13
