// actor_hit_reaction_start and the recoil that follows it: actor_hit_recoil_start,
// actor_hit_recoil_handler, actor_recover_to_neutral and actor_reset_direction_bytes; and
// actor_set_byte_171, which both set.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actor_services.h"

namespace {

using namespace actor;

// Follows a hit from the reaction start through the recoil to the return to neutral, with the
// surrounding services recorded instead of run. The start sets the attack fields from bit 1 of the
// slot byte and installs the shake handler with the recoil pending. The recoil start picks an
// action from one of two lists by the same bit, then falls into a handler pass that slides the
// actor until +76 is zero and the recovery takes over. The recovery clears the reaction bytes. The
// direction reset and the choice of byte +171 are also tested alone, on a bare machine with the
// real routines.
constexpr uint32_t HIT_REACTION = 0x0606AE, RECOIL_START = 0x060738, RECOIL_HANDLER = 0x060752;
constexpr uint32_t RECOVER = 0x0607F4, RESET_DIRECTION = 0x06081E, SET_BYTE_171 = 0x0609C0;
constexpr uint32_t LOAD_SLOT_BYTES = 0x031E9A, REACTION_SOUND = 0x07178C, RANDOM_SOUND = 0x0717FA;
constexpr uint32_t SPAWN_HIT_MARK = 0x069046, CHECK_RELATED_231 = 0x062D8C;
constexpr uint32_t VOICE = 0x0701E8, SPAWN_EFFECT = 0x069D96, SET_AUX_MOTION = 0x060B26, EMPTY = 0x060B4E;
constexpr uint32_t SET_DIRECTION_BYTES = 0x0320D2, PUSH_RELATED = 0x06292C, RESET_REQUEST = 0x031D1A;
constexpr uint32_t ATTACK_TABLES_171 = 0x032AE0;
constexpr uint32_t RECOIL_STATE = 0x060738, RECOVER_STATE = 0x0607F4;

// The tests patch the program image, not the window, so a list at $2C00A0 is written at $1C00A0.
constexpr uint32_t bank0(uint32_t address) { return address - 0x200000 + 0x100000; }

// The services hold a reference to the machine declared above them, and the effect captures this
// object, so neither the member order nor the object's place in memory may change.
struct HitRun {
    GameMachine m;
    ActorServices s{m,
                    {LOAD_SLOT_BYTES, STOP_AND_CONTINUE, REACTION_SOUND, RANDOM_SOUND, QUEUE_SOUND, FACE_RELATED,
                     SPAWN_HIT_MARK, UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST, SET_BYTE_171, SET_TASK_HANDLER,
                     SET_BYTE_141, CHECK_RELATED_231, CHECK_BYTES_137_141, VOICE, SPAWN_EFFECT, SET_AUX_MOTION,
                     EMPTY, SET_OBJECT_ACTION, SET_DIRECTION_BYTES, PUSH_RELATED, RESET_REQUEST}};
    // Handed over in D7 at the time of the call, so a test may set it after construction.
    uint8_t slot_byte = 0;

    HitRun() {
        s.effects[LOAD_SLOT_BYTES] = [this](GameMachine& g) { g.d(7) = slot_byte; };
        m.a(4) = ACTOR;
        m.write32(ACTOR + PLAYER_1_OBJECT, OTHER);
        // The top two bits are set on purpose: the reaction start must drop them and keep the
        // rest, $D5 AND $3F = $15.
        m.write8(ACTOR + 206, 0xD5);
        // the recoil action lists in the banked window: list 0 at $2C00A0, list 1 at $2C0340
        std::vector<uint16_t> list0, list1;
        // 64 entries cover each index that six bits can give. The base $0300 or $0400 tells which
        // list a word came from, and its low byte tells the index.
        for (uint16_t i = 0; i < 64; ++i) {
            list0.push_back(static_cast<uint16_t>(0x0300 + i));
            list1.push_back(static_cast<uint16_t>(0x0400 + i));
        }
        m.patch_rom(bank0(0x2C00A0), list0);
        m.patch_rom(bank0(0x2C0340), list1);
    }
};

TEST(HitReactionStart, SetsTheAttackFieldsAndInstallsTheShakeWithTheRecoilPending) {
    // $FD has all bits but bit 1, and $02 has that bit alone, so the other bits of the slot byte
    // are shown to have no say.
    for (uint8_t slot : {0x00, 0x02, 0xFD, 0xFF}) {
        SCOPED_TRACE(int(slot));
        HitRun r;
        r.slot_byte = slot;
        ASSERT_TRUE(r.m.call(HIT_REACTION));
        const bool bit1 = slot & 2;
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), bit1 ? 0x10000000u : 0x20000000u);
        EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), bit1 ? 0x00000040u : 0x00000080u);
        EXPECT_EQ(r.m.read8(ACTOR + 206), 0x15);
        const std::vector<uint32_t> expected = {LOAD_SLOT_BYTES, STOP_AND_CONTINUE, REACTION_SOUND, RANDOM_SOUND,
                                                QUEUE_SOUND,     FACE_RELATED,      SPAWN_HIT_MARK, UPDATE_FIGHTER_OBJECT,
                                                ADD_TO_HIT_LIST, SET_BYTE_171,      SET_TASK_HANDLER, SET_BYTE_141,
                                                CHECK_RELATED_231, CHECK_BYTES_137_141};
        EXPECT_EQ(r.s.targets(), expected);
        EXPECT_EQ(r.s.first(QUEUE_SOUND).d0 & 0xFFFF, 0x1AD8u);
        EXPECT_EQ(r.s.first(SET_TASK_HANDLER).return_address, 0x06072Au);
        EXPECT_EQ(r.m.read32(ACTOR + HANDLER), REACT_STATE_HANDLER);
        EXPECT_EQ(r.m.read32(ACTOR + PENDING), RECOIL_STATE);
        EXPECT_EQ(r.m.a(3), OTHER);
    }
}

