// The afterimage copies: the set-up from the fighter block's record, the delay (standing at the
// set-up place with the depth scale), the replay that starts the next copy, the follow state's
// lag, the pause on the fighter's bit, the wind-up and the end.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "54_scripted_effects_and_afterimages/afterimage_fixture.h"

namespace {

using namespace afterimage;

// Drives the afterimage handlers one turn at a time: a test plants the fighter, the copy in front
// and the copy's own fields in emulated memory, runs a handler, then checks the fields at EFFECT
// and the log of routines called. Tests that span several turns run whatever e.handler() holds
// next, so the state changes themselves carry the sequence. The parent is OWNER for copy 1 and
// OTHER for later copies. The two values here differ from the plain record's 0x0123 and 0x00AB, so
// a result shows which source it came from.
constexpr uint16_t FIGHTER_KIND = 0x0777, PARENT_ACTION = 0x0066;

// Copy 2 and on: the copy in front at OTHER, linked to the fighter at OWNER.
void behind_a_copy(Afterimage& e) {
    // The parent field is one word, holding the object's offset from 0x100000 and not its full
    // address.
    e.m.write16(EFFECT + PARENT, static_cast<uint16_t>(OTHER - 0x100000));
    // A later copy has no direct way to the fighter; it takes the link from the copy in front, so
    // that copy must carry it.
    e.m.write32(OTHER + LINKED, OWNER);
}

// Reads exactly eight bytes, with no terminator: " Zanzo " is seven characters and the copy number
// is the eighth.
std::string tag(const Afterimage& e) {
    std::string out;
    for (uint32_t i = 0; i < 8; ++i) out += static_cast<char>(e.m.read8(EFFECT + TAG + i));
    return out;
}

TEST(AfterimageChain, SetUpTakesTheRecordOfTheCopyIndex) {
    // The state byte becomes the copy count, capped at 8 by a signed comparison: 7 stays 7, 9 and
    // 0x7F become 8, while 0x80 and 0xFF are negative and pass through unchanged.
    struct Case { uint32_t index; Record r; uint8_t parent_attr; uint8_t state; uint16_t kind, action;
                  uint8_t follow, sprite_attr, count; };
    const Record plain{};
    Record own_kind = plain, follows = plain, parent_attr = plain;
    // All ones in a record field means the value comes from elsewhere: the kind from the linked
    // fighter, the action from the parent (which also sets FOLLOW to 0xFF), and the sprite
    // attribute from bit 0 of the parent's side byte, so 0x0B gives 1 and 0xFE gives 0.
    own_kind.kind = 0xFFFF;
    follows.action = 0xFFFF;
    parent_attr.sprite_attr = 0xFF;
    const std::vector<Case> cases = {
        {0, plain, 0x0B, 2, 0x0123, 0x00AB, 0x00, 0x05, 2},
        {5, own_kind, 0x0B, 7, FIGHTER_KIND, 0x00AB, 0x00, 0x05, 7},
        {7, follows, 0x0B, 8, 0x0123, PARENT_ACTION, 0xFF, 0x05, 8},
        {3, parent_attr, 0x0B, 9, 0x0123, 0x00AB, 0x00, 0x01, 8},
        {3, parent_attr, 0xFE, 0x7F, 0x0123, 0x00AB, 0x00, 0x00, 8},
        {1, plain, 0x0B, 0x80, 0x0123, 0x00AB, 0x00, 0x05, 0x80},  // signed: not clamped
        {1, plain, 0x0B, 0xFF, 0x0123, 0x00AB, 0x00, 0x05, 0xFF},
        {1, plain, 0x0B, 0x00, 0x0123, 0x00AB, 0x00, 0x05, 0x00},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.index << " " << int(k.state));
        Afterimage e(0);
        behind_a_copy(e);
        e.m.write16(OWNER + TYPE, FIGHTER_KIND);
        e.m.write16(OTHER + ACTION, PARENT_ACTION);
        e.m.write8(OTHER + SIDE_BYTE, k.parent_attr);
        e.m.write8(STATE, k.state);
        e.write_record(k.index, k.r);
        e.m.write32(OTHER + POS_X, 0x01230000);
        e.m.write32(OTHER + POS_Y, 0x00450000);
        e.m.write32(OTHER + HEIGHT, 0xFFF00000);
        e.m.write8(OTHER + FACING, 0x01);
        // The low words start as 0xCCCC so the checks can tell a copy of the integer word from a
        // copy of the whole long, which would clear the fraction.
        for (uint32_t field : {POS_X, POS_Y, HEIGHT}) e.m.write32(EFFECT + field, 0x7777CCCC);
        // Non-zero filler makes the clearing visible. Of the eight longs from +52 to +80, the one
        // at +64 must keep its filler.
        for (uint32_t offset = 52; offset < 84; offset += 4) e.m.write32(EFFECT + offset, 0x11111111);
        for (uint32_t offset : {132u, 133u, 134u, 135u, 140u, 141u, 142u, 143u}) e.m.write8(EFFECT + offset, 0x22);
        // This entry expects its inputs in registers: the parent in A3 and the zero-based copy
        // index in D0.
        e.m.a(3) = OTHER;
        e.m.d(0) = k.index;
        ASSERT_TRUE(e.run(INIT_FROM_RECORD));
        EXPECT_EQ(e.m.read32(EFFECT + POS_X), 0x0123CCCCu);  // integer words only
        EXPECT_EQ(e.m.read32(EFFECT + POS_Y), 0x0045CCCCu);
        EXPECT_EQ(e.m.read32(EFFECT + HEIGHT), 0xFFF0CCCCu);
        EXPECT_EQ(e.m.read8(EFFECT + FACING), 0x01);
        for (uint32_t offset = 52; offset < 84; offset += 4)
            EXPECT_EQ(e.m.read32(EFFECT + offset), offset == 64 ? 0x11111111u : 0u) << offset;
        EXPECT_EQ(e.m.read16(EFFECT + READ_INDEX), 0);
        EXPECT_EQ(e.m.read16(EFFECT + WRITE_INDEX), 0);
        EXPECT_EQ(e.m.read8(EFFECT + END_SIGNAL), 0);
        EXPECT_EQ(e.m.read16(EFFECT + CUE_ARMED), 0);
        EXPECT_EQ(e.m.read8(EFFECT + FOLLOW), k.follow);
        EXPECT_EQ(e.m.read8(EFFECT + INDEX), k.index);
        EXPECT_EQ(e.m.read8(EFFECT + COUNT), k.count);
        EXPECT_EQ(e.m.read16(EFFECT + TYPE), k.kind);
        EXPECT_EQ(e.m.read16(EFFECT + DISPLAY_ATTR), 0x4567);
        EXPECT_EQ(e.m.read16(EFFECT + SCALE_WORD), 0x0089);
        EXPECT_EQ(e.m.read8(EFFECT + DISPLAY_FLAGS), 0x12);
        EXPECT_EQ(e.m.read8(EFFECT + SPRITE_MODE), 0x34);
        EXPECT_EQ(e.m.read8(EFFECT + DELAY), 2);
        // LINGER starts equal to DELAY but has its own use: DELAY is spent while waiting, and
        // LINGER is where the wind-up countdown starts.
        EXPECT_EQ(e.m.read8(EFFECT + LINGER), 2);
        EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), k.sprite_attr);
        EXPECT_EQ(e.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_OBJECT}));
        EXPECT_EQ(e.s.calls_to(SET_OBJECT_ACTION).at(0).d(0), k.action);  // upper word 0
        EXPECT_TRUE(services::every_action_flagged(e.s));
    }
}

