// The held-object set-ups and their holds: the common set-up of all four, the release hold that
// ends in the release or a knockback by the partner's type, the hold with the input check, the
// stepped hold, and the entries inside the set-up code.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "hold_fixture.h"

namespace {

using namespace holds;

// These tests drive the set-up and hold routines on an emulated machine: each writes actor and
// partner fields, runs an entry, and compares the fields, the handler and the recorded service
// calls afterwards. An entry run through call is followed as a subroutine, while start and pass
// run a state as the actor's handler for one frame. The waiting set-ups leave the wait as the
// handler and their continuation in the pending switch, which own_switch reads. The immediate
// set-up runs straight on into the hold with the input check. Call lists are compared whole, so an
// extra, missing or reordered service fails.
constexpr uint32_t SETUP_RELEASE = 0x066B7E, SETUP_HELD = 0x066C8A, SETUP_HELD_NOW = 0x066D0A;
constexpr uint32_t SETUP_STEPPED = 0x066E2C;
constexpr uint32_t RELEASE_BEGIN = 0x066BF4, RELEASE_WAIT = 0x066C1C, RELEASE_CHOOSE = 0x066C4A;
constexpr uint32_t HELD_BEGIN = 0x066D7C, HELD_FOLLOW = 0x066DCA, STEPPED_BEGIN = 0x066E9E;
constexpr uint32_t STEPPED_ADVANCE = 0x066ECA, UPDATE_TAIL = 0x066FCA, KNOCKBACK = 0x0673DE;
// The offsets stand in the order in which the set-ups zero them, which the write-order test spells
// out at the end of its waiting cases.
constexpr uint32_t STOPPED[] = {52, 56, 60, 76, 80, 68};

// D2 as store_reaction_code_get_action found it (the set-ups pass 0).
uint32_t d2_at_lookup(const HoldRun& r) {
    // Only the first lookup counts; a later one in the same recording would go unseen.
    for (const services::ServiceCall& c : r.s.recorder.calls())
        if (c.routine == STORE_REACTION_CODE_GET_ACTION) return c.d(2);
    // ADD_FAILURE does not leave the function, so a value must still be returned. All bits set
    // cannot equal the 0 that the callers expect, so their own comparison fails as well.
    ADD_FAILURE() << "no lookup";
    return 0xFFFFFFFF;
}

// A3 as the first call of a service found it (the holds load the partner themselves).
uint32_t a3_at(const HoldRun& r, uint32_t routine) {
    // The recorded registers run D0 to D7 and then A0 to A7, so A3 has index 8 + 3 = 11.
    for (const services::ServiceCall& c : r.s.recorder.calls())
        if (c.routine == routine) return c.d(11);
    ADD_FAILURE() << "no call of " << std::hex << routine;
    return 0xFFFFFFFF;
}

// One row for each waiting set-up, with the values that its fields must hold after a single call.
struct SetUpCase {
    const char* name;
    uint32_t entry, continuation;
    uint8_t flags_235;  // from $5A
    uint32_t attack_long, attack_bits;  // attack_bits from $11111111
    bool waits;
};

TEST(HeldObjectSetups, TheCommonSetUpFacesThePartnerAndWaits) {
    // The rows differ where a set-up leaves a field alone. From the seed $5A at +235 the release
    // keeps $5A, the held one ends at $80 and the stepped one at 0. The stepped set-up does not
    // write the attack bits, so their seed $11111111 survives.
    const SetUpCase cases[] = {
        {"release", SETUP_RELEASE, RELEASE_BEGIN, 0x5A, 0x00000400, 0x80000000, true},
        {"held", SETUP_HELD, HELD_BEGIN, 0x80, 0x00000400, 0x80000000, true},
        {"stepped", SETUP_STEPPED, STEPPED_BEGIN, 0x00, 0x00000200, 0x11111111, true},
    };
    for (const SetUpCase& c : cases) {
        HoldRun r;
        r.m.write8(ACTOR + FACING, 0x01);
        r.m.write8(HELD + FACING, 0x81);
        r.m.write8(ACTOR + FLAGS_235, 0x5A);
        r.m.write32(ACTOR + ATTACK_BITS, 0x11111111);
        // The seed is not zero, so the later comparison with 0 proves that each long was written.
        for (uint32_t field : STOPPED) r.m.write32(ACTOR + field, 0x22222222);
        ASSERT_TRUE(r.m.call(c.entry));
        SCOPED_TRACE(c.name);
        EXPECT_EQ(r.m.a(3), HELD);
        EXPECT_EQ(r.m.read8(ACTOR + 89), 0x01);
        EXPECT_EQ(r.m.read8(ACTOR + FACING), 0x01);  // the partner's $81 with bit 7 flipped
        EXPECT_EQ(r.m.read8(ACTOR + 133), 0x80);
        EXPECT_EQ(r.m.read8(ACTOR + 234), 0xFF);
        EXPECT_EQ(r.m.read8(ACTOR + 168), 0xFF);
        EXPECT_EQ(r.m.read8(ACTOR + FLAGS_235), c.flags_235);
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), c.attack_long);
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), c.attack_bits);
        for (uint32_t field : STOPPED) EXPECT_EQ(r.m.read32(ACTOR + field), 0u) << field;
        // The attack state is cleared first and the child task is spawned last, after the handler
        // request.
        EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{CLEAR_ATTACK_STATE, ADD_TO_DISPLAY_LIST, SET_TASK_HANDLER,
                                                        ACTOR_SPAWN_CHILD_TASK}));
        EXPECT_EQ(r.handler(), ACTOR_WAIT_HANDLER);
        // The hold's first state has not run yet: its address is parked in the pending switch
        // while the wait is the handler.
        EXPECT_EQ(r.own_switch(), c.continuation);
    }
}

