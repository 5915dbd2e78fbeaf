// The partner throws A ($04AF72) and B ($04B16E) with the partner states they hand out, the plain
// attacks ($04B3E0, $04B416) and the sound-and-action entries ($04C6B2-$04C6DA).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_5_fixture.h"

namespace {

using namespace block5;

// The start of throw A: D4.b becomes $FE before the reset (also from $04AFA0, which multiplies
// D3 by D6 unsigned first), then the attack data, hit code and action $AA.
TEST(Block5PartnerThrowA, Start) {
    for (uint32_t entry : {0x04AF72u, 0x04AFA0u}) {
        SCOPED_TRACE(entry);
        Block5 b;
        b.m.d(3) = 0xFFFF8001;
        b.m.d(6) = 0x1234FFFF;
        b.m.d(4) = 0x11111101;
        for (int r : {2, 5, 7}) b.m.d(r) = 0x01010101u * static_cast<uint32_t>(r + 2);
        ASSERT_TRUE(b.pass(entry));
        EXPECT_EQ(b.m.d(4), 0x111111FEu);
        // The loads change no data register but D4 (and the product in D3) before the reset.
        const auto& at_reset = b.s.calls_to(RESET_FIGHTER_ACTION).at(0);
        for (int r : {2, 5, 7}) EXPECT_EQ(at_reset.d(r), 0x01010101u * static_cast<uint32_t>(r + 2)) << r;
        EXPECT_EQ(at_reset.d(6), 0x1234FFFFu);
        EXPECT_EQ(b.m.d(3), entry == 0x04AFA0 ? 0x8001u * 0xFFFFu : 0xFFFF8001u);
        EXPECT_EQ(b.s.calls_to(RESET_FIGHTER_ACTION).at(0).ccr() & 0x0F, 0x08);
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                       UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(b.attack_values(), (std::vector<uint32_t>{0x00800000}));
        EXPECT_TRUE(b.new_hit_code(0x3E));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xAA}));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x04AFE0u);
        EXPECT_TRUE(b.closed());
    }
}

// The $AA state: the cue's sound, and at the end the partner's switch (a pending one replaced).
TEST(Block5PartnerThrowA, ActionAaPasses) {
    for (uint8_t anim : {0x00, 0x80}) {
        Block5 b;
        b.m.write8(P1 + ACTION_FLAGS, 0x81);
        b.m.write8(P1 + ANIM_FLAGS, anim);
        b.m.write32(PARTNER + PENDING, 0x80012344);
        ASSERT_TRUE(b.pass(0x04AFE0));
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1E67}));
        EXPECT_EQ(b.m.read8(P1 + ACTION_FLAGS), 0x80);
        EXPECT_EQ(b.m.read32(PARTNER + PENDING), anim ? 0x8004B0E6u : 0x80012344u);
        EXPECT_EQ(b.m.read32(P1 + HANDLER), anim ? 0x04B030u : 0x04AFE0u);
        EXPECT_TRUE(b.closed());
    }
}

// The follow-through: $AB until it ends, then $AC in the same pass (its cue test finds the byte
// cleared), then the neutral state at the end of $AC.
TEST(Block5PartnerThrowA, FollowThrough) {
    Block5 b;
    ASSERT_TRUE(b.pass(0x04B030));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xAB}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x04B046u);
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));

    Block5 e;
    e.m.write8(P1 + ACTION_FLAGS, 0x01);
    e.m.write8(P1 + ANIM_FLAGS, 0x80);
    e.m.write8(0x108000 + 110, 0x01);  // the same offset from A5, which the cue test leaves alone
    ASSERT_TRUE(e.pass(0x04B046));
    EXPECT_EQ(e.m.read8(0x108000 + 110), 0x01);
    EXPECT_EQ(e.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(e.sounds(), (std::vector<uint16_t>{0x1E68}));
    EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0xAC}));
    EXPECT_EQ(e.m.read32(P1 + HANDLER), 0x04B0A8u);
    EXPECT_TRUE(e.closed());

    for (uint8_t anim : {0x00, 0x80}) {
        Block5 c;
        c.m.write8(P1 + ACTION_FLAGS, 0x01);
        c.m.write8(P1 + ANIM_FLAGS, anim);
        ASSERT_TRUE(c.pass(0x04B0A8));
        EXPECT_EQ(c.sounds(), (std::vector<uint16_t>{0x1E68}));
        EXPECT_EQ(c.routines().back(), anim ? END_MOVE : HIT_LIST);
    }

    // $04B090 queues the sound without testing or clearing the cue bit.
    Block5 s;
    s.m.write8(P1 + ACTION_FLAGS, 0x00);
    s.m.d(0) = 0x00010000;
    ASSERT_TRUE(s.m.call(0x04B090));
    EXPECT_EQ(s.sounds(), (std::vector<uint16_t>{0x1E68}));
    EXPECT_EQ(s.m.read32(P1 + HANDLER), 0x04B0A8u);
}

