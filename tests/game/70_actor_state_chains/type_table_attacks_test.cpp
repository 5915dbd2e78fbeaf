// Type-table attacks with follow-up requests: press_type_command_b's per-type pair, the attack
// waits, the bit waits on the other fighter's byte +204 and the animation waits of both chains,
// and the entry inside the table command's stick write.
#include <gtest/gtest.h>

#include <cstdint>

#include "70_actor_state_chains/request_chain_fixture.h"

namespace {

using namespace request_chains;

// Runs single states of two request chains on a simulated machine and checks which state each one
// leaves behind. Both chains go the same way: an attack wait moves on once an attack field is set,
// a bit wait then watches the other fighter, and an animation wait hands over at one exact step.
// CHAINS holds the addresses of both, so the wait tests make the same checks twice. Each case
// builds a fresh machine, because the state long and the fields would otherwise carry over.
constexpr uint32_t PAIRS_B = 0x05E15C, PRESS_B = 0x05E070, MISDECODE = 0x05E000;

struct Chain {
    uint32_t attack_wait, bit_wait, animation_wait, last;
    uint8_t step;
};
const Chain CHAINS[] = {{0x05E012, 0x05E032, 0x05E05C, 0x05E248, 6}, {0x05E08E, 0x05E0AE, 0x05E0D8, 0x05E26E, 3}};

TEST(TypeTableAttacks, PressTypeCommandBReadsThePairOfTheFightersType) {
    for (uint16_t type : {uint16_t{0}, uint16_t{6}, uint16_t{13}}) {
        SCOPED_TRACE(type);
        RequestChainMachine c;
        c.set_f16(tb::TYPE, type);
        // Pairs take two bytes per type, stick first: type 13 reads $05E15C + 26 = $05E176 and its
        // buttons from $05E177.
        c.rom_byte(PAIRS_B + 2u * type, 0x08);
        c.rom_byte(PAIRS_B + 2u * type + 1, 0x04);
        ASSERT_TRUE(c.state(PRESS_B));
        EXPECT_EQ(c.cb8(cb::STICK), 8);
        EXPECT_EQ(c.cb8(cb::BUTTONS), 4);
        EXPECT_EQ(c.state_long(), CHAINS[1].attack_wait);
        EXPECT_EQ(c.m.a(0), PAIRS_B);
    }
}

TEST(TypeTableAttacks, TheAttackWaitsMoveOnWhenAnyAttackFieldIsSet) {
    for (const Chain& ch : CHAINS) {
        RequestChainMachine c;
        c.set_state(ch.attack_wait);
        ASSERT_TRUE(c.state(ch.attack_wait));
        EXPECT_EQ(c.state_long(), ch.attack_wait);
        for (uint32_t field : ATTACK_FIELDS) {
            SCOPED_TRACE(field);
            RequestChainMachine a;
            a.set_state(ch.attack_wait);
            // $80 has only the sign bit set, so a signed test for a value above zero would miss
            // it.
            a.set_f8(field, 0x80);
            ASSERT_TRUE(a.state(ch.attack_wait));
            EXPECT_EQ(a.state_long(), ch.bit_wait);
        }
    }
}

TEST(TypeTableAttacks, TheBitWaitsEndFirstWhenTheAttackIsOver) {
    struct Case {
        const char* what;
        bool attack;
        uint8_t other_byte_204;
        int outcome;  // 0 end, 1 stay, 2 next
    };
    const Case cases[] = {
        {"over, with the other's bit", false, 0x04, 0},
        {"over", false, 0, 0},
        {"under way, no bit", true, 0xFB, 1},
        {"under way, bit 2", true, 0x04, 2},
    };
    for (const Chain& ch : CHAINS) {
        for (const Case& k : cases) {
            SCOPED_TRACE(k.what);
            RequestChainMachine c;
            c.set_state(ch.bit_wait);
            if (k.attack) c.set_f8(tb::ATTACK_AUX, 1);
            // $FB is all bits but bit 2 and $04 is bit 2 alone, so no other bit can count.
            c.set_f8(tbx::ATTACK_EXTRA, k.other_byte_204, OPPONENT);
            c.set_f8(tbx::ATTACK_EXTRA, 0x04);  // the fighter's own byte is not looked at
            ASSERT_TRUE(c.state(ch.bit_wait));
            EXPECT_EQ(c.ended(), k.outcome == 0);
            EXPECT_EQ(c.state_long(), k.outcome == 0 ? 0 : k.outcome == 1 ? ch.bit_wait : ch.animation_wait);
        }
    }
}

TEST(TypeTableAttacks, TheAnimationWaitsTakeOnlyTheExactStep) {
    for (const Chain& ch : CHAINS) {
        // The steps next to the right one and $FF rule out a test for "at least": chain 0 must
        // stay at 5 and 7 and leave only at 6.
        for (int step : {0, ch.step - 1, int{ch.step}, ch.step + 1, 7, 0xFF}) {
            SCOPED_TRACE(testing::Message() << std::hex << ch.animation_wait << " step " << step);
            RequestChainMachine c;
            c.set_state(ch.animation_wait);
            c.set_f8(tbx::ANIM_STEP, static_cast<uint8_t>(step));
            ASSERT_TRUE(c.state(ch.animation_wait));
            EXPECT_EQ(c.state_long(), step == ch.step ? ch.last : ch.animation_wait);
        }
    }
}

TEST(TypeTableAttacks, TheEntryInsideTheStickWriteReadsTheButtonsAt29) {
    RequestChainMachine c;
    const uint32_t table = 0x109000;
    c.m.a(0) = table;
    c.m.write8(table + 0x29, 0x06);
    // A decoy: $0E would turn up in the buttons if D0's low word stayed 0, since the read is at D0
    // + 1, here $28 + 1 = $29.
    c.m.write8(table + 0x01, 0x0E);
    c.m.d(0) = 0x55550000;
    c.m.flag(FLAG_X) = 1;
    ASSERT_TRUE(c.state(MISDECODE));
    EXPECT_EQ(c.cb8(cb::BUTTONS), 0x06);
    EXPECT_EQ(c.m.d(0), 0x55550028u);
    EXPECT_EQ(c.state_long(), CHAINS[0].attack_wait);
    EXPECT_EQ(c.m.flag(FLAG_X), 1);
}

}  // namespace
