// The tail of every state's pass: byte +183 := 1 when byte +175 is 0 in the full tail, never in
// the short one; +174 and +176 beside it never count.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_8_fixture.h"

namespace {

using namespace block8;

// Checks rules that the block's moves share, by running tables of entry addresses, each on a fresh
// Block8 so that no pass sees another's memory. One table drives resting states through the frame
// tail and checks byte +183. The others call the move starts and the passes that change action,
// and check where handlers are stored, when bit 6 is set and that the globals' block is untouched.
// The flags, speeds and gravity results in a row choose the branch a pass takes, so a row holds
// only while its inputs still lead to the branch it names.
struct State {
    const char* what;
    uint32_t handler;
    uint8_t anim;
    bool full_tail;
};
// The inputs must keep a state where it is, because the test expects its handler unchanged. The
// 186 take-off and 190 ground states need 0x80 for that: with bit 7 of the animation flags clear
// they would launch and store another handler.
const State STATES[] = {
    {"170 follow-up check", 0x051976, 0x00, true},  {"170 in the air", 0x05198A, 0x00, true},
    {"170 first event", 0x0519EE, 0x00, false},    {"170 after the pause", 0x051A26, 0x00, false},
    {"174 follow-up check", 0x051A9E, 0x00, true},  {"174 in the air", 0x051AB2, 0x00, true},
    {"174 follow-up", 0x051B14, 0x00, false},       {"178 wind-up", 0x051BC4, 0x00, false},
    {"178 rise", 0x051C2E, 0x00, false},            {"178 descent", 0x051CA4, 0x00, true},
    {"182 wind-up", 0x051D66, 0x00, false},         {"182 rise", 0x051DE4, 0x00, true},
    {"182 descent", 0x051E66, 0x00, true},          {"186 take-off", 0x051F16, 0x80, true},
    {"186 flight", 0x051F80, 0x00, true},           {"190 ground", 0x052066, 0x80, true},
    {"190 airborne", 0x0520D0, 0x00, true},         {"194 action 194", 0x0521B4, 0x00, true},
    {"194 action 195", 0x052214, 0x00, true},       {"194 follow-up", 0x05227A, 0x00, true},
    {"194 closing", 0x0522D2, 0x00, true},          {"198 action 198", 0x05235C, 0x00, true},
    {"198 action 199", 0x0523B2, 0x00, true},       {"198 follow-up", 0x05242C, 0x00, true},
    {"202 slide", 0x0524D8, 0x00, true},            {"202 action 203", 0x05259E, 0x00, false},
    {"206 slide", 0x052688, 0x00, true},            {"206 action 207", 0x05274E, 0x00, false},
    {"206 rise", 0x0527AA, 0x00, false},            {"206 fall", 0x052820, 0x00, false},
};

TEST(Block8FrameTails, Byte183OnlyInTheFullTailAndOnlyWhen175IsClear) {
    // The value 0x80 beside 1 shows that any non-zero +175 blocks the mark, not just its low bit.
    for (const State& st : STATES)
        for (uint8_t b175 : {0, 1, 0x80}) {
            SCOPED_TRACE(testing::Message() << st.what << " +175 " << int(b175));
            Block8 b;
            b.m.write8(P1 + ANIM_FLAGS, st.anim);
            // A positive vertical speed keeps the rise states rising; at 0 they would turn into
            // their descent and change the handler.
            b.m.write32(P1 + VSPEED, 0x00040000);
            b.m.write8(P1 + EFFECT_COUNT, 5);
            // The neighbours get the opposite of +175: for 0 they hold 1, for 0x80 they hold 0. A
            // tail that tested the wrong byte would therefore give the wrong +183 in every round
            // of a full-tail state.
            b.m.write8(P1 + 174, b175 ? 0 : 1);
            b.m.write8(P1 + BYTE_175, b175);
            b.m.write8(P1 + 176, b175 ? 0 : 1);
            b.m.write8(P1 + BYTE_183, 0);
            ASSERT_TRUE(b.pass(st.handler));
            EXPECT_EQ(b.s.routines().back(), HIT_LIST);
            EXPECT_EQ(b.m.read32(P1 + HANDLER), st.handler);
            // The condition groups as (full_tail && b175 == 0) ? 1 : 0, so a short-tail state
            // expects 0 even when +175 is clear.
            EXPECT_EQ(b.m.read8(P1 + BYTE_183), st.full_tail && b175 == 0 ? 1 : 0);
        }
}

}  // namespace

