// Tables of state longs entered as code: stand-in longs $0005xxxx (ORI.B #imm,D5) whose low
// bytes OR to the stated value, run into the code behind the table with the stated totals, and
// a verified replay of each entry.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "69_control_block_module_2/command_state_fixture.h"

namespace {

using namespace command_states;

// `count` state longs ending at `end`, the first with the low byte `or_bits`, the rest with
// low bytes that add nothing to it.
void state_longs(CommandStateMachine& c, uint32_t end, int count, uint8_t or_bits) {
    std::vector<uint16_t> words;
    for (int i = 0; i < count; ++i) {
        words.push_back(0x0005);
        words.push_back(static_cast<uint16_t>(0xD200 | (i == 0 ? or_bits : or_bits & 0x0A)));
    }
    c.m.patch_rom(end - 4 * count, words);
}

struct Case {
    uint32_t entry, table_end;
    int longs;
    uint8_t or_bits;
    uint32_t next_pc, pushed;
    uint64_t instructions;
    int64_t cycles;
};

TEST(StateTables, TheLongsOrIntoD5AndRunIntoTheCodeBehindThem) {
    for (const Case& k : {Case{0x05CED4, 0x05D18C, 174, 0xFE, 0x072E76, 0x05D1B0, 177, 1438},
                          Case{0x05D008, 0x05D18C, 97, 0xFE, 0x072E76, 0x05D1B0, 100, 822},
                          Case{0x05D040, 0x05D18C, 83, 0xFE, 0x072E76, 0x05D1B0, 86, 710},
                          Case{0x05D16C, 0x05D18C, 8, 0x1A, 0x072E76, 0x05D1B0, 11, 110},
                          Case{0x05D39C, 0x05D3CC, 12, 0xFE, 0x05D440, 0x05D3E6, 15, 140},
                          Case{0x05D3AC, 0x05D3CC, 8, 0xFE, 0x05D440, 0x05D3E6, 11, 108},
                          Case{0x05D3BC, 0x05D3CC, 4, 0xFE, 0x05D440, 0x05D3E6, 7, 76},
                          Case{0x05D410, 0x05D440, 12, 0xDA, 0x072E76, 0x05D46A, 24, 216},
                          Case{0x05D420, 0x05D440, 8, 0xDA, 0x072E76, 0x05D46A, 20, 184},
                          Case{0x05D430, 0x05D440, 4, 0xDA, 0x072E76, 0x05D46A, 16, 152}}) {
        for (uint32_t d5 : {0x12345601u, 0xABCDEF00u}) {
            SCOPED_TRACE(testing::Message() << k.entry << " with D5 " << d5);
            CommandStateMachine c;
            state_longs(c, k.table_end, k.longs, k.or_bits);
            c.set_cb8(cb::HOLD_FRAMES + 1, 0x77);
            c.set_cb8(cb::CLASS_LIMIT, 2);
            c.set_cb8(cb::DISTANCE_CLASS, 1);  // class_limit - distance_class not negative
            c.m.d(5) = d5;
            Block b = c.block(k.entry);
            EXPECT_EQ(b.next_pc, k.next_pc);
            EXPECT_EQ(c.pushed(), k.pushed);
            EXPECT_EQ(b.instructions, k.instructions);
            EXPECT_EQ(b.cycles, k.cycles);
            EXPECT_EQ(c.m.d(5), (d5 & 0xFFFFFF00) | ((d5 & 0xFF) | k.or_bits));
            if (k.table_end == 0x05D18C) {
                EXPECT_EQ(c.cb16(cb::HOLD_FRAMES), 1);
            }
            if (k.table_end == 0x05D3CC) {
                EXPECT_EQ(c.cb8(cb::CLASS_LIMIT), 1);
            }
        }
    }
}

TEST(StateTables, AVerifiedReplayOfEveryEntryAgrees) {
    for (uint32_t entry : {0x05CED4u, 0x05D008u, 0x05D040u, 0x05D16Cu, 0x05D39Cu, 0x05D3ACu, 0x05D3BCu, 0x05D410u,
                           0x05D420u, 0x05D430u}) {
        SCOPED_TRACE(entry);
        CommandStateMachine c;
        state_longs(c, 0x05D18C, 174, 0xFE);
        state_longs(c, 0x05D3CC, 12, 0xFE);
        state_longs(c, 0x05D440, 12, 0xDA);
        expect_verified_block(c.m, entry);
    }
}

}  // namespace