TEST(Block5PartnerThrowA, PartnerIsThrown) {
    Block5 b;
    b.m.write8(P1 + SIDE_FLAGS, 0x81);
    ASSERT_TRUE(b.partner_pass(0x04B0E6));
    EXPECT_EQ(b.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, ATTACH_TO_OWNER, SET_OBJECT_ACTION,
                                                   UPDATE_FIGHTER, HIT_LIST}));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A47}));
    EXPECT_EQ(b.m.read16(PARTNER + VARIANT), 19);
    EXPECT_EQ(b.m.read8(PARTNER + SIDE_FLAGS), 1);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x5F}));
    EXPECT_EQ(b.m.read32(PARTNER + HANDLER), 0x04B128u);
    EXPECT_TRUE(b.closed_at(PARTNER));

    Block5 e;
    e.m.write8(PARTNER + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(e.partner_pass(0x04B128));
    EXPECT_EQ(e.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, SET_X_VEL_FROM_TABLE, RUN_PROJECTILE}));
    EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x60}));
    EXPECT_EQ(e.m.read32(PARTNER + HANDLER), 0x04B168u);

    // $04B100 adds $100000 to the A3 it is entered with.
    Block5 a;
    a.m.a(4) = PARTNER;
    a.m.a(3) = 0x00000500;
    a.m.write8(P2 + SIDE_FLAGS, 0x03);
    ASSERT_TRUE(a.m.call(0x04B100));
    EXPECT_EQ(a.m.read8(PARTNER + SIDE_FLAGS), 1);
    EXPECT_EQ(a.m.a(3), 0x100500u);
}

TEST(Block5PartnerThrowB, StartAndHold) {
    Block5 b;
    ASSERT_TRUE(b.pass(0x04B16E));
    EXPECT_EQ(b.attack_values(), (std::vector<uint32_t>{0x00400000}));
    EXPECT_TRUE(b.new_hit_code(0x42));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xAE}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x04B1A4u);

    Block5 e;
    e.m.write8(P1 + ACTION_FLAGS, 0x01);
    e.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(e.pass(0x04B1A4));
    EXPECT_EQ(e.sounds(), (std::vector<uint16_t>{0x1E69}));
    EXPECT_TRUE(e.partner_switching_to(0x04B30C));
    EXPECT_EQ(e.m.read32(P1 + HANDLER), 0x04B1F4u);

    // The hold starts and its first state A runs in the same pass.
    Block5 h;
    ASSERT_TRUE(h.pass(0x04B1F4));
    EXPECT_EQ(h.actions(), (std::vector<uint16_t>{0xAF}));
    EXPECT_EQ(h.m.read32(P1 + HANDLER), 0x04B20Au);
    EXPECT_EQ(h.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, UPDATE_FIGHTER, HIT_LIST}));
}