// Each move's start stores its states in the fighter's block: the globals at A5 stay as they were,
// also where a later state of the same pass replaces the first handler.
TEST(Block8MoveStarts, StoreTheirStatesInTheFightersBlock) {
    const uint32_t starts[] = {0x051940, 0x051A68, 0x051B74, 0x051D16, 0x051ED8, 0x052028,
                               0x052176, 0x05231E, 0x05247A, 0x05261A, 0x05287E};
    for (uint32_t start : starts) {
        Block8 b;
        b.m.write32(0x108000, 0x13579BDF);
        ASSERT_TRUE(b.m.call(start));
        EXPECT_EQ(b.m.read32(0x108000), 0x13579BDFu) << std::hex << start;
        // The fixture's handler reads 0 until something stores one, so non-zero proves that the
        // start wrote to the fighter and did not merely spare the globals.
        EXPECT_NE(b.m.read32(P1 + HANDLER), 0u) << std::hex << start;
    }
}

// The starts of the leaps 186 and 190 store their ground state before they find it launching in
// the same pass: the launch sound's call sees that state as the handler.
TEST(Block8MoveStarts, LeapsHoldTheirGroundStateAtTheLaunchSound) {
    // Pairs of a leap's start and the ground state it must have stored by the time of the sound.
    const uint32_t leaps[][2] = {{0x051ED8, 0x051F16}, {0x052028, 0x052066}};
    for (const auto& leap : leaps) {
        Block8 b;
        b.s.stand_in(QUEUE_SOUND_COMMAND, nullptr, 16, true);
        ASSERT_TRUE(b.m.call(leap[0]));
        const services::ServiceCall sound = b.s.calls_to(QUEUE_SOUND_COMMAND).at(0);
        EXPECT_EQ(sound.word(REG_D0), 0x1A8F);
        // The handler is rebuilt from two big-endian words: 0x0005 and 0x1F16 give 0x00051F16.
        EXPECT_EQ(static_cast<uint32_t>(sound.memory16(HANDLER)) << 16 | sound.memory16(HANDLER + 2), leap[1])
            << std::hex << leap[0];
    }
}

