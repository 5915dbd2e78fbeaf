// Scene set 12: the starter's two forms, the main picture's passes up to its end code on the
// 301st timer step, the fighter picture that restarts its action every pass, and the caption
// task that holds its caption for 301 passes before it writes the same end code.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "38_object_handlers_4/scene_and_menu_services.h"

namespace {

using namespace stage_objects;
using namespace scene_menu;

// The picture's handlers follow one another from PICTURE through INIT, START, TIMER and END to
// REMOVE_TASK. The caption goes from CAPTION through SHOW and HOLD to REMOVE_TASK, while FIGHTER
// stays its own handler as long as it has a type to show.
constexpr uint32_t START = 0x01B932, PICTURE = 0x01B994, PICTURE_INIT = 0x01BA02, PICTURE_START = 0x01BA2A,
                   PICTURE_TIMER = 0x01BA98, PICTURE_END = 0x01BAC4, FIGHTER = 0x01BACC, CAPTION = 0x01BB20,
                   CAPTION_SHOW = 0x01BB46, CAPTION_HOLD = 0x01BB8A;
constexpr uint32_t PICTURE_RECORD = 0x01BB12, FIGHTER_RECORD = 0x01BB04, CAPTION_TEXT = 0x01BBAC;
constexpr uint32_t PALETTE_BYTES = 0x025862, SEQUENCE_PARAMS = 0x01B9E6;
constexpr uint32_t GAME_FLOW_MARK = 0x1056AC, FIGHTER_TYPE = 0x105664, FLOW_PROGRESS = 0x10562A;
constexpr uint32_t FLOW = 0x100600;  // the game-flow task that started the scene
constexpr uint16_t END_CODE = 0xFFE9;

// A task at TASK whose parent is the flow task. Tests choose the stored handler and then step it
// with pass(), reading the end code back from FLOW + 34.
struct Scene {
    GameMachine m;
    SceneServices s;

