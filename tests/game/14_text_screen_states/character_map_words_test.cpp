// Character-map words taken as code: from each entry the map words run to their branch, which
// leaves for an odd address, with the stated reads, writes, registers, flags and costs.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace {

struct Case {
    const char* what;
    uint32_t entry, exit;
    uint8_t byte_below;  // the byte that the add reads at A0 - 1 (after the long read, A0 - 5)
    bool reads_long, adds, gathers;
    int64_t cycles;
    uint64_t instructions;
    uint8_t ccr;         // flags at the exit, from X N Z V C set (0x1F) before
};

const Case cases[] = {
    {"$00201E: long, byte add, gather", 0x00201E, 0x002089, 0x10, true, true, true, 54, 4, 0x00},
    {"$002020: $F9 + 7 wraps to 0", 0x002020, 0x002089, 0xF9, false, true, true, 40, 3, 0x15},
    {"$002020: $79 + 7 overflows", 0x002020, 0x002089, 0x79, false, true, true, 40, 3, 0x0A},
    {"$002022: gather only, flags kept", 0x002022, 0x002089, 0x00, false, false, true, 26, 2, 0x1F},
    {"$002200: long read, X kept", 0x002200, 0x002265, 0x00, true, false, false, 24, 2, 0x18},
    {"$002202: the branch alone", 0x002202, 0x002265, 0x00, false, false, false, 10, 1, 0x1F},
};

TEST(CharacterMapWords, RunToTheirOddBranchTargets) {
    constexpr uint32_t A0 = 0x106010, A4 = 0x105000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.write32(A0 - 4, 0x89ABCDEF);  // negative: N after the long read
        const uint32_t add_at = c.reads_long ? A0 - 5 : A0 - 1;
        m.write8(add_at, c.byte_below);
        m.write8(A4 + 0x0D0E, 0x12);
        m.write8(A4 + 0x0D10, 0x34);
        m.write8(A4 + 0x0D0F, 0xEE);
        m.a(0) = A0;
        m.a(4) = A4;
        m.d(0) = 0x01010101;
        m.d(5) = 0x55550000;
        set_ccr(m, 0x1F);
        Counters start = counters();
        m.run_block(c.entry);
        EXPECT_EQ(m.pc(), c.exit);
        expect_added(start, c.cycles, c.instructions);
        EXPECT_EQ(m.d(0), c.reads_long ? 0x89ABCDEFu : 0x01010101u);
        EXPECT_EQ(m.a(0), A0 - (c.reads_long ? 4u : 0u) - (c.adds ? 1u : 0u));
        EXPECT_EQ(m.read8(add_at), c.adds ? static_cast<uint8_t>(c.byte_below + 7) : c.byte_below);
        EXPECT_EQ(m.d(5), c.gathers ? 0x55551234u : 0x55550000u) << "the bytes at +$0D0E and +$0D10";
        EXPECT_EQ(ccr(), c.ccr);
    }
}

}  // namespace
