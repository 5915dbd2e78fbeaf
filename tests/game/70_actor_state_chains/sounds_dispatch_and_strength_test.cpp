// The hit-code sound cues, the dispatch by object type and the strength of a reaction.
#include <gtest/gtest.h>

#include <cstdint>

#include "70_actor_state_chains/reaction_fixture.h"

namespace {

using namespace reaction;

// Runs 68000 routines from chosen ROM addresses and checks the sounds they queue, the address they
// jump to and the strength they leave in D7. A case fills object fields, registers and sometimes
// table bytes in ROM, then runs and compares; OTHER selects the second object. Entries inside a
// routine skip its first instructions, so the test must supply the registers and flags those would
// have left.
constexpr uint32_t HIT_CODE_SOUNDS = 0x05FB3C, SECOND_SOUND = 0x05FB4E, INSIDE_JSR = 0x05FB66,
                   SOUND_BY_TABLE = 0x05FB6A, SOUND_46_49 = 0x05FBB0, SOUND_FLAGS = 0x05FB88,
                   DISPATCH_JMP = 0x05FB00, DISPATCH_TABLE = 0x05FB02, DECIDE_FROM_MODE = 0x05FBF4,
                   DECIDE_FROM_MODE_4 = 0x05FBFA, DECIDE_FROM_HEIGHT = 0x05FC04;
constexpr uint32_t SOUND = services::QUEUE_SOUND_COMMAND;

// The other object's code comes first: $5F queues $1514. The object's own code then queues $1511
// from $3E to $45, so $5F with $40 gives both in that order. $BE gives nothing, so bit 7 is not
// masked off.
TEST(HitCodeSounds, RangesAndTheTableChooseTheCues) {
    struct Case {
        uint8_t other_code, own_code;
        std::vector<uint16_t> sounds;
    };
    for (const Case& k : {Case{0x5F, 0x40, {0x1514, 0x1511}}, Case{0x5E, 0x3E, {0x1511}}, Case{0x60, 0x45, {0x1511}},
                          Case{0x5F, 0x3D, {0x1514}}, Case{0, 0x46, {}}, Case{0, 0xBE, {}}}) {
        SCOPED_TRACE(testing::Message() << int{k.other_code} << " " << int{k.own_code});
        ReactionMachine r;
        r.set8(HIT_CODE, k.other_code, OTHER);
        r.set8(HIT_CODE, k.own_code);
        ASSERT_TRUE(r.run(HIT_CODE_SOUNDS));
        EXPECT_EQ(r.s.words(SOUND, REG_D0), k.sounds);
        std::vector<uint32_t> returns;
        for (const auto& c : r.s.calls_to(SOUND)) returns.push_back(c.return_address);
        std::vector<uint32_t> expected;
        // The return address tells which call queued a cue. One for the other's $5F returns to
        // SECOND_SOUND; a cue beyond that must come from the own-code call.
        if (k.other_code == 0x5F) expected.push_back(SECOND_SOUND);
        if (k.sounds.size() > expected.size()) expected.push_back(0x05FB68);
        EXPECT_EQ(returns, expected);
    }
    for (uint8_t code : {uint8_t{0x45}, uint8_t{0x46}, uint8_t{0x49}, uint8_t{0x4A}}) {
        SCOPED_TRACE(int{code});
        ReactionMachine r;
        r.set8(HIT_CODE, code);
        ASSERT_TRUE(r.run(SOUND_46_49));
        EXPECT_EQ(r.s.count(SOUND), code >= 0x46 && code <= 0x49 ? 1 : 0);
    }
}

// Code 61 ends without a sound; from 62 on, a nonzero byte at SOUND_FLAGS + code - 62 queues one,
// $80 as well as 1. Code $65 is 101 and reads offset 39, the byte just below SOUND_46_49.
TEST(HitCodeSounds, TheTableByteOfTheCodeMinus62) {
    struct Case {
        uint8_t code;
        uint8_t byte;
        bool sound;
        uint32_t d0;
    };
    for (const Case& k : {Case{61, 1, false, 0xFFFF}, Case{62, 1, true, 0x153B}, Case{62, 0, false, 0},
                          Case{0x65, 0x80, true, 0x153B}}) {  // $65: the table's last unplaced byte
        SCOPED_TRACE(int{k.code});
        ReactionMachine r;
        r.set8(HIT_CODE, k.code);
        if (k.code >= 62) r.rom_byte(SOUND_FLAGS + k.code - 62, k.byte);
        // In the row with byte 0, an index taken from D1 would find this 1 and queue a sound.
        r.rom_byte(SOUND_FLAGS + 0x21, 1);  // D1's byte, which is no part of the index
        // The upper word must end as zero: 61 - 62 = -1 is left as $0000FFFF, not as a
        // sign-extended long.
        r.m.d(0) = 0xABCD1234;
        r.m.d(1) = 0x21;
        ASSERT_TRUE(r.run(SOUND_BY_TABLE));
        EXPECT_EQ(r.s.count(SOUND), k.sound ? 1 : 0);
        EXPECT_EQ(r.m.d(0), k.d0);
        if (!k.sound && k.code >= 62) {
            EXPECT_EQ(r.m.flag(FLAG_Z), 1);
        }
    }
    ReactionMachine r;
    r.m.d(2) = 0x12345600;
    Counters before = counters();
    // This entry is the last word of the JSR that returns to $05FB68, so part of its address runs
    // as an opcode. It acts as a byte decrement of D2: $00 becomes $FF with a borrow in C and X.
    ASSERT_TRUE(r.run(INSIDE_JSR));
    expect_added(before, 20, 2);
    EXPECT_EQ(r.m.d(2), 0x123456FFu);
    EXPECT_EQ(r.m.flag(FLAG_C), 1);
    EXPECT_EQ(r.m.flag(FLAG_X), 1);
}

TEST(DispatchByObjectType, JumpsThroughTheLongOfTheType) {
    for (uint16_t type : {uint16_t{0}, uint16_t{13}, uint16_t{0x4000}, uint16_t{0x2000}}) {
        SCOPED_TRACE(type);
        ReactionMachine r;
        r.set16(TYPE, type);
        // The offset is cut to 16 bits and signed: 13 gives 52, $4000 wraps to 0, and $2000 gives
        // $8000, which is -32768.
        int16_t offset = static_cast<int16_t>(4 * type);
        // $8000 below the table is placed code: the jump takes the ROM's own long there.
        uint32_t target = TYPE_ROUTINE;
        if (offset < 0) {
            target = r.m.read32(DISPATCH_TABLE + static_cast<uint32_t>(offset));
            // An unsigned offset would read the long $8000 above the table. The two longs must
            // differ, or the target could not show which sign was used.
            ASSERT_NE(target, r.m.read32(DISPATCH_TABLE + 0x8000));
        } else {
            r.rom_long(DISPATCH_TABLE + static_cast<uint32_t>(offset), TYPE_ROUTINE);
        }
        Counters before = counters();
        r.m.run_block(DISPATCH_BY_TYPE);
        expect_added(before, 46, 5);
        EXPECT_EQ(r.m.pc(), target);
        EXPECT_EQ(r.m.a(0), target);
        EXPECT_EQ(r.m.d(0) & 0xFFFF, static_cast<uint16_t>(offset));
    }
    ReactionMachine r;
    // The entry is the jump itself, so A0 must already hold the target.
    r.m.a(0) = SOME_HANDLER;
    Counters before = counters();
    r.m.run_block(DISPATCH_JMP);
    expect_added(before, 8, 1);
    EXPECT_EQ(r.m.pc(), SOME_HANDLER);
}

struct Strength {
    uint8_t mode;
    uint8_t override_flag;
    uint8_t other_index, other_hit;
    uint32_t height, other_height;
    uint8_t action_code;
    uint8_t reaction_class;
    uint32_t d7;
};

// The low five bits of the mode choose the rule. Mode 5 gives 4 with the override; without it the
// other's index must be below 2 and its hit code below $3E, both signed, so $80 (-128) passes in
// either. Mode 4 goes by the reaction class at height 0 and by the other's action code above it,
// where the other's height matters too: $0C gives 0 against height 0 but 4 against height 1.
TEST(ReactionStrength, TheDecision) {
    for (const Strength& k : {
             Strength{0x03, 1, 0, 0, 0, 0, 0, 0, 0}, Strength{0x23, 1, 0, 0, 0, 0, 0, 0, 0},  // low 5 bits 3
             Strength{0x25, 1, 5, 0x50, 0, 0, 0, 0, 4},                                      // mode 5, override
             Strength{0x05, 0, 2, 0x10, 0, 0, 0, 0, 0}, Strength{0x05, 0, 1, 0x3D, 0, 0, 0, 0, 4},
             Strength{0x05, 0, 1, 0x3E, 0, 0, 0, 0, 0}, Strength{0x05, 0, 1, 0x80, 0, 0, 0, 0, 4},
             Strength{0x05, 0, 0x80, 0x10, 0, 0, 0, 0, 4}, Strength{0x06, 1, 0, 0, 0, 0, 0, 0, 0},
             Strength{0x04, 1, 0, 0, 0, 0, 0, 0x1F, 0}, Strength{0x04, 1, 0, 0, 0, 0, 0, 0x17, 0},
             Strength{0x04, 1, 0, 0, 0, 0, 0, 0x27, 4}, Strength{0x04, 1, 0, 0, 0, 0, 0, 0x00, 4},
             Strength{0x04, 1, 0, 0, 1, 0, 0x15, 0, 4}, Strength{0x04, 1, 0, 0, 1, 0, 0x16, 0, 4},
             Strength{0x04, 1, 0, 0, 1, 0, 0x19, 0, 4}, Strength{0x04, 1, 0, 0, 1, 0, 0x0C, 0, 0},
             Strength{0x04, 1, 0, 0, 1, 1, 0x0C, 0, 4}, Strength{0x04, 1, 0, 0, 1, 1, 0x17, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "mode " << int{k.mode} << " override " << int{k.override_flag}
                                        << " index " << int{k.other_index} << " hit " << int{k.other_hit}
                                        << " heights " << k.height << "/" << k.other_height << " action "
                                        << int{k.action_code} << " class " << int{k.reaction_class});
        ReactionMachine r;
        r.set8(REACTION_MODE, k.mode);
        r.set8(REACT_OVERRIDE, k.override_flag);
        r.set8(PLAYER_INDEX, k.other_index, OTHER);
        r.set8(HIT_CODE, k.other_hit, OTHER);
        r.set32(HEIGHT, k.height);
        r.set32(HEIGHT, k.other_height, OTHER);
        r.set8(ACTION_CODE, k.action_code, OTHER);
        r.set8(REACTION_CLASS, k.reaction_class);
        r.set8(ANIM_FLAGS, 0x01);
        r.set8(ANIM_FLAGS, 0x02, OTHER);
        r.set8(FLAG_170, 0x55);
        r.m.d(7) = 0xFFFFFFFF;
        r.m.d(0) = 0xABCD0000;
        ASSERT_TRUE(r.run(DECIDE_FLAG));
        EXPECT_EQ(r.m.d(7), k.d7);
        EXPECT_EQ(r.m.d(0), 0xABCD0000u | (k.mode & 0x1F));
        bool strong = k.d7 == 4;
        EXPECT_EQ(r.f8(FLAG_170), strong ? 2 : 0);
        EXPECT_EQ(r.f8(REACTION_LEVEL), strong ? 2 : 1);
        // Strong sets bit 4 in the other's flags ($02 to $12) and leaves the own ones; otherwise
        // bit 3 is set in the own ($01 to $09) and bit 5 in the other's ($02 to $22).
        EXPECT_EQ(r.f8(ANIM_FLAGS), strong ? 0x01 : 0x09);
        EXPECT_EQ(r.f8(ANIM_FLAGS, OTHER), strong ? 0x12 : 0x22);
    }
}

TEST(ReactionStrength, PathTotalsAndTheCopiesFromInside) {
    {
        ReactionMachine r;
        r.set8(REACTION_MODE, 2);
        Counters before = counters();
        ASSERT_TRUE(r.run(DECIDE_FLAG));
        expect_added(before, 176, 15);
    }
    {
        ReactionMachine r;
        r.set8(REACTION_MODE, 5);
        r.set8(REACT_OVERRIDE, 1);
        Counters before = counters();
        ASSERT_TRUE(r.run(DECIDE_FLAG));
        expect_added(before, 190, 18);
    }
    struct Case {
        uint32_t entry;
        uint32_t d0;
        uint8_t z;
        uint32_t height;
        uint32_t d7;
    };
    // $105 acts like 5, so the mode is compared as a byte. DECIDE_FROM_MODE_4 lies past the mode 5
    // rule, so there 5 gives 0.
    for (const Case& k : {Case{DECIDE_FROM_MODE, 5, 0, 0, 4}, Case{DECIDE_FROM_MODE, 0x105, 0, 0, 4},
                          Case{DECIDE_FROM_MODE_4, 5, 0, 0x10000, 0}, Case{DECIDE_FROM_MODE_4, 4, 0, 0x10000, 4},
                          Case{DECIDE_FROM_MODE_4, 4, 0, 0, 0}, Case{DECIDE_FROM_HEIGHT, 4, 1, 0x10000, 0},
                          Case{DECIDE_FROM_HEIGHT, 4, 0, 0, 4}}) {
        SCOPED_TRACE(testing::Message() << k.entry << " d0 " << k.d0 << " z " << int{k.z});
        ReactionMachine r;
        r.m.d(0) = k.d0;
        r.m.d(7) = 0;
        // DECIDE_FROM_HEIGHT starts after the height test, so Z replaces its result: Z set gives
        // the ground answer 0 despite height $10000, Z clear the air answer 4 despite height 0.
        r.m.flag(FLAG_Z) = k.z;
        r.set32(HEIGHT, k.height);
        r.set8(ACTION_CODE, 0x16, OTHER);  // in the air: 4
        r.set8(REACTION_CLASS, 0x18);      // on the ground: 0
        ASSERT_TRUE(r.run(k.entry));
        EXPECT_EQ(r.m.d(7), k.d7);
    }
}

}  // namespace