TEST(AfterimageChain, FirstHandlersTagLinkAndStartTheDelayInTheSameTurn) {
    for (uint32_t n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        Afterimage e;
        if (n > 1) behind_a_copy(e);
        // Cleared so that the OWNER found there afterwards must have been written by the handler.
        e.m.write32(EFFECT + LINKED, 0);
        Record r;
        // Gives every record its own action, so reading a neighbour's record would show: copy 3
        // uses record 2 and must start action 0x43.
        r.action = static_cast<uint16_t>(0x40 + n);
        e.write_record(n - 1, r);
        e.m.write16(OWNER + POS_Y, 0x0028);
        e.m.write16(OTHER + POS_Y, 0x0028);
        e.depth_scale(0x0028, 0x5A);
        const uint32_t parent = n > 1 ? OTHER : OWNER;
        e.m.write8(parent + FACING, 0x01);
        // The byte after the facing is 0, so a copy taken one byte too far would not give the
        // expected 1.
        e.m.write8(parent + FACING + 1, 0x00);
        ASSERT_TRUE(e.run(FIRST_HANDLERS[n - 1]));
        EXPECT_EQ(e.m.read8(EFFECT + FACING), 0x01);  // the parent's own block
        EXPECT_EQ(tag(e), " Zanzo " + std::to_string(n));
        EXPECT_EQ(e.m.read32(EFFECT + LINKED), OWNER);
        EXPECT_EQ(e.m.read8(EFFECT + INDEX), n - 1);
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{static_cast<uint16_t>(0x40 + n)}));
        EXPECT_EQ(e.handler(), DELAY_HANDLER);
        // The first delay turn: one sample recorded, drawn with the depth scale, not animated.
        EXPECT_EQ(e.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
        EXPECT_EQ(e.m.read16(EFFECT + WRITE_INDEX), 1);
        EXPECT_EQ(e.m.read8(EFFECT + DELAY), 1);
        // The depth scale replaces the scale word that the set-up took from the record.
        EXPECT_EQ(e.m.read16(EFFECT + SCALE_WORD), 0x005A);
    }
}