// The fields the set-ups write, with their widths.
std::vector<std::pair<uint32_t, uint32_t>> set_up_fields() {
    std::vector<std::pair<uint32_t, uint32_t>> out = {
        {ACTOR + 89, 1},  {ACTOR + 133, 1}, {ACTOR + 234, 1},         {ACTOR + 168, 1}, {ACTOR + 226, 1},
        {ACTOR + 235, 1}, {ACTOR + 142, 1}, {ACTOR + FACING, 1},      {ACTOR + ATTACK_FLAGS, 4},
        {ACTOR + ATTACK_BITS, 4},           {ACTOR + RELATED, 4},     {ACTOR + 140, 1},
        {ACTOR + 135, 1}, {ACTOR + 36, 4},  {ACTOR + OBJECT_FLAGS, 1}};
    // Taking the longs from STOPPED keeps the fields watched here the same as those that the value
    // test expects to be zero.
    for (uint32_t field : STOPPED) out.push_back({ACTOR + field, 4});
    return out;
}

TEST(HeldObjectSetups, EachSetUpWritesItsFieldsInTheirOrder) {
    // The watched fields are absolute addresses, so the readable offsets of the table are moved by
    // ACTOR before the comparison.
    auto at = [](std::initializer_list<uint32_t> offsets) {
        std::vector<uint32_t> out;
        for (uint32_t offset : offsets) out.push_back(ACTOR + offset);
        return out;
    };
    struct Case {
        const char* name;
        uint32_t entry;
        std::vector<uint32_t> order;
    };
    // +235 cleared and then its bit 7 set count as one write in a row.
    const Case cases[] = {
        {"release", SETUP_RELEASE, at({89, 133, 234, 168, 88, 202, 190, 52, 56, 60, 76, 80, 68})},
        {"held", SETUP_HELD, at({89, 133, 234, 168, 235, 88, 202, 190, 52, 56, 60, 76, 80, 68})},
        {"stepped", SETUP_STEPPED, at({89, 133, 234, 168, 235, 88, 202, 52, 56, 60, 76, 80, 68})},
        {"held now", SETUP_HELD_NOW, at({89, 133, 234, 168, 226, 235, 142, 235, 88, 202, 190, 156, 140, 52, 56,
                                         60, 76, 80, 68, 135, 36, 127})},
    };
    for (const Case& c : cases) {
        HoldRun r;
        r.m.write8(ACTOR + FACING, 0x01);
        r.m.write8(HELD + FACING, 0x01);
        // The log is opened after the test's own facing writes and closed straight after the call,
        // so it covers the routine and nothing else.
        access_log_begin();
        ASSERT_TRUE(r.m.call(c.entry));
        const std::vector<LoggedAccess> accesses = end_access_log(0, 0);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fields_in_write_order(accesses, set_up_fields()), c.order);
        // Both facings start at $01. The turn gives $01 with bit 7 flipped, $81, while +89 still
        // has the old $01, so the copy must be taken before the facing is overwritten.
        EXPECT_EQ(r.m.read8(ACTOR + 89), 0x01);  // the facing before the turn
        EXPECT_EQ(r.m.read8(ACTOR + FACING), 0x81);
    }
}

