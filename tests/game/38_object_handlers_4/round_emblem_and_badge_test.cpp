// Round-opening emblem and badge: the wait for scene_phase $33, the delay by flow_selector, the
// zoom, turn and turn back through the two scale bytes, the badge, the holds and the end signal.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "38_object_handlers_4/round_presentation_services.h"

namespace {

using namespace round_presentation;

constexpr uint32_t EMBLEM_START = 0x019F52, EMBLEM_DELAY = 0x019F84, EMBLEM_GROW = 0x019FA4,
                   EMBLEM_TURN = 0x019FC8, EMBLEM_TURN_BACK = 0x019FF6, EMBLEM_SPAWN_BADGE = 0x01A024,
                   EMBLEM_HOLD = 0x01A042, BADGE_START = 0x01A066, BADGE_HOLD = 0x01A092;
constexpr uint32_t EMBLEM_RECORD = 0x01A0CA, BADGE_RECORD = 0x01A0BC, BADGE_ACTIONS = 0x01A0B0;

struct Emblem {
    GameMachine m;
    Presentation s;
    explicit Emblem(uint32_t handler) {
        s.install(m);
        m.write32(TASK + HANDLER, handler);
    }
    // Passes until the handler is no longer `handler`; returns how many ran.
    int passes_in(uint32_t handler, int limit = 1000) {
        int n = 0;
        while (m.read32(TASK + HANDLER) == handler && n < limit) {
            run_pass(m);
            ++n;
        }
        return n;
    }
};

TEST(RoundEmblem, WaitsForPhase33WithoutDrawing) {
    Emblem e(EMBLEM_START);
    for (uint8_t phase : {0x00, 0x32, 0x34, 0x44}) {
        e.m.write8(SCENE_PHASE, phase);
        run_pass(e.m);
    }
    EXPECT_TRUE(e.s.routines().empty());
    EXPECT_EQ(e.m.read32(TASK + HANDLER), EMBLEM_START);
}

// The delay is decremented on the pass that arms it: the action starts on pass 121 with
// selector 1 (counting the initialisation pass), on pass 31 with any other selector.
TEST(RoundEmblem, DelayDependsOnFlowSelectorOne) {
    struct Case {
        uint16_t selector;
        int action_pass;
    };
    for (const Case& c : {Case{1, 121}, Case{0, 31}, Case{2, 31}, Case{5, 31}}) {
        SCOPED_TRACE(c.selector);
        Emblem e(EMBLEM_START);
        e.m.write8(SCENE_PHASE, 0x33);
        e.m.write16(FLOW_SELECTOR, c.selector);
        int pass = 0;
        while (e.s.actions().empty() && pass < 500) {
            run_pass(e.m);
            ++pass;
            if (e.s.actions().empty()) {
                EXPECT_EQ(e.s.count(DISPLAY), 0);
            }
        }
        EXPECT_EQ(pass, c.action_pass);
        EXPECT_EQ(e.s.records(), std::vector<uint32_t>{EMBLEM_RECORD});
        EXPECT_EQ(e.s.actions(), std::vector<uint16_t>{0x138});
        EXPECT_FALSE(e.s.action_without_bit_6());
        // The first zoom step runs in the action's pass.
        EXPECT_EQ(e.m.read16(TASK + SCALE), 0x0808);
        EXPECT_EQ(e.s.count(DISPLAY), 1);
        EXPECT_EQ(e.m.read32(TASK + HANDLER), EMBLEM_GROW);
    }
}

// The delay ends only on a borrow: a count of 0 before the pass, not any count that turns
// negative as a signed word.
TEST(RoundEmblem, DelayEndsOnlyWhenTheCountWasZero) {
    struct Case {
        uint16_t count;
        bool starts;
    };
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{0x8000, false}, Case{0xFFFF, false}}) {
        SCOPED_TRACE(c.count);
        Emblem e(EMBLEM_DELAY);
        e.m.write16(TASK + COUNTDOWN, c.count);
        run_pass(e.m);
        EXPECT_EQ(e.m.read16(TASK + COUNTDOWN), static_cast<uint16_t>(c.count - 1));
        EXPECT_EQ(e.m.read32(TASK + HANDLER), c.starts ? EMBLEM_GROW : EMBLEM_DELAY);
        EXPECT_EQ(e.s.actions().size(), c.starts ? 1u : 0u);
    }
}

