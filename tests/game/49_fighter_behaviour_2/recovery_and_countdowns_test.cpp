// The hit-reaction recovery (action $130, the count on +146 with its input check and sound gate,
// action $132), the per-player event byte and the frame countdown on +174.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "49_fighter_behaviour_2/move_fixture.h"

namespace {

using namespace moves;

// The recovery moves through these handlers in order. REACTION_START installs REACTION_HANDLER,
// which waits for its action to end, then sets the count and runs the first counting pass at once.
// COUNT_HANDLER stays installed until the count runs below zero, then starts the last action and
// installs END_HANDLER. INPUT_CHECK is also called alone, so its effect can be seen without the 1
// taken off by each counting pass.
constexpr uint32_t REACTION_START = 0x037A40, REACTION_HANDLER = 0x037AC6, COUNT_HANDLER = 0x037B82,
                   INPUT_CHECK = 0x037C16, END_HANDLER = 0x037CF8;
constexpr uint32_t TYPE_SOUND_E = 0x070610, PHASE = 0x10567B, COUNT = 146, SLOT_RECORDS = 0x1041AA;

// The start table holds one word per type, so type 2 reads at offset 4.
struct Recovery : Mover {
    Recovery() {
        record(TYPE_SOUND_E);
        m.write16(P1 + 16, 2);
        m.patch_rom(0x037ADE + 4, {0x0010});  // type 2 starts at 16
    }
    // Slot records are four bytes long and chosen by the number at +19, so slot 3 begins at offset
    // 12. Byte 1 carries the direction in its low four bits, and byte 2 the buttons in its high
    // four.
    void slot(uint8_t byte1, uint8_t byte2) {
        m.write8(P1 + 19, 3);
        m.write8(SLOT_RECORDS + 12 + 1, byte1);
        m.write8(SLOT_RECORDS + 12 + 2, byte2);
    }
};

TEST(HitRecovery, StartClearsTheMotionAndPlaysAction130ToItsEnd) {
    Recovery t;
    t.m.write8(P1 + 205, 0xFF);
    t.m.write32(P1 + HEIGHT, 3);
    // The starting value has a non-zero low byte, so the check below also fails if CLEAR_ATTACK is
    // never reached.
    uint32_t d1_at_clear = 0xFFFFFFFF;
    // This replaces the plain recording of the fixture so that D1 can be read at the moment of the
    // call; the call still appears in the list of targets.
    t.record(CLEAR_ATTACK, [&](GameMachine& g) { d1_at_clear = g.d(1); });
    t.m.write8(P1 + 171, 0x55);
    t.m.write8(P1 + 170, 0x55);
    t.m.write8(P1 + OBJ_FLAGS, 0);
    ASSERT_TRUE(t.pass(REACTION_START));
    EXPECT_EQ(t.m.read8(P1 + 171), 0);
    EXPECT_EQ(t.m.read8(P1 + 170), 0);
    EXPECT_EQ(t.m.read8(P1 + OBJ_FLAGS), 0x40);  // bit 6 set for action $130, no other
    // +205 is read after the store of $00040000 into the long +202, whose low byte it is.
    EXPECT_EQ(d1_at_clear & 0xFF, 0u);
    EXPECT_EQ(t.actions, (std::vector<uint16_t>{0x130}));
    EXPECT_EQ(t.m.read32(P1 + ATTACK), 0x80000000u);
    // This value is stored after the $00040000 that CLEAR_ATTACK's argument was read from, so the
    // order of the two stores matters.
    EXPECT_EQ(t.m.read32(P1 + 202), 0x00010000u);
    EXPECT_EQ(t.m.read8(P1 + B175), 0xFF);
    EXPECT_EQ(t.m.read32(P1 + HEIGHT), 0u);
    EXPECT_EQ(t.handler(), REACTION_HANDLER);
    // The exact order is checked: the attack is cleared before the action starts, and the update
    // and hit list follow in the same pass.
    EXPECT_EQ(t.targets(), (std::vector<uint32_t>{CLEAR_ATTACK, SET_ACTION, UPDATE, HIT_LIST}));
}

// The count is the table word plus the bonus at +246, which is then cleared: 0x10 plus 5 is 0x15,
// and the first pass leaves 0x14. The sign of the 16-bit result after the subtraction decides the
// end. Thus 0 becomes 0xFFFF and ends, 0x8001 becomes 0x8000 and ends, but 0x8000 becomes 0x7FFF
// and goes on counting. On ending, the count is stored as 0.
TEST(HitRecovery, EndOfAction130StartsTheCountFromTheTableAndTheBonus) {
    struct Case {
        uint16_t start, bonus;
        uint16_t count_after;
        uint32_t handler_after;
    };
    // The first counting pass runs at once: with no input it takes 1 off.
    const Case cases[] = {{0x10, 0, 0x0F, COUNT_HANDLER}, {0x10, 5, 0x14, COUNT_HANDLER}, {0, 0, 0, END_HANDLER},
                          {0x8000, 0, 0x7FFF, COUNT_HANDLER}, {0x8001, 0, 0, END_HANDLER}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        Recovery t;
        t.m.patch_rom(0x037ADE + 4, {c.start});
        t.m.write16(P1 + 246, c.bonus);
        // Bit 7 of this byte tells the handler that the action has ended.
        t.m.write8(P1 + ANIM, 0x80);
        t.m.write8(P1 + B175, 0x55);
        // These fields are filled first so that each clear made on entering the count can be seen.
        const uint32_t longs[] = {AUX_VEL, AUX_ACCEL, EXTRA_VEL, EXTRA_ACCEL, VEL_X, VEL_Y, VEL_H, HEIGHT, VSPEED, GRAVITY};
        for (uint32_t f : longs) t.m.write32(P1 + f, 0x12345678);
        for (uint32_t f : {173u, 169u, 182u, 186u}) t.m.write8(P1 + f, 0x55);
        t.slot(0, 0);
        ASSERT_TRUE(t.pass(REACTION_HANDLER));
        for (uint32_t f : longs) EXPECT_EQ(t.m.read32(P1 + f), 0u) << f;
        for (uint32_t f : {173u, 169u, 182u, 186u}) EXPECT_EQ(t.m.read8(P1 + f), 0) << f;
        EXPECT_EQ(t.m.read8(P1 + B175), 0);
        EXPECT_EQ(t.m.read16(P1 + COUNT), c.count_after);
        EXPECT_EQ(t.m.read16(P1 + 246), 0);
        EXPECT_EQ(t.m.read8(P1 + 128), 0xFF);
        EXPECT_EQ(t.handler(), c.handler_after);
        // When the count ends in its first pass, both actions start within one call, so $132
        // directly follows $131.
        EXPECT_EQ(t.actions, c.handler_after == END_HANDLER ? (std::vector<uint16_t>{0x131, 0x132})
                                                            : (std::vector<uint16_t>{0x131}));
    }
}

// Of these codes, 0x99 goes to 0x043EA8 and the rest share 0x043E58. The handler leaves by a jump,
// so the pass is stopped at the target rather than at a return.
TEST(HitRecovery, PhaseCodesHandTheFrameOver) {
    struct Case {
        uint8_t phase;
        uint32_t target;
    };
    for (const Case& c : {Case{0x44, 0x043E58}, Case{0x99, 0x043EA8}, Case{0x88, 0x043E58}, Case{0x55, 0x043E58},
                          Case{0x66, 0x043E58}}) {
        Recovery t;
        t.m.write8(PHASE, c.phase);
        ASSERT_TRUE(t.pass_until(COUNT_HANDLER, c.target));
        EXPECT_EQ(t.m.read16(P1 + COUNT), 0);
    }
}

// A counted direction takes 5 off and any button 4, so both turn 99 into 90. A sound needs +110
// non-zero and +182 zero; then +186 flips, and the sound plays just when it flips to 1. Playing
// sets +182, which keeps the button half from making a second sound in the same check. With the
// gate closed or a sound queued, +186 is left alone.
TEST(HitRecovery, InputsShortenTheCountAndGateTheSound) {
    struct Case {
        const char* name;
        uint8_t byte1, byte2, flags110, b182, b186, counts;
        uint16_t count_after;
        bool sound;
        uint8_t b186_after;
    };
    // Direction 1 maps to code 1 (table $03213A), which counts in $037CD0.
    const Case cases[] = {
        {"no input", 0, 0, 1, 0, 0, 1, 99, false, 0},
        {"direction counts", 1, 0, 1, 0, 0, 1, 94, true, 1},
        {"direction code not counted", 1, 0, 1, 0, 0, 0, 99, false, 0},
        {"upper bits of byte 1 only", 0xF0, 0, 1, 0, 0, 1, 99, false, 0},
        {"buttons in byte 2", 0, 0x10, 1, 0, 0, 1, 95, true, 1},
        {"low bits of byte 2 only", 0, 0x0F, 1, 0, 0, 1, 99, false, 0},
        {"both: 9 and one sound", 1, 0x80, 1, 0, 0, 1, 90, true, 1},
        {"every second gate", 1, 0, 1, 0, 1, 1, 94, false, 0},
        {"gate closed by +110", 1, 0x10, 0, 0, 0, 1, 90, false, 0},
        {"sound already queued", 1, 0, 1, 1, 0, 1, 94, false, 0},
        {"buttons, sound already queued", 0, 0x10, 1, 1, 0, 1, 95, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recovery t;
        t.slot(c.byte1, c.byte2);
        t.m.patch_rom(0x03213A, {0x0001});
        t.m.patch_rom(0x037CD0, {static_cast<uint16_t>(c.counts)});
        t.m.write16(P1 + COUNT, 99);
        t.m.write8(P1 + FLAGS_110, c.flags110);
        t.m.write8(P1 + 182, c.b182);
        t.m.write8(P1 + 186, c.b186);
        t.m.write8(P1 + 111, 7);
        ASSERT_TRUE(t.pass(INPUT_CHECK));
        EXPECT_EQ(t.m.read16(P1 + COUNT), c.count_after);
        EXPECT_EQ(t.called(TYPE_SOUND_E), c.sound);
        EXPECT_EQ(t.m.read8(P1 + 186), c.b186_after);
        // Byte +111 is cleared when an input has shortened the count and kept otherwise.
        EXPECT_EQ(t.m.read8(P1 + 111), c.count_after == 99 ? 7 : 0);
        if (c.sound) {
            EXPECT_EQ(t.m.read8(P1 + 182), 1);
        }
    }
}

// A slot number of $41: four times it leaves bit 8 set in D0.w, which the clear of D0 before the
// direction code keeps out of the index into $037CD0.
TEST(HitRecovery, DirectionCodeIndexIsTheCodeAlone) {
    Recovery t;
    t.m.write8(P1 + 19, 0x41);
    // Four times 0x41 is 0x104. Loading code 2 into the low byte alone would leave 0x102 as the
    // index.
    t.m.write8(SLOT_RECORDS + 4 * 0x41 + 1, 1);
    t.m.write8(SLOT_RECORDS + 4 * 0x41 + 2, 0);
    t.m.patch_rom(0x03213A, {0x0002});                  // direction 1: code 2
    t.m.patch_rom(0x037CD2, {0x0000});                  // code 2 does not count
    // This must be non-zero, or a wrong index would also leave the count at 99 and the test could
    // not tell the two apart.
    ASSERT_NE(t.m.read8(0x037CD0 + 0x102), 0);          // what a code index of $102 would find
    t.m.write16(P1 + COUNT, 99);
    ASSERT_TRUE(t.pass(INPUT_CHECK));
    EXPECT_EQ(t.m.read16(P1 + COUNT), 99);
}

TEST(HitRecovery, CountingPassGatesTheTypeSoundAndEndsWithAction132) {
    Recovery t;
    t.slot(0, 0);
    t.m.write16(P1 + COUNT, 1);
    t.m.write8(P1 + FLAGS_110, 1);
    t.m.write8(P1 + 182, 0);
    ASSERT_TRUE(t.pass(COUNT_HANDLER));
    // A count of 1 reaches 0 and the pass still finishes as a counting pass; the move to action
    // $132 needs a pass that starts from 0.
    EXPECT_EQ(t.m.read16(P1 + COUNT), 0);
    EXPECT_TRUE(t.called(TYPE_SOUND_E));
    EXPECT_EQ(t.m.read8(P1 + 186), 1);
    // The queued mark at +182 lasts for one frame: the pass clears it at the end, even after
    // setting it for its own sound.
    EXPECT_EQ(t.m.read8(P1 + 182), 0);
    EXPECT_EQ(t.m.read8(P1 + B183), 1);
    Recovery queued;  // a sound already queued this frame: no second one, and the gate stays
    queued.slot(0, 0);
    queued.m.write16(P1 + COUNT, 5);
    queued.m.write8(P1 + FLAGS_110, 1);
    queued.m.write8(P1 + 182, 1);
    ASSERT_TRUE(queued.pass(COUNT_HANDLER));
    EXPECT_FALSE(queued.called(TYPE_SOUND_E));
    EXPECT_EQ(queued.m.read8(P1 + FLAGS_110), 1);
    EXPECT_EQ(queued.m.read8(P1 + 182), 0);
    Recovery held;
    held.slot(0, 0);
    held.m.write16(P1 + COUNT, 5);
    held.m.write8(P1 + B175, 1);
    held.m.write8(P1 + 174, 0);
    ASSERT_TRUE(held.pass(COUNT_HANDLER));
    // With +175 non-zero the closing step leaves +183 alone.
    EXPECT_EQ(held.m.read8(P1 + B183), 0);

    Recovery u;
    u.slot(0, 0);
    u.m.write16(P1 + COUNT, 0);
    u.m.write8(P1 + 144, 3);
    u.m.write8(P1 + OBJ_FLAGS, 0);
    ASSERT_TRUE(u.pass(COUNT_HANDLER));
    EXPECT_EQ(u.m.read8(P1 + OBJ_FLAGS), 0x40);  // bit 6 set for action $132, no other
    EXPECT_EQ(u.m.read16(P1 + COUNT), 0);
    EXPECT_EQ(u.m.read8(P1 + 144), 0);
    EXPECT_EQ(u.actions, (std::vector<uint16_t>{0x132}));
    EXPECT_EQ(u.handler(), END_HANDLER);

    Recovery e;
    e.m.write8(P1 + ANIM, 0x80);
    ASSERT_TRUE(e.pass_until(END_HANDLER, CLEAR_ATTACK));
    // The top of the stack is the return address of the call that reached CLEAR_ATTACK. It lies
    // 0x26 bytes after STOP_MOTION, so the end handler has left its own code by then.
    EXPECT_EQ(e.m.read32(e.m.a(7)), 0x03206Cu);
}

TEST(HitRecovery, EntriesInTheFrameTail) {
    Recovery t;
    t.m.d(3) = 0x100;
    t.m.write8(P1 + B175, 0);
    ASSERT_TRUE(t.pass(0x037C02));
    EXPECT_EQ(t.m.d(3), 0x120u);
    EXPECT_EQ(t.m.read8(P1 + B183), 1);
    for (bool z : {true, false}) {
        Recovery u;
        // This entry takes Z as its caller left it, so the test of +175 must be the last thing to
        // set the flags before it.
        set_ccr(u.m, z ? 0x04 : 0);
        ASSERT_TRUE(u.pass(0x037C0A));
        EXPECT_EQ(u.m.read8(P1 + B183), z ? 1 : 0);
    }
}

// The side comes from +136 of the object that +148 points to. A non-zero pending byte replaces the
// earlier one and is then cleared; 0x80 counts as non-zero, and a pending 0 leaves the earlier 9.
TEST(PlayerEventByte, MovesThePendingByteOfTheOtherObjectsSide) {
    struct Case {
        uint8_t side, pending, earlier;
    };
    for (const Case& c : {Case{0, 0, 9}, Case{0, 0x80, 9}, Case{1, 5, 9}}) {
        GameMachine m;
        m.a(4) = 0x100400;
        m.a(5) = 0x108000;
        m.write32(0x100400 + 148, 0x100500);
        m.write8(0x100500 + 136, c.side);
        m.write8(0x108A94 + c.side, c.pending);
        m.write8(0x108A96 + c.side, c.earlier);
        m.write8(0x108A94 + (1 - c.side), 0x77);
        m.d(1) = 0xFFFFFFFF;
        ASSERT_TRUE(m.call(0x037D84));
        // D1 starts as all ones, so the side must fill the whole long and not just its low byte.
        EXPECT_EQ(m.d(1), c.side);
        EXPECT_EQ(m.read8(0x108A94 + c.side), 0);
        EXPECT_EQ(m.read8(0x108A96 + c.side), c.pending ? c.pending : c.earlier);
        EXPECT_EQ(m.read8(0x108A94 + (1 - c.side)), 0x77);
        EXPECT_EQ(m.d(0), c.pending);
        EXPECT_EQ(m.a(3), 0x100500u);
        // Z is set whether or not a byte was moved; D0 is what tells the two apart.
        EXPECT_EQ(ccr() & 0x0F, 0x04);
    }
}

// The count is unsigned: 0 gives one frame, 2 gives three and 255 gives 256. The object is shown
// on the resuming frame too, and that frame clears bit 7 of +206.
TEST(FrameCountdown174, ShowsTheObjectForCountPlusOneFramesThenResumes) {
    for (uint8_t count : {0, 2, 255}) {
        SCOPED_TRACE(static_cast<int>(count));
        GameMachine m;
        std::vector<uint32_t> shown;
        m.stand_in(0x0024EE, [&](GameMachine& g) { shown.push_back(g.read32(g.a(7))); });
        m.a(4) = 0x100400;
        m.write8(0x100400 + 174, count);
        // The long at +12 is the handler to resume, and all 32 bits must be copied, including the
        // top byte.
        m.write32(0x100400 + 12, 0xC0012345);
        m.write32(0x100400, 0x037DAC);
        int frames = 0;
        // The limit of 300 lies above the longest wait of 256 frames and stops the loop if the
        // handler is never restored.
        while (m.read32(0x100400) != 0xC0012345 && frames < 300) {
            // The handler is read again for each frame because the first call may install a
            // different one for the wait.
            ASSERT_TRUE(m.call(m.read32(0x100400)));
            EXPECT_EQ(m.read8(0x100400 + 206) & 0x80, m.read32(0x100400) == 0xC0012345 ? 0 : 0x80);
            ++frames;
        }
        EXPECT_EQ(frames, count + 1);
        EXPECT_EQ(m.read8(0x100400 + 174), 0);
        EXPECT_EQ(shown.size(), static_cast<size_t>(count + 1));
        EXPECT_EQ(shown.back(), 0x037DD4u);
    }
}

}  // namespace
