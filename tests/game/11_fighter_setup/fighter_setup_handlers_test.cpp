// The set-up handlers of the two fighter blocks: they wait for scene_phase $11, then set the
// side's facing, links, player index and flags, create the shadow task outside game mode 6,
// set the object up through init_fighter_object with the side's number, start position and
// slot pair, and clear the side's player_request_latch byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighter_setup_fixture.h"

namespace {

using namespace fighter_setup;

struct Side {
    uint32_t handler;
    uint32_t block;
    uint8_t facing;
    uint8_t player_index;
    uint32_t opponent;
    uint32_t partner;
    uint32_t latch;       // the side's latch byte; the other one must stay
    uint32_t other_latch;
    int slot_column;      // 0 for side 1, 2 for side 2
    StartPosition start;
    uint32_t init_return;  // where init_fighter_object returns to
};

constexpr Side SIDE_1 = {SIDE_1_HANDLER, PLAYER_OBJECT_1, 0x00, 0, PLAYER_OBJECT_2, 0x100600,
                         PLAYER_REQUEST_LATCH, PLAYER_REQUEST_LATCH + 1, 0, START_1, 0x030D36};
constexpr Side SIDE_2 = {SIDE_2_HANDLER, PLAYER_OBJECT_2, 0x80, 1, PLAYER_OBJECT_1, 0x100700,
                         PLAYER_REQUEST_LATCH + 1, PLAYER_REQUEST_LATCH, 2, START_2, 0x030DA4};

struct SideRun {
    GameMachine m;
    Seen seen;
};

void prepare(SideRun& r, const Side& side, const Globals& g) {
    lay_down_tables(r.m);
    put_globals(r.m, g);
    fill_block(r.m, side.block);
    r.m.write8(side.block + 205, 0xFF);
    stand_in_services(r.m, r.seen);
    r.m.a(4) = side.block;
}

TEST(FighterSetupHandlers, WaitWithoutWritingUntilScenePhase11) {
    for (const Side* side : {&SIDE_1, &SIDE_2}) {
        for (uint8_t phase : {0x00, 0x10, 0x12, 0x22}) {
            SideRun r;
            Globals g;
            g.scene_phase = phase;
            prepare(r, *side, g);
            const std::vector<uint32_t> regs = registers();
            std::vector<uint8_t> block;
            for (uint32_t i = 0; i < 256; ++i) block.push_back(r.m.read8(side->block + i));
            const Counters before = counters();

            ASSERT_TRUE(r.m.call(side->handler));
            expect_added(before, 40, 3);
            expect_registers_kept(regs, {});
            for (uint32_t i = 0; i < 256; ++i)
                EXPECT_EQ(r.m.read8(side->block + i), block[i]) << std::hex << "+" << i << " phase $" << +phase;
            EXPECT_EQ(r.m.read8(PLAYER_REQUEST_LATCH), 0xFF);
            EXPECT_EQ(r.m.read8(PLAYER_REQUEST_LATCH + 1), 0xFF);
            EXPECT_TRUE(r.seen.recorded().empty());
            EXPECT_EQ(ccr() & 0x04, 0) << "Z clear: the compare found no $11";
        }
    }
}

struct SetUpCase {
    const Side* side;
    uint16_t game_mode;
};

TEST(FighterSetupHandlers, SetUpTheSideOnTheFirstPassWithPhase11) {
    const SetUpCase cases[] = {{&SIDE_1, 6}, {&SIDE_1, 0}, {&SIDE_2, 6}, {&SIDE_2, 3}};
    for (const SetUpCase& c : cases) {
        const Side& side = *c.side;
        SCOPED_TRACE(testing::Message() << std::hex << "handler $" << side.handler << " game_mode " << c.game_mode);
        SideRun r;
        Globals g;
        g.game_mode = c.game_mode;
        prepare(r, side, g);
        r.m.d(7) = 0x12340000;

        ASSERT_TRUE(r.m.call(side.handler));
        EXPECT_EQ(r.m.a(4), side.block);
        EXPECT_EQ(r.m.a(5), 0x108000u);

        const uint32_t b = side.block;
        EXPECT_EQ(r.m.read8(b + 88), side.facing);
        EXPECT_EQ(r.m.read8(b + 89), side.facing) << "init_fighter_object copies +88";
        EXPECT_EQ(r.m.read8(b + 132), 0) << "the facing value is cleared again in init_fighter_object";
        EXPECT_EQ(r.m.read8(b + 136), side.player_index);
        EXPECT_EQ(r.m.read32(b + 148), side.opponent);
        EXPECT_EQ(r.m.read32(b + 152), side.partner);
        const uint8_t init_flags = side.handler == SIDE_1_HANDLER ? g.flags_init_1 : g.flags_init_2;
        EXPECT_EQ(r.m.read8(b + 112), c.game_mode == 6 ? init_flags : (init_flags | 0x04));
        EXPECT_EQ(r.m.read32(b + 0), FIGHTER_SCENE_WAIT_HANDLER);
        EXPECT_EQ(r.m.read8(side.latch), 0);
        EXPECT_EQ(r.m.read8(side.other_latch), 0xFF);

        // init_fighter_object was given the side's fighter number, start position and slot pair.
        const uint16_t fighter = side.handler == SIDE_1_HANDLER ? g.fighter_1 : g.fighter_2;
        EXPECT_EQ(r.m.read16(b + 16), record_of(fighter).type);
        EXPECT_EQ(r.m.read32(b + 64), record_of(fighter).speed_x);
        EXPECT_EQ(r.m.read32(b + 32), g.scroll_x + side.start.x_offset);
        EXPECT_EQ(r.m.read32(b + 36), side.start.y);
        EXPECT_EQ(r.m.read8(b + 18), slot_byte(g.match_player_sides, side.slot_column));
        EXPECT_EQ(r.m.read8(b + 19), slot_byte(g.match_player_sides, side.slot_column + 1));

        const uint32_t after_flags = side.handler == SIDE_1_HANDLER ? 0x030D0C : 0x030D7C;
        const uint32_t after_create = side.handler == SIDE_1_HANDLER ? 0x030D26 : 0x030D96;
        std::vector<RecordedCall> expected = {{SET_FIGHTER_SIDE_FLAGS, after_flags}};
        if (c.game_mode != 6) expected.push_back({CREATE_TASK, after_create});
        expected.push_back({CLEAR_ATTACK_STATE, 0x030F6A});
        expected.push_back({ACTOR_INIT_BYTES, 0x030F8C});
        EXPECT_EQ(r.seen.recorded(), expected);
        if (c.game_mode != 6) {
            EXPECT_EQ(r.seen.create_a6(), SHADOW_TASK);
            EXPECT_EQ(r.seen.create_d7(), 0x12346000u) << "priority $6000, D7's upper word kept";
            EXPECT_EQ(r.seen.create_d6(), side.block) << "the fighter is the shadow's parent";
        }
    }
}

TEST(FighterSetupHandlers, SecondEntryOfSide2FollowsTheZFlagAsFound) {
    {  // Z clear: the return of step 3.
        SideRun r;
        prepare(r, SIDE_2, Globals{});
        set_ccr(r.m, 0x00);
        const Counters before = counters();
        ASSERT_TRUE(r.m.call(0x030D42));
        expect_added(before, 24, 2);
        EXPECT_EQ(r.m.read8(PLAYER_OBJECT_2 + 88), filler(88));
        EXPECT_TRUE(r.seen.recorded().empty());
    }
    {  // Z set: the whole set-up, whatever scene_phase holds.
        SideRun r;
        Globals g;
        g.scene_phase = 0x00;
        prepare(r, SIDE_2, g);
        set_ccr(r.m, 0x04);
        ASSERT_TRUE(r.m.call(0x030D42));
        EXPECT_EQ(r.m.read8(PLAYER_OBJECT_2 + 88), 0x80);
        EXPECT_EQ(r.m.read8(PLAYER_OBJECT_2 + 136), 1);
        EXPECT_EQ(r.m.read32(PLAYER_OBJECT_2), FIGHTER_SCENE_WAIT_HANDLER);
        EXPECT_EQ(r.m.read8(PLAYER_REQUEST_LATCH + 1), 0);
    }
}

// The set-up entries that start_fixed_block_setups installs: no wait on scene_phase.
TEST(FighterSetupHandlers, EntriesAtStep4SetUpWithoutTheWait) {
    for (const Side* side : {&SIDE_1, &SIDE_2}) {
        SideRun r;
        Globals g;
        g.scene_phase = 0x00;
        prepare(r, *side, g);
        ASSERT_TRUE(r.m.call(side == &SIDE_1 ? 0x030CDA : 0x030D48));
        EXPECT_EQ(r.m.read8(side->block + 88), side->facing);
        EXPECT_EQ(r.m.read32(side->block + 148), side->opponent);
        EXPECT_EQ(r.m.read32(side->block), FIGHTER_SCENE_WAIT_HANDLER);
        EXPECT_EQ(r.m.read8(side->latch), 0);
    }
}

// The 16 bytes in front of the side-1 handler run as five instructions: a word copied down to
// -(A4), D1.w and D0 loaded, a word copied down to -(A1), the byte at A1 ORed with $7A. The OR
// leaves Z clear, so the handler's branch falls through to its RTS.
TEST(FighterSetupHandlers, LeadInWordsRunIntoTheHandlersReturn) {
    GameMachine m;
    m.a(4) = 0x100480;
    m.a(1) = 0x100580;
    m.d(1) = 0xAAAA0000;
    m.d(2) = 0x00000010;
    m.d(3) = 0xFFFF0020;  // the word index +$20
    m.write16(0x108000 + 0x10 + 48, 0x1357);
    m.write16(0x10B238, 0x2468);
    m.write32(0x100580 + 0x20 + 58, 0x0BADF00D);
    m.write8(SCENE_PHASE, 0x11);  // not read on this path
    const uint16_t device_word = m.read16(0x710C2C);
    const Counters before = counters();

    ASSERT_TRUE(m.call(0x030CBE));
    expect_added(before, 108, 7);
    EXPECT_EQ(m.a(4), 0x10047Eu);
    EXPECT_EQ(m.read16(0x10047E), 0x1357);
    EXPECT_EQ(m.d(1), 0xAAAA2468u);
    EXPECT_EQ(m.d(0), 0x0BADF00Du);
    EXPECT_EQ(m.a(1), 0x10057Eu);
    EXPECT_EQ(m.read8(0x10057E), (device_word >> 8) | 0x7A);
    EXPECT_EQ(m.read8(0x10057F), device_word & 0xFF);
    EXPECT_EQ(ccr() & 0x07, 0) << "Z, V and C clear after the OR";
}

// The first lead-in word's index is the whole of D2 (D2.L): with D2 = $FFFF0010 the word comes
// from $108000 + $30 - $FFF0, in program ROM, not from $108040.
TEST(FighterSetupHandlers, LeadInWordsIndexByTheWholeOfD2) {
    GameMachine m;
    m.a(4) = 0x100480;
    m.a(1) = 0x100580;
    m.d(2) = 0xFFFF0010;
    m.d(3) = 0x00000020;
    m.write16(0x108000 + 0x10 + 48, 0x1357);
    const uint16_t rom_word = m.read16(0x0F8040);
    ASSERT_NE(rom_word, 0x1357);
    ASSERT_TRUE(m.call(0x030CBE));
    EXPECT_EQ(m.read16(0x10047E), rom_word);
}

// Inside the first link store of side 1: ORI.L #$297C0010,(A4) and ADDI.B #$98,D0, then the
// player index, the flags and the call of set_fighter_side_flags.
TEST(FighterSetupHandlers, LinkStoreOperandWordsOfSide1) {
    GameMachine m;
    m.a(4) = PLAYER_OBJECT_1;
    m.write32(PLAYER_OBJECT_1, 0x80000001);
    m.write8(PLAYER_OBJECT_1 + 136, 0x55);
    m.write8(FIGHTER_FLAGS_INIT_1, 0x21);
    m.d(0) = 0x12345670;
    const uint32_t sp = m.a(7);
    const Counters before = counters();

    m.run_block(0x030CF0);
    expect_added(before, 28 + 24 + 20 + 20, 5);
    EXPECT_EQ(m.read32(PLAYER_OBJECT_1), 0xA97C0011u);
    EXPECT_EQ(m.d(0), 0x12345608u) << "$70 + $98 wraps in the low byte";
    EXPECT_EQ(m.read8(PLAYER_OBJECT_1 + 136), 0);
    EXPECT_EQ(m.read8(PLAYER_OBJECT_1 + 112), 0x21);
    EXPECT_EQ(m.read32(PLAYER_OBJECT_1 + 148), 0u) << "the link stores are not on this path";
    EXPECT_EQ(m.pc(), SET_FIGHTER_SIDE_FLAGS);
    EXPECT_EQ(m.a(7), sp - 4);
    EXPECT_EQ(m.read32(m.a(7)), 0x030D0Cu);
}

// Inside side 2's compare: ADD.W ($037446,PC),D3, then the RTS.
TEST(FighterSetupHandlers, CompareOperandOfSide2AddsAWordToD3) {
    GameMachine m;
    // The word is placed code: D3's low word is its negation, so that the sum carries out to zero.
    const uint16_t word = m.read16(0x037446);
    ASSERT_NE(word & 0x7FFF, 0) << "a word of 0 or $8000 would not carry or would overflow";
    m.d(3) = 0xCAFE0000u | static_cast<uint16_t>(-word);
    const Counters before = counters();
    ASSERT_TRUE(m.call(0x030D40));
    expect_added(before, 28, 2);
    EXPECT_EQ(m.d(3), 0xCAFE0000u);
    EXPECT_EQ(ccr(), 0x15) << "X, Z and C set: the sum carries out to zero, the high word kept";
}

// Step 4 of each side's handler stores the facing into +88, +89 and +132 before
// set_fighter_side_flags runs; +133 is not the handler's (init_fighter_object clears it later).
TEST(FighterSetupStep4, SetFighterSideFlagsSeesByte132AndByte133AsFound) {
    struct Case {
        const char* what;
        uint32_t handler, block;
        uint8_t facing;
    };
    const Case cases[] = {
        {"side 1", SIDE_1_HANDLER, PLAYER_OBJECT_1, 0x00},
        {"side 2", SIDE_2_HANDLER, PLAYER_OBJECT_2, 0x80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        Seen seen;
        lay_down_tables(m);
        put_globals(m, Globals{});
        fill_block(m, c.block);
        stand_in_services(m, seen);
        seen.stand_in(SET_FIGHTER_SIDE_FLAGS, nullptr, 16, true);  // the block as it finds it, nothing done
        m.a(4) = c.block;
        ASSERT_TRUE(m.call(c.handler));
        const services::ServiceCall flags = seen.calls_to(SET_FIGHTER_SIDE_FLAGS).at(0);
        EXPECT_EQ(flags.memory8(132), c.facing);
        EXPECT_EQ(flags.memory8(133), filler(133));
    }
}

}  // namespace