// From scale 0: sixteen zoom steps to $8080, four turn steps to an edge-on high byte with the
// facing flipped, then the turn back until the word overflows, which plays the sound, sets
// $FFFF and still draws; the badge comes the pass after, then 60 drawn passes and the end.
TEST(RoundEmblem, FullTurnFromScaleZero) {
    Emblem e(EMBLEM_GROW);
    e.m.write8(TASK + FACING, 0x01);
    EXPECT_EQ(e.passes_in(EMBLEM_GROW), 16);
    EXPECT_EQ(e.m.read16(TASK + SCALE), 0x8080);
    EXPECT_EQ(e.m.read32(TASK + HANDLER), EMBLEM_TURN);

    EXPECT_EQ(e.passes_in(EMBLEM_TURN), 4);
    EXPECT_EQ(e.m.read16(TASK + SCALE), 0x00C0);
    EXPECT_EQ(e.m.read8(TASK + FACING), 0x81);

    // $00C0 + n x $4010 carries on the fourth step: $C0F0 + $4010 = $10100.
    EXPECT_EQ(e.passes_in(EMBLEM_TURN_BACK), 4);
    EXPECT_EQ(e.s.sounds(), std::vector<uint16_t>{0x1EE9});
    EXPECT_EQ(e.m.read16(TASK + SCALE), 0xFFFF);
    EXPECT_EQ(e.m.read32(TASK + HANDLER), EMBLEM_SPAWN_BADGE);
    EXPECT_EQ(e.s.count(DISPLAY), 24);
    EXPECT_EQ(e.s.count(UPDATE), 24);

    run_pass(e.m);  // the badge, and the first hold step in the same pass
    EXPECT_EQ(e.s.created(), (std::vector<Created>{{BADGE_START, 0x6010, 0}}));
    EXPECT_EQ(e.m.read32(TASK + HANDLER), EMBLEM_HOLD);
    EXPECT_EQ(e.s.count(DISPLAY), 25);
    const int held = 1 + e.passes_in(EMBLEM_HOLD);
    EXPECT_EQ(held, 61);
    EXPECT_EQ(e.s.count(DISPLAY), 24 + 60);
    EXPECT_EQ(e.m.read8(SCENE_PHASE), 0x44);
    EXPECT_EQ(e.m.read32(TASK + HANDLER), REMOVE_TASK);
    EXPECT_EQ(e.s.count(REMOVE_TASK), 0);
}

// The zoom ends only on $8080 exactly; the word wraps at 16 bits.
TEST(RoundEmblem, ZoomThatMissesTheTargetKeepsGrowing) {
    Emblem e(EMBLEM_GROW);
    e.m.write16(TASK + SCALE, 0x0001);
    for (int pass = 0; pass < 40; ++pass) run_pass(e.m);
    EXPECT_EQ(e.m.read32(TASK + HANDLER), EMBLEM_GROW);
    EXPECT_EQ(e.m.read16(TASK + SCALE), static_cast<uint16_t>(0x0001 + 40 * 0x0808));
    EXPECT_EQ(e.s.count(DISPLAY), 40);
}

// The turn: the low byte wraps alone, and the high byte must reach 0 exactly.
TEST(RoundEmblem, TurnStepsTheBytesApart) {
    struct Case {
        uint16_t scale;
        uint16_t after;
        bool turned;
    };
    for (const Case& c : {Case{0x80F8, 0x6008, false}, Case{0x2010, 0x0020, true},
                          Case{0x1000, 0xF010, false}}) {
        SCOPED_TRACE(c.scale);
        Emblem e(EMBLEM_TURN);
        e.m.write16(TASK + SCALE, c.scale);
        run_pass(e.m);
        EXPECT_EQ(e.m.read16(TASK + SCALE), c.after);
        EXPECT_EQ(e.m.read32(TASK + HANDLER), c.turned ? EMBLEM_TURN_BACK : EMBLEM_TURN);
        EXPECT_EQ(e.m.read8(TASK + FACING), c.turned ? 0x80 : 0x00);
        EXPECT_EQ(e.s.count(DISPLAY), 1);
    }
}