// Every pass that starts an action sets bit 6 of +127 before each call of set_object_action, also
// the second action of a pass (set_object_action stands in clearing the bit, so each start must set
// it again), and writes nothing into the globals' block at A5 whose offsets match the fighter's.
TEST(Block8ActionStarts, SetBit6BeforeEveryActionAndLeaveTheGlobalsAlone) {
    struct Pass {
        const char* what;
        uint32_t entry;
        uint8_t anim, repeats, slot_byte_2;
        uint32_t vspeed;
        int32_t gravity_d0;
        size_t actions;
    };
    // The last column counts the actions of one pass. The 186 and 190 starts have 2 because they
    // launch at once. The 178 and 182 top rows also have 2: speed 0 ends the rise, and the gravity
    // result -1 then lands the descent in the same pass. The slot nibble rows leave the end bit
    // clear, so 0x10 in the slot entry alone brings on the action.
    const Pass passes[] = {
        {"170 start", 0x051940, 0x00, 0, 0, 0x10000, 1, 1},       {"174 start", 0x051A68, 0x00, 0, 0, 0x10000, 1, 1},
        {"178 start", 0x051B74, 0x00, 0, 0, 0x10000, 1, 1},       {"182 start", 0x051D16, 0x00, 0, 0, 0x10000, 1, 1},
        {"186 start", 0x051ED8, 0x00, 0, 0, 0x10000, 1, 2},       {"190 start", 0x052028, 0x00, 0, 0, 0x10000, 1, 2},
        {"194 start", 0x052176, 0x00, 0, 0, 0x10000, 1, 1},       {"198 start", 0x05231E, 0x00, 0, 0, 0x10000, 1, 1},
        {"202 start", 0x05247A, 0x00, 0, 0, 0x10000, 1, 1},       {"206 start", 0x05261A, 0x00, 0, 0, 0x10000, 1, 1},
        {"211 start", 0x05287E, 0x00, 0, 0, 0x10000, 1, 1},       {"170 follow-up", 0x051976, 0x20, 0, 0, 0x10000, 1, 1},
        {"174 follow-up", 0x051A9E, 0x20, 0, 0, 0x10000, 1, 1},   {"178 launch", 0x051BC4, 0x80, 0, 0, 0x10000, 1, 1},
        {"178 top and landing", 0x051C2E, 0x00, 0, 0, 0, -1, 2}, {"182 launch", 0x051D66, 0x80, 0, 0, 0x10000, 1, 1},
        {"182 top and landing", 0x051DE4, 0x00, 0, 0, 0, -1, 2}, {"186 landing", 0x051F80, 0x00, 0, 0, 0x10000, -1, 1},
        {"190 landing", 0x0520D0, 0x00, 0, 0, 0x10000, -1, 1},    {"194 end of 194", 0x0521B4, 0x80, 0, 0, 0x10000, 1, 1},
        {"194 repeats out", 0x052214, 0x80, 0, 0, 0x10000, 1, 1}, {"194 slot nibble", 0x052214, 0x00, 0, 0x10, 0x10000, 1, 1},
        {"194 end of 196", 0x05227A, 0x80, 0, 0, 0x10000, 1, 1},  {"198 end of 198", 0x05235C, 0x80, 0, 0, 0x10000, 1, 1},
        {"198 repeat", 0x0523B2, 0x80, 1, 0, 0x10000, 1, 1},      {"198 slot nibble", 0x0523B2, 0x00, 0, 0x10, 0x10000, 1, 1},
        {"198 end of 200", 0x05242C, 0x80, 0, 0, 0x10000, 1, 1},  {"202 break", 0x0524D8, 0x20, 0, 0, 0x10000, 1, 1},
        {"202 end of 203", 0x0525A8, 0x80, 0, 0, 0x10000, 1, 1},  {"206 break", 0x052688, 0x20, 0, 0, 0x10000, 1, 1},
        {"206 leap", 0x05274E, 0x80, 0, 0, 0x10000, 1, 1},        {"206 landing", 0x052820, 0x00, 0, 0, 0x10000, 0, 1},
    };
    for (const Pass& p : passes) {
        SCOPED_TRACE(p.what);
        Block8 b;
        b.s.stand_in(SET_OBJECT_ACTION,
                     services::service_effects::both(services::service_effects::starts_action(),
                                                     services::service_effects::clears_end_and_action_flags()),
                     16, true);
        // Fills 256 bytes with a pattern, so that a store meant for the fighter but made through
        // A5 shows up at its offset.
        for (uint32_t offset = 0; offset < 256; ++offset) b.m.write8(0x108000 + offset, 0xA5);
        b.m.write8(P1 + ANIM_FLAGS, p.anim);
        b.m.write8(P1 + REPEATS, p.repeats);
        // Entries are four bytes long and the nibble lies in byte 2: index 1 gives 0x1041AA + 4 +
        // 2 = 0x1041B0.
        b.m.write8(SLOT_TABLE + 4 * b.m.read8(P1 + SLOT_INDEX) + 2, p.slot_byte_2);
        b.m.write32(P1 + VSPEED, p.vspeed);
        b.gravity_result = p.gravity_d0;
        ASSERT_TRUE(b.pass(p.entry));
        // The exact count keeps the flag check below from passing on a run that started no action,
        // and catches a second action that went missing.
        EXPECT_EQ(b.actions().size(), p.actions);
        EXPECT_TRUE(services::every_action_flagged(b.s));
        for (uint32_t offset = 0; offset < 256; ++offset)
            ASSERT_EQ(b.m.read8(0x108000 + offset), 0xA5) << "+" << offset;
    }
}
