// Round-result tally controller: the no-type path, the wait for round_phase $55 and the one-pass
// choice among the presenter, caption and side forms, then the voice retry and the slide.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "38_object_handlers_4/round_presentation_services.h"

namespace {

using namespace round_presentation;

constexpr uint32_t TALLY_START = 0x01A13C, WAIT_55 = 0x01A14C, SETUP = 0x01A160;
constexpr uint32_t SPAWN_VOICE_1 = 0x01A1D4, SLIDE_1 = 0x01A220, SHOW_1 = 0x01A23A;
constexpr uint32_t SPAWN_VOICE_2 = 0x01A35E, SLIDE_2 = 0x01A3AA, SHOW_2 = 0x01A3C4;
constexpr uint32_t CAPTION_WAIT_66 = 0x01A7E0, CAPTION_ERASE_WAIT = 0x01A780;
constexpr uint32_t PRESENTER_SLIDE_1 = 0x01A4DA, PRESENTER_SLIDE_2 = 0x01A528;
constexpr uint32_t VOICE_WINNER = 0x01A564, VOICE_PLAYER = 0x01A56C;
constexpr uint32_t GRADE_1 = 0x01A248, MARKER_1 = 0x01A278, GRADE_2 = 0x01A3D2, MARKER_2 = 0x01A402;
constexpr uint32_t ACTIONS_1 = 0x01A204, ACTIONS_2 = 0x01A38E;

struct Tally {
    GameMachine m;
    Presentation s;
    std::vector<uint32_t> later;  // handlers of Part-external code reached by running on
    explicit Tally(uint32_t handler) {
        s.install(m);
        m.write32(TASK + HANDLER, handler);
        for (uint32_t at : {CAPTION_WAIT_66, CAPTION_ERASE_WAIT})
            m.stand_in(at, [this, at](GameMachine&) { later.push_back(at); });
        m.patch_rom(ACTIONS_1, {0x0200, 0x0201, 0x0202, 0x0203});
        m.patch_rom(ACTIONS_2, {0x0300, 0x0301, 0x0302, 0x0303});
    }
};

// Any negative type word means none recorded, not only $FFFF.
TEST(TallyController, NoRecordedTypeRunsTheCaptionTaskAtOnce) {
    for (uint16_t type : {0xFFFF, 0x8000}) {
        SCOPED_TRACE(type);
        Tally t(TALLY_START);
        t.m.write16(OPPONENT_TYPE, type);
        run_pass(t.m);
        EXPECT_EQ(t.m.read32(TASK + HANDLER), CAPTION_WAIT_66);
        EXPECT_EQ(t.later, std::vector<uint32_t>{CAPTION_WAIT_66});
    }
}

TEST(TallyController, WaitsForPhase55ThenSetsUpOnTheNextPass) {
    Tally t(TALLY_START);
    t.m.write16(OPPONENT_TYPE, 2);
    run_pass(t.m);
    EXPECT_EQ(t.m.read32(TASK + HANDLER), WAIT_55);
    for (uint8_t phase : {0x00, 0x54, 0x56, 0x66}) {
        t.m.write8(ROUND_PHASE, phase);
        run_pass(t.m);
        EXPECT_EQ(t.m.read32(TASK + HANDLER), WAIT_55);
    }
    t.m.write8(ROUND_PHASE, 0x55);
    run_pass(t.m);
    EXPECT_EQ(t.m.read32(TASK + HANDLER), SETUP);
    EXPECT_TRUE(t.s.routines().empty());
    EXPECT_TRUE(t.later.empty());
}

// round_winner_code 3 takes the presenter form whatever the type, with the side of
// round_other_side (2 gives side 2, anything else side 1).
TEST(TallyController, PresenterFormForWinnerCode3) {
    struct Case {
        uint16_t type;
        uint8_t other_side;
        uint32_t record;
        uint32_t velocity;
        uint32_t slide;
    };
    for (const Case& c : {Case{0, 2, 0x01A548, 0xFFE00000, PRESENTER_SLIDE_2},
                          Case{3, 1, 0x01A556, 0x00200000, PRESENTER_SLIDE_1},
                          Case{3, 3, 0x01A556, 0x00200000, PRESENTER_SLIDE_1}}) {
        SCOPED_TRACE(c.other_side);
        Tally t(SETUP);
        t.m.write8(WINNER_CODE, 3);
        t.m.write16(OPPONENT_TYPE, c.type);
        t.m.write8(OTHER_SIDE, c.other_side);
        run_pass(t.m);
        EXPECT_EQ(t.s.created(), (std::vector<Created>{{VOICE_PLAYER, 0x6110, 0}}));
        EXPECT_EQ(t.s.records(), std::vector<uint32_t>{c.record});
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{0x13A});
        EXPECT_TRUE(t.s.texts.empty());
        EXPECT_EQ(t.m.read32(TASK + HANDLER), c.slide);
        // The presenter's first slide step ran in the same pass.
        EXPECT_EQ(t.m.read8(TASK + COUNTDOWN), 7);
        EXPECT_EQ(t.s.count(DISPLAY), 1);
        EXPECT_EQ(t.m.read32(TASK + POS_X), c.velocity);
    }
}