// A turn back whose addition only reaches $FFFF does not carry: no sound, no full scale.
TEST(RoundEmblem, TurnBackWaitsForTheCarry) {
    Emblem e(EMBLEM_TURN_BACK);
    e.m.write16(TASK + SCALE, 0xBFEF);
    run_pass(e.m);
    EXPECT_TRUE(e.s.sounds().empty());
    EXPECT_EQ(e.m.read16(TASK + SCALE), 0xFFFF);
    EXPECT_EQ(e.m.read32(TASK + HANDLER), EMBLEM_TURN_BACK);
    run_pass(e.m);
    EXPECT_EQ(e.s.sounds(), std::vector<uint16_t>{0x1EE9});
    EXPECT_EQ(e.m.read16(TASK + SCALE), 0xFFFF);
    EXPECT_EQ(e.m.read32(TASK + HANDLER), EMBLEM_SPAWN_BADGE);
}

TEST(RoundBadge, ActionBySelectorThenSixtyDrawnPasses) {
    for (uint16_t selector : {0, 1, 5}) {
        SCOPED_TRACE(selector);
        Emblem e(BADGE_START);
        e.m.patch_rom(BADGE_ACTIONS, {0x0140, 0x0141, 0x0142, 0x0143, 0x0144, 0x0145});
        e.m.write16(FLOW_SELECTOR, selector);
        e.m.write8(SCENE_PHASE, 0x33);
        run_pass(e.m);
        EXPECT_EQ(e.s.records(), std::vector<uint32_t>{BADGE_RECORD});
        EXPECT_EQ(e.s.actions(), std::vector<uint16_t>{static_cast<uint16_t>(0x0140 + selector)});
        EXPECT_FALSE(e.s.action_without_bit_6());
        EXPECT_EQ(e.m.read32(TASK + HANDLER), BADGE_HOLD);
        EXPECT_EQ(e.s.count(DISPLAY), 1);
        EXPECT_EQ(1 + e.passes_in(BADGE_HOLD), 61);
        EXPECT_EQ(e.s.count(DISPLAY), 60);
        EXPECT_EQ(e.m.read32(TASK + HANDLER), REMOVE_TASK);
        EXPECT_EQ(e.m.read8(SCENE_PHASE), 0x33);  // only the emblem signals
    }
}

// Both holds end on the borrow of their count alone: counts with the sign bit set hold on.
TEST(RoundEmblemAndBadge, HoldsEndOnlyWhenTheCountWasZero) {
    struct Case {
        uint16_t count;
        bool ends;
    };
    for (uint32_t hold : {EMBLEM_HOLD, BADGE_HOLD}) {
        for (const Case& c : {Case{0, true}, Case{1, false}, Case{0x8001, false}, Case{0xFFFF, false}}) {
            SCOPED_TRACE(testing::Message() << std::hex << hold << " count " << c.count);
            Emblem e(hold);
            e.m.write8(SCENE_PHASE, 0x33);
            e.m.write16(TASK + COUNTDOWN, c.count);
            run_pass(e.m);
            EXPECT_EQ(e.m.read16(TASK + COUNTDOWN), static_cast<uint16_t>(c.count - 1));
            EXPECT_EQ(e.m.read32(TASK + HANDLER), c.ends ? REMOVE_TASK : hold);
            EXPECT_EQ(e.s.count(DISPLAY), c.ends ? 0 : 1);
            EXPECT_EQ(e.m.read8(SCENE_PHASE), c.ends && hold == EMBLEM_HOLD ? 0x44 : 0x33);
        }
    }
}

}  // namespace
