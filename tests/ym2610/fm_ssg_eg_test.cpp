// The level of an SSG-EG carrier in every mode, frame by frame from key-on, against the
// envelope worked out from the SSG-EG rule (see `clock_ssg_eg`), not from our output.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "machine/ym2610/fm.h"

namespace {

// Channel 1 (bank 0, offset 1), algorithm 7: operator 4 alone audible at TL 0, block 0 (key
// code 0, so no rate scaling), sustain level 15 (never reached: SSG-EG stops the decay at $200),
// with the given attack and decay rates and SSG-EG mode; the other operators at TL 127.
fm_engine carrier_with_ssg_eg(uint8_t mode, uint8_t attack_rate, uint8_t decay_rate) {
    fm_engine fm;
    fm_init(fm, 0x36);
    auto write = [&fm](uint8_t reg, uint8_t data) { fm_write(fm, 0, reg, data); };
    write(0xb1, 0x07);
    write(0xb5, 0xc0);
    for (uint8_t slot : {0x31, 0x39, 0x35}) write(static_cast<uint8_t>(slot + 0x10), 0x7f);
    const uint8_t operator4[][2] = {{0x3d, 0x01}, {0x4d, 0x00}, {0x5d, attack_rate}, {0x6d, decay_rate},
                                    {0x7d, 0x00}, {0x8d, 0xf0}, {0x9d, mode}};
    for (const auto& w : operator4) write(w[0], w[1]);
    write(0xa5, 0x00);
    write(0xa1, 0x10);
    return fm;
}

// One operator's SSG-EG envelope from key-on, step by step as the rule states it. At key code
// 0 a rate is twice the register value, and the rates used here step on every envelope tick
// by a fixed increment: attack 24 (rate 48) by 1, attack 28 (rate 56) by 4, decay 31 (rate 62)
// by 8. Each frame runs the SSG-EG check, then on an envelope tick the envelope step.
struct ssg_eg_envelope {
    bool attack_bit, alternate, hold;
    int32_t attack_increment, decay_increment;
    int32_t att = 0x3ff;      // a key-on finds the operator released
    bool attacking = true;
    bool inverted;
    // What the test saw, so it can check that the frames it compared cover each part.
    bool saw_inverted_above_200 = false, saw_restart = false, saw_hold = false;

    ssg_eg_envelope(uint8_t mode, int32_t attack_inc, int32_t decay_inc)
        : attack_bit(mode & 4), alternate(mode & 2), hold(mode & 1), attack_increment(attack_inc),
          decay_increment(decay_inc), inverted(attack_bit) {}