    Scene() {
        s.install(m);
        // The parent link is one word, the low half of the address: 0x100600 - 0x100000 = 0x0600.
        m.write16(TASK + 10, FLOW - 0x100000);
        // Cleared because the loops below poll this word for END_CODE, and a stale value would
        // stop them early.
        m.write16(FLOW + 34, 0);
    }
    // A failed ASSERT_TRUE returns from pass() only and the calling test carries on, which is one
    // reason the polling loops need their own limit.
    void pass() {
        m.a(4) = TASK;
        ASSERT_TRUE(m.call(m.read32(TASK + HANDLER)));
    }
};

TEST(SceneSet12, StarterChoosesItsFormByTheGameFlowMark) {
    // 0x01 and 0x80 must both choose the caption form, so the starter tests the whole byte for
    // zero and not its sign or a single bit.
    for (uint8_t mark : {0x00, 0x01, 0x80}) {
        SCOPED_TRACE(mark);
        Scene t;
        t.m.write8(GAME_FLOW_MARK, mark);
        t.m.write16(PALETTE_SET_NUMBER, 0);
        t.m.a(4) = FLOW;
        ASSERT_TRUE(t.m.call(START));
        EXPECT_EQ(t.s.sounds(), (std::vector<uint16_t>{3, 7}));
        const uint32_t parent = FLOW & 0xFFFF;
        if (mark == 0) {
            EXPECT_EQ(t.s.palette_sets, (std::vector<uint16_t>{12}));
            EXPECT_EQ(t.s.created(), (std::vector<Created>{{PICTURE, 0x8000, FLOW}, {FIGHTER, 0x8010, FLOW}}));
        } else {
            EXPECT_TRUE(t.s.palette_sets.empty());
            ASSERT_EQ(t.s.created().size(), 1u);
            EXPECT_EQ(t.s.created()[0].handler, CAPTION);
            EXPECT_EQ(t.s.created()[0].priority, 0x8000);
            // Only the low word of the parent, 0x0600, is compared for the caption task, unlike
            // the full address expected in the other form.
            EXPECT_EQ(t.s.created()[0].parent & 0xFFFF, parent);
        }
    }
}

TEST(SceneSet12, FighterClaimSetsAllOfD2AndTheFixedClaimsOnlyItsWord) {
    Scene t;
    t.m.write16(FIGHTER_TYPE, 5);
    // The high half is a marker. The two fixed claims write just the low word and leave
    // 0xABCD000E, while the fighter claim, made because type 5 is not zero, replaces the whole
    // register with 14.
    t.m.d(2) = 0xABCD0000;
    t.m.write32(TASK + HANDLER, PICTURE);
    t.pass();
    EXPECT_EQ(t.s.claim_d2, (std::vector<uint32_t>{0xABCD000E, 0xABCD000E, 14}));
}

TEST(SceneSet12, PictureFirstPassClaimsTheFighterPaletteOnlyForANonZeroType) {
    struct Case {
        uint16_t type;
        bool fighter_palette;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{5, true}, Case{13, true}}) {
        SCOPED_TRACE(c.type);
        Scene t;
        // Fighter palette numbers $41 + type, sequence parameters $0700 + type.
        std::vector<uint16_t> bytes, params;
        // The ROM is patched in words, so each one packs two table bytes, high byte first: i = 0
        // gives 0x4142. Byte n is then 0x41 + n, and type 5 must claim palette 0x46.
        for (int i = 0; i < 14; i += 2) bytes.push_back(static_cast<uint16_t>((0x41 + i) << 8 | (0x42 + i)));
        // This table has one word per type, so type 5 reads 0x0705.
        for (int i = 0; i < 14; ++i) params.push_back(static_cast<uint16_t>(0x0700 + i));
        t.m.patch_rom(PALETTE_BYTES, bytes);
        t.m.patch_rom(SEQUENCE_PARAMS, params);
        t.m.write16(FIGHTER_TYPE, c.type);
        // A filler value, so that the 0 expected for type 0 must have been written by the pass and
        // not left over.
        t.m.write16(TASK + 128, 0x5555);
        t.m.write32(TASK + HANDLER, PICTURE);
        t.pass();
        std::vector<PaletteCall> claims{{CLAIM_PALETTE, 0, 0xD3, 0xE}, {CLAIM_PALETTE, 0, 0x89, 0xE}};
        if (c.fighter_palette) claims.push_back({CLAIM_PALETTE, 0, static_cast<uint16_t>(0x41 + c.type), 14});
        auto got = t.s.palette;
        // D0 is blanked on the recorded calls because this test makes no claim about it; the
        // comparison covers D1, D2 and the order.
        for (PaletteCall& p : got) p.d0 = 0;
        EXPECT_EQ(got, claims);
        EXPECT_EQ(t.m.read16(TASK + 128), c.fighter_palette ? 0x41 + c.type : 0);
        if (c.fighter_palette) {
            EXPECT_EQ(t.m.read16(TASK + 130), 0x0700 + c.type);
        }
        EXPECT_EQ(t.m.read32(TASK + HANDLER), PICTURE_INIT);
    }
}

