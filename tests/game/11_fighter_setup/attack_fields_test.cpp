// The writers of the current object's attack fields: each writes only its fields, leaves every
// register as it was, and touches only bit 5 of the attack flags unless it stores them whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "fighter_setup_fixture.h"

namespace {

using fighter_setup::fill_block;
using fighter_setup::filler;

constexpr uint32_t CLEAR_ATTACK_STATE = 0x03116A, SET_ATTACK_BITS = 0x031186, SET_ATTACK_DATA = 0x031196;
constexpr uint32_t OBJECT = 0x100500;
constexpr uint32_t ATTACK_BITS = 0x00800000, ATTACK_DATA = 0x00040000;

// Bytes of the block a routine writes, by offset.
using Writes = std::map<uint32_t, uint8_t>;

void put_long(Writes& w, uint32_t offset, uint32_t value) {
    for (uint32_t i = 0; i < 4; ++i) w[offset + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

TEST(AttackFields, EachWriterStoresItsFieldsAndNothingElse) {
    struct Case {
        std::string name;
        uint32_t entry;
        uint16_t flags_before;  // TaskBlock.attack_flags, +202
        Writes writes;
        int64_t cycles;
        uint64_t instructions;
        uint8_t ccr;  // X N Z V C, with all five set before the call
    };
    Writes clears;
    put_long(clears, 194, 0);
    put_long(clears, 198, 0);
    clears[180] = 0;
    clears[168] = 0;
    clears[225] = 0;
    Writes bits;
    put_long(bits, 190, ATTACK_BITS);
    bits[180] = 0;
    Writes data;
    put_long(data, 194, 0);
    put_long(data, 198, ATTACK_DATA);
    put_long(data, 202, 0x00200000);

    auto with_flags = [](Writes w, uint16_t flags) {
        w[202] = static_cast<uint8_t>(flags >> 8);
        w[203] = static_cast<uint8_t>(flags);
        return w;
    };
    // Z after the BCLR tells whether bit 5 was clear; N, V, C come from the clears and X stays.
    const Case cases[] = {
        {"clear_attack_state", CLEAR_ATTACK_STATE, 0xFFFF, with_flags(clears, 0xFFDF), 132, 7, 0x10},
        {"clear_attack_state", CLEAR_ATTACK_STATE, 0x0000, with_flags(clears, 0x0000), 132, 7, 0x14},
        {"set_attack_bits", SET_ATTACK_BITS, 0xFFFF, with_flags(bits, 0xFFDF), 68, 4, 0x10},
        {"set_attack_bits", SET_ATTACK_BITS, 0x0020, with_flags(bits, 0x0000), 68, 4, 0x10},
        {"set_attack_bits", SET_ATTACK_BITS, 0xFFDF, with_flags(bits, 0xFFDF), 68, 4, 0x14},
        {"set_attack_data", SET_ATTACK_DATA, 0xFFFF, data, 80, 4, 0x10},
        {"set_attack_data", SET_ATTACK_DATA, 0x0000, data, 80, 4, 0x10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << std::hex << " flags $" << c.flags_before);
        GameMachine m;
        fill_block(m, OBJECT);
        m.write16(OBJECT + 202, c.flags_before);
        m.write16(OBJECT + 204, 0xFFFF);
        m.a(4) = OBJECT;
        for (int r = 0; r < 8; ++r) m.d(r) = 0xD0D0D000u + static_cast<uint32_t>(r);
        m.d(0) = ATTACK_BITS;
        m.d(7) = ATTACK_DATA;
        for (int r = 0; r < 4; ++r) m.a(r) = 0xA0A0A000u + static_cast<uint32_t>(r);
        set_ccr(m, 0x1F);
        const std::vector<uint32_t> regs = registers();
        const Counters before = counters();

        ASSERT_TRUE(m.call(c.entry));
        expect_added(before, c.cycles, c.instructions);
        expect_registers_kept(regs, {});
        EXPECT_EQ(ccr(), c.ccr);
        for (uint32_t i = 0; i < 256; ++i) {
            uint8_t expected = filler(i);
            if (i == 202) expected = static_cast<uint8_t>(c.flags_before >> 8);
            if (i == 203) expected = static_cast<uint8_t>(c.flags_before);
            if (i == 204 || i == 205) expected = 0xFF;
            if (auto w = c.writes.find(i); w != c.writes.end()) expected = w->second;
            EXPECT_EQ(m.read8(OBJECT + i), expected) << std::hex << "+" << i;
        }
    }
}

}  // namespace