TEST(AfterimageChain, DelayCountsDownSignedThenReplaysAndSpawns) {
    // The turn (0 first) on which the copy first applies a sample and creates the next copy.
    struct Case { uint8_t delay; int first_replay; };
    // A delay of 3 waits on turns 0 to 2 and replays on turn 3. 0x80 and 0xFF count as negative,
    // so they replay on the first turn just as 0 does.
    for (const Case& k : std::vector<Case>{{0, 0}, {1, 1}, {3, 3}, {0x80, 0}, {0xFF, 0}}) {
        SCOPED_TRACE(int(k.delay));
        Afterimage e;
        // The arguments after the handler are the copy index, the copy count, DELAY and LINGER.
        e.copy_state(DELAY_HANDLER, 0, 2, k.delay, k.delay);
        e.m.write32(EFFECT + POS_Y, 0x00100000);
        e.depth_scale(0x0010, 0x77);
        for (int turn = 0; turn <= k.first_replay; ++turn) {
            SCOPED_TRACE(turn);
            // The parent moves every turn, so the position tells which sample was applied. With a
            // delay of 3 the parent stands at 0x203 on the replay turn, yet the copy must appear
            // at 0x200, the sample of turn 0. With a delay of 0 that sample is recorded and
            // applied in the same turn.
            e.m.write16(OWNER + POS_X, static_cast<uint16_t>(0x200 + turn));
            e.m.write16(OWNER + SCALE, 0x0033);
            ASSERT_TRUE(e.run(e.handler()));
            bool replay = turn == k.first_replay;
            EXPECT_EQ(e.s.count(UPDATE_OBJECT), replay ? 1 : 0);
            EXPECT_EQ(e.s.count(ADD_TO_DISPLAY_LIST), 1);
            EXPECT_EQ(e.created_handlers(), replay ? std::vector<uint32_t>{0x042C2E} : std::vector<uint32_t>{});
            EXPECT_EQ(e.handler(), replay ? FOLLOW_STATE : DELAY_HANDLER);
            // Waiting: at the set-up place, scaled by depth; replaying: the parent's first sample.
            EXPECT_EQ(e.m.read16(EFFECT + POS_X), replay ? 0x200 : 0);
            EXPECT_EQ(e.m.read16(EFFECT + SCALE_WORD), replay ? 0x0033 : 0x0077);
        }
        auto create = e.s.calls_to(CREATE_TASK).at(0);
        EXPECT_EQ(create.word(REG_D0 + 7), 0x6000);
        // D6 hands this copy to the new task as its parent, which is what links the chain.
        EXPECT_EQ(create.d(6), EFFECT);
    }
}