// A switch that is already pending wins: the set-up replaces neither the handler nor the pending
// long, so its own continuation is not parked. It still runs through to its last call, the child
// task.
TEST(HeldObjectSetups, APendingSwitchKeepsTheHandlerAndThePendingOne) {
    HoldRun r;
    r.start(0x00011111);
    r.m.write32(ACTOR + PENDING, 0x80022222);
    ASSERT_TRUE(r.m.call(SETUP_HELD));
    EXPECT_EQ(r.handler(), 0x00011111u);
    EXPECT_EQ(r.own_switch(), 0x80022222u);
    EXPECT_EQ(r.s.targets().back(), ACTOR_SPAWN_CHILD_TASK);
}

// No display list, handler request or child task appears in the call list. The set-up goes on into
// the action lookup, the action start and the first input check before the frame's update calls.
TEST(HeldObjectSetups, TheImmediateSetUpStartsTheInputHoldInTheSamePass) {
    HoldRun r;
    r.m.write8(HELD + FACING, 0x00);
    r.m.write8(ACTOR + 226, 0x33);
    r.m.write8(ACTOR + 142, 0x44);
    r.m.write8(ACTOR + FLAGS_235, 0x01);
    r.m.write32(ACTOR + ATTACK_FLAGS, 0x11111111);
    r.m.write32(ACTOR + ATTACK_BITS, 0x22222222);
    r.table_action = 0x0155;
    r.start(SETUP_HELD_NOW);
    r.pass();
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{CLEAR_ATTACK_STATE, STORE_REACTION_CODE_GET_ACTION,
                                                    SET_OBJECT_ACTION, CHECK_REACTION_INPUT_MATCH,
                                                    UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}));
    EXPECT_EQ(r.m.read8(ACTOR + 226), 0);
    EXPECT_EQ(r.m.read8(ACTOR + 142), 0);
    // The byte is cleared before bit 7 is set. Setting the bit alone would turn the seed $01 into
    // $81.
    EXPECT_EQ(r.m.read8(ACTOR + FLAGS_235), 0x80);
    EXPECT_EQ(r.m.read8(ACTOR + FACING), 0x80);
    EXPECT_EQ(r.m.read32(ACTOR + RELATED), HELD);
    EXPECT_EQ(r.m.read8(ACTOR + 140), 3);
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), 0x00000400u);
    EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x80000000u);
    EXPECT_EQ(r.m.read32(ACTOR + 36), 0x00180000u);
    EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x0155}));
    EXPECT_EQ(r.handler(), HELD_FOLLOW);
    EXPECT_EQ(d2_at_lookup(r), 0u);
}

// Type and hit code must both match. The action that was looked up, $0155, is then put by in word
// +248 and $0230 is played in its place; otherwise $0155 is played and +248 keeps its seed.
TEST(HeldObjectSetups, APartnerOfType9WithHitCode58PlaysAction0230) {
    struct Case {
        uint16_t type;
        uint8_t hit_code;
        uint16_t played, kept;  // kept: word +248 from $7777
        uint8_t flag;           // the bit of +127 set before the start
    };
    // The second and third rows each miss one half of the condition: 9 with 57 and 8 with 58 both
    // take the ordinary path.
    const Case cases[] = {{9, 58, 0x0230, 0x0155, 0x40}, {9, 57, 0x0155, 0x7777, 0x80}, {8, 58, 0x0155, 0x7777, 0x80}};
    for (const Case& c : cases) {
        HoldRun r;
        r.m.write16(HELD + TYPE, c.type);
        r.m.write8(HELD + HIT_CODE, c.hit_code);
        r.m.write16(ACTOR + 248, 0x7777);
        r.m.write32(ACTOR + 36, 0x12345678);
        r.m.write8(ACTOR + 135, 0x99);
        // D2 starts with a value other than 0, so the 0 found at the lookup shows that the state
        // clears it itself.
        r.m.d(2) = 0x12345678;
        r.table_action = 0x0155;
        uint8_t flags_at_start = 0;
        // This lambda replaces the fixture's effect, so here the action word is not stored, the
        // animation flags are not cleared and object_flags_at_action stays empty. It samples +127
        // at the moment of the call, before later code can change the byte.
        r.s.effects[SET_OBJECT_ACTION] = [&](GameMachine& g) { flags_at_start = g.read8(ACTOR + OBJECT_FLAGS); };
        r.start(HELD_BEGIN);
        r.pass();
        SCOPED_TRACE(testing::Message() << c.type << " " << int(c.hit_code));
        EXPECT_EQ(r.actions(), (std::vector<uint16_t>{c.played}));
        EXPECT_EQ(r.m.read16(ACTOR + 248), c.kept);
        // The mask keeps bits 6 and 7, so exactly one of them may be set: bit 6 with the
        // replacement action, bit 7 with the ordinary one.
        EXPECT_EQ(flags_at_start & 0xC0, c.flag);
        EXPECT_EQ(r.m.read32(ACTOR + 36), 0x00180000u);
        EXPECT_EQ(r.m.read8(ACTOR + 135), 0);
        EXPECT_EQ(d2_at_lookup(r), 0u);
        EXPECT_EQ(r.handler(), HELD_FOLLOW);
        EXPECT_EQ(r.s.targets().back(), ADD_TO_HIT_LIST);
    }
}

