// The continue countdown's controller and the figures it sets up: the palettes it claims, the
// layout it picks, the 121-pass lead-in, the digit stepping on the halves' flag and the end
// code $FFEC for the game-flow task.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "38_object_handlers_4/continue_scene_services.h"

namespace {

using namespace stage_objects;
using namespace continue_scene;

constexpr uint32_t START_SCENE_SET_10 = 0x01B370, MASTER_TASK = 0x01B390, CHOOSE_LAYOUT = 0x01B418,
                   LAYOUT_FIGURE = 0x01B480, LAYOUT_FIGURE_LATE = 0x01B4DA, LAYOUT_NO_FIGURE = 0x01B562,
                   START_LEAD_IN = 0x01B592, LEAD_IN = 0x01B5AA, COUNT = 0x01B5E4, FINISH = 0x01B61A,
                   FINISH_INSIDE = 0x01B620;
constexpr uint32_t FIGURE_TASK = 0x01B66A, FIGURE_STEP = 0x01B6AE, FIXED_A = 0x01B894, FIXED_B = 0x01B8B6,
                   FIXED_STEP = 0x01B8DE, HALF_A = 0x01B6F4, HALF_B = 0x01B762;
constexpr uint32_t PALETTE_TABLE = 0x01B632, SEQUENCE_TABLE = 0x01B64E, FIGURE_TABLE = 0x01B6BC;
constexpr uint32_t MATCH_PLAYER_SIDES = 0x1041D6, COLOUR_1 = 0x105624, COLOUR_2 = 0x105625,
                   PLAYER_FIGHTER_TYPE = 0x105664, SCENE_FIGHTER_TYPE = 0x10569A,
                   SCENE_FIGHTER_COLOUR = 0x10569E, FLOW_PROGRESS = 0x10562A, SLOT_MASK = 0x1051E2,
                   SLOT_MASK_LATCHED = 0x1051E3;
constexpr uint32_t CONTROLLER = 0x100400, GAME_FLOW = 0x100300;

// Entries lie 16 apart, so an added small colour stays readable: type 5 with colour 3 gives $0150
// + 3 = $0153.
uint16_t palette_of(int type) { return static_cast<uint16_t>(0x100 + 0x10 * type); }
// Steps by $0101 so that both bytes change with the type: type 6 gives $2606.
uint16_t sequence_of(int type) { return static_cast<uint16_t>(0x2000 + 0x101 * type); }

struct Scene {
    GameMachine m;
    SceneServices s;