TEST(TallyController, TypeZeroWritesTheCaptionAndWaitsToErase) {
    Tally t(SETUP);
    t.m.write8(WINNER_CODE, 1);
    run_pass(t.m);
    EXPECT_EQ(t.s.texts, (std::vector<TextCall>{{0x7000, 0x11, 2, 0x716F, 0x01A7D0}}));
    EXPECT_EQ(t.m.read32(TASK + HANDLER), CAPTION_ERASE_WAIT);
    EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 120);
    EXPECT_EQ(t.later, std::vector<uint32_t>{CAPTION_ERASE_WAIT});
    EXPECT_TRUE(t.s.created().empty());
    EXPECT_EQ(t.s.count(DISPLAY), 0);
}

// The side forms: record and action table by round_winner_side (only 2 picks side 2), the badge
// always, the marker when the side's rounds-won byte is 1 or the match is drawn.
TEST(TallyController, SideFormsCreateBadgeMarkerAndVoice) {
    struct Case {
        uint8_t winner_side;
        uint8_t rounds_won;
        uint16_t drawn;
        bool side2;
        bool marker;
    };
    for (const Case& c : {Case{1, 1, 0, false, true}, Case{0, 2, 0, false, false},
                          Case{3, 2, 1, false, true}, Case{2, 1, 0, true, true},
                          Case{2, 2, 0, true, false}, Case{2, 0, 0x100, true, true}}) {
        SCOPED_TRACE(testing::Message() << int{c.winner_side} << " " << int{c.rounds_won} << " " << c.drawn);
        Tally t(SETUP);
        t.m.write16(OPPONENT_TYPE, 3);
        t.m.write8(WINNER_SIDE, c.winner_side);
        // The other side's byte must not count.
        t.m.write8(c.side2 ? ROUNDS_WON_P2 : ROUNDS_WON_P1, c.rounds_won);
        t.m.write8(c.side2 ? ROUNDS_WON_P1 : ROUNDS_WON_P2, 1);
        t.m.write16(DRAWN_MATCH, c.drawn);
        t.m.write32(TASK + VEL_X, 0x12345678);
        run_pass(t.m);
        EXPECT_EQ(t.s.records(), std::vector<uint32_t>{c.side2 ? 0x01A466u : 0x01A2DCu});
        EXPECT_EQ(t.s.actions(), std::vector<uint16_t>{static_cast<uint16_t>(c.side2 ? 0x0303 : 0x0203)});
        EXPECT_FALSE(t.s.action_without_bit_6());
        std::vector<Created> want{{c.side2 ? GRADE_2 : GRADE_1, 0x6101, TASK}};
        if (c.marker) want.push_back({c.side2 ? MARKER_2 : MARKER_1, 0x6100, TASK});
        want.push_back({VOICE_WINNER, 0x6110, 0});
        EXPECT_EQ(t.s.created(), want);
        EXPECT_EQ(t.m.read32(TASK + HANDLER), c.side2 ? SLIDE_2 : SLIDE_1);
        EXPECT_EQ(t.m.read32(TASK + VEL_X), c.side2 ? 0xFFE00000u : 0x00200000u);
        EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 8);
        EXPECT_EQ(t.s.count(DISPLAY), 0);
    }
}

