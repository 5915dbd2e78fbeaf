// The record-driven actions ($0499EA, $0499FE, $049A12) and the table after their records read
// as code ($049A32).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "block_3_fixture.h"

namespace {

using namespace block3;

// The sound first, then play_action_then_neutral with A0 at the record; $049A08 without the sound.
TEST(Block3RecordActions, SoundThenRecord) {
    struct Case {
        uint32_t entry;
        uint16_t sound;
        uint32_t record;
    };
    for (const Case& c : {Case{0x0499EA, 0x1C68, 0x049A26}, Case{0x0499FE, 0x1C6A, 0x049A2A},
                          Case{0x049A12, 0x1C6D, 0x049A2E}, Case{0x049A08, 0, 0x049A2A},
                          Case{0x0499F4, 0, 0x049A26}, Case{0x049A1C, 0, 0x049A2E}}) {
        SCOPED_TRACE(c.entry);
        Block3 b;
        ASSERT_TRUE(b.m.call(c.entry));
        EXPECT_EQ(b.routines(), c.sound ? (std::vector<uint32_t>{QUEUE_SOUND_COMMAND, START_FROM_RECORD})
                                        : (std::vector<uint32_t>{START_FROM_RECORD}));
        EXPECT_EQ(b.sounds(), c.sound ? std::vector<uint16_t>{c.sound} : std::vector<uint16_t>{});
        EXPECT_EQ(b.s.calls_to(START_FROM_RECORD).at(0).a(0), c.record);
    }
}

// With stand-in longs whose low bytes OR up to $FE (the high words $0004), the table runs as
// fourteen ORs into D4 and reaches the call of reset_fighter_action at $049A6A.
TEST(Block3RecordActions, TableReadAsCode) {
    std::vector<uint16_t> words;
    for (int i = 0; i < 14; ++i) words.insert(words.end(), {0x0004, static_cast<uint16_t>(i ? 0x0002 : 0x00FC)});
    words.insert(words.end(), {0x4EB9, 0x0004, 0x5628});
    for (int verified = 0; verified < 2; ++verified) {
        Block3 b;
        b.m.patch_rom(0x049A32, words);
        b.m.d(4) = 0x12345601;
        b.m.a(7) = 0x10F000;
        set_ccr(b.m, 0x15);
        if (verified) {
            expect_verified_block(b.m, 0x049A32);
            continue;
        }
        const Counters before = counters();
        b.m.run_block(0x049A32);
        expect_added(before, 132, 15);
        EXPECT_EQ(b.m.pc(), RESET_FIGHTER_ACTION);
        EXPECT_EQ(b.m.read32(b.m.a(7)), 0x049A70u);
        EXPECT_EQ(b.m.d(4), 0x123456FFu);
        EXPECT_EQ(ccr(), 0x18);  // N set, Z, V and C cleared, X kept
    }
}

}  // namespace