    Scene() {
        std::vector<uint16_t> palettes, sequences, figures;
        // Exactly 14 entries fit. The palette table ends where SEQUENCE_TABLE starts, that one
        // ends at FIGURE_TASK and the figure table ends at HALF_A, so a fifteenth entry would
        // overwrite the next table or a handler's code.
        for (int type = 0; type < 14; ++type) {
            palettes.push_back(palette_of(type));
            sequences.push_back(sequence_of(type));
            figures.push_back(static_cast<uint16_t>(0x300 + type));   // action
            figures.push_back(static_cast<uint16_t>(0x40 + 2 * type));  // depth word
        }
        m.patch_rom(PALETTE_TABLE, palettes);
        m.patch_rom(SEQUENCE_TABLE, sequences);
        m.patch_rom(FIGURE_TABLE, figures);
        s.install(m);
        m.a(4) = CONTROLLER;
        // The block keeps its parent as the low word of the address: $100300 is stored as $0300.
        m.write16(CONTROLLER + 10, GAME_FLOW - 0x100000);
    }
    // The handler is read from the block on every call, so whatever a pass stores there is what
    // the next pass runs. A failed ASSERT here leaves only this helper; the calling test carries
    // on.
    void pass(uint32_t block) {
        m.a(4) = block;
        ASSERT_TRUE(m.call(m.read32(block)));
    }
    // The tag is eight characters at +24 with no terminator, so it is read by count.
    std::string tag(uint32_t block) const {
        std::string t;
        for (int i = 0; i < 8; ++i) t += static_cast<char>(m.read8(block + 24 + i));
        return t;
    }
};

TEST(ContinueCountdown, StartLoadsPaletteSet10AndCreatesTheController) {
    Scene t;
    t.m.a(4) = GAME_FLOW;
    ASSERT_TRUE(t.m.call(START_SCENE_SET_10));
    EXPECT_EQ(t.s.palette_sets, std::vector<uint16_t>{10});
    ASSERT_EQ(t.s.created().size(), 1u);
    EXPECT_EQ(t.s.created()[0].handler, MASTER_TASK);
    EXPECT_EQ(t.s.created()[0].priority, 0x8000);
    EXPECT_EQ(t.s.created()[0].parent & 0xFFFF, GAME_FLOW - 0x100000);
}

TEST(ContinueCountdown, FirstPassTakesTheColourOfTheSideAndClaimsTheFightersPalette) {
    struct Case {
        uint16_t sides, type;
        uint8_t colour;  // expected: side 1's 3 or side 2's 7
    };
    // Only sides value 1 takes side 1's colour; 0, 2 and 3 all take side 2's.
    for (const Case& c : {Case{1, 5, 3}, Case{2, 5, 7}, Case{3, 5, 7}, Case{0, 13, 7}, Case{1, 0, 3}, Case{2, 1, 7}}) {
        SCOPED_TRACE(testing::Message() << "sides " << c.sides << " type " << c.type);
        Scene t;
        t.m.write16(MATCH_PLAYER_SIDES, c.sides);
        t.m.write8(COLOUR_1, 3);
        t.m.write8(COLOUR_2, 7);
        t.m.write16(PLAYER_FIGHTER_TYPE, c.type);
        t.m.write32(CONTROLLER, MASTER_TASK);
        t.pass(CONTROLLER);
        EXPECT_EQ(t.tag(CONTROLLER), "CONTMAST");
        EXPECT_EQ(t.m.read8(SCENE_FIGHTER_COLOUR), c.colour);
        EXPECT_EQ(t.m.read16(SCENE_FIGHTER_TYPE), c.type);
        std::vector<std::pair<uint16_t, uint16_t>> claims;
        for (const PaletteCall& p : t.s.of(CLAIM_PALETTE)) claims.push_back({p.d1, p.d2});
        std::vector<std::pair<uint16_t, uint16_t>> expected;
        // Type 0 claims no palette of its own, and the three fixed claims follow in either case.
        // Type 5 with colour 7 must come first as {$0157, 14}, since the vectors are compared in
        // order.
        if (c.type != 0) expected.push_back({static_cast<uint16_t>(palette_of(c.type) + c.colour), 14});
        expected.insert(expected.end(), {{0x74, 0xE}, {0xE9, 0xE}, {0x89, 0xE}});
        EXPECT_EQ(claims, expected);
        EXPECT_EQ(t.s.sounds(), std::vector<uint16_t>{0x3B});
        EXPECT_EQ(t.m.read32(CONTROLLER), CHOOSE_LAYOUT);
    }
}

// The fighter's claim: D2 := 14 sets all of D2, while the palette key is a word sum of the colour
// byte, so only D1's low word is formed and its upper word reaches claim_palette_slot as found.
TEST(ContinueCountdown, FightersClaimSetsAllOfD2AndOnlyD1sLowWord) {
    Scene t;
    t.m.write16(MATCH_PLAYER_SIDES, 1);
    // Bit 7 is set to tell how the byte is widened: $0140 + $82 gives $01C2, whereas a
    // sign-extended byte would give $00C2.
    t.m.write8(COLOUR_1, 0x82);
    t.m.write16(PLAYER_FIGHTER_TYPE, 4);
    t.m.d(1) = 0x5A5AFFFF;
    t.m.d(2) = 0xABCD0000;
    t.m.write32(CONTROLLER, MASTER_TASK);
    t.pass(CONTROLLER);
    ASSERT_EQ(t.s.claim_d2.size(), 4u);
    EXPECT_EQ(t.s.claim_d2[0], 14u);  // D2 := 14, not only its word
    const std::vector<services::ServiceCall> calls = t.s.calls_to(CLAIM_PALETTE);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].d(1), 0x5A5A0000u | uint16_t(palette_of(4) + 0x82));
}