TEST(SceneSet12, MainPictureRunsItsTimerAndSignalsOnTheThreeHundredAndThirdPass) {
    struct Case {
        uint16_t progress;
        std::vector<uint16_t> sounds;
    };
    // The extra sound 0x18DC starts at progress 13 and comes before 0x3F. 0xFFFF must not bring
    // it, so the comparison is signed and sees -1.
    for (const Case& c : {Case{12, {0x3F}}, Case{13, {0x18DC, 0x3F}}, Case{40, {0x18DC, 0x3F}},
                          Case{0xFFFF, {0x3F}}}) {
        SCOPED_TRACE(c.progress);
        Scene t;
        t.m.write16(FIGHTER_TYPE, 0);
        t.m.write16(FLOW_PROGRESS, c.progress);
        t.m.write8(SLOT_MASK, 0x05);
        t.m.write32(TASK + HANDLER, PICTURE);
        t.pass();  // palette claims
        t.pass();  // init: not drawn
        EXPECT_EQ(t.m.read8(SCREEN_STATE), 7);
        EXPECT_EQ(t.s.records(), (std::vector<uint32_t>{PICTURE_RECORD}));
        EXPECT_EQ(t.s.actions(), (std::vector<uint16_t>{0x1A6}));
        EXPECT_FALSE(t.s.action_without_bit_6());
        EXPECT_EQ(t.s.count(DISPLAY), 0);
        EXPECT_EQ(t.m.read32(TASK + HANDLER), PICTURE_START);
        t.pass();  // start and the first timer step
        EXPECT_EQ(t.m.read8(SLOT_MASK_LATCHED), 0x05);
        EXPECT_EQ(t.m.read8(SLOT_MASK), 0x85);
        EXPECT_EQ(t.s.of(START_SEQUENCE),
                  (std::vector<PaletteCall>{{START_SEQUENCE, 0x89, 7, 0x89}, {START_SEQUENCE, 0xD3, 7, 0xD3}}));
        EXPECT_EQ(t.s.sounds(), c.sounds);
        // The start pass also runs the first timer step, so a count of 300 already reads 299 here.
        EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 299);
        EXPECT_EQ(t.m.read32(TASK + HANDLER), PICTURE_TIMER);
        EXPECT_EQ(t.s.count(DISPLAY), 1);
        int passes = 3;
        // The limit of 400 ends the loop if the end code never arrives, and the pass count below
        // then fails.
        while (t.m.read16(FLOW + 34) != END_CODE && passes < 400) {
            t.pass();
            ++passes;
        }
        // Pass 3 leaves 299, so pass 302 leaves 0 and pass 303 borrows from 0 and signals. The
        // first two passes draw nothing, which gives 303 - 2 = 301 displays.
        EXPECT_EQ(passes, 303);
        EXPECT_EQ(t.m.read32(TASK + HANDLER), PICTURE_END);
        EXPECT_EQ(t.s.count(DISPLAY), 301);  // drawn on the signalling pass too
        t.pass();                            // not drawn, removal stored
        EXPECT_EQ(t.s.count(DISPLAY), 301);
        EXPECT_EQ(t.m.read32(TASK + HANDLER), REMOVE_TASK);
    }
}

TEST(SceneSet12, MainPictureStartsTheFighterSequenceWithItsParameter) {
    Scene t;
    t.m.write16(FLOW_PROGRESS, 0);
    // The test enters at PICTURE_START, so it fills in the two words that the first pass would
    // have stored. A palette number other than zero adds the third sequence, whose D2 is the
    // stored parameter and not the palette number again.
    t.m.write16(TASK + 128, 0x47);
    t.m.write16(TASK + 130, 0x0705);
    t.m.write32(TASK + HANDLER, PICTURE_START);
    t.pass();
    EXPECT_EQ(t.s.of(START_SEQUENCE), (std::vector<PaletteCall>{{START_SEQUENCE, 0x89, 7, 0x89},
                                                                {START_SEQUENCE, 0xD3, 7, 0xD3},
                                                                {START_SEQUENCE, 0x47, 7, 0x0705}}));
}

TEST(SceneSet12, FighterPictureRestartsItsActionEachPassOrEndsWithoutAType) {
    struct Case {
        uint16_t type;
        bool shown;
    };
    // 0xFFFF and 0x8000 end the task just as 0 does, so the type is tested as a signed word that
    // must be above zero.
    for (const Case& c : {Case{0, false}, Case{0xFFFF, false}, Case{0x8000, false}, Case{1, true}, Case{9, true}}) {
        SCOPED_TRACE(c.type);
        Scene t;
        t.m.write16(FIGHTER_TYPE, c.type);
        t.m.write32(TASK + HANDLER, FIGHTER);
        t.pass();
        t.pass();
        if (c.shown) {
            // Type 0 would give 0x1A6, the main picture's own action; type 9 gives 0x1AF.
            const uint16_t action = static_cast<uint16_t>(0x1A6 + c.type);
            EXPECT_EQ(t.s.actions(), (std::vector<uint16_t>{action, action}));
            EXPECT_FALSE(t.s.action_without_bit_6());
            EXPECT_EQ(t.s.count(UPDATE), 2);
            EXPECT_EQ(t.s.count(DISPLAY), 2);
            EXPECT_EQ(t.s.records(), (std::vector<uint32_t>{FIGHTER_RECORD, FIGHTER_RECORD}));
            EXPECT_EQ(t.m.read32(TASK + HANDLER), FIGHTER);
        } else {
            // The second pass is remove_task itself.
            EXPECT_EQ(t.s.records(), (std::vector<uint32_t>{FIGHTER_RECORD}));
            EXPECT_EQ(t.s.count(REMOVE_TASK), 1);
            EXPECT_TRUE(t.s.actions().empty());
            EXPECT_EQ(t.s.count(DISPLAY), 0);
            EXPECT_EQ(t.m.read32(TASK + HANDLER), REMOVE_TASK);
        }
    }
}