TEST(HitReactionStart, EnteredAtTheBranchItFollowsTheCallersZ) {
    HitRun r;
    r.m.write32(ACTOR + ATTACK_BITS, 0x12345678);
    r.m.write32(ACTOR + ATTACK_FLAGS, 0x9ABCDEF0);
    r.s.effects[STOP_AND_CONTINUE] = [](GameMachine& g) {
        // With Z set nothing is written. The $20000000 and $80 that a full run leaves for a clear
        // bit 1 are therefore stored ahead of this entry, and the branch only decides whether they
        // are replaced.
        EXPECT_EQ(g.read32(ACTOR + ATTACK_BITS), 0x12345678u);
        EXPECT_EQ(g.read32(ACTOR + ATTACK_FLAGS), 0x9ABCDEF0u);
    };
    set_ccr(r.m, 0x04);
    ASSERT_TRUE(r.m.call(0x0606CC));
    set_ccr(r.m, 0x00);
    // The same probe point now expects the replacing pair, since a clear Z stands for a set bit 1.
    r.s.effects[STOP_AND_CONTINUE] = [](GameMachine& g) {
        EXPECT_EQ(g.read32(ACTOR + ATTACK_BITS), 0x10000000u);
        EXPECT_EQ(g.read32(ACTOR + ATTACK_FLAGS), 0x00000040u);
    };
    ASSERT_TRUE(r.m.call(0x0606CC));
    // $06070C: ROXR.B #5,D4 with X set and D4.B = 0 gives $08 with X and C clear
    HitRun d;
    d.m.d(4) = 0;
    // X is the ninth bit of the rotation. The first step moves it to bit 7 and four more bring it
    // down to bit 3, which is $08.
    set_ccr(d.m, 0x10);
    d.s.effects[ADD_TO_HIT_LIST] = [](GameMachine& g) {
        EXPECT_EQ(g.d(4) & 0xFF, 0x08u);
        EXPECT_EQ(ccr() & 0x11, 0);
    };
    ASSERT_TRUE(d.m.call(0x06070C));
    EXPECT_EQ(d.s.targets().front(), ADD_TO_HIT_LIST);
}

// The low six bits of byte +226 index the list: $C5 and $45 both give entry 5, and $3F gives the
// last entry, 63.
struct RecoilCase {
    uint8_t slot;
    uint8_t byte_226;
    uint16_t action_now;
    uint16_t action;       // the list word taken
    bool starts;           // a new action is started
};