TEST(ContinueCountdown, SecondPassLatchesTheSlotMaskAndPicksTheLayout) {
    struct Case {
        uint16_t type, sides, progress;
        uint32_t layout;
    };
    // The progress word is compared as signed: 12 and $FFFF (-1) pick LAYOUT_FIGURE, 13 and $7FFF
    // pick LAYOUT_FIGURE_LATE. With sides 3 or type 0 there is no figure, even at progress 20.
    for (const Case& c : {Case{5, 1, 12, LAYOUT_FIGURE}, Case{5, 2, 13, LAYOUT_FIGURE_LATE},
                          Case{5, 1, 0xFFFF, LAYOUT_FIGURE}, Case{5, 2, 0x7FFF, LAYOUT_FIGURE_LATE},
                          Case{5, 3, 12, LAYOUT_NO_FIGURE}, Case{0, 1, 12, LAYOUT_NO_FIGURE},
                          Case{0, 2, 20, LAYOUT_NO_FIGURE}}) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.sides << " " << c.progress);
        Scene t;
        t.m.write16(SCENE_FIGHTER_TYPE, c.type);
        t.m.write16(MATCH_PLAYER_SIDES, c.sides);
        t.m.write16(FLOW_PROGRESS, c.progress);
        t.m.write8(SLOT_MASK, 0x25);
        t.m.write32(CONTROLLER, CHOOSE_LAYOUT);
        t.pass(CONTROLLER);
        // The copy must be taken before bit 7 is set in the mask: $25 is latched, then $25 | $80
        // leaves $A5. In the other order the latch would hold $A5 as well.
        EXPECT_EQ(t.m.read8(SLOT_MASK_LATCHED), 0x25);
        EXPECT_EQ(t.m.read8(SLOT_MASK), 0xA5);
        EXPECT_EQ(t.m.read32(CONTROLLER), c.layout);
        // This pass only decides. Creating tasks and starting sequences is left to the chosen
        // layout's own pass.
        EXPECT_TRUE(t.s.routines().empty());
    }
}

TEST(ContinueCountdown, EachLayoutCreatesItsFiguresAndStartsItsSequences) {
    constexpr uint16_t TYPE = 6;
    constexpr uint8_t COLOUR = 2;
    // Fields are in the order D0, D1, D2. Type 6 with colour 2 gives palette $0162 in D0 and
    // parameter $2608 in D2.
    const PaletteCall fighter{START_SEQUENCE, static_cast<uint16_t>(palette_of(TYPE) + COLOUR), 7,
                              static_cast<uint16_t>(sequence_of(TYPE) + COLOUR)};
    struct Case {
        uint32_t layout;
        uint8_t latched;
        std::vector<Created> created;
        std::vector<PaletteCall> sequences;
        std::vector<uint16_t> sounds;
    };
    const uint32_t parent = CONTROLLER;
    // Tasks and sequences must match in order as well as in content. The last layout also runs
    // with type 6 and yet starts no fighter sequence, so the handler decides this and not the
    // type.
    const std::vector<Case> cases{
        {LAYOUT_FIGURE, 0x02, {{FIGURE_TASK, 0x8100, parent}, {FIXED_A, 0x8200, parent}},
         {fighter, {START_SEQUENCE, 0x74, 7, 0x0A8F}, {START_SEQUENCE, 0x89, 7, 0x0089}}, {}},
        {LAYOUT_FIGURE_LATE, 0x01,
         {{FIGURE_TASK, 0x8100, parent}, {FIXED_A, 0x8200, parent}, {FIXED_B, 0x8201, parent}},
         {fighter, {START_SEQUENCE, 0x74, 7, 0x0CAE}, {START_SEQUENCE, 0xE9, 7, 0x0CAF},
          {START_SEQUENCE, 0x89, 7, 0x0089}},
         {0x1ADA}},
        {LAYOUT_NO_FIGURE, 0x00, {{FIXED_A, 0x8200, parent}}, {{START_SEQUENCE, 0x89, 7, 0x0089}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        Scene t;
        t.m.write16(SCENE_FIGHTER_TYPE, TYPE);
        t.m.write8(SCENE_FIGHTER_COLOUR, COLOUR);
        // $FF is none of the expected values, so even the 0 of the last layout proves that the
        // byte was written.
        t.m.write8(SLOT_MASK_LATCHED, 0xFF);
        t.m.write32(CONTROLLER, c.layout);
        t.pass(CONTROLLER);
        EXPECT_EQ(t.m.read8(SLOT_MASK_LATCHED), c.latched);
        EXPECT_EQ(t.s.created(), c.created);
        EXPECT_EQ(t.s.of(START_SEQUENCE), c.sequences);
        EXPECT_EQ(t.s.sounds(), c.sounds);
        EXPECT_EQ(t.m.read32(CONTROLLER), START_LEAD_IN);
    }
}

// The losing fighter's palette and parameter are word sums of the colour byte: only D0's low word
// is formed, so start_palette_sequence finds D0's upper word as the layout's caller left it.
TEST(ContinueCountdown, FightersSequenceKeepsTheUpperWordOfD0) {
    Scene t;
    t.m.write16(SCENE_FIGHTER_TYPE, 6);
    // Bit 7 again shows a zero-extended byte: $0160 + $82 = $01E2 and $2606 + $82 = $2688. Sign
    // extension would give $00E2 and $2588.
    t.m.write8(SCENE_FIGHTER_COLOUR, 0x82);
    t.m.write32(CONTROLLER, LAYOUT_FIGURE);
    t.m.d(0) = 0xABCD0000;
    t.pass(CONTROLLER);
    const std::vector<services::ServiceCall> calls = t.s.calls_to(START_SEQUENCE);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].d(0), 0xABCD0000u | uint16_t(palette_of(6) + 0x82));
    EXPECT_EQ(calls[0].word(REG_D0 + 2), uint16_t(sequence_of(6) + 0x82));
}