TEST(AfterimageChain, DepthScaleUsesTheWrappedWordBelowDepth8) {
    Afterimage e;
    e.copy_state(DELAY_HANDLER, 0, 2, 5, 5);
    // Depth 2 minus 8 is -6, or 0xFFFA as a word. It is added unsigned, so the read lands at
    // 0x01EED7 and not six bytes before the table.
    e.m.write32(EFFECT + POS_Y, 0x00020000);
    // $00EEDD + $FFFA is placed code: the scale is the ROM's own byte, not the one at $00EED7.
    const uint8_t scale = e.m.read8(0x00EEDD + 0xFFFA);
    // If the two bytes were equal, the test could not tell the wrapped index from a signed one.
    ASSERT_NE(scale, e.m.read8(0x00EEDD - 6));
    ASSERT_TRUE(e.run(DELAY_HANDLER));
    EXPECT_EQ(e.m.read16(EFFECT + SCALE_WORD), scale);
}

TEST(AfterimageChain, ChainStopsAtTheCopyCount) {
    // A copy creates the next one while its index is below count - 1, compared as signed bytes.
    // Index 1 of 2 stops because 1 is not below 1; a count of 0 gives -1 and 0x81 gives 0x80, both
    // negative, so even index 0 stops.
    struct Case { uint8_t index, count; std::vector<uint32_t> created; };
    const std::vector<Case> cases = {
        {0, 2, {0x042C2E}}, {1, 2, {}}, {1, 8, {0x042C54}}, {2, 8, {0x042C7A}}, {4, 8, {0x042CC6}},
        {5, 8, {0x042CEC}}, {6, 8, {0x042D12}}, {7, 8, {}},
        {7, 0x80, {}},  // $80 - 1 wraps to $7F: the lone RTS of index 7
        {3, 0x80, {0x042CA0}}, {0, 0, {}}, {0, 1, {}}, {0, 0x81, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << int(k.index) << " " << int(k.count));
        Afterimage e;
        behind_a_copy(e);
        e.copy_state(DELAY_HANDLER, k.index, k.count, 0, 0);
        // The marked upper word shows that the priority is written to the low word of D7 alone.
        e.m.d(7) = 0x12340000;
        ASSERT_TRUE(e.run(DELAY_HANDLER));
        EXPECT_EQ(e.created_handlers(), k.created);
        // Reaching the end of the chain stops only the spawning; the copy itself still goes on to
        // follow.
        EXPECT_EQ(e.handler(), FOLLOW_STATE);
        for (const auto& create : e.s.calls_to(CREATE_TASK)) {
            EXPECT_EQ(create.d(7), 0x12346000u);  // priority $6000 in the low word
            EXPECT_EQ(create.d(6), EFFECT);       // this copy as parent
        }
    }
}