TEST(HitRecoil, TheRecoilActionComesFromTheListOfTheSlotBit) {
    const RecoilCase cases[] = {
        {0x00, 0x05, 0x0000, 0x0305, true},  {0x02, 0x05, 0x0000, 0x0405, true},
        {0x00, 0xC5, 0x0000, 0x0305, true},  {0x02, 0x3F, 0x0000, 0x043F, true},
        {0x00, 0x05, 0x0305, 0x0305, false}, {0x02, 0x45, 0x0405, 0x0405, false},
    };
    for (const RecoilCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.slot) << " " << int(c.byte_226) << " " << c.action_now);
        HitRun r;
        r.slot_byte = c.slot;
        r.m.write8(ACTOR + 226, c.byte_226);
        // When the actor already has the listed action it is not started again, and the attack
        // fields are left alone as well.
        r.m.write16(ACTOR + ACTION, c.action_now);
        // A pattern that neither outcome writes, so that "left alone" can be told from "written
        // again".
        r.m.write32(ACTOR + ATTACK_BITS, 0x77777777);
        r.m.write32(ACTOR + ATTACK_FLAGS, 0x77777777);
        // SET_AUX_MOTION is only recorded here, so this value lasts through the pass. With zero
        // the recovery would be installed at once and the handler check would fail.
        r.m.write32(ACTOR + 76, 0x00010000);  // still sliding
        r.m.write32(ACTOR + HANDLER, RECOIL_START);
        ASSERT_TRUE(r.m.call(RECOIL_START));
        EXPECT_EQ(r.m.read32(ACTOR + HANDLER), RECOIL_HANDLER);
        std::vector<uint32_t> expected = {VOICE, SPAWN_EFFECT, SET_AUX_MOTION, EMPTY, LOAD_SLOT_BYTES};
        if (c.starts) expected.insert(expected.end(), {SET_OBJECT_ACTION, SET_BYTE_171});
        // These run whether or not an action was started; only the two calls before them depend on
        // the comparison.
        expected.insert(expected.end(), {SET_DIRECTION_BYTES, UPDATE_FIGHTER_OBJECT, ADD_TO_HIT_LIST, PUSH_RELATED});
        EXPECT_EQ(r.s.targets(), expected);
        if (c.starts) {
            EXPECT_EQ(r.s.first(SET_OBJECT_ACTION).d0 & 0xFFFF, c.action);
            EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), c.slot & 2 ? 0x10000000u : 0x20000000u);
            EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), c.slot & 2 ? 0x00000040u : 0x00000080u);
            EXPECT_EQ(r.m.read8(ACTOR + OBJECT_FLAGS) & 0x40, 0x40);
        } else {
            EXPECT_EQ(r.m.read32(ACTOR + ATTACK_BITS), 0x77777777u);
            EXPECT_EQ(r.m.read32(ACTOR + ATTACK_FLAGS), 0x77777777u);
        }
        EXPECT_EQ(r.m.read8(ACTOR + 183), 1);
    }
}

TEST(HitRecoil, D7IsKeptAroundTheStepAndTheSlideEndsInTheRecovery) {
    HitRun r;
    r.slot_byte = 0x5A;
    r.s.effects[UPDATE_FIGHTER_OBJECT] = [](GameMachine& g) { g.d(7) = 0; };
    r.s.effects[PUSH_RELATED] = [](GameMachine& g) { EXPECT_EQ(g.d(7), 0x5Au); };
    r.m.write8(ACTOR + 175, 1);
    r.m.write8(ACTOR + 183, 0x44);
    // Any value other than 6 or 8 is reset. SET_DIRECTION_BYTES does nothing here, so the 0 and
    // $FF found below come from the reset itself.
    r.m.write8(ACTOR + 128, 3);
    ASSERT_TRUE(r.m.call(RECOIL_HANDLER));
    EXPECT_EQ(r.m.read8(ACTOR + 183), 0x44);
    EXPECT_EQ(r.m.read32(ACTOR + HANDLER), RECOVER_STATE);  // aux_vel_x zero
    EXPECT_EQ(r.m.read8(ACTOR + 128), 0);
    EXPECT_EQ(r.m.read8(ACTOR + 129), 0xFF);
}

TEST(Recovery, ClearsTheReactionBytesAndHandsBackToFighterCode) {
    HitRun r;
    for (uint32_t field : {175u, 140u, 236u, 133u}) r.m.write8(ACTOR + field, 0x5A);
    r.m.write16(ACTOR + 230, 0xFFFF);
    // Shows the mask on a full byte: $FF AND $3F = $3F, so only the top two bits go.
    r.m.write8(ACTOR + 206, 0xFF);
    ASSERT_TRUE(r.m.call(RECOVER));
    for (uint32_t field : {175u, 140u, 236u, 133u}) EXPECT_EQ(r.m.read8(ACTOR + field), 0) << field;
    EXPECT_EQ(r.m.read16(ACTOR + 230), 0);
    EXPECT_EQ(r.m.read8(ACTOR + 206), 0x3F);
    EXPECT_EQ(r.s.targets(), std::vector<uint32_t>{RESET_REQUEST});
}

// The flags are part of the result: Z remains from the comparison when 6 or 8 is found, and N
// comes from the $FF stored last.
struct DirectionCase {
    uint8_t byte_128;
    uint8_t after_128;
    uint8_t after_129;
    uint8_t ccr;
};

