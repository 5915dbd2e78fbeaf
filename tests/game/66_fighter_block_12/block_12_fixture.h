// The fighter of block 12 (and block 11's hold, which runs on the same block) at $100400 with its
// opponent at $100500 and its companion at $100600, every service its states call stood in and
// recorded on the shared record: action starts clear +106, +110 and +126 as the object service
// does,
// set_task_handler switches as the task system's does when no switch is pending, and
// gravity_step answers the D0 a test chooses. A pass runs one handler as the task runner calls
// it; a jump to one of the fighter library's move ends returns from it.
#pragma once

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "48_fighter_behaviour_1/fighter_fixture.h"
#include "task_block.h"

namespace block12 {

using fighter::P1;
using fighter::P2;
constexpr uint32_t COMPANION = 0x100600, RELATED_OBJECT = 0x100700;

// Services.
constexpr uint32_t UPDATE = 0x00EA14, HIT_LIST = 0x031120, SET_ACTION = services::SET_OBJECT_ACTION,
                   QUEUE_SOUND = services::QUEUE_SOUND_COMMAND, CREATE_TASK = services::CREATE_TASK,
                   SET_TASK_HANDLER = services::SET_TASK_HANDLER, GRAVITY_STEP = services::GRAVITY_STEP,
                   SET_VEL_BY_FACING = 0x00EFA6, SET_EXTRA_VEL = 0x0311C2, SET_EXTRA_ACCEL = 0x0311CE,
                   SET_SECONDARY_VEL = 0x0311A8, SET_SECONDARY_ACCEL = 0x0311B4, MOTION_STEP = 0x037D1C,
                   RESET_ACTION = 0x045628, SET_ATTACK_DATA = 0x031196, SET_ATTACK_POINTER = 0x031186,
                   OBJECT_TYPE_SOUND = 0x071AEC, TARGET_PLAYER_ENTRY = 0x068F4A, SLOT_ENTRY = 0x031EB6,
                   ATTACH_TO_OWNER = 0x04693C, X_VEL_FROM_TABLE = 0x046A90;
// The fighter library's ends of a move and the companion's later passes (reached by jumps).
constexpr uint32_t END_MOVE = 0x0456E6, END_AFTER_ANIMATION = 0x0458FE, START_FROM_RECORD = 0x0468DE,
                   STEP_OFF_SCREEN = 0x046B54;
// Shared handlers that the states install.
constexpr uint32_t COUNTDOWN_174 = 0x037DAC, COUNTDOWN_139 = 0x0603EC;

// Fields of a task block.
using task_block::HANDLER, task_block::PENDING, task_block::TYPE, task_block::POS_X, task_block::HEIGHT,
      task_block::VEL_X, task_block::VSPEED, task_block::GRAVITY, task_block::FACING,
      task_block::FRAME_FLAGS, task_block::ACTION_FLAGS, task_block::PLAYER_INDEX, task_block::HIT_CODE,
      task_block::ATTACK_BITS;
constexpr uint32_t ANIM = 126, OBJ_FLAGS = 127, OPPONENT = 148, COMPANION_OBJECT = 152, RELATED = 156,
                   COUNT_164 = 164, B174 = 174, B175 = 175, B182 = 182, B183 = 183;
// The motion longs that the landings and stops clear, in their order.
constexpr uint32_t MOTION[] = {76, 80, 216, 220, 52, 56, 60, 40, 68, 72};

// A call as the tests compare it: where, where to, and D0 at the call.
struct Call {
    uint32_t target;
    uint32_t return_address;
    uint32_t d0;
    bool operator==(const Call&) const = default;
};
inline void PrintTo(const Call& c, std::ostream* os) {
    *os << std::hex << "{$" << c.target << " ret $" << c.return_address << " d0 $" << c.d0 << "}";
}

struct Block12 {
    GameMachine m;
    services::GameServices s{m};
    int32_t gravity_d0 = 1;  // what gravity_step answers in D0
    // Each pass starts with bit 6 of +127 clear and expects it set at every action start (off for
    // the entries that reach the action call past that step).
    bool actions_need_flag = true;