TEST(HeldObjectSetups, TheFollowStateHandsThePartnerToTheInputCheckEveryFrame) {
    HoldRun r;
    r.start(HELD_FOLLOW);
    // A3 is wiped first, so the HELD that the check receives must come from the state's own load
    // of the partner long.
    r.m.a(3) = 0;
    r.pass();
    EXPECT_EQ(a3_at(r, CHECK_REACTION_INPUT_MATCH), HELD);
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{CHECK_REACTION_INPUT_MATCH, UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}));
    EXPECT_EQ(r.handler(), HELD_FOLLOW);
}

TEST(HeldObjectSetups, TheReleaseHoldWaitsForItsActionThenSetsBothCounts) {
    HoldRun r;
    r.m.d(2) = 0xFFFF;
    r.m.write32(ACTOR + 36, 0x12345678);
    r.m.write8(ACTOR + 135, 0x99);
    r.m.a(3) = 0;
    r.table_action = 0x0160;
    r.start(RELEASE_BEGIN);
    r.pass();
    EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x0160}));
    EXPECT_EQ(r.object_flags_at_action, (std::vector<uint8_t>{0x80}));
    EXPECT_EQ(r.m.read32(ACTOR + 36), 0x00180000u);
    EXPECT_EQ(r.m.read8(ACTOR + 135), 0);
    EXPECT_EQ(r.handler(), RELEASE_WAIT);
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{STORE_REACTION_CODE_GET_ACTION, SET_OBJECT_ACTION,
                                                    UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}));
    EXPECT_EQ(d2_at_lookup(r), 0u);
    EXPECT_EQ(a3_at(r, STORE_REACTION_CODE_GET_ACTION), HELD);
    EXPECT_EQ(a3_at(r, UPDATE_FIGHTER_OBJECT), HELD);  // loaded again by the wait
    // The partner's type 12 or more goes to the knockback, as an unsigned compare.
    for (uint16_t type : {12, 0x8000}) {
        HoldRun k;
        k.m.write16(HELD + TYPE, type);
        k.start(RELEASE_WAIT);
        // With the ended bit set beforehand, the wait leaves in this very pass and the choice runs
        // in the same frame.
        k.end_animation();
        uint32_t handler_at_tables = 0;
        k.s.effects[SET_BYTE_141] = [&](GameMachine& g) { handler_at_tables = g.read32(ACTOR + HANDLER); };
        k.pass();
        EXPECT_EQ(handler_at_tables, RELEASE_CHOOSE) << type;  // the choice is the handler while the tables run
        EXPECT_EQ(k.m.read8(HELD + TIMER), 15) << type;
        EXPECT_EQ(k.m.read8(ACTOR + TIMER), 15);
        // The knockback is only stored as the handler here. Its own first calls, such as the
        // velocity by facing, are absent from the list, so it begins with the next pass.
        EXPECT_EQ(k.handler(), KNOCKBACK);
        EXPECT_EQ(k.s.targets(), (std::vector<uint32_t>{SET_BYTE_141, CHECK_BYTES_137_141, UPDATE_FIGHTER_OBJECT,
                                                        ADD_TO_HIT_LIST}));
    }
}

