// The fighter of blocks 10 and 11 with the services its states call stood in on the shared
// record (fighter::Fighters): each call is kept with its target and return address, and the
// services that the states read back or that write the fighter's fields get the effect the
// states rely on (set_object_action clears +110 and +126, the speed setters store their long,
// gravity_step answers the chosen D0, set_task_handler stores the pause unless a switch is
// pending). The fighter is P1, the opponent P2.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"
#include "task_block.h"

namespace blocks {

using fighter::P1;
using fighter::P2;

constexpr uint32_t RESET = 0x045628, ATTACK_DATA = 0x031196, SET_ACTION = 0x00E9DC, UPDATE = 0x00EA14,
                   HIT_LIST = 0x031120, SOUND = 0x075302, END_AFTER = 0x0458FE, END_MOVE = 0x0456E6,
                   FROM_RECORD = 0x0468DE, ATTACK_POINTER = 0x031186, VEL_BY_FACING = 0x00EFA6,
                   GRAVITY = 0x00EFCE, TYPE_SOUND = 0x071AEC, CREATE_TASK = 0x00126E, EXTRA_VEL = 0x0311C2,
                   EXTRA_ACCEL = 0x0311CE, MOTION_STEP = 0x037D1C, SET_TASK_HANDLER = 0x0012E8;
constexpr uint32_t END = GameMachine::RETURN_SENTINEL;  // a jump's "return": the pass ends there

// Fighter fields by offset.
using task_block::HANDLER, task_block::PENDING, task_block::POS_X, task_block::POS_Y, task_block::HEIGHT,
      task_block::VEL_X, task_block::VEL_Y, task_block::VSPEED, task_block::FACING, task_block::ACTION,
      task_block::HIT_CODE, task_block::ATTACK_BITS;
constexpr uint32_t VEL_H = 60, GRAVITY_F = 72, FRAME = 106, FLAGS_110 = 110, ANIM = 126, OBJ_FLAGS = 127,
                   DEPTH_SIDE = 135, SIDE = 136, OPPONENT = 148, REQUEST = 161, TIMER_167 = 167, B168 = 168,
                   B169 = 169, PAUSE = 174, B175 = 175, LATCH = 182, B183 = 183, WINDOW = 186, COUNTER = 187,
                   ATTACK_DATA_F = 198, B234 = 234;
constexpr uint32_t AFTERIMAGE_STATE = 0x108A4C, AFTERIMAGE_TABLE = 0x108A50, AFTERIMAGE_AUX = 0x108A60,
                   AFTERIMAGE_ROUTINE = 0x108A64, AFTERIMAGE_WORK = 0x108A74;

struct Task {
    uint32_t handler, a0;
    bool operator==(const Task&) const = default;
};

struct Block : fighter::Fighters {
    std::vector<uint16_t> actions;     // D0.w of each set_object_action
    std::vector<uint8_t> action_flags; // byte +127 at each set_object_action
    std::vector<uint16_t> sounds;      // D0.w of each queue_sound_command
    std::vector<Task> tasks;           // each create_task: A6 and A0
    std::vector<uint32_t> d0_at_motion;  // D0 at the speed setters and set_attack_pointer
    uint32_t gravity_d0 = 0x00010000;  // what gravity_step answers in D0
    std::optional<uint32_t> vspeed_after;  // long +68 that gravity_step leaves, when chosen