    Block12(const Block12&) = delete;
    Block12& operator=(const Block12&) = delete;
    Block12() {
        m.a(5) = 0x108000;
        m.a(4) = P1;
        m.write32(P1 + OPPONENT, P2);
        m.write32(P2 + OPPONENT, P1);
        m.write32(P1 + COMPANION_OBJECT, COMPANION);
        m.write32(P1 + RELATED, RELATED_OBJECT);
        m.write8(P1 + B174, 0x01);  // the bytes beside +175 are not 0
        m.write8(P1 + 176, 0x01);
        m.write8(0x108000 + B175, 0x01);  // so that a read of +175 from A5 shows
        s.stand_in(SET_ACTION, [](services::ServiceContext& g) {
            g.write8(g.a(4) + FRAME_FLAGS, 0);
            g.write8(g.a(4) + ACTION_FLAGS, 0);
            g.write8(g.a(4) + ANIM, 0);
        }, 16, true);
        s.stand_in(SET_TASK_HANDLER, [](services::ServiceContext& g) {
            const uint32_t block = g.a(4);
            if (g.read8(block + PENDING) & 0x80) return;
            g.write32(block + PENDING, g.d(1));
            g.write32(block + HANDLER, g.d(0));
        });
        s.stand_in(GRAVITY_STEP, [this](services::ServiceContext& g) { g.d(0) = static_cast<uint32_t>(gravity_d0); });
        for (uint32_t service : {UPDATE, HIT_LIST, QUEUE_SOUND, CREATE_TASK, SET_VEL_BY_FACING, SET_EXTRA_VEL,
                                 SET_EXTRA_ACCEL, SET_SECONDARY_VEL, SET_SECONDARY_ACCEL, MOTION_STEP, RESET_ACTION,
                                 SET_ATTACK_DATA, SET_ATTACK_POINTER, OBJECT_TYPE_SOUND, TARGET_PLAYER_ENTRY,
                                 SLOT_ENTRY, ATTACH_TO_OWNER, X_VEL_FROM_TABLE, END_MOVE, END_AFTER_ANIMATION,
                                 START_FROM_RECORD, STEP_OFF_SCREEN})
            s.stand_in(service);
    }
    // One pass of the state at `entry`, up to its return (or its jump to a move end).
    void pass(uint32_t entry) {
        s.clear();
        const uint32_t block = m.a(4);
        m.write8(block + OBJ_FLAGS, m.read8(block + OBJ_FLAGS) & ~0x40);
        ASSERT_TRUE(m.call(entry)) << std::hex << entry;
        if (actions_need_flag) {
            EXPECT_TRUE(actions_flagged()) << std::hex << entry;
        }
        for (const services::ServiceCall& c : s.calls_to(CREATE_TASK)) {
            EXPECT_EQ(c.word(REG_D0 + 7), 0x6000) << std::hex << entry;
            EXPECT_EQ(c.d(6), block) << std::hex << entry;
        }
    }
    // One pass of whatever handler the fighter holds.
    void next_pass() { pass(handler()); }
    uint32_t handler() { return m.read32(P1 + HANDLER); }
    std::vector<Call> calls() const {
        std::vector<Call> out;
        for (const services::ServiceCall& c : s.calls()) out.push_back({c.routine, c.return_address, c.d(0)});
        return out;
    }
    std::vector<uint32_t> targets() const { return s.routines(); }
    std::vector<uint16_t> sounds() const { return s.words(QUEUE_SOUND, REG_D0); }
    std::vector<uint16_t> actions() const { return s.words(SET_ACTION, REG_D0); }
    // Each action started with bit 6 of +127 set first.
    bool actions_flagged() const {
        for (const services::ServiceCall& c : s.calls_to(SET_ACTION))
            if (!(c.memory8(OBJ_FLAGS) & 0x40)) return false;
        return true;
    }
    // A move start clears +168 and +169.
    void expect_start_clears() {
        EXPECT_EQ(m.read8(P1 + 168), 0);
        EXPECT_EQ(m.read8(P1 + 169), 0);
    }
    void set_start_bytes() {
        m.write8(P1 + 168, 0x55);
        m.write8(P1 + 169, 0x55);
    }
    void set_motion(uint32_t value) {
        for (uint32_t field : MOTION) m.write32(P1 + field, value);
    }
    void expect_motion_cleared() {
        for (uint32_t field : MOTION) EXPECT_EQ(m.read32(P1 + field), 0u) << field;
    }
    // The end-of-pass switch of another block: long +12 and its bit 7.
    void expect_switch(uint32_t block, uint32_t state) {
        EXPECT_EQ(m.read32(block + PENDING) & 0x7FFFFFFF, state) << std::hex << block;
        EXPECT_EQ(m.read8(block + PENDING) & 0x80, 0x80) << std::hex << block;
    }
};

}  // namespace block12
