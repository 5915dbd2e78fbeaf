// The fighter moves of block 6 that hand the object at +152 over to a handler of the block, and
// the handed-over objects themselves, on the linked-object fixture: the fighter at $100400, its
// +152 object at $100500 whose parent word names the fighter, and a third block at $100600 (the
// handed-over object's +148 target, or an effect owned by the +152 object). The attach leaves
// A3 at the owner as the game's does; the other services these states call only record.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "linked_object_fixture.h"

namespace handed_over {

using namespace block6;

constexpr uint32_t OFFSET_BY_TABLE = 0x04699A, FINISH_ACTION_THEN_IDLE = 0x045928, RESET_FIGHTER_MOTION = 0x0637D8;
constexpr uint32_t THIRD = CHILD;  // $100600
// Fields besides those of the linked-object fixture.
constexpr uint32_t SCALE = 114, DISPLAY_FLAGS = 116, BYTE_140 = 140;
constexpr uint32_t AFTERIMAGE_STATE = 0x108A4C, AFTERIMAGE_RECORDS = 0x108A50, AFTERIMAGE_AUX = 0x108A60,
                   AFTERIMAGE_ROUTINE = 0x108A64, PLAYER_BYTES = 0x108A88;

struct HandedOver : Block6 {
    HandedOver() {
        s.stand_in(ATTACH_TO_OWNER, [](services::ServiceContext& g) {
            g.a(3) = 0x100000u + static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(g.read16(g.a(4) + PARENT))));
        });
        for (uint32_t service : {OFFSET_BY_TABLE, FINISH_ACTION_THEN_IDLE, RESET_FIGHTER_MOTION}) s.stand_in(service);
        m.write16(LINKED + PARENT, static_cast<uint16_t>(P1 & 0xFFFF));
        m.write32(LINKED + OPPONENT, THIRD);
        // A closing mark apart from 1, so that an end check that should not run shows.
        m.write8(P1 + BYTE_183, 0x55);
        m.write8(LINKED + BYTE_183, 0x55);
    }
    // One pass of the +152 object from `entry`.
    bool object_pass(uint32_t entry) { return pass_of(LINKED, entry); }
    uint32_t object_handler() const { return handler_of(LINKED); }
    // The +152 object's next pass, from the handler it holds.
    bool next_object_pass() {
        m.a(4) = LINKED;
        return m.call(handler_of(LINKED));
    }
    bool switching(uint32_t block, uint32_t to) const { return m.read32(block + PENDING) == (0x80000000u | to); }
};

// The follow of an attached object: the owner's position, the table offset, the update and the
// hit list.
inline std::vector<uint32_t> follow_calls() { return {COPY_PARENT_POSITION, OFFSET_BY_TABLE, UPDATE_FIGHTER, HIT_LIST}; }
inline std::vector<uint32_t> with(std::vector<uint32_t> head, const std::vector<uint32_t>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The first pass of a move that hands the +152 object over: the action start with its attack data,
// hit code and action, the marks cleared, the move's next handler and the closing mark, and no
// switch pending for the +152 object yet.
inline void expect_move_start(HandedOver& b, uint32_t attack, uint8_t hit, uint16_t action, uint32_t next_handler) {
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                   UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.s.registers(SET_ATTACK_DATA, REG_D0 + 7), (std::vector<uint32_t>{attack}));
    EXPECT_EQ(b.hit_codes(), (std::vector<uint8_t>{hit}));
    EXPECT_TRUE(b.marks_cleared_at_actions());
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{action}));
    EXPECT_EQ(b.handler(), next_handler);
    EXPECT_EQ(b.m.read8(P1 + BYTE_183), 1);
    EXPECT_EQ(b.m.read32(LINKED + PENDING), 0u);
}

}  // namespace handed_over