TEST(HeldObjectSetups, APartnerBelow12GoesOnIntoTheRelease) {
    HoldRun r;
    // 11 is the highest type that still takes the release side of the compare with 12.
    r.m.write16(HELD + TYPE, 11);
    // The partner's longs +32 and +40 get different values, so the checks on the actor's +44 and
    // +48 would notice a swap.
    r.m.write32(HELD + 32, 0x00640000);
    r.m.write32(HELD + 40, 0x00080000);
    r.s.record(0x0674B6);  // followed up to the return of the release's first call
    r.start(RELEASE_CHOOSE);
    r.m.a(3) = HELD;
    r.m.write8(ACTOR + OBJECT_FLAGS, 0x80);
    ASSERT_TRUE(r.m.call(RELEASE_CHOOSE));
    EXPECT_EQ(r.handler(), RELEASE_REACTION);
    ASSERT_FALSE(r.s.targets().empty());
    EXPECT_EQ(r.s.targets().front(), LOOKUP_CODE_WORD);
    // The return address lies inside the release code that starts at $067486, which proves that
    // the choice ran on into the release within this call and did not just store the handler.
    EXPECT_EQ(r.s.first(LOOKUP_CODE_WORD).return_address, 0x0674B6u);
    EXPECT_EQ(r.m.read32(ACTOR + 44), 0x00640000u);
    EXPECT_EQ(r.m.read32(ACTOR + 48), 0x00080000u);
}

TEST(HeldObjectSetups, TheSteppedHoldAdvancesItsActionOneFrameLater) {
    HoldRun r;
    r.m.d(2) = 0xFFFF;
    r.m.write32(ACTOR + 36, 0x12345678);
    r.m.write8(ACTOR + 135, 0x99);
    r.m.a(3) = 0;
    r.table_action = 0x0170;
    r.start(STEPPED_BEGIN);
    r.pass();
    EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x0170}));
    EXPECT_EQ(r.object_flags_at_action, (std::vector<uint8_t>{0x80}));
    EXPECT_EQ(r.m.read32(ACTOR + 36), 0x00180000u);
    EXPECT_EQ(r.m.read8(ACTOR + 135), 0);
    EXPECT_EQ(d2_at_lookup(r), 0u);
    EXPECT_EQ(a3_at(r, STORE_REACTION_CODE_GET_ACTION), HELD);
    EXPECT_EQ(r.handler(), STEPPED_ADVANCE);
    EXPECT_EQ(r.s.targets(), (std::vector<uint32_t>{STORE_REACTION_CODE_GET_ACTION, SET_OBJECT_ACTION,
                                                    UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST}));
    r.m.write8(ACTOR + 102, 5);  // the animation is not restarted
    r.pass();
    // The second frame adds one to the action word in place, $0170 + 1 = $0171, with no action
    // start. A start would have zeroed +102 through the fixture's effect, so the 5 left there
    // confirms it.
    EXPECT_EQ(r.m.read16(ACTOR + ACTION), 0x0171);
    EXPECT_TRUE(r.actions().empty());
    EXPECT_EQ(r.m.read8(ACTOR + 102), 5);
    EXPECT_EQ(r.handler(), UPDATE_TAIL);
}

TEST(HeldObjectSetups, EntriesInsideTheHeldSetUp) {
    // $066D00: MOVE.B $4EB9(A0),(A1)+ and D6 OR $EA.
    {
        HoldRun r;
        r.m.a(0) = 0x101000;
        r.m.a(1) = 0x102000;
        r.m.write8(0x101000 + 0x4EB9, 0x5C);
        r.m.d(6) = 0;
        ASSERT_TRUE(r.m.call(0x066D00));
        EXPECT_EQ(r.m.read8(0x102000), 0x5C);
        EXPECT_EQ(r.m.a(1), 0x102001u);
        EXPECT_EQ(r.m.d(6), 0xEAu);
        // No service is called, so this entry returns without running on into a set-up.
        EXPECT_TRUE(r.s.targets().empty());
    }
    // $066D06: A0 less the word at A2 + $4E75 (read at the even address), then the immediate set-up.
    {
        HoldRun r;
        r.m.a(0) = 0x1000;
        r.m.a(2) = 0x101000;
        r.m.write16(0x101000 + 0x4E74, 0x0010);
        ASSERT_TRUE(r.m.call(0x066D06));
        // $1000 - $0010 = $0FF0. The odd address $4E75 becomes $4E74, which is where the test
        // placed the word.
        EXPECT_EQ(r.m.a(0), 0x0FF0u);
        EXPECT_EQ(r.s.targets().front(), CLEAR_ATTACK_STATE);
        EXPECT_EQ(r.handler(), HELD_FOLLOW);
    }
}

}  // namespace