    // The level heard in this frame.
    uint32_t frame(bool tick) {
        if (att >= 0x200) {
            if (hold) {
                inverted = attack_bit != alternate;
                if (!attacking && !inverted) att = 0x3ff;
                saw_hold |= !attacking;
            } else {
                if (alternate) inverted = !inverted;
                saw_restart |= !attacking;
                attacking = true;
            }
        }
        if (tick) {
            if (attacking && att == 0) attacking = false;
            if (attacking) att += (~att * attack_increment) >> 4;
            else if (att < 0x200) att += 4 * decay_increment;
        }
        if (!inverted) return static_cast<uint32_t>(att);
        if (att <= 0x200) return static_cast<uint32_t>(0x200 - att);
        saw_inverted_above_200 = true;
        // Above $200 only the holding shapes are heard, as the ten-bit mirror, below $380.
        return hold && att < 0x380 ? static_cast<uint32_t>((0x200 - att) & 0x3ff) : 0x3ffu;
    }
};

struct ssg_eg_case {
    uint8_t mode;
    uint8_t attack_rate;
    int32_t attack_increment;
};

void PrintTo(const ssg_eg_case& c, std::ostream* os) {
    *os << "mode " << int(c.mode) << ", attack " << int(c.attack_rate);
}

class FmSsgEgModes : public testing::TestWithParam<ssg_eg_case> {};

// Long enough for the slower attack (rate 48, about 125 ticks from $3FF to 0), the decay to
// $200 (16 ticks of 32) and a second cycle of the repeating shapes.
constexpr int frames_from_key_on = 1000;

TEST_P(FmSsgEgModes, LevelFromKeyOnThroughTheHold) {
    const ssg_eg_case c = GetParam();
    fm_engine fm = carrier_with_ssg_eg(c.mode, c.attack_rate, 0x1f);
    int32_t left = 0, right = 0;
    uint8_t ticked = 0;
    fm_render(fm, &left, &right, &ticked, 1);
    fm_write(fm, 0, 0x28, 0x81);  // key on operator 4 of channel 1
    const fm_operator& op = fm.ch[1].op[3];
    ssg_eg_envelope expected(c.mode, c.attack_increment, 8);
    for (int frame = 0; frame < frames_from_key_on; ++frame) {
        left = right = 0;
        fm_render(fm, &left, &right, &ticked, 1);
        uint32_t level = expected.frame(ticked != 0);
        ASSERT_EQ(op.attenuation, level) << "frame " << frame << ", envelope " << expected.att;
        // A carrier at $3FF puts out nothing at all.
        if (level == 0x3ff) {
            ASSERT_EQ(left, 0) << "frame " << frame;
        }
    }
    // The frames compared cover the part of each shape that differs: an inverted attack above
    // $200 (the attack bit, a hold's final inversion or a flip), the hold or the restart.
    bool holding = c.mode & 1, attack_bit = c.mode & 4, alternate = c.mode & 2;
    EXPECT_EQ(expected.saw_inverted_above_200, holding ? attack_bit != alternate : attack_bit || alternate);
    EXPECT_EQ(expected.saw_hold, holding);
    EXPECT_EQ(expected.saw_restart, !holding);
}

std::string case_name(const testing::TestParamInfo<ssg_eg_case>& info) {
    const char* digits = "0123456789ABCDEF";
    return std::string("Mode") + digits[info.param.mode] + "Attack" + std::to_string(info.param.attack_rate);
}

INSTANTIATE_TEST_SUITE_P(
    FastAttackAndDecay, FmSsgEgModes,
    testing::Values(ssg_eg_case{0x08, 28, 4}, ssg_eg_case{0x09, 28, 4}, ssg_eg_case{0x0a, 28, 4},
                    ssg_eg_case{0x0b, 28, 4}, ssg_eg_case{0x0c, 28, 4}, ssg_eg_case{0x0d, 28, 4},
                    ssg_eg_case{0x0e, 28, 4}, ssg_eg_case{0x0f, 28, 4}, ssg_eg_case{0x08, 24, 1},
                    ssg_eg_case{0x09, 24, 1}, ssg_eg_case{0x0a, 24, 1}, ssg_eg_case{0x0b, 24, 1},
                    ssg_eg_case{0x0c, 24, 1}, ssg_eg_case{0x0d, 24, 1}, ssg_eg_case{0x0e, 24, 1},
                    ssg_eg_case{0x0f, 24, 1}),
    case_name);

// The first attack steps of the holding inverted shapes at attack 24, by hand: each tick adds
// (~att x 1) >> 4, so $3FF, $3BF, $383, $34A, $315. Above $380 the operator is silent; from
// $34A on it is heard as the ten-bit mirror: ($200 - $34A) & $3FF = $2B6, then $2EB.
TEST(FmSsgEg, HoldingShapesAreHeardOnceTheAttackIsBelow380) {
    for (uint8_t mode : {uint8_t{0x0b}, uint8_t{0x0d}}) {
        fm_engine fm = carrier_with_ssg_eg(mode, 24, 0x1f);
        int32_t left = 0, right = 0;
        uint8_t ticked = 0;
        fm_render(fm, &left, &right, &ticked, 1);
        fm_write(fm, 0, 0x28, 0x81);
        const fm_operator& op = fm.ch[1].op[3];
        const uint32_t envelope[] = {0x3ff, 0x3bf, 0x383, 0x34a, 0x315};
        const uint32_t heard[] = {0x3ff, 0x3ff, 0x3ff, 0x2b6, 0x2eb};
        int step = 0;
        for (int frame = 0; frame < 20 && step < 4; ++frame) {
            fm_render(fm, &left, &right, &ticked, 1);
            if (static_cast<uint32_t>(op.env_att) != envelope[step]) ++step;
            ASSERT_EQ(static_cast<uint32_t>(op.env_att), envelope[step]) << "mode " << int(mode) << ", frame " << frame;
            EXPECT_EQ(op.attenuation, heard[step]) << "mode " << int(mode) << ", envelope " << envelope[step];
        }
        EXPECT_EQ(step, 4) << "mode " << int(mode) << ": the attack did not reach $315 in 20 frames";
    }
}

}  // namespace