// With no free block the voice spawner tries again each pass and the slide waits for it.
TEST(TallyController, VoiceCueIsRetriedUntilABlockIsFree) {
    for (bool side2 : {false, true}) {
        SCOPED_TRACE(side2);
        const uint32_t spawn = side2 ? SPAWN_VOICE_2 : SPAWN_VOICE_1;
        Tally t(spawn);
        t.s.create_fails = {true, true, false};
        t.m.write32(TASK + VEL_X, 0);
        run_pass(t.m);
        run_pass(t.m);
        EXPECT_EQ(t.m.read32(TASK + HANDLER), spawn);
        EXPECT_EQ(t.m.read32(TASK + VEL_X), 0u);
        run_pass(t.m);
        EXPECT_EQ(t.s.created().size(), 3u);
        for (const Created& c : t.s.created()) EXPECT_EQ(c, (Created{VOICE_WINNER, 0x6110, 0}));
        EXPECT_EQ(t.m.read32(TASK + HANDLER), side2 ? SLIDE_2 : SLIDE_1);
        EXPECT_EQ(t.s.count(DISPLAY), 0);
    }
}

// Eight moves of 32 pixels from the pass after the set-up, then the final X (whole long) on the
// ninth, and the show handler from then on.
TEST(TallyController, SlideEndsAtTheSidesFinalX) {
    for (bool side2 : {false, true}) {
        SCOPED_TRACE(side2);
        Tally t(side2 ? SLIDE_2 : SLIDE_1);
        t.m.write32(TASK + VEL_X, side2 ? 0xFFE00000 : 0x00200000);
        t.m.write16(TASK + COUNTDOWN, 8);
        const uint32_t start = side2 ? 0x01400000 : 0xFF000000;
        t.m.write32(TASK + POS_X, start + 0x8000);
        for (int pass = 1; pass <= 8; ++pass) {
            run_pass(t.m);
            EXPECT_EQ(t.m.read32(TASK + POS_X), start + 0x8000 + pass * t.m.read32(TASK + VEL_X));
        }
        run_pass(t.m);
        EXPECT_EQ(t.m.read32(TASK + POS_X), side2 ? 0x01300000u : 0x00140000u);
        EXPECT_EQ(t.m.read32(TASK + VEL_X), 0u);
        EXPECT_EQ(t.m.read32(TASK + HANDLER), side2 ? SHOW_2 : SHOW_1);
        run_pass(t.m);
        EXPECT_EQ(t.m.read32(TASK + POS_X), side2 ? 0x01300000u : 0x00140000u);
        EXPECT_EQ(t.s.count(DISPLAY), 10);
        EXPECT_EQ(t.s.count(UPDATE), 10);
    }
}

// The slide ends on the borrow of its count alone: counts with the sign bit set keep moving.
TEST(TallyController, SlideEndsOnlyWhenTheCountWasZero) {
    struct Case {
        uint16_t count;
        bool ends;
    };
    for (bool side2 : {false, true}) {
        for (const Case& c : {Case{0, true}, Case{1, false}, Case{0x8001, false}, Case{0xFFFF, false}}) {
            SCOPED_TRACE(testing::Message() << side2 << " count " << c.count);
            const uint32_t slide = side2 ? SLIDE_2 : SLIDE_1;
            Tally t(slide);
            t.m.write32(TASK + VEL_X, 0x00200000);
            t.m.write16(TASK + COUNTDOWN, c.count);
            run_pass(t.m);
            EXPECT_EQ(t.m.read32(TASK + HANDLER), c.ends ? (side2 ? SHOW_2 : SHOW_1) : slide);
            EXPECT_EQ(t.m.read32(TASK + VEL_X), c.ends ? 0u : 0x00200000u);
            EXPECT_EQ(t.s.count(DISPLAY), 1);
        }
    }
}

}  // namespace