// State A: the fighter's animation end first (release), then the partner's bits 5, 3, 4 move it
// to state B in the same pass, where the end of the animation relaunches the partner.
TEST(Block5PartnerThrowB, StateAAndB) {
    struct Case {
        uint8_t own_anim, partner_anim;
        uint32_t handler, partner_pending;
    };
    const Case cases[] = {
        {0x00, 0x00, 0x04B20A, 0},          {0x00, 0x47, 0x04B20A, 0},
        {0x00, 0x20, 0x04B268, 0},          {0x00, 0x08, 0x04B268, 0},
        {0x00, 0x10, 0x04B268, 0},          {0x80, 0x38, 0x04B2B8, 0x8004B376},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.own_anim) << " " << int(c.partner_anim));
        Block5 b;
        b.m.write8(P1 + ACTION_FLAGS, 0x01);
        b.m.write8(P1 + ANIM_FLAGS, c.own_anim);
        b.m.write8(PARTNER + ANIM_FLAGS, c.partner_anim);
        ASSERT_TRUE(b.pass(0x04B20A));
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1E6A}));
        EXPECT_EQ(b.m.read32(P1 + HANDLER), c.handler);
        EXPECT_EQ(b.m.read32(PARTNER + PENDING), c.partner_pending);
        EXPECT_EQ(b.routines().back(), HIT_LIST);
        EXPECT_TRUE(b.closed());
    }
    Block5 r;
    r.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(r.pass(0x04B268));
    EXPECT_TRUE(r.partner_switching_to(0x04B3AA));
    EXPECT_EQ(r.m.read32(P1 + HANDLER), 0x04B2B8u);
    EXPECT_TRUE(r.closed());

    // $04B27E ORs $7E into D7.b, and its branch on Z is never taken: always the relaunch.
    Block5 s;
    s.m.d(7) = 0x80;
    ASSERT_TRUE(s.m.call(0x04B27E));
    EXPECT_EQ(s.m.d(7), 0xFEu);
    EXPECT_TRUE(s.partner_switching_to(0x04B3AA));
    EXPECT_EQ(s.m.read32(P1 + HANDLER), 0x04B2B8u);
}

TEST(Block5PartnerThrowB, Finish) {
    Block5 b;
    ASSERT_TRUE(b.pass(0x04B2B8));
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0xB0}));
    EXPECT_EQ(b.m.read32(P1 + HANDLER), 0x04B2CEu);
    EXPECT_TRUE(b.closed());
    Block5 e;
    e.m.write8(P1 + ACTION_FLAGS, 0x01);
    e.m.write8(P1 + ANIM_FLAGS, 0x80);
    ASSERT_TRUE(e.pass(0x04B2CE));
    EXPECT_EQ(e.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, END_MOVE}));
    EXPECT_EQ(e.sounds(), (std::vector<uint16_t>{0x1E6A}));
}

TEST(Block5PartnerThrowB, PartnerStates) {
    Block5 b;
    b.m.write8(P1 + SIDE_FLAGS, 0x02);
    b.m.write8(PARTNER + SIDE_FLAGS, 0xFF);
    ASSERT_TRUE(b.partner_pass(0x04B30C));
    EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{0x1A47}));
    EXPECT_EQ(b.m.read16(PARTNER + VARIANT), 20);
    EXPECT_EQ(b.m.read8(PARTNER + SIDE_FLAGS), 0);
    EXPECT_EQ(b.actions(), (std::vector<uint16_t>{0x62}));
    EXPECT_EQ(b.m.read32(PARTNER + HANDLER), 0x04B344u);
    EXPECT_TRUE(b.closed_at(PARTNER));

    // Held until the owner's effects_off is set.
    for (uint8_t off : {0x00, 0x01, 0x80}) {
        Block5 h;
        h.m.write8(P1 + EFFECTS_OFF, off);
        ASSERT_TRUE(h.partner_pass(0x04B344));
        EXPECT_EQ(h.routines(), (off ? std::vector<uint32_t>{DETACH} : std::vector<uint32_t>{UPDATE_FIGHTER, HIT_LIST}));
        EXPECT_EQ(h.m.a(3), P1);
    }

    // The release keeps the variant; the relaunch re-attaches with 19 and runs on into the
    // release's speed step.
    Block5 r;
    r.m.write16(PARTNER + VARIANT, 20);
    r.m.write8(PARTNER + MOVE_MARK, 9);
    r.m.write8(PARTNER + MOVE_MARK_B, 9);
    ASSERT_TRUE(r.partner_pass(0x04B376));
    EXPECT_EQ(r.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, SET_OBJECT_ACTION, SET_X_VEL_FROM_TABLE,
                                                   RUN_PROJECTILE}));
    EXPECT_EQ(r.m.read8(PARTNER + MOVE_MARK), 0);
    EXPECT_EQ(r.m.read8(PARTNER + MOVE_MARK_B), 0);
    EXPECT_EQ(r.m.read16(PARTNER + VARIANT), 20);
    EXPECT_EQ(r.actions(), (std::vector<uint16_t>{0x63}));
    EXPECT_EQ(r.m.read32(PARTNER + HANDLER), 0x04B3A4u);

    Block5 l;
    l.m.write8(P1 + SIDE_FLAGS, 0x01);
    ASSERT_TRUE(l.partner_pass(0x04B3AA));
    EXPECT_EQ(l.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, ATTACH_TO_OWNER, SET_OBJECT_ACTION,
                                                   SET_X_VEL_FROM_TABLE, RUN_PROJECTILE}));
    EXPECT_EQ(l.m.read16(PARTNER + VARIANT), 19);
    EXPECT_EQ(l.m.read8(PARTNER + SIDE_FLAGS), 1);
    EXPECT_EQ(l.actions(), (std::vector<uint16_t>{0x60}));
    EXPECT_EQ(l.m.read32(PARTNER + HANDLER), 0x04B3A4u);

    // The relaunch reaches the release's speed step by a branch back: with the budget spent it
    // leaves with that step's address.
    Block5 t;
    t.m.a(4) = PARTNER;
    t.m.run_block(0x04B3DC, 0);
    EXPECT_EQ(t.m.pc(), 0x04B398u);
}

