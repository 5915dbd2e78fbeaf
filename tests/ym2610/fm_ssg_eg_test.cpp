// The level of an SSG-EG operator in the modes that hold at the inverted level.
#include <gtest/gtest.h>

#include "machine/ym2610/fm.h"

namespace {

// Channel 1 (bank 0, offset 1), algorithm 7: operator 4 alone audible, TL 0, AR 24, block 0
// (key code 0, so no rate scaling), with the given SSG-EG mode; the other operators at TL 127.
fm_engine carrier_with_ssg_eg(uint8_t mode) {
    fm_engine fm;
    fm_init(fm, 0x36);
    auto write = [&fm](uint8_t reg, uint8_t data) { fm_write(fm, 0, reg, data); };
    write(0xb1, 0x07);
    write(0xb5, 0xc0);
    for (uint8_t slot : {0x31, 0x39, 0x35}) write(static_cast<uint8_t>(slot + 0x10), 0x7f);
    const uint8_t operator4[][2] = {{0x3d, 0x01}, {0x4d, 0x00}, {0x5d, 0x18}, {0x6d, 0x00},
                                    {0x7d, 0x00}, {0x8d, 0x0f}, {0x9d, mode}};
    for (const auto& w : operator4) write(w[0], w[1]);
    write(0xa5, 0x00);
    write(0xa1, 0x10);
    return fm;
}

// Worked out from the chip's envelope, not from our output:
// - Key-on starts the attack from the released attenuation $3FF. AR 24 at key code 0 is rate
//   48, which steps on every envelope tick by increment 1: att += (~att x 1) >> 4, so the first
//   step gives $3FF + (-$400 >> 4) = $3FF - $40 = $3BF.
// - At $200 or above the SSG-EG cycle is at its end. $0B (alternate + hold) inverts once and
//   holds; $0D (attack + hold) started inverted and holds so. Both are then at the inverted
//   level, $200 - att in ten bits: ($200 - $3FF) & $3FF = $201 before the first step and
//   ($200 - $3BF) & $3FF = $241 after it; with TL 0 that is the operator's attenuation.
TEST(FmSsgEg, HoldAtTheInvertedLevelFromTheFirstFrame) {
    for (uint8_t mode : {uint8_t{0x0b}, uint8_t{0x0d}}) {
        fm_engine fm = carrier_with_ssg_eg(mode);
        int32_t left = 0, right = 0;
        uint8_t ticked = 0;
        fm_render(fm, &left, &right, &ticked, 1);
        fm_write(fm, 0, 0x28, 0x81);  // key on operator 4 of channel 1
        const fm_operator& op = fm.ch[1].op[3];
        bool stepped = false;
        for (int frame = 0; frame < 6 && !stepped; ++frame) {
            fm_render(fm, &left, &right, &ticked, 1);
            stepped = op.env_att != 0x3ff;
            if (!stepped) {
                EXPECT_EQ(op.attenuation, 0x201u) << std::hex << "mode $" << int(mode) << ", before the first step";
                continue;
            }
            ASSERT_EQ(op.env_att, 0x3bf) << std::hex << "mode $" << int(mode);
            EXPECT_EQ(op.attenuation, 0x241u) << std::hex << "mode $" << int(mode) << ", after the first step";
        }
        EXPECT_TRUE(stepped) << std::hex << "mode $" << int(mode) << ": the attack never stepped";
    }
}

}  // namespace