TEST(ContinueCountdown, DigitHalvesAreCreatedOnThe121stLeadInPass) {
    Scene t;
    t.m.write32(CONTROLLER, START_LEAD_IN);
    // Leftover values make the two clears visible. +130 is zeroed by the first pass, while +134
    // has to be zero once the halves exist, because a stale flag there would step the digit at
    // once.
    t.m.write16(CONTROLLER + 130, 0x5555);
    t.m.write16(CONTROLLER + 134, 0x1234);
    t.pass(CONTROLLER);
    EXPECT_EQ(t.m.read16(CONTROLLER + 22), 120);
    EXPECT_EQ(t.m.read16(CONTROLLER + 130), 0);
    EXPECT_EQ(t.m.read16(CONTROLLER + 128), 9);
    EXPECT_EQ(t.m.read32(CONTROLLER), LEAD_IN);
    // The count is loaded with 120, but the change needs one pass more: after 120 lead-in passes
    // nothing has been created, and the next pass creates both halves and moves on to COUNT.
    for (int pass = 1; pass <= 120; ++pass) t.pass(CONTROLLER);
    EXPECT_TRUE(t.s.created().empty());
    EXPECT_EQ(t.m.read32(CONTROLLER), LEAD_IN);
    t.pass(CONTROLLER);
    EXPECT_EQ(t.s.created(), (std::vector<Created>{{HALF_A, 0x8210, CONTROLLER}, {HALF_B, 0x8220, CONTROLLER}}));
    EXPECT_EQ(t.m.read16(CONTROLLER + 134), 0);
    EXPECT_EQ(t.m.read32(CONTROLLER), COUNT);
}

TEST(ContinueCountdown, CountingKeepsTheButtonFlagAndStepsOnTheHalvesFlag) {
    Scene t;
    t.m.write32(CONTROLLER, COUNT);
    t.m.write16(CONTROLLER + 128, 9);
    struct Step {
        uint8_t buttons;
        uint16_t flag;
    };
    // Only the four buttons count, newly pressed on this frame.
    for (const Step& st : {Step{0x10, 0xFFFF}, Step{0x80, 0xFFFF}, Step{0x0F, 0}, Step{0xF0, 0xFFFF}, Step{0, 0}}) {
        t.s.buttons = st.buttons;
        t.pass(CONTROLLER);
        // +132 is written afresh on each pass, so it drops back to 0 after $0F, whose bits are
        // ignored, and after no buttons at all. The digit stays at 9 because nothing has raised
        // +134.
        EXPECT_EQ(t.m.read16(CONTROLLER + 132), st.flag) << int(st.buttons);
        EXPECT_EQ(t.m.read16(CONTROLLER + 128), 9);
    }
    // The test raises +134 in place of the halves. The controller answers by taking one from the
    // digit and clearing the flag, so each raise is worth one step. The last round goes from 1 to
    // 0 and still stays in COUNT, as the 0 has yet to be shown.
    for (uint16_t digit = 9; digit >= 1; --digit) {
        t.m.write16(CONTROLLER + 134, 0xFFFF);
        t.pass(CONTROLLER);
        EXPECT_EQ(t.m.read16(CONTROLLER + 128), digit - 1);
        EXPECT_EQ(t.m.read16(CONTROLLER + 134), 0);
        EXPECT_EQ(t.m.read32(CONTROLLER), COUNT);
    }
    t.m.write16(CONTROLLER + 134, 0xFFFF);
    t.pass(CONTROLLER);  // the digit 0 has finished
    // Stepping below 0 ends the count: the digit wraps to $FFFF, the handler changes, and this
    // time the flag is left set instead of being cleared.
    EXPECT_EQ(t.m.read16(CONTROLLER + 128), 0xFFFF);
    EXPECT_EQ(t.m.read16(CONTROLLER + 134), 0xFFFF);
    EXPECT_EQ(t.m.read32(CONTROLLER), FINISH);
    // The parent hears nothing in this pass; the end code is written one pass later, by FINISH.
    EXPECT_EQ(t.m.read16(GAME_FLOW + 34), 0);
    t.pass(CONTROLLER);
    EXPECT_EQ(t.m.read16(GAME_FLOW + 34), 0xFFEC);
    EXPECT_EQ(t.m.read32(CONTROLLER), REMOVE_TASK);
}

