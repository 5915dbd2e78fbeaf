// The direction and gravity state and the two request polls.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighter_move_fixture.h"

using namespace fighter_moves;

namespace {

// This address serves both as the pass entry and as the value first stored in HANDLER, so a pass
// that keeps the state leaves it there and a state change shows as a different handler.
constexpr uint32_t HANDLER_39404 = 0x039404;

// The direction lookups answer with the flags the case asks for; subsystem 49's code that the
// branches back reach is stood in.
struct DirectionRig : MoveRig {
    // The defaults describe a fighter that stays in the state: both "changed" answers are inverted
    // into Z, so false gives Z set, and code 3 takes none of the special branches.
    bool lookup_changed = false, direction_changed = false;
    uint8_t direction = 3;
    // The lambdas capture this and read the fields when the service is called, so a case may set
    // them after construction, but the rig must not be copied or moved.
    DirectionRig() {
        s.stand_in(FACING_TABLE_POINTER);
        s.stand_in(FIGHTER_LOOKUP, [this](services::ServiceContext& g) { g.flag(FLAG_Z) = !lookup_changed; });
        s.stand_in(SET_DIRECTION_BYTES_B, [this](services::ServiceContext& g) {
            g.d(0) = direction;
            g.flag(FLAG_Z) = !direction_changed;
        });
        for (uint32_t target : {AIR_MOVE_CALL, TABLE_STEP, HAND_OVER, LANDING}) s.stand_in(target);
        m.write32(FIGHTER + HANDLER, HANDLER_39404);
    }
};

// With no request, code 3 and a gravity answer of 1, the pass runs straight through. Each pair
// holds the routine and its return address, so the list fixes the order of calls and the place
// each was made from.
TEST(DirectionGravityHandler, UnchangedDirectionTakesAGravityStep) {
    DirectionRig r;
    r.pass(HANDLER_39404);
    EXPECT_EQ(r.s.recorded(), (std::vector<RecordedCall>{{GET_ACTION_REQUEST, 0x03940A},
                                                         {READ_SLOT_BYTES, 0x039420},
                                                         {FACING_TABLE_POINTER, 0x039424},
                                                         {FIGHTER_LOOKUP, 0x039428},
                                                         {SET_DIRECTION_BYTES_B, 0x039430},
                                                         {GRAVITY_STEP, 0x039452},
                                                         {UPDATE, 0x03945E},
                                                         {HIT_LIST, 0x039464}}));
    EXPECT_EQ(r.m.read8(FIGHTER + FRAME_MARK), 1);
    EXPECT_EQ(r.handler(), HANDLER_39404);
}

// The state decides in a fixed order: the lookup answer, the direction answer, the direction code,
// then the gravity result. Codes 6 and 8 hand over although gravity still answers 1, while 7 and 1
// go on to the gravity step and leave only because it answers 0 or -3.
TEST(DirectionGravityHandler, BranchesBackToSubsystem49Code) {
    struct Case {
        bool lookup_changed, direction_changed;
        uint8_t direction;
        // Signed on purpose: -3 reaches D0 as 0xFFFFFFFD, which an unsigned test would take for a
        // fighter still in the air.
        int32_t landing;
        uint32_t target;
    };
    for (const Case& c : {Case{true, false, 3, 1, AIR_MOVE_CALL}, Case{false, true, 3, 1, TABLE_STEP},
                          Case{false, false, 6, 1, HAND_OVER}, Case{false, false, 8, 1, HAND_OVER},
                          Case{false, false, 7, 0, LANDING}, Case{false, false, 1, -3, LANDING}}) {
        SCOPED_TRACE(c.target);
        DirectionRig r;
        r.lookup_changed = c.lookup_changed;
        r.direction_changed = c.direction_changed;
        r.direction = c.direction;
        r.s.landing_value = c.landing;
        r.pass(HANDLER_39404);
        EXPECT_EQ(r.s.routines().back(), c.target);
        // Leaving skips the update and hit list that close an ordinary pass.
        EXPECT_EQ(r.s.count(UPDATE), 0);
    }
}

// The entries are the return points of the lookup, direction and gravity calls, so the preset Z
// and D0 play the part of each service's answer. With a budget of 0 the block stops at the branch
// and PC still holds the target.
TEST(DirectionGravityHandler, BranchesBackLeaveAtTheBudget) {
    struct Case {
        uint32_t entry;
        bool flag_z;
        uint32_t d0;
        uint32_t target;
    };
    for (const Case& c : {Case{0x039428, false, 0, AIR_MOVE_CALL}, Case{0x039430, false, 0, TABLE_STEP},
                          Case{0x039430, true, 6, HAND_OVER}, Case{0x039452, true, 0, LANDING}}) {
        DirectionRig r;
        r.m.flag(FLAG_Z) = c.flag_z;
        r.m.d(0) = c.d0;
        r.block(c.entry, 0);
        EXPECT_EQ(r.m.pc(), c.target);
    }
}

// The bytes are filled with 0x44 first, which is neither the 0 nor the 0xFF expected afterwards,
// so a store that did not happen shows up.
TEST(DirectionGravityHandler, DirectionCodeZeroResetsTheMoveAndStartsAction12D) {
    DirectionRig r;
    r.direction = 0;
    for (uint32_t byte : {LINK_FLAGS, MOVE_CLASS, HIT_STEP, DIRECTION_PREV, BUTTON, MOVE_STEP, SPEED_STEP, TIMER_167,
                          SHIFT_COUNT})
        r.m.write8(FIGHTER + byte, 0x44);
    r.m.write8(FIGHTER + DIRECTION, 0x44);
    r.m.write16(FIGHTER + INPUT_COUNTER, 0x4444);
    r.m.write32(FIGHTER + ATTACK_FLAGS, 0x44444444);
    // These bytes lie beside cleared ones: 168 and 170 around HIT_STEP at 169, 172 and 174 around
    // MOVE_CLASS at 173. A word or long clear in place of a byte clear would spoil them.
    for (uint32_t other : {STATE_TIMER, HIT_MARK, DISPATCH_INDEX, 172u}) r.m.write8(FIGHTER + other, 0x44);
    // 0x05 with bit 6 (0x40) added gives the 0x45 recorded with the action, so the flag has to be
    // set before SET_ACTION is called.
    r.m.write8(FIGHTER + OBJECT_FLAGS, 0x05);
    for (uint32_t offset = 0; offset < 256; ++offset) r.m.write8(0x108000 + offset, 0x5A);  // at A5: never written
    r.pass(HANDLER_39404);
    const std::vector<RecordedCall> calls = r.s.recorded();
    EXPECT_EQ(std::vector<RecordedCall>(calls.end() - 4, calls.end()),
              (std::vector<RecordedCall>{
                  {CLEAR_ATTACK_STATE, 0x039478}, {SET_ACTION, 0x0394C6}, {UPDATE, 0x0394D2}, {HIT_LIST, 0x0394D8}}));
    EXPECT_EQ(r.s.actions(), (std::vector<Action>{{0x012D, 0x45}}));  // bit 6 set over the flags as they were
    EXPECT_EQ(r.s.count(GRAVITY_STEP), 0);
    for (uint32_t byte : {LINK_FLAGS, MOVE_CLASS, HIT_STEP, DIRECTION_PREV, BUTTON, MOVE_STEP, SPEED_STEP, TIMER_167,
                          SHIFT_COUNT})
        EXPECT_EQ(r.m.read8(FIGHTER + byte), 0) << byte;
    EXPECT_EQ(r.m.read8(FIGHTER + DIRECTION), 0xFF);
    EXPECT_EQ(r.m.read16(FIGHTER + INPUT_COUNTER), 0);
    EXPECT_EQ(r.m.read32(FIGHTER + ATTACK_FLAGS), 0u);
    // The next pass starts at the first poll entry of the RequestPolls test below, so it begins
    // with the request check.
    EXPECT_EQ(r.handler(), 0x038C2Cu);
    for (uint32_t other : {STATE_TIMER, HIT_MARK, DISPATCH_INDEX, 172u})  // only the listed bytes are cleared
        EXPECT_EQ(r.m.read8(FIGHTER + other), 0x44) << other;
    for (uint32_t offset = 0; offset < 256; ++offset) EXPECT_EQ(r.m.read8(0x108000 + offset), 0x5A) << offset;
}

// A request whose move lookup finds nothing is run at once and ends the pass. When the lookup
// finds a move, the third call is READ_SLOT_BYTES and the state carries on as if there were no
// request.
TEST(DirectionGravityHandler, RequestCheck) {
    DirectionRig r;
    r.s.request = 5;
    r.s.lookup_finds_move = false;
    r.pass(HANDLER_39404);
    EXPECT_EQ(r.s.routines(), (std::vector<uint32_t>{GET_ACTION_REQUEST, LOOKUP_MOVE, RUN_REQUEST}));
    DirectionRig q;
    q.s.request = 5;
    q.pass(HANDLER_39404);
    EXPECT_EQ(q.s.routines().at(2), READ_SLOT_BYTES);
}

// Each entry is a lone six-byte call, 0x038C2C + 6 = 0x038C32, so the block ends inside
// GET_ACTION_REQUEST with the return point on the stack. A 68000 JSR to a long absolute address
// takes 20 cycles and is one instruction.
TEST(RequestPolls, CallTheRequestCheckAndReturnIntoSubsystem49) {
    for (auto [entry, back] : {std::pair{0x038C2Cu, 0x038C32u}, std::pair{0x038CE4u, 0x038CEAu}}) {
        DirectionRig r;
        r.m.a(7) = STACK_TOP;
        const Counters start = counters();
        r.m.run_block(entry);
        EXPECT_EQ(r.m.pc(), GET_ACTION_REQUEST);
        EXPECT_EQ(r.m.read32(r.m.a(7)), back);
        expect_added(start, 20, 1);
    }
}

}  // namespace