    Block() {
        record(SET_ACTION, [this](GameMachine& g) {
            actions.push_back(static_cast<uint16_t>(g.d(0)));
            action_flags.push_back(g.read8(P1 + OBJ_FLAGS));
            g.write16(P1 + ACTION, static_cast<uint16_t>(g.d(0)));
            g.write8(P1 + FLAGS_110, 0);
            g.write8(P1 + ANIM, 0);
        });
        record(SOUND, [this](GameMachine& g) { sounds.push_back(static_cast<uint16_t>(g.d(0))); });
        record(CREATE_TASK, [this](GameMachine& g) {
            EXPECT_EQ(g.d(7) & 0xFFFF, 0x6000u);
            EXPECT_EQ(g.d(6), g.a(4));
            tasks.push_back({g.a(6), g.a(0)});
        });
        record(VEL_BY_FACING, [this](GameMachine& g) {
            d0_at_motion.push_back(g.d(0));
            g.write32(P1 + VEL_X, (g.read8(P1 + FACING) & 0x80) ? 0u - g.d(0) : g.d(0));
        });
        record(ATTACK_POINTER, [this](GameMachine& g) {
            d0_at_motion.push_back(g.d(0));
            g.write32(P1 + ATTACK_BITS, g.d(0));
            g.write8(P1 + HIT_CODE, 0);
        });
        record(ATTACK_DATA, [](GameMachine& g) { g.write32(P1 + ATTACK_DATA_F, g.d(7)); });
        record(EXTRA_VEL, [this](GameMachine& g) { d0_at_motion.push_back(g.d(0)); });
        record(EXTRA_ACCEL, [this](GameMachine& g) { d0_at_motion.push_back(g.d(0)); });
        record(GRAVITY, [this](GameMachine& g) {
            g.d(0) = gravity_d0;
            if (vspeed_after) g.write32(P1 + VSPEED, *vspeed_after);
        });
        record(SET_TASK_HANDLER, [](GameMachine& g) {
            if (g.read8(g.a(4) + PENDING) & 0x80) return;
            g.write32(g.a(4) + PENDING, g.d(1));
            g.write32(g.a(4) + HANDLER, g.d(0));
        });
        record({RESET, UPDATE, HIT_LIST, END_AFTER, END_MOVE, FROM_RECORD, TYPE_SOUND, MOTION_STEP});
    }
    // Every action start of these moves sets bit 6 of object_flags first.
    ~Block() { EXPECT_TRUE(every_action_flagged()); }
    // One pass of the state at `entry`, as the task runner calls it, up to its return (or the
    // jump that ends the move).
    bool pass(uint32_t entry) { return m.call(entry); }
    uint32_t handler() const { return m.read32(P1 + HANDLER); }
    bool every_action_flagged() const {
        for (uint8_t f : action_flags)
            if (!(f & 0x40)) return false;
        return true;
    }
};

// The stepping tail of a pass: update_fighter_object, then add_object_to_hit_list, each with
// the resume point that follows it.
inline std::vector<RecordedCall> stepped(uint32_t after_update, uint32_t after_hit_list) {
    return {{UPDATE, after_update}, {HIT_LIST, after_hit_list}};
}

inline std::vector<RecordedCall> operator+(std::vector<RecordedCall> a, const std::vector<RecordedCall>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace blocks

namespace blocks {

// A state pass from a fighter whose frame-event byte +110 and anim_flags +126 hold the given
// values, with byte +175 zero; the caller checks what the pass left.
struct StatePass {
    const char* what;
    uint32_t entry;
    uint8_t flags_110, anim;
    std::vector<RecordedCall> calls;
    std::vector<uint16_t> sounds, actions;
    uint32_t handler;  // 0: the handler is not looked at
    uint8_t hit_code = 0;            // 0: not looked at; else also bytes +168 and +169 cleared
    uint8_t flags_110_after = 0xFF;  // $FF: not looked at
};

inline void expect_state_pass(const StatePass& c) {
    SCOPED_TRACE(c.what);
    Block b;
    b.m.write32(P1 + HANDLER, c.entry);
    b.m.write8(P1 + FLAGS_110, c.flags_110);
    b.m.write8(P1 + ANIM, c.anim);
    b.m.write8(P1 + B168, 0x5A);
    b.m.write8(P1 + B169, 0x5A);
    ASSERT_TRUE(b.pass(c.entry));
    EXPECT_EQ(b.calls, c.calls);
    EXPECT_EQ(b.sounds, c.sounds);
    EXPECT_EQ(b.actions, c.actions);
    EXPECT_TRUE(b.every_action_flagged());
    if (c.handler) {
        EXPECT_EQ(b.handler(), c.handler);
    }
    if (c.flags_110_after != 0xFF) {
        EXPECT_EQ(b.m.read8(P1 + FLAGS_110), c.flags_110_after);
    }
    if (c.hit_code) {
        EXPECT_EQ(b.m.read8(P1 + HIT_CODE), c.hit_code);
        EXPECT_EQ(b.m.read8(P1 + B168), 0);
        EXPECT_EQ(b.m.read8(P1 + B169), 0);
    }
}

// The fourth action's follow-up window of block 11's moves, with each move's constants.
struct Window {
    const char* what;
    uint32_t entry;
    uint8_t request, frame, latch_before;
    bool follow_up;
    uint8_t latch;
    uint32_t handler;
};

inline void expect_window(const Window& c, uint8_t follow_request, uint32_t entry_requested, uint32_t entry_closed,
                   uint32_t after_follow_up, uint8_t hit_code, uint16_t action, const std::vector<RecordedCall>& steps,
                   const std::vector<RecordedCall>& hold_pass, uint32_t also_recorded = 0) {
    SCOPED_TRACE(c.what);
    Block b;
    if (also_recorded) b.record(also_recorded);
    b.m.write32(P1 + HANDLER, c.entry);
    b.m.write8(P1 + REQUEST, c.request == 0xFF ? follow_request : c.request);
    b.m.write8(P1 + FRAME, c.frame);
    b.m.write8(P1 + LATCH, c.latch_before);
    b.m.write8(P1 + B168, 0x5A);
    b.m.write8(P1 + B169, 0x5A);
    ASSERT_TRUE(b.pass(c.entry));
    EXPECT_EQ(b.m.read8(P1 + LATCH), c.latch);
    EXPECT_EQ(b.m.read8(P1 + FRAME), c.frame);  // tested, not cleared
    if (c.follow_up) {
        EXPECT_EQ(b.calls, (std::vector<RecordedCall>{{SET_ACTION, after_follow_up}} + hold_pass));
        EXPECT_EQ(b.m.read8(P1 + HIT_CODE), hit_code);
        EXPECT_EQ(b.m.read8(P1 + B168), 0);  // cleared with the hit code
        EXPECT_EQ(b.m.read8(P1 + B169), 0);
        EXPECT_EQ(b.actions, (std::vector<uint16_t>{action}));
    } else {
        EXPECT_EQ(b.calls, steps);
        const uint32_t expected = c.handler == 1 ? entry_requested : c.handler == 2 ? entry_closed : c.entry;
        EXPECT_EQ(b.handler(), expected);
    }
}

// Handler 1: the request-seen state; 2: the closed window; 0: unchanged. A request of $FF stands
// for the move's own follow-up request, one of 4 for the other move's (each test puts it in).
inline const Window WINDOW_CASES[] = {
    {"the request latches", 0, 0xFF, 0x00, 0, false, 1, 1},
    {"request and marker in one pass", 0, 0xFF, 0x08, 0, true, 1, 0},
    {"marker without the request closes the window", 0, 0x00, 0x08, 0, false, 0, 2},
    {"the other move's request does nothing", 0, 0x04, 0x00, 0, false, 0, 0},
    {"latched earlier, marker now", 0, 0x00, 0x08, 1, true, 1, 0},
    {"request seen, marker now", 1, 0x00, 0x08, 1, true, 1, 0},
    {"request seen, no marker", 1, 0x00, 0x00, 1, false, 1, 0},
    {"closed: a late request is not looked at", 2, 0xFF, 0x08, 0, false, 0, 0},
};

}  // namespace blocks