TEST(AfterimageChain, FollowStateTrailsByTheRingDistance) {
    Afterimage e;
    // The two samples already in the ring set the lag. Each turn writes one entry and reads one,
    // so the distance stays 2: x = 0x10A goes into slot 2 while slot 0 gives 0x108. The third turn
    // is the first to replay a sample recorded here.
    e.copy_state(FOLLOW_STATE, 0, 2, 0xFF, 2);
    e.write_ring_entry(0, {0x108, 0, 0, 0, 0, 0});
    e.write_ring_entry(1, {0x109, 0, 0, 0, 0, 0});
    e.m.write16(EFFECT + WRITE_INDEX, 2);
    for (uint16_t x = 0x10A; x <= 0x10C; ++x) {
        e.m.write16(OWNER + POS_X, x);
        ASSERT_TRUE(e.run(e.handler()));
        EXPECT_EQ(e.m.read16(EFFECT + POS_X), x - 2);
        EXPECT_EQ(e.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
        EXPECT_EQ(e.handler(), FOLLOW_STATE);
        EXPECT_TRUE(e.created_handlers().empty());
    }
}

TEST(AfterimageChain, PauseFreezesTheCopyUntilTheBitClears) {
    for (uint32_t state : {DELAY_HANDLER, FOLLOW_STATE}) {
        SCOPED_TRACE(testing::Message() << std::hex << state);
        Afterimage e;
        e.copy_state(state, 0, 2, 3, 3);
        e.pause_bit(true);
        ASSERT_TRUE(e.run(state));
        EXPECT_EQ(e.handler(), PAUSED_HANDLER);
        // The interrupted state is kept in PENDING, so one paused handler can serve both states
        // and return to the right one.
        EXPECT_EQ(e.m.read32(EFFECT + PENDING), state);
        EXPECT_EQ(e.routines(), (std::vector<uint32_t>{SET_TASK_HANDLER, ADD_TO_DISPLAY_LIST}));
        ASSERT_TRUE(e.run(e.handler()));  // still set: drawn only
        EXPECT_EQ(e.routines(), (std::vector<uint32_t>{ADD_TO_DISPLAY_LIST}));
        EXPECT_EQ(e.handler(), PAUSED_HANDLER);
        EXPECT_EQ(e.m.read16(EFFECT + WRITE_INDEX), 0);  // nothing recorded
        EXPECT_EQ(e.m.read8(EFFECT + DELAY), 3);         // the delay does not run
        e.pause_bit(false);
        // The turn that finds the bit clear only restores the handler and draws; the state's own
        // work starts a turn later.
        ASSERT_TRUE(e.run(e.handler()));
        EXPECT_EQ(e.handler(), state);  // back from the next turn
        EXPECT_EQ(e.routines(), (std::vector<uint32_t>{ADD_TO_DISPLAY_LIST}));
    }
}

TEST(AfterimageChain, WindUpLastsTheRecordDelayPlusOneTurn) {
    // Copy 1 winds up on aux 2, later copies when the copy in front has ended; from the delay,
    // follow and paused states; the countdown starts from +129 whatever +128 has left.
    struct Case { uint32_t state; uint8_t index; uint8_t linger; int turns; };
    // A linger of 2 gives three turns: two that leave COLLAPSE_HANDLER installed and a third that
    // removes the task. 0x80 is negative and ends on the first turn.
    for (const Case& k : std::vector<Case>{{DELAY_HANDLER, 0, 2, 3}, {FOLLOW_STATE, 0, 0, 1},
                                          {PAUSED_HANDLER, 0, 1, 2}, {FOLLOW_STATE, 4, 2, 3},
                                          {DELAY_HANDLER, 1, 0x80, 1}}) {
        SCOPED_TRACE(testing::Message() << std::hex << k.state << " " << int(k.index) << " " << int(k.linger));
        Afterimage e;
        if (k.index) {
            behind_a_copy(e);
            e.m.write8(OTHER + END_SIGNAL, 1);
        } else {
            e.aux(2);
        }
        // The paused case keeps its bit set, which shows that the wind-up is tested before the
        // pause and still animates the copy.
        e.pause_bit(k.state == PAUSED_HANDLER);
        e.copy_state(k.state, k.index, 8, 0x7F, k.linger);
        for (int turn = 0; turn < k.turns; ++turn) {
            SCOPED_TRACE(turn);
            e.m.write16((k.index ? OTHER : OWNER) + POS_X, static_cast<uint16_t>(0x300 + turn));
            ASSERT_TRUE(e.run(e.handler()));
            EXPECT_EQ(e.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
            bool last = turn == k.turns - 1;
            EXPECT_EQ(e.handler(), last ? REMOVE_TASK : COLLAPSE_HANDLER);
            // The end signal goes up only on the last turn. The copy behind reads it as its own
            // cue to wind up, so the chain ends one copy after another.
            EXPECT_EQ(e.m.read8(EFFECT + END_SIGNAL), last ? 1 : 0);
            // There is no lag here because the ring starts empty: turn 1 records 0x301 and shows
            // it at once.
            EXPECT_EQ(e.m.read16(EFFECT + POS_X), 0x300 + turn);  // still following
        }
        EXPECT_TRUE(e.created_handlers().empty());
        // An untouched 0x7F proves that the countdown did not run from DELAY.
        EXPECT_EQ(e.m.read8(EFFECT + DELAY), 0x7F);
    }
}

TEST(AfterimageChain, EndsAtOnceOnTheEndTestOrAuxOne) {
    struct Case { uint32_t state; bool by_end_test; };
    for (const Case& k : std::vector<Case>{{DELAY_HANDLER, true}, {DELAY_HANDLER, false},
                                          {FOLLOW_STATE, true}, {FOLLOW_STATE, false},
                                          {PAUSED_HANDLER, true}, {PAUSED_HANDLER, false}}) {
        SCOPED_TRACE(testing::Message() << std::hex << k.state << " " << k.by_end_test);
        Afterimage e;
        // Set in every case, so an immediate end must also win over the pause.
        e.pause_bit(true);
        e.aux(k.by_end_test ? 2 : 1);  // aux 2 would wind up: the end test comes first
        if (k.by_end_test) {
            // The end test is a routine address held in one long per player, hence the factor of
            // 4.
            e.m.write32(ROUTINE + 4 * e.player(), END_ON_FIGHTER_STATE);
            // Bit 12 lies in the upper byte of the state's low word, which is among the bits that
            // END_ON_FIGHTER_STATE counts.
            e.m.write32(OWNER + FIGHTER_STATE, 0x00001000);
        }
        e.copy_state(k.state, 0, 2, 3, 3);
        ASSERT_TRUE(e.run(k.state));
        EXPECT_EQ(e.m.read8(EFFECT + END_SIGNAL), 1);
        EXPECT_EQ(e.handler(), REMOVE_TASK);
        EXPECT_EQ(e.routines(), (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST}));
        // The last turn still draws the copy, but no sample is recorded, unlike in a wind-up.
        EXPECT_EQ(e.m.read16(EFFECT + WRITE_INDEX), 0);
    }
}

TEST(AfterimageChain, WordsEnteredAsCode) {
    // The spawn table: eight ORI.B into D4 (the low byte gains $FE), then the first spawner.
    Afterimage e;
    e.m.d(4) = 0x12345601;
    ASSERT_TRUE(e.run(SPAWN_TABLE));
    EXPECT_EQ(e.m.d(4), 0x123456FFu);
    EXPECT_EQ(e.created_handlers(), (std::vector<uint32_t>{0x042C2E}));

    // Copy 1's tag immediate: A0 := (A2)+, then a call into copy 4's tag at $042C7E.
    e.m.a(2) = 0x101800;
    e.m.write32(0x101800, 0x00ABCDEF);
    e.m.a(7) = 0x10F000;
    e.m.run_block(0x042C0C);
    EXPECT_EQ(e.m.a(0), 0x00ABCDEFu);
    EXPECT_EQ(e.m.a(2), 0x101804u);
    EXPECT_EQ(e.m.pc(), 0x042C7Eu);
    // The return address is entry + 4: two bytes for the move and two for the short call.
    EXPECT_EQ(e.m.read32(e.m.a(7)), 0x042C10u);

    // The series-A emitter's word entry now runs these bytes: ORI.B #$36,D4, then the end test.
    e.m.d(4) = 0x00000001;
    // The stack pointer is set again because the previous block stopped inside a call, with its
    // return address still pushed.
    e.m.a(7) = 0x10F000;
    e.m.run_block(0x040224);
    EXPECT_EQ(e.m.d(4), 0x37u);
    EXPECT_EQ(e.m.pc(), RUN_END_TEST);
    EXPECT_EQ(e.m.read32(e.m.a(7)), 0x042E3Au);

    for (uint32_t entry : {0x042C0Cu, 0x042C10u, 0x042C7Eu, 0x042C80u, 0x042CEEu, 0x042CF2u, 0x042D60u,
                           0x042EBAu, 0x042C2Au, 0x042CBCu, 0x042E0Au, 0x042EB8u, 0x042E72u}) {
        SCOPED_TRACE(testing::Message() << std::hex << entry);
        Afterimage f;
        // The address registers need valid RAM, since instructions decoded from the middle of
        // others may read or write through them.
        f.m.a(0) = 0x101800;
        f.m.a(2) = 0x101800;
        f.m.a(3) = OWNER;
        expect_verified_block(f.m, entry);
    }
}

}  // namespace
