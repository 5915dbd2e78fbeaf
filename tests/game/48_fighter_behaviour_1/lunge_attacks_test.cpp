// Lunging attacks on buttons C and D: the start, the lunge body's follow-up starts, the stationary
// and the moving frames with their follow-up action $D6; follow-up start B.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "48_fighter_behaviour_1/fighter_fixture.h"

namespace {

using namespace fighter;

// Drives the lunge from its button entries, through its per-frame handlers, to the follow-up
// action and the return to standing. The `Lunge` fixture replaces the called routines with
// recorders whose answers come from its flags, so each test picks a branch by setting a flag or a
// fighter byte before the call. A start is judged by the handler long it installs, and the frame
// tests then enter those handlers directly, so the two tests together cover the path without
// running it in one go.
constexpr uint32_t LUNGE_C = 0x033E42, LUNGE_D = 0x033E82, FRAME = 0x033F16, FOLLOWUP_FRAME = 0x033F40,
                   MOTION_FRAME = 0x033F92, MOTION_FOLLOWUP_FRAME = 0x033FC0, FOLLOW_UP_B = 0x03635A;
constexpr uint32_t CHOOSE = 0x033FE4, SET_ACTION = 0x00E9DC, MATCH = 0x0346C0, MATCH_PLAYER = 0x0362BC,
                   LOOKUP_HIT = 0x03790C, EXTRA_MOTION = 0x0379AA, MOTION = 0x037D1C, MOVE_SOUND = 0x0710FA,
                   VOICE = 0x06FA4E, UPDATE = 0x00EA14, HIT_LIST = 0x031120, FOLLOW_UP_A = 0x03482E,
                   MOVE_POINTER_B = 0x0363AC, CLOSE_C = 0x033C12, CLEAR_ATTACK = 0x03116A, STANDING = 0x031D1A;

struct Lunge : Fighters {
    bool close = false, match = false, match_player = false, per_type_motion = false;
    // Kept as a list so that its length also shows how many times an action was started.
    std::vector<uint8_t> flags_at_action;  // byte +127 as each set_object_action found it
    Lunge() {
        record(CHOOSE, [this](GameMachine& g) { g.d(1) = close ? 1 : 0; });
        record(SET_ACTION, [this](GameMachine& g) {
            // The byte is taken during the call because its order against the action start
            // matters; reading +127 afterwards could not tell which came first.
            flags_at_action.push_back(g.read8(g.a(4) + 127));
            g.write16(g.a(4) + 96, static_cast<uint16_t>(g.d(0)));
        });
        record(MATCH, [this](GameMachine& g) { set_ccr(g, match ? 0x04 : 0); });
        record(MATCH_PLAYER, [this](GameMachine& g) { set_ccr(g, match_player ? 0x04 : 0); });
        record(LOOKUP_HIT, [this](GameMachine& g) { set_ccr(g, per_type_motion ? 0 : 0x04); });
        record({EXTRA_MOTION, MOTION, MOVE_SOUND, VOICE, UPDATE, HIT_LIST, FOLLOW_UP_A, MOVE_POINTER_B, CLEAR_ATTACK});
        m.write8(P1 + 132, 0x80);
    }
};

TEST(LungeAttacks, StartsAndTheLungeBody) {
    struct Case {
        const char* name;
        uint32_t entry;
        bool close, match, match_player, moving, per_type;
        uint32_t handler;
        uint16_t action;
    };
    const Case cases[] = {
        {"C stationary", LUNGE_C, false, false, false, false, false, 0x033F16, 0x67},
        {"D stationary", LUNGE_D, false, false, false, false, false, 0x033F16, 0x6B},
        {"D moving", LUNGE_D, false, false, false, true, true, 0x033F92, 0x6B},
        {"D moving without a per-type motion", LUNGE_D, false, false, false, true, false, 0x033F16, 0x6B},
        {"D follow-up B", LUNGE_D, false, false, true, false, false, 0x0363E0, 0x6B},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lunge l;
        l.close = c.close;
        l.match = c.match;
        l.match_player = c.match_player;
        l.per_type_motion = c.per_type;
        // Bit 2 marks the moving form: 0xE4 has it and 0xE0 does not. The motion handler 0x033F92
        // needs both this bit and a per-type motion; with the bit alone the lunge gets the
        // stationary handler 0x033F16, yet still keeps its facing.
        l.m.write8(P1 + 205, c.moving ? 0xE4 : 0xE0);
        // The fixture's 0x80 would let a copy of +132 into +133 pass for the constant.
        l.m.write8(P1 + 132, 0x01);  // unlike the hold value $80 of +133
        ASSERT_TRUE(l.m.call(c.entry));
        // The stationary lunge and follow-up B face the opponent; the moving form keeps +88.
        EXPECT_EQ(l.m.read8(P1 + 88), c.moving ? 0x00 : 0x01);
        EXPECT_EQ(l.m.read8(P1 + 89), c.moving ? 0x00 : 0x01);
        EXPECT_EQ(l.m.read32(P1), c.handler);
        EXPECT_EQ(l.m.read16(P1 + 96), c.action);
        EXPECT_EQ(l.m.read32(P1 + 190), 0x80000000u);
        // The start drops the upper bits and keeps bit 2, so 0xE4 becomes 0x04 and 0xE0 becomes
        // 0x00. Follow-up B instead stores the long 2 at +202, whose lowest byte is +205.
        EXPECT_EQ(l.m.read8(P1 + 205), c.match_player ? 0x02 : c.moving ? 0x04 : 0x00);
        EXPECT_EQ(l.m.read8(P1 + 133), 0x80);
        EXPECT_EQ(l.targets().back(), HIT_LIST);
    }
    {
        Lunge l;  // follow-up start A on the first match: the move-table handler
        l.match = true;
        l.record(0x0347F8);  // set_move_pointer_from_type
        ASSERT_TRUE(l.m.call(LUNGE_D));
        EXPECT_EQ(l.m.read32(P1), 0x034886u);
    }
    {
        Lunge l;  // a near opponent: the close C set-up
        l.close = true;
        // Only the arrival at the close set-up is of interest, so the return address is pushed by
        // hand and the run stops there, before any of that code executes.
        l.m.a(7) -= 4;
        l.m.write32(l.m.a(7), GameMachine::RETURN_SENTINEL);
        l.m.pc() = LUNGE_C;
        ASSERT_TRUE(l.m.run_until(CLOSE_C));
    }
}

TEST(LungeAttacks, FramesStartTheFollowUpOnce) {
    struct Case {
        const char* name;
        uint32_t handler;
        uint8_t anim, flags110;
        uint32_t handler_after;
        std::vector<uint32_t> calls;
    };
    // The quiet rows set both low bits of +110 and expect the two sound calls from the plain frame
    // only. Bits 4 and 5 of +126 each start the follow-up, and bit 7 ends the attack and hands
    // over to standing.
    const Case cases[] = {
        {"frame, quiet", FRAME, 0x00, 0x03, FRAME, {MOVE_SOUND, VOICE, UPDATE, HIT_LIST}},
        {"frame, bit 5", FRAME, 0x20, 0x00, FOLLOWUP_FRAME, {SET_ACTION, UPDATE, HIT_LIST}},
        {"frame, bit 4", FRAME, 0x10, 0x00, FOLLOWUP_FRAME, {SET_ACTION, UPDATE, HIT_LIST}},
        {"follow-up frame ignores bit 4", FOLLOWUP_FRAME, 0x10, 0x00, FOLLOWUP_FRAME, {UPDATE, HIT_LIST}},
        {"motion frame, quiet", MOTION_FRAME, 0x00, 0x03, MOTION_FRAME, {MOTION, UPDATE, HIT_LIST}},
        {"motion frame, bit 5", MOTION_FRAME, 0x20, 0x00, MOTION_FOLLOWUP_FRAME, {MOTION, SET_ACTION, UPDATE, HIT_LIST}},
        {"motion frame, bit 4", MOTION_FRAME, 0x10, 0x00, MOTION_FOLLOWUP_FRAME, {MOTION, SET_ACTION, UPDATE, HIT_LIST}},
        {"motion follow-up frame", MOTION_FOLLOWUP_FRAME, 0x30, 0x03, MOTION_FOLLOWUP_FRAME, {UPDATE, HIT_LIST}},
        {"frame, ended after the sounds", FRAME, 0x80, 0x03, STANDING, {MOVE_SOUND, VOICE, CLEAR_ATTACK, UPDATE, HIT_LIST}},
        {"follow-up frame, ended", FOLLOWUP_FRAME, 0x80, 0x00, STANDING, {CLEAR_ATTACK, UPDATE, HIT_LIST}},
        {"motion follow-up frame, ended", MOTION_FOLLOWUP_FRAME, 0x80, 0x03, STANDING, {CLEAR_ATTACK, UPDATE, HIT_LIST}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lunge l;
        l.m.write32(P1, c.handler);
        l.m.write8(P1 + 126, c.anim);
        l.m.write8(P1 + 110, c.flags110);
        // Starting from 0 makes the expected 0x40 exact: bit 6 and nothing else.
        l.m.write8(P1 + 127, 0x00);
        ASSERT_TRUE(l.m.call(c.handler));
        EXPECT_EQ(l.m.read32(P1), c.handler_after);
        EXPECT_EQ(l.targets(), c.calls);
        if (c.handler_after == FOLLOWUP_FRAME || c.handler_after == MOTION_FOLLOWUP_FRAME) {
            // Only the frame that changes the handler starts action 0xD6. A row that begins in a
            // follow-up handler stays there without a `SET_ACTION` call, which is what keeps the
            // follow-up from restarting on every frame.
            if (c.handler_after != c.handler) {
                EXPECT_EQ(l.m.read16(P1 + 96), 0x00D6);
                ASSERT_EQ(l.flags_at_action.size(), 1u);
                EXPECT_EQ(l.flags_at_action[0], 0x40);  // bit 6 set before the follow-up action
            }
        }
    }
}

TEST(LungeAttacks, FollowUpStartB) {
    Lunge l;
    l.m.write8(P1 + 167, 2);
    l.m.write8(P1 + 187, 2);
    l.m.write32(P1 + 52, 7);
    ASSERT_TRUE(l.m.call(FOLLOW_UP_B));
    // The return addresses pin the call sites as well as the order: 0x03635E is four bytes past
    // the entry, so the move pointer is set by the very first instruction.
    EXPECT_EQ(l.calls, (std::vector<RecordedCall>{{MOVE_POINTER_B, 0x03635E}, {UPDATE, 0x036396}, {HIT_LIST, 0x03639C}}));
    EXPECT_EQ(l.m.read32(P1 + 202), 2u);
    EXPECT_EQ(l.m.read8(P1 + 167), 0);
    EXPECT_EQ(l.m.read8(P1 + 187), 0);
    EXPECT_EQ(l.m.read32(P1 + 52), 0u);
    EXPECT_EQ(l.m.read8(P1 + 88), 0x80);
    EXPECT_EQ(l.m.read32(P1), 0x0363E0u);
}

}  // namespace
