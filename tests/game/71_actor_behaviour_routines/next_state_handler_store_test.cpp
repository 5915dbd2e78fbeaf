// The handler store at the end of actor_select_next_state: the index in D1 picks a long of the
// eight at $05FF82 as the actor's handler, from whichever step the routine is entered.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actor_services.h"

namespace {

using namespace actor;

constexpr uint32_t TABLE = 0x05FF82;

struct StoreCase {
    uint32_t entry;
    uint16_t d1;
    uint16_t d1_after;
    uint32_t long_at;  // the table long that becomes the handler
};

TEST(NextStateHandlerStore, StoresTheIndexedLongAndReturns) {
    GameMachine m;
    std::vector<uint16_t> table;
    // The eighth long is placed code: the ROM's own, which the case at $1C reads.
    for (uint32_t i = 0; i < 7; ++i) {
        table.push_back(static_cast<uint16_t>(0x0006 + i));
        table.push_back(static_cast<uint16_t>(0x1000 + 0x111 * i));
    }
    m.patch_rom(TABLE, table);
    const StoreCase cases[] = {
        {0x060000, 5, 0x14, TABLE + 0x14},       {0x060000, 0, 0, TABLE},
        {0x060002, 6, 0x0C, TABLE + 0x0C},       {0x060004, 0x1C, 0x1C, TABLE + 0x1C},
        {0x060008, 0x08, 0x08, TABLE + 0x08},    {0x060008, 0x09, 0x09, TABLE + 0x08},  // bit 0 dropped
        {0x060008, 0xFFFC, 0xFFFC, TABLE - 4},  // a word index below the table
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.entry << " " << c.d1);
        m.a(4) = ACTOR;
        m.a(0) = TABLE;
        m.d(1) = 0xAAAA0000u | c.d1;
        m.write32(ACTOR + HANDLER, 0);
        run_with_return(m, c.entry, 0x012344);
        EXPECT_EQ(m.read32(ACTOR + HANDLER), m.read32(c.long_at));
        EXPECT_EQ(m.d(1), 0xAAAA0000u | c.d1_after);
        EXPECT_EQ(m.a(0), TABLE);
        EXPECT_EQ(m.pc(), 0x012344u);
    }
}

TEST(NextStateHandlerStore, TheIndexWordTakenAsMoveByteSetsOnlyTheFlags) {
    GameMachine m;
    const uint8_t low_bytes[] = {0x00, 0x80, 0x7F};
    for (uint8_t low : low_bytes) {
        SCOPED_TRACE(low);
        m.a(4) = ACTOR;
        m.write32(ACTOR + HANDLER, 0x12345678);
        m.d(0) = 0x55555500u | low;
        set_ccr(m, 0x13);  // X and C set, V set
        const std::vector<uint32_t> before = registers();
        run_with_return(m, 0x06000A, 0x012344);
        expect_registers_kept(before, {});
        EXPECT_EQ(m.read32(ACTOR + HANDLER), 0x12345678u);
        const uint8_t expected = 0x10 | (low & 0x80 ? 0x08 : 0) | (low == 0 ? 0x04 : 0);
        EXPECT_EQ(ccr(), expected);
        EXPECT_EQ(m.pc(), 0x012344u);
    }
    const Counters before = counters();
    run_with_return(m, 0x06000C, 0x012344);  // the RTS alone
    expect_added(before, 16, 1);
    EXPECT_EQ(m.pc(), 0x012344u);
}

}  // namespace
