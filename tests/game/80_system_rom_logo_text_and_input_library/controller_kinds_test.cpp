// Controller kinds: the reset of the kind bytes and the fill from the kind table, and the
// busy-wait chain that the input reader waits with.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_machine.h"

namespace {

constexpr uint32_t INIT_KINDS = 0xC18462;
constexpr uint32_t DETECT_KINDS = 0xC184BC;
constexpr uint32_t KIND_TABLE = 0xC18402;
// The kind is the first byte of a six-byte block, one block for each of the four entries.
constexpr uint32_t KIND[4] = {0x10FD94, 0x10FD9A, 0x10FDA0, 0x10FDA6};

TEST(ControllerKinds, InitClearsEveryKindWithTheSwitchesOffAndSetsUpTheDetect) {
    GameMachine m;
    // Nonzero kinds to begin with, so that the zeros found afterwards come from the reset.
    for (uint32_t k : KIND) m.write8(k, 3);
    for (uint32_t k : KIND) m.write8(k + 2, 0x5A);  // the rest of a block is left alone
    m.d(0) = 0xFFFFFFFF;
    ASSERT_TRUE(m.call(INIT_KINDS));
    for (uint32_t k : KIND) {
        EXPECT_EQ(m.read8(k), 0) << std::hex << k;
        EXPECT_EQ(m.read8(k + 2), 0x5A) << std::hex << k;
    }
    EXPECT_EQ(m.a(5), 0x10F300u);
    // A5 and A4 are left as the detect routine needs them; the Detect fixture below loads the same
    // two values itself.
    EXPECT_EQ(m.a(4), KIND_TABLE);
    EXPECT_EQ(m.a(2), 0x380001u);
    EXPECT_EQ(m.d(0), 4u) << "DIP switch 3 reads 1 (off)";
}

struct Detect {
    GameMachine m;
    // Four groups of distinct kinds: group g, row r, block b holds $10 * (g + 1) + 4r + b.
    Detect() {
        std::vector<uint16_t> words;
        // Each byte tells where it came from: 0x16 is group 0, row 1, block 2.
        for (int g = 0; g < 6; ++g)
            for (int i = 0; i < 16; i += 2)
                words.push_back(static_cast<uint16_t>((0x10 * (g + 1) + i) << 8 | (0x10 * (g + 1) + i + 1)));
        m.patch_rom(KIND_TABLE, words);
        m.a(5) = 0x10F300;
        m.a(4) = KIND_TABLE;
    }
    // A4 is not reloaded here, so a second run on the same fixture goes on with the next group.
    // The 0xAB above D4's low byte must not affect the row.
    void run(uint8_t d2, uint8_t d4, uint8_t d5, uint8_t d6) {
        m.d(2) = d2;
        m.d(4) = 0xAB00 | d4;
        m.d(5) = d5;
        m.d(6) = d6;
        ASSERT_TRUE(m.call(DETECT_KINDS));
    }
};

TEST(ControllerKinds, DetectPicksTheRowFromTheReadings) {
    struct Case {
        const char* what;
        uint8_t d2, d4, d5, d6;
        int row;
    };
    // Bit 0 of the row is set when D4, or D6 shifted left by two, has a bit in common with the
    // mask in D2; bit 1 when D5 has one. In the last case 0x01 and 0x10 both meet the mask 0x11,
    // giving row 3.
    for (Case c : {Case{"nothing read", 0xFF, 0x00, 0x00, 0x00, 0},
                   Case{"D4 under the mask", 0x01, 0x01, 0x00, 0x00, 1},
                   Case{"D4 outside the mask", 0x02, 0x01, 0x00, 0x00, 0},
                   Case{"D6 shifted by two into the mask", 0x04, 0x00, 0x00, 0x01, 1},
                   Case{"D6 shifted out of the mask", 0x01, 0x00, 0x00, 0x01, 0},
                   Case{"D5 under the mask", 0x80, 0x00, 0x80, 0x00, 2},
                   Case{"both", 0x11, 0x01, 0x10, 0x00, 3}}) {
        Detect t;
        t.run(c.d2, c.d4, c.d5, c.d6);
        for (int b = 0; b < 4; ++b)
            EXPECT_EQ(t.m.read8(KIND[b]), 0x10 + 4 * c.row + b) << c.what << " block " << b;
        // D0 is the index into the group: it starts at four times the row and moves on by one for
        // each block, so row 3 ends at 16.
        EXPECT_EQ(t.m.d(0), static_cast<uint32_t>(4 * c.row + 4)) << c.what;
        EXPECT_EQ(t.m.a(4), KIND_TABLE + 16) << c.what;
        // A3 ends one block past the last: 0x10FDA6 + 6.
        EXPECT_EQ(t.m.a(3), 0x10FDACu) << c.what;
        EXPECT_EQ(t.m.d(7) & 0xFFFF, 0xFFFFu) << c.what;
        EXPECT_EQ(t.m.d(6) & 0xFF, static_cast<uint32_t>(c.d6 << 2 & 0xFF)) << c.what;
    }
}

TEST(ControllerKinds, DetectKeepsSetKindsAndTheNextCallReadsTheNextGroup) {
    Detect t;
    t.m.write8(KIND[1], 3);
    t.run(0xFF, 0, 0, 0);
    EXPECT_EQ(t.m.read8(KIND[0]), 0x10);
    EXPECT_EQ(t.m.read8(KIND[1]), 3);
    // The index moves on past a block that is skipped, so block 2 still gets its own entry 0x12
    // and not 0x11.
    EXPECT_EQ(t.m.read8(KIND[2]), 0x12);
    EXPECT_EQ(t.m.read8(KIND[3]), 0x13);
    // A kind of 0 counts as unset, so only this block is filled by the second call, from row 0 of
    // the second group.
    t.m.write8(KIND[2], 0);
    t.run(0xFF, 0, 0, 0);
    EXPECT_EQ(t.m.read8(KIND[0]), 0x10);
    EXPECT_EQ(t.m.read8(KIND[1]), 3);
    EXPECT_EQ(t.m.read8(KIND[2]), 0x22) << "from the second group";
    EXPECT_EQ(t.m.a(4), KIND_TABLE + 32);
}

// Each entry of the chain spends a fixed time and changes nothing but the stack below A7.
TEST(DelayChain, EveryEntrySpendsItsTimeAndChangesNothing) {
    struct Case {
        uint32_t entry;
        int64_t cycles;
        uint64_t instructions;
    };
    // Each step back from 0xC18500 to 0xC184F4 adds 58 cycles and 8 instructions. The two earliest
    // entries add three times as much, 174 and 24: 214 + 174 = 388 and 388 + 174 = 562.
    for (Case c : {Case{0xC18500, 40, 7}, Case{0xC184FC, 98, 15}, Case{0xC184F8, 156, 23},
                   Case{0xC184F4, 214, 31}, Case{0xC184F0, 388, 55}, Case{0xC184EC, 562, 79}}) {
        GameMachine m;
        for (int r = 0; r < 7; ++r) m.d(r) = 0x11111111u * r;
        const uint32_t sp = m.a(7);
        // Both counters run on from earlier work, so the test compares differences across the call
        // and not totals.
        const int64_t cycles = cpu.cycles;
        const uint64_t instructions = cpu.instr_count;
        ASSERT_TRUE(m.call(c.entry)) << std::hex << c.entry;
        EXPECT_EQ(cpu.cycles - cycles, c.cycles) << std::hex << c.entry;
        EXPECT_EQ(cpu.instr_count - instructions, c.instructions) << std::hex << c.entry;
        EXPECT_EQ(m.a(7), sp) << std::hex << c.entry;
        for (int r = 0; r < 7; ++r) EXPECT_EQ(m.d(r), 0x11111111u * r) << std::hex << c.entry;
    }
}

}  // namespace