TEST(Recovery, DirectionBytesAreResetUnless128Is6Or8) {
    // $86 is 6 with the sign bit set and is reset, so the whole byte is compared. 7 shows that the
    // two values are tested singly and not as a range.
    const DirectionCase cases[] = {{6, 6, 0x11, 0x04}, {8, 8, 0x11, 0x04}, {0, 0, 0xFF, 0x08},
                                   {7, 0, 0xFF, 0x08}, {0x86, 0, 0xFF, 0x08}};
    for (const DirectionCase& c : cases) {
        SCOPED_TRACE(int(c.byte_128));
        GameMachine m;
        m.a(4) = ACTOR;
        m.write8(ACTOR + 128, c.byte_128);
        m.write8(ACTOR + 129, 0x11);
        ASSERT_TRUE(m.call(RESET_DIRECTION));
        EXPECT_EQ(m.read8(ACTOR + 128), c.after_128);
        EXPECT_EQ(m.read8(ACTOR + 129), c.after_129);
        EXPECT_EQ(ccr() & 0x0F, c.ccr);
    }
    GameMachine m;  // $06080E: ORI.L into D5, MOVE.B (A2)+,-(A6), ORI.B into +44, BCHG, then the test
    m.a(4) = ACTOR;
    m.a(2) = 0x100300;
    // The predecrement makes the byte land at $100401, which is +1 of the actor's own block.
    m.a(6) = 0x100402;
    m.write8(0x100300, 0x99);
    m.d(5) = 0;
    m.d(0) = 0;
    // D1 is the bit number for BCHG: flipping bit 3 of a zero D0 gives $08.
    m.d(1) = 3;
    m.write8(ACTOR + 128, 1);
    ASSERT_TRUE(m.call(0x06080E));
    EXPECT_EQ(m.d(5), 0x4EF90003u);
    EXPECT_EQ(m.read8(0x100401), 0x99);
    EXPECT_EQ(m.a(6), 0x100401u);
    EXPECT_EQ(m.read8(ACTOR + 44), 0xA0);
    EXPECT_EQ(m.d(0), 0x08u);
    EXPECT_EQ(m.read8(ACTOR + 129), 0xFF);
}

// D4 holds the attack bits under a wide mask and D3 those under a narrower one. D4 zero gives $02,
// D3 nonzero gives $10, and D4 alone gives $16. For example, $04200000 leaves $04000000 in D3 and
// so gives $10, while $00200000 leaves D3 empty and gives $16.
struct Byte171Case {
    uint32_t attack_bits;
    uint8_t byte_171;
    uint32_t d3;
    uint32_t d4;
};

TEST(SetByte171, FromTheAttackBitsWhenTheRelatedFightersByte160IsSet) {
    const Byte171Case cases[] = {
        {0x10000000, 0x10, 0x10000000, 0x10000000}, {0x20000000, 0x02, 0, 0},
        {0x04200000, 0x10, 0x04000000, 0x04200000}, {0x00200000, 0x16, 0, 0x00200000},
        {0x00800000, 0x16, 0, 0x00800000},
    };
    for (const Byte171Case& c : cases) {
        SCOPED_TRACE(c.attack_bits);
        GameMachine m;
        m.a(4) = ACTOR;
        m.write32(ACTOR + PLAYER_1_OBJECT, OTHER);
        // This byte selects the path through the attack bits; while it is zero the routine calls
        // the attack tables instead.
        m.write8(OTHER + 160, 1);
        m.write32(ACTOR + ATTACK_BITS, c.attack_bits);
        ASSERT_TRUE(m.call(SET_BYTE_171));
        EXPECT_EQ(m.read8(ACTOR + 171), c.byte_171);
        EXPECT_EQ(m.d(3), c.d3);
        EXPECT_EQ(m.d(4), c.d4);
        EXPECT_EQ(m.a(3), OTHER);
    }
    GameMachine m;  // byte +160 zero: the attack tables decide, D3 and D4 untouched
    int table_calls = 0;
    m.stand_in(ATTACK_TABLES_171, [&table_calls](GameMachine&) { ++table_calls; });
    m.a(4) = ACTOR;
    m.write32(ACTOR + PLAYER_1_OBJECT, OTHER);
    // Marker values: the masks would overwrite both registers, so finding them unchanged shows
    // that path was not taken.
    m.d(3) = 0x33;
    m.d(4) = 0x44;
    ASSERT_TRUE(m.call(SET_BYTE_171));
    EXPECT_EQ(table_calls, 1);
    EXPECT_EQ(m.d(3), 0x33u);
    EXPECT_EQ(m.d(4), 0x44u);
    // This entry lies past the choice of path: it stores $16 although +160 is still zero, which
    // sent the full call to the tables.
    ASSERT_TRUE(m.call(0x0609F6));
    EXPECT_EQ(m.read8(ACTOR + 171), 0x16);
}

}  // namespace
