// The one-shot, two-phase held and looping effects, the holds until scene phase $33 and the
// falling object's closing state: the first pass updates and draws, an ended animation ends
// the effect through the end tail or switches to the held action in the same pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "54_scripted_effects_and_afterimages/scripted_effect_fixture.h"

namespace {

using namespace scripted;

// The code addresses serve two ways: a pass is run from one, and the same value is what the
// effect's HANDLER long must hold once it is in that state. LOOPING_RECORD is data instead,
// compared with the A0 passed to INIT_OBJECT_FROM_RECORD.
constexpr uint32_t ONE_SHOT = 0x042738, ONE_SHOT_END = 0x04278C, TWO_PHASE = 0x0427A4,
                   TWO_PHASE_FIRST = 0x0427F4, TWO_PHASE_HELD = 0x042812, LOOPING = 0x042984,
                   LOOPING_HELD = 0x0429D4, LOOPING_RECORD = 0x0429E2, LANDING_ACTION = 0x042412,
                   LANDING_END = 0x042418;

TEST(OneShotAndHeldEffects, ConstructionAttachesStartsAndDrawsInTheSamePass) {
    // Only the one-shot clears SIDE_BYTE. The other two must leave the 0x21 written below, so a
    // shared construction that always cleared it would fail two rows.
    struct Case { uint32_t first, record; uint16_t action; uint32_t state; bool clears_attr; };
    for (const Case& k : std::vector<Case>{{ONE_SHOT, SHARED_EFFECT_RECORD, 169, ONE_SHOT_END, true},
                                          {TWO_PHASE, SHARED_EFFECT_RECORD, 189, TWO_PHASE_FIRST, false},
                                          {LOOPING, LOOPING_RECORD, 220, LOOPING_HELD, false}}) {
        SCOPED_TRACE(testing::Message() << std::hex << k.first);
        ScriptedEffect e;
        e.actions_start();
        // Fills the motion fields with non-zero values, so that expect_motion_cleared proves the
        // clears were made and does not pass on untouched memory.
        e.fill_motion();
        e.place_owner(70, 40, 12, 0x80);
        e.m.write8(EFFECT + SIDE_BYTE, 0x21);
        // The animation is reported as ended before construction, yet each row expects the
        // effect's first state and a single action. An end seen this early must not remove the
        // one-shot or move the two-phase effect on to its held action.
        e.animation_ended(true);
        ASSERT_TRUE(e.run(k.first));
        EXPECT_EQ(e.s.calls_to(INIT_OBJECT_FROM_RECORD).at(0).a(0), k.record);
        e.expect_motion_cleared();
        EXPECT_EQ(e.m.read16(EFFECT + POS_X), 70);
        EXPECT_EQ(e.m.read16(EFFECT + HEIGHT), 12);
        EXPECT_EQ(e.m.read8(EFFECT + SIDE_BYTE), k.clears_attr ? 0 : 0x21);
        EXPECT_EQ(e.actions(), (std::vector<uint16_t>{k.action}));
        EXPECT_TRUE(services::every_action_flagged(e.s));
        EXPECT_EQ(e.handler(), k.state);
        EXPECT_EQ(e.routines().back(), ADD_TO_DISPLAY_LIST);
        EXPECT_EQ(e.s.count(UPDATE_OBJECT), 1);
    }
}

// Each row stores a state, runs one pass of it and checks where HANDLER points afterwards. A
// finished effect expects REMOVE_TASK there while the last routine is still the draw, so the
// removal itself belongs to the next pass. The two held states ignore the end flag: they neither
// leave nor start their action again.
TEST(OneShotAndHeldEffects, AnimationEndsTheOneShotOrSwitchesTheHeldEffect) {
    struct Case { uint32_t state; bool ended; uint32_t next; std::vector<uint16_t> actions; };
    for (const Case& k : std::vector<Case>{{ONE_SHOT_END, false, ONE_SHOT_END, {}},
                                          {ONE_SHOT_END, true, REMOVE_TASK, {}},
                                          {LANDING_END, false, LANDING_END, {}},
                                          {LANDING_END, true, REMOVE_TASK, {}},
                                          {TWO_PHASE_FIRST, false, TWO_PHASE_FIRST, {}},
                                          {TWO_PHASE_FIRST, true, TWO_PHASE_HELD, {198}},
                                          {TWO_PHASE_HELD, true, TWO_PHASE_HELD, {}},
                                          {LOOPING_HELD, true, LOOPING_HELD, {}}}) {
        SCOPED_TRACE(testing::Message() << std::hex << k.state << " " << k.ended);
        ScriptedEffect e;
        e.m.write32(EFFECT + HANDLER, k.state);
        e.animation_ended(k.ended);
        ASSERT_TRUE(e.run(k.state));
        EXPECT_EQ(e.handler(), k.next);
        EXPECT_EQ(e.actions(), k.actions);
        EXPECT_TRUE(services::every_action_flagged(e.s));
        EXPECT_EQ(e.routines().back(), ADD_TO_DISPLAY_LIST);  // drawn in every one of these passes
        // One update even in the row that starts action 198: the switch to the held state must not
        // advance the object a second time in that pass.
        EXPECT_EQ(e.s.count(UPDATE_OBJECT), 1);
    }
    // The falling object's landing action: the closing state is stored and run at once.
    ScriptedEffect l;
    ASSERT_TRUE(l.run(LANDING_ACTION));
    EXPECT_EQ(l.handler(), LANDING_END);
    EXPECT_EQ(l.recorded().back(), (RecordedCall{ADD_TO_DISPLAY_LIST, 0x04242E}));
}

TEST(OneShotAndHeldEffects, HoldUntilScenePhase33ComparesTheWholeByte) {
    for (uint32_t hold : {0x042488u, 0x0424F2u}) {
        // The phases near 0x33 rule out partial tests: 0x32 differs in bit 0 alone, 0xB3 in bit 7
        // alone, and 0x22 in one bit of each digit. Since 0xB3 is also larger unsigned, a test for
        // "0x33 or later" would fail too.
        for (uint8_t phase : {uint8_t{0x33}, uint8_t{0x22}, uint8_t{0x32}, uint8_t{0xB3}}) {
            ScriptedEffect e;
            e.m.write32(EFFECT + HANDLER, hold);
            e.m.write8(SCENE_PHASE, phase);
            ASSERT_TRUE(e.run(hold));
            bool ends = phase == 0x33;
            EXPECT_EQ(e.handler(), ends ? REMOVE_TASK : hold) << std::hex << hold << " " << int(phase);
            // While holding, the effect is drawn but not updated, so its animation stands still.
            // The update comes back only in the pass that stores REMOVE_TASK.
            EXPECT_EQ(e.routines(), ends ? (std::vector<uint32_t>{UPDATE_OBJECT, ADD_TO_DISPLAY_LIST})
                                         : (std::vector<uint32_t>{ADD_TO_DISPLAY_LIST}));
        }
    }
}

TEST(OneShotAndHeldEffects, EntriesInsideInstructionsChangeOnlyTheirRegister) {
    struct Case { uint32_t entry; int reg; uint32_t before, after; uint32_t next; };
    // Starting inside an instruction makes the processor decode its later words as another
    // instruction. Each change is one byte wide: 0x12345600 becomes 0x1234567F with the upper
    // three bytes kept, and 0x00000100 becomes 0x000001F8 with bit 8 kept.
    for (const Case& k : std::vector<Case>{{0x042408, 6, 0x12345600, 0x1234567F, LANDING_END},
                                          {0x042424, 0, 0x00000100, 0x000001F8, 0},
                                          {0x04277C, 6, 0xFFFFFF80, 0xFFFFFFFF, ONE_SHOT_END}}) {
        ScriptedEffect e;
        e.m.d(k.reg) = k.before;
        // D0 is written last because it has two roles. In the D0 row it must hold the before value
        // again; in the D6 rows it holds 0x77, which then turns up as the action number and shows
        // that D0 was used as it stood.
        e.m.d(0) = k.reg == 0 ? k.before : 0x77;
        ASSERT_TRUE(e.run(k.entry));
        EXPECT_EQ(e.m.d(k.reg), k.after) << std::hex << k.entry;
        EXPECT_EQ(e.handler(), k.next) << std::hex << k.entry;
        if (k.reg == 6) {
            EXPECT_EQ(e.actions(), (std::vector<uint16_t>{0x77})) << std::hex << k.entry;
        }
        EXPECT_EQ(e.routines().back(), ADD_TO_DISPLAY_LIST);
    }
}

}  // namespace