TEST(ContinueCountdown, FinishEnteredInsideItsAddWritesThroughTheA3ItFinds) {
    Scene t;
    // This entry uses A3 as it stands, so the end code lands at $100722 and the parent's +34 stays
    // 0. The byte at A0 must not change. The handler is still replaced, since that goes through
    // A4, which the constructor left on the controller.
    t.m.a(3) = 0x100700;
    t.m.a(0) = 0x100800;
    t.m.write8(0x100800, 0x5A);
    ASSERT_TRUE(t.m.call(FINISH_INSIDE));
    EXPECT_EQ(t.m.read8(0x100800), 0x5A);
    EXPECT_EQ(t.m.read16(0x100700 + 34), 0xFFEC);
    EXPECT_EQ(t.m.read16(GAME_FLOW + 34), 0);
    EXPECT_EQ(t.m.read32(CONTROLLER), REMOVE_TASK);
}

TEST(ContinueSceneFigures, TheLosingFighterIsPlacedByItsTypeAndDrawnAtOnce) {
    // Type 1 is the lowest type that gets a figure and 13 is the last table entry. They expect
    // action $0301 at Y $42, and action $030D at Y $5A.
    for (uint16_t type : {1, 13}) {
        SCOPED_TRACE(type);
        Scene t;
        constexpr uint32_t FIGURE = 0x100500;
        t.m.write16(SCENE_FIGHTER_TYPE, type);
        t.m.write8(SCENE_FIGHTER_COLOUR, 4);
        t.m.write32(FIGURE, FIGURE_TASK);
        t.pass(FIGURE);
        EXPECT_EQ(t.tag(FIGURE), "LOSE CHR");
        EXPECT_EQ(t.s.records(), std::vector<uint32_t>{0x01B908});
        EXPECT_EQ(t.m.read8(FIGURE + 112), 4);
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{static_cast<uint16_t>(0x300 + type)});
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ(t.m.read16(FIGURE + POS_Y), 0x40 + 2 * type);
        EXPECT_EQ(t.s.count(UPDATE), 1);
        EXPECT_EQ(t.s.count(DISPLAY), 1);
        EXPECT_EQ(t.m.read32(FIGURE), FIGURE_STEP);
        t.pass(FIGURE);
        EXPECT_EQ(t.s.count(DISPLAY), 2);
        EXPECT_EQ(t.m.read32(FIGURE), FIGURE_STEP);
    }
}

TEST(ContinueSceneFigures, FixedObjectsSetTheirActionsAndDrawFromTheirSecondPass) {
    struct Case {
        uint32_t task, record;
        uint16_t action;
        uint8_t byte_117;
    };
    for (const Case& c : {Case{FIXED_A, 0x01B8EC, 0x190, 0x11}, Case{FIXED_B, 0x01B8FA, 0x1A5, 0x84}}) {
        SCOPED_TRACE(c.task);
        Scene t;
        constexpr uint32_t OBJECT = 0x100500;
        // Only FIXED_B writes +117. The preset $11 has to survive FIXED_A's setup, which a zero
        // could not show as clearly.
        t.m.write8(OBJECT + 117, 0x11);
        t.m.write32(OBJECT, c.task);
        t.pass(OBJECT);
        EXPECT_EQ(t.s.records(), std::vector<uint32_t>{c.record});
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{c.action});
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ(t.m.read8(OBJECT + 117), c.byte_117);
        // The setup pass neither updates nor draws, so the two passes after it account for both
        // counts of 2. The losing fighter differs: its setup pass already draws it.
        EXPECT_EQ(t.s.count(UPDATE) + t.s.count(DISPLAY), 0);
        EXPECT_EQ(t.m.read32(OBJECT), FIXED_STEP);
        t.pass(OBJECT);
        t.pass(OBJECT);
        EXPECT_EQ(t.s.count(UPDATE), 2);
        EXPECT_EQ(t.s.count(DISPLAY), 2);
        EXPECT_EQ(t.m.read32(OBJECT), FIXED_STEP);
    }
}

}  // namespace