TEST(Block5PlainAttacks, BothStarts) {
    struct Attack {
        uint32_t start, data;
        uint8_t hit;
        uint16_t action;
    };
    for (const Attack& a : {Attack{0x04B3E0, 0x00200000, 0x46, 0xB2}, Attack{0x04B416, 0x00100000, 0x4A, 0xB6}}) {
        Block5 b;
        ASSERT_TRUE(b.pass(a.start));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{RESET_FIGHTER_ACTION, SET_ATTACK_DATA, SET_OBJECT_ACTION,
                                                       END_AFTER_ANIMATION}));
        EXPECT_EQ(b.attack_values(), (std::vector<uint32_t>{a.data}));
        EXPECT_TRUE(b.new_hit_code(a.hit));
        EXPECT_EQ(b.actions(), (std::vector<uint16_t>{a.action}));
    }
    // $04B424 ORs $96 into D3.b and leaves the attack data unset.
    Block5 s;
    s.m.d(3) = 0x01;
    ASSERT_TRUE(s.m.call(0x04B424));
    EXPECT_EQ(s.m.d(3), 0x97u);
    EXPECT_EQ(s.routines(), (std::vector<uint32_t>{SET_OBJECT_ACTION, END_AFTER_ANIMATION}));
    EXPECT_TRUE(s.new_hit_code(0x4A));
}

// Each entry queues its sound (D0.w loaded with the flags clear), then hands its record to
// play_action_then_neutral.
TEST(Block5SoundAndAction, Entries) {
    struct Entry {
        uint32_t start;
        uint16_t sound;
        uint32_t record;
    };
    for (const Entry& e : {Entry{0x04C6B2, 0x1E67, 0x04C6EE}, Entry{0x04C6C6, 0x1E6B, 0x04C6F2},
                           Entry{0x04C6DA, 0x1E6D, 0x04C6F6}}) {
        Block5 b;
        set_ccr(b.m, 0x0F);
        ASSERT_TRUE(b.pass(e.start));
        EXPECT_EQ(b.routines(), (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, PLAY_ACTION}));
        EXPECT_EQ(b.sounds(), (std::vector<uint16_t>{e.sound}));
        EXPECT_EQ(b.s.calls_to(QUEUE_SOUND_COMMAND).at(0).ccr() & 0x0F, 0);
        EXPECT_EQ(b.s.registers(PLAY_ACTION, REG_A0), (std::vector<uint32_t>{e.record}));
    }
}

}  // namespace
