// The demonstration script player: a side's script of 8-byte records in ROM played one frame a
// call into the fighter's pad record, with the hold frames, the walk to a fixed place, the
// captions, the marker and the state override of a record, and the end record.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "68_control_block_module_1/how_to_play_fixture.h"

namespace {

using namespace how_to_play;

constexpr uint32_t SCRIPT = SCRIPT_1, STATE = CONTROLLER + DEMO_SCRIPT_1;
constexpr uint32_t PAD_1 = SLOT_TABLE + 4 * 2;  // player 1 in slot 2

struct Record {
    uint8_t opcode, special, pad, hold, frames, marker;
};

struct Player : Demo {
    explicit Player(const std::vector<Record>& script) {
        std::vector<uint16_t> words;
        for (const Record& r : script) {
            words.push_back(static_cast<uint16_t>(r.opcode << 8 | r.special));
            words.push_back(static_cast<uint16_t>(r.pad << 8 | r.hold));
            words.push_back(static_cast<uint16_t>(r.frames << 8 | r.marker));
            words.push_back(0xEEEE);
        }
        m.patch_rom(SCRIPT, words);
        m.write8(PLAYER_1 + SLOT_INDEX, 2);
        m.write32(PAD_1, 0x00003344);
    }
    // One step of side 1; returns D0.b. Off the walk's target test D0 holds nothing but that byte.
    uint8_t step(bool only_low_byte = true) {
        m.a(0) = SCRIPT;
        m.a(1) = PLAYER_1;
        m.a(2) = STATE;
        m.d(0) = 0xFFFFFFFF;
        EXPECT_TRUE(run(DEMO_SCRIPT_STEP));
        EXPECT_EQ(m.a(2), STATE);
        if (only_low_byte) {
            EXPECT_EQ(m.d(0) >> 8, 0u);  // D0 is cleared before its low byte is set
        }
        return static_cast<uint8_t>(m.d(0));
    }
    uint8_t state(uint32_t field) const { return m.read8(STATE + field); }
    uint16_t pad() const { return m.read16(PAD_1); }
};

TEST(DemoScript, ARecordPressesItsPadForTheHoldFramesThenReleasesItUntilItsFramesRunOut) {
    // Pad $5A, held on 2 further frames, for 5 frames; then $0C for 1 frame.
    Player p({{0, 0, 0x5A, 2, 5, 0}, {0, 0, 0xC3, 0, 1, 0}, {0xFF, 0, 0, 0, 0, 0}});
    const std::vector<uint16_t> pads = {0x0A50, 0x0A50, 0x0A50, 0x0000, 0x0000, 0x03C0, 0x03C0};
    const std::vector<uint8_t> index = {1, 1, 1, 1, 1, 2, 2};
    for (size_t i = 0; i < pads.size(); ++i) {
        SCOPED_TRACE(i);
        const uint8_t d0 = p.step();
        EXPECT_EQ(p.pad(), pads[i]);
        EXPECT_EQ(p.state(0), index[i]);
        if (i == 0) {
            EXPECT_EQ(d0, 0x5A);
        }
        EXPECT_EQ(p.m.read16(PAD_1 + 2), 0x3344);  // bytes 2 and 3 untouched
    }
    // The end record keeps the index on itself; the countdown goes on: it borrowed to $FF on
    // the call that found the end again, so the next calls release the pad until it runs out.
    EXPECT_EQ(p.step(), 0xFF);
    EXPECT_EQ(p.state(0), 2);
    EXPECT_EQ(p.state(1), 0xFF);
    p.m.write32(PAD_1, 0x0F0F3344);
    EXPECT_EQ(p.step(), 0x00);
    EXPECT_EQ(p.pad(), 0x0000);
    EXPECT_EQ(p.state(1), 0xFE);
    p.m.write8(STATE + 1, 1);
    EXPECT_EQ(p.step(), 0xFF);
}

TEST(DemoScript, AFrameCountOf0Or1AndANegativeHoldLastOneFrame) {
    for (uint8_t frames : {0, 1}) {
        SCOPED_TRACE(int(frames));
        Player p({{0, 0, 0x11, 0x80, frames, 0}, {0, 0, 0x22, 0xFF, 3, 0}, {0xFF, 0, 0, 0, 0, 0}});
        p.step();
        EXPECT_EQ(p.pad(), 0x0110);
        p.step();
        EXPECT_EQ(p.pad(), 0x0220);
        EXPECT_EQ(p.state(3), 0xFF);
        p.step();  // a negative hold: released at once
        EXPECT_EQ(p.pad(), 0x0000);
        EXPECT_EQ(p.state(3), 0xFF);
    }
}

TEST(DemoScript, AFrameCountOf128OrMoreCountsDownUnsigned) {
    for (uint8_t opcode : {0x00, 0xFE}) {
        SCOPED_TRACE(int(opcode));
        Player p({{opcode, 0, 0x48, 0, 0x90, 0}, {0xFF, 0, 0, 0, 0, 0}});
        p.m.write32(SCROLL_X, 0);
        p.m.write32(PLAYER_1 + POS_X, 0);  // left of the walk's target
        p.step(false);
        for (int frame = 0; frame < 3; ++frame) {
            SCOPED_TRACE(frame);
            EXPECT_NE(static_cast<uint8_t>(p.step(false)), 0xFF);
            EXPECT_EQ(p.state(1), 0x8F - frame);
            EXPECT_EQ(p.state(4), opcode == 0xFE ? 1 : 0);
        }
    }
}

TEST(DemoScript, TheSpecialByteOverridesTheStateAndTheMarkerIsSetWhenNonZero) {
    Player p({{0, 1, 0x10, 0, 1, 7}, {0, 0, 0x20, 0, 1, 0}, {0xFF, 0, 0, 0, 0, 0}});
    p.m.write8(PLAYER_1 + STATE_OVERRIDE, 0);
    p.step();
    EXPECT_EQ(p.m.read8(PLAYER_1 + STATE_OVERRIDE), 0x22);
    EXPECT_EQ(p.m.read8(PLAYER_1 + STATE_OVERRIDE_ARG), 0x10);
    EXPECT_EQ(p.m.read8(CONTROLLER + DEMO_MARKER), 7);
    p.m.write8(PLAYER_1 + STATE_OVERRIDE, 0x33);
    p.step();
    EXPECT_EQ(p.m.read8(PLAYER_1 + STATE_OVERRIDE), 0x33);
    EXPECT_EQ(p.m.read8(CONTROLLER + DEMO_MARKER), 7);  // a zero marker leaves it
}

TEST(DemoScript, AWalkWritesOnlyTheDirectionsUntilTheFighterReachesItsPlace) {
    struct Case {
        uint8_t player;
        int32_t start, speed;  // pos_x relative to the target, moved per frame by the test
        std::vector<uint16_t> pads;
    };
    constexpr uint16_t W = 0x085A, R = 0x0000;  // walking: only the directions written; released
    for (const Case& k : {Case{0, -0x30000, 0x10000, {W, W, W, R, R, 0x0090}},
                          Case{0, 0, 0, {W, R, R, R, R, 0x0090}}, Case{0, 0x50000, 0, {W, R, R, R, R, 0x0090}},
                          Case{1, 0x20000, -0x10000, {W, W, R, R, R, 0x0090}},
                          Case{1, -0x10000, 0, {W, R, R, R, R, 0x0090}}, Case{1, 0, 0, {W, R, R, R, R, 0x0090}},
                          // pos_x -16.0: left of either target in a signed compare
                          Case{0, -0xC80000, 0, {W, W, W, W, W, 0x0090}},
                          Case{1, -0x1180000, 0, {W, R, R, R, R, 0x0090}}}) {
        SCOPED_TRACE(k.start + k.player);
        Player p({{0xFE, 0x55, 0x48, 0x66, 5, 0x77}, {0, 0, 0x90, 0, 3, 0}, {0xFF, 0, 0, 0, 0, 0}});
        p.m.write8(PLAYER_1 + PLAYER_INDEX, k.player);
        p.m.write32(SCROLL_X, 0x00400000);
        const int32_t target = 0x00400000 + (k.player ? 0x00C80000 : 0x00780000);
        p.m.write32(PLAYER_1 + POS_X, static_cast<uint32_t>(target + k.start));
        p.m.write32(PAD_1, 0x0F5A0000);
        for (size_t i = 0; i < k.pads.size(); ++i) {
            SCOPED_TRACE(i);
            p.step(false);
            EXPECT_EQ(p.pad(), k.pads[i]);
            EXPECT_EQ(p.state(4), i < 5 ? 1 : 0);
            EXPECT_EQ(p.state(0), i < 5 ? 0 : 2);
            const int32_t x = static_cast<int32_t>(p.m.read32(PLAYER_1 + POS_X));
            if (k.pads[i] == R) {
                EXPECT_EQ(x, target);
            }
            p.m.write32(PLAYER_1 + POS_X, static_cast<uint32_t>(x + k.speed));
        }
        EXPECT_EQ(p.m.read8(CONTROLLER + DEMO_MARKER), 0);  // a walk record sets no marker
    }
}

TEST(DemoScript, ACaptionPrintsItsMessageUnlessCaptionsAreOff) {
    for (bool off : {false, true}) {
        SCOPED_TRACE(off);
        Player p({{0xFD, 9, 2, 0x44, 0x55, 0x66}, {0xFF, 0, 0, 0, 0, 0}});
        p.m.write16(CAPTION_LIMIT, 47);
        if (off) p.m.write8(STATE + 5, 0xFF);
        EXPECT_EQ(p.step(), off ? 0xFD : 0xFD);
        EXPECT_EQ(p.state(0), 1);
        EXPECT_EQ(p.state(1), 2);
        EXPECT_EQ(p.pad(), 0x0000);
        if (off) {
            EXPECT_TRUE(p.routines().empty());
            continue;
        }
        EXPECT_EQ(p.recorded(), (std::vector<RecordedCall>{{services::QUEUE_FILL_BLANK, 0x059B9C},
                                                           {START_SCREEN_MESSAGE, 0x059BA6},
                                                           {QUEUE_ENCODED_STRING, 0x059BB4}}));
        const services::ServiceCall fill = p.s.calls_to(services::QUEUE_FILL_BLANK).at(0);
        EXPECT_EQ(fill.word(REG_D0 + 1), 0x1F);
        EXPECT_EQ(fill.word(REG_D0 + 2), 5);
        EXPECT_EQ(fill.word(REG_D0 + 3), 0x7084);
        const services::ServiceCall message = p.s.calls_to(START_SCREEN_MESSAGE).at(0);
        EXPECT_EQ(message.d(6), 5u);
        EXPECT_EQ(message.d(7), 9u);
        const services::ServiceCall text = p.s.calls_to(QUEUE_ENCODED_STRING).at(0);
        EXPECT_EQ(text.word(REG_D0 + 1), 47);
        EXPECT_EQ(text.word(REG_D0 + 3), 0x7084);
    }
}

TEST(DemoScript, TheEndOfAScriptClearsTheOverrideAndTurnsCaptionsOff) {
    Player p({{0xFD, 9, 2, 0, 0, 0}});
    p.m.write8(PLAYER_1 + STATE_OVERRIDE, 0x22);
    p.m.a(1) = PLAYER_1;
    p.m.a(2) = STATE;
    ASSERT_TRUE(p.run(END_DEMO_SCRIPT));
    EXPECT_EQ(p.m.read8(PLAYER_1 + STATE_OVERRIDE), 0);
    EXPECT_EQ(p.state(5), 0xFF);
    p.step();
    EXPECT_TRUE(p.routines().empty());  // the caption after the end prints nothing
    EXPECT_EQ(p.state(0), 1);
}

}  // namespace