TEST(SceneSet12, CaptionTaskWaitsOneFrameThenHoldsItsCaptionForThreeHundredAndOnePasses) {
    Scene t;
    t.m.write32(TASK + HANDLER, CAPTION);
    t.pass();
    EXPECT_EQ(t.m.read8(SCREEN_STATE), 7);
    EXPECT_EQ(t.s.of(CLAIM_PALETTE).size(), 1u);
    EXPECT_EQ(t.s.of(CLAIM_PALETTE)[0].d1, 7);
    EXPECT_EQ(t.s.of(CLAIM_PALETTE)[0].d2, 0xF);
    EXPECT_EQ(t.s.waits, (std::vector<Wait>{{1, CAPTION_SHOW}}));

    t.m.write32(TASK + HANDLER, CAPTION_SHOW);  // what the wait handler stores after its frame
    t.pass();
    EXPECT_EQ(t.s.sounds(), (std::vector<uint16_t>{0x4C}));
    EXPECT_EQ(t.s.of(START_SEQUENCE), (std::vector<PaletteCall>{{START_SEQUENCE, 7, 6, 7}}));
    // Columns and rows are passed less one: 0x11 and 2 stand for 18 columns and 3 rows.
    EXPECT_EQ(t.s.texts, (std::vector<TextCall>{{QUEUE_TEXT_FONT_C, 0xB000, 0x11, 2, 0x716C, CAPTION_TEXT}}));
    EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), 299);
    EXPECT_EQ(t.m.read32(TASK + HANDLER), CAPTION_HOLD);
    // The show pass has already taken one step, so it counts as pass 1. After pass n the counter
    // is 300 - n: pass 300 leaves 0 and pass 301 borrows.
    int passes = 1;
    while (t.m.read16(FLOW + 34) != END_CODE && passes < 400) {
        t.pass();
        ++passes;
    }
    EXPECT_EQ(passes, 301);
    // The signalling pass stores the removal itself, where the picture has a separate end handler.
    EXPECT_EQ(t.m.read32(TASK + HANDLER), REMOVE_TASK);
    EXPECT_EQ(t.s.texts.size(), 1u);  // the caption is queued once and left standing
}

TEST(SceneSet12, PictureTimerBorrowsOnlyFromZero) {
    struct Case {
        uint16_t counter;
        bool ends;
    };
    // The end is the borrow, not a zero or negative result: 1 goes to 0, 0x8000 to 0x7FFF and
    // 0xFFFF to 0xFFFE without ending, and just 0 to 0xFFFF ends.
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{0x8000, false}, Case{0xFFFF, false}}) {
        SCOPED_TRACE(c.counter);
        Scene t;
        t.m.write16(TASK + COUNTDOWN, c.counter);
        t.m.write32(TASK + HANDLER, PICTURE_TIMER);
        t.pass();
        EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), static_cast<uint16_t>(c.counter - 1));
        EXPECT_EQ(t.m.read16(FLOW + 34), c.ends ? END_CODE : 0);
        EXPECT_EQ(t.m.read32(TASK + HANDLER), c.ends ? PICTURE_END : PICTURE_TIMER);
        EXPECT_EQ(t.s.count(DISPLAY), 1);
    }
}

TEST(SceneSet12, HoldDecrementsBeforeItTests) {
    struct Case {
        uint16_t counter;
        bool ends;
    };
    // The same borrow rule holds for the caption, with 0 as the one ending value. A count of N
    // therefore lasts N + 1 passes.
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{0x8000, false}, Case{0xFFFF, false}}) {
        SCOPED_TRACE(c.counter);
        Scene t;
        t.m.write16(TASK + COUNTDOWN, c.counter);
        t.m.write32(TASK + HANDLER, CAPTION_HOLD);
        t.pass();
        EXPECT_EQ(t.m.read16(TASK + COUNTDOWN), static_cast<uint16_t>(c.counter - 1));
        EXPECT_EQ(t.m.read16(FLOW + 34), c.ends ? END_CODE : 0);
        EXPECT_EQ(t.m.read32(TASK + HANDLER), c.ends ? REMOVE_TASK : CAPTION_HOLD);
    }
}

}  // namespace
