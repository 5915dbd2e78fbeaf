// tile_list_writer_6 as a whole and its column loop: the columns go from the record's last sprite
// back to its first, each tile takes the next tile word and two bits of the bit-pair stream
// (bit 4, then + 2 onto the template with bits 7-1 cleared), the stream runs on across columns,
// and the loop end returns after the last column or stops at the budget at the column head.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "mask_stream.h"
#include "tile_list_writer_6_fixture.h"

namespace {

using namespace writer6;

constexpr uint32_t COLUMN_HEAD = 0x0047D6;

// The worked run: three tiles a column, two columns, template $2301, the pairs 10 01 11 | 00 10
// 01 over two bytes. Entered at the read of n with D7 = 1, or at the routine's start with the
// column count in byte +18, where the start moves D5 up to the last column first.
TEST(SpriteWriter6, TwoColumnsOfThreeTilesFromTheLastSpriteBack) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint16_t d5;
        uint32_t d7;
        int64_t cycles;
    };
    const Case cases[] = {
        {"from the read of n, D7 = 1", 0x0047C6, 0x1240, 1, 720},
        {"from the start, one column after the first in byte +18", 0x0047B6, 0x1200, 0xABCDEF55, 774},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        prepare(m, c.d5, {0x9C, 0x90});
        m.write16(RECORD + 16, 2);
        m.write8(RECORD + 18, 1);
        m.d(0) = 0x55AA2301;
        m.d(3) = 0x00070007;
        m.d(7) = c.d7;
        std::vector<RecordedCall> calls;
        std::vector<uint16_t> d5_at_tail;
        m.stand_in(TAIL, [&](GameMachine& g) {
            calls.push_back({TAIL, g.read32(g.a(7))});
            d5_at_tail.push_back(static_cast<uint16_t>(g.d(5)));
        });
        Counters start = counters();
        ASSERT_TRUE(m.call(c.entry));
        const uint16_t tiles[] = {0x1000, 0x2311, 0x1001, 0x2303, 0x1002, 0x2313};
        const uint16_t second[] = {0x1003, 0x2301, 0x1004, 0x2311, 0x1005, 0x2303};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(vram(0x1240 + i), tiles[i]) << "sprite $49 word " << i;
            EXPECT_EQ(vram(0x1200 + i), second[i]) << "sprite $48 word " << i;
        }
        EXPECT_EQ(vram(0x1246), 0) << "the rest of the list is the tail's";
        EXPECT_EQ(calls, (std::vector<RecordedCall>{{TAIL, LOOP_END}, {TAIL, LOOP_END}}));
        EXPECT_EQ(d5_at_tail, (std::vector<uint16_t>{0x123F, 0x11FF}));
        EXPECT_EQ(m.a(0), TILE_WORDS + 12);
        EXPECT_EQ(m.a(2), PAIR_BYTES + 2);
        EXPECT_EQ(m.d(3), 2u);
        EXPECT_EQ(m.d(5) & 0xFFFF, 0x11FFu);
        EXPECT_EQ(m.d(7) & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(m.d(0), 0x55AA2303u) << "the upper word of D0 is never touched";
        EXPECT_EQ(m.d(6), 68u) << "n x 34 (the stood-in tail leaves D6)";
        EXPECT_EQ(m.a(3), step(14));
        // The stood-in tail charges 16; the interpreter, which runs the steps without a
        // routine, counts cycles but not instructions.
        EXPECT_EQ(cpu.cycles - start.cycles, c.cycles);
    }
}

// The loop end at the tail's return point: another column through the column head, the stop at
// the budget with the column head as the PC, or the return after the last column.
TEST(SpriteWriter6, ColumnLoopEnd) {
    for (const LoopEndCase& c : loop_end_cases(step(14), COLUMN_HEAD)) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        prepare(m, 0x123F, {});
        expect_loop_end(m, LOOP_END, step(14), c, 0x1200);
        if (c.column_head_ran) {
            EXPECT_EQ(m.d(5), 0x1200u);
        }
    }
}

// The column head: D5 down to the start of its tile list, which goes to VRAM_ADDRESS, then the
// jump to A3.
TEST(SpriteWriter6, ColumnHeadMasksTheAddressAndJumps) {
    struct Case {
        uint16_t d5, address;
        uint8_t ccr_before, ccr_after;
    };
    const Case cases[] = {
        {0x123F, 0x1200, 0x0F, 0x00},
        {0xFFFF, 0xFFC0, 0x10, 0x18},
        {0x003F, 0x0000, 0x00, 0x04},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d5);
        GameMachine m;
        prepare(m, c.d5, {});
        m.a(3) = step(16);
        set_ccr(m, c.ccr_before);
        Counters start = counters();
        m.run_block(COLUMN_HEAD);
        EXPECT_EQ(video_state.vram_addr, c.address);
        EXPECT_EQ(m.d(5), c.address);
        EXPECT_EQ(m.pc(), step(16));
        EXPECT_EQ(ccr(), c.ccr_after);
        expect_added(start, 28, 3);
    }
}

// Step 1 entered at its attribute start ($0047EA): the template loses bits 7-1, the pair in the
// top of D1 decides bit 4 and + 2; the fifteen steps after it take their pairs from D1's
// remaining zero bits and three loaded zero bytes (D3 = 3 at entry), and the column ends with
// the call of the tail.
TEST(SpriteWriter6, ColumnFromStep1AttributeStart) {
    struct Case {
        uint8_t d1;
        uint16_t attribute;
        int bits;
        int64_t extra_cycles;
    };
    const Case cases[] = {
        {0x00, 0x2301, 0, 0},
        {0x80, 0x2311, 1, 10},
        {0x40, 0x2303, 1, 6},
        {0xC0, 0x2313, 2, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d1);
        GameMachine m;
        prepare(m, 0x0400, {0, 0, 0});
        video_state.vram_addr = 0x0401;
        m.d(0) = 0x000023FF;
        m.d(1) = 0x12345600u | c.d1;
        m.d(3) = 3;
        const uint32_t stack = m.a(7);
        Counters start = counters();
        m.run_block(0x0047EA);
        EXPECT_EQ(vram(0x0401), c.attribute);
        for (int t = 1; t < 16; ++t) {
            EXPECT_EQ(vram(0x0400 + 2 * t), 0x1000 + t - 1) << "tile " << t;
            EXPECT_EQ(vram(0x0401 + 2 * t), 0x2301) << "tile " << t;
        }
        EXPECT_EQ(video_state.vram_addr, 0x0420);
        EXPECT_EQ(m.a(0), TILE_WORDS + 30);
        EXPECT_EQ(m.a(2), PAIR_BYTES + 3);
        EXPECT_EQ(m.d(3), 0u);
        EXPECT_EQ(m.d(1), 0x12345600u);
        EXPECT_EQ(m.d(5), 0x03FFu);
        EXPECT_EQ(m.pc(), TAIL);
        EXPECT_EQ(m.a(7), stack - 4);
        EXPECT_EQ(m.read16(stack - 4), 0x0000);
        EXPECT_EQ(m.read16(stack - 2), 0x4A06);
        expect_added(start, 1056 + 3 * 16 + c.extra_cycles, 128u + 3 * 2 + c.bits);
    }
}

// Step 3 entered at its byte load ($004828): a byte is read and D3 set to 3 whatever D3 held.
TEST(SpriteWriter6, Step3ByteLoadRunsWhateverTheCounter) {
    GameMachine m;
    prepare(m, 0x0800, {0xC0, 0x00, 0x00, 0x00});
    m.d(0) = 0x2300;
    m.d(3) = 0xABCD1234;
    m.d(5) = 0x0000;
    Counters start = counters();
    m.run_block(0x004828);
    EXPECT_EQ(vram(0x0800), 0x1000);
    EXPECT_EQ(vram(0x0801), 0x2312) << "both bits of the loaded byte";
    EXPECT_EQ(vram(0x0803), 0x2300);
    EXPECT_EQ(m.a(2), PAIR_BYTES + 4) << "the forced load and those of steps 7, 11 and 15";
    EXPECT_EQ(m.d(3), 2u);
    EXPECT_EQ(m.d(5), 0xFFFFu);
    EXPECT_EQ(ccr(), 0x19) << "D5.W 0 - 1: X = C = N = 1";
    EXPECT_EQ(m.pc(), TAIL);
    expect_added(start, 948 + 3 * 16 + 16, 115u + 3 * 2 + 2);
}

// Step 2 entered at its + 2 ($004820): the addition runs whatever the pair was, carrying into bit
// 2 and up.
TEST(SpriteWriter6, Step2FlipAddRunsWhateverTheBit) {
    struct Case {
        uint16_t d0, written;
    };
    const Case cases[] = {{0xFFFE, 0x0000}, {0x2303, 0x2305}, {0x2300, 0x2302}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d0);
        GameMachine m;
        prepare(m, 0x0A00, {0, 0, 0, 0});
        video_state.vram_addr = 0x0A01;
        m.d(0) = 0x00010000u | c.d0;
        m.d(3) = 3;
        Counters start = counters();
        m.run_block(0x004820);
        EXPECT_EQ(vram(0x0A01), c.written);
        EXPECT_EQ(m.d(0) >> 16, 1u);
        expect_added(start, 958 + 3 * 16, 116u + 3 * 2);
    }
}

using namespace mask_stream;

// The palette byte (bit 15 too) and bit 0 of D0 stay, bits 7-1 are cleared; bit A adds $0010 and
// bit B + 2. The mask counter and byte run on from the first column into the second.
TEST(SpriteWriter6, EveryHeightTakesTheMaskStreamAcrossTwoColumns) {
    using namespace writer6;
    for (uint16_t n = 0; n < 16; ++n) {
        SCOPED_TRACE(n);
        GameMachine m;
        prepare(m, 0x0C40, {STREAM[0], STREAM[1], STREAM[2], STREAM[3], STREAM[4],
                            STREAM[5], STREAM[6], STREAM[7]});
        m.write16(RECORD + 16, n);
        m.write8(RECORD + 18, 1);
        m.d(0) = 0x1234C3FF;
        m.d(2) = 0xA5A5A5A5;
        m.d(4) = 0x5A5A5A5A;
        std::vector<uint16_t> d2_at_tail;
        m.stand_in(TAIL, [&](GameMachine& g) { d2_at_tail.push_back(static_cast<uint16_t>(g.d(2))); });
        ASSERT_TRUE(m.call(0x0047B6));
        const int tiles = n + 1;
        for (int column = 0; column < 2; ++column) {
            const uint16_t list = static_cast<uint16_t>(0x0C80 - 0x40 * column);
            for (int t = 0; t < tiles; ++t) {
                const int i = column * tiles + t;
                const uint16_t attribute =
                    static_cast<uint16_t>(0xC301 | (bit_a(i) ? 0x10 : 0) | (bit_b(i) ? 2 : 0));
                EXPECT_EQ(vram(list + 2 * t), 0x1000 + i) << "tile " << i;
                EXPECT_EQ(vram(list + 2 * t + 1), attribute) << "tile " << i;
            }
        }
        EXPECT_EQ(d2_at_tail, (std::vector<uint16_t>{0xA5A5, 0xA5A5}));
        EXPECT_EQ(m.d(0) >> 16, 0x1234u);
        EXPECT_EQ(m.d(2), 0xA5A5A5A5u);
        EXPECT_EQ(m.d(4), 0x5A5A5A5Au);
        EXPECT_EQ(m.a(0), TILE_WORDS + 4u * tiles);
        EXPECT_EQ(m.a(2), PAIR_BYTES + (2u * tiles + 3) / 4);
        EXPECT_EQ(m.d(3), 3u - (2u * tiles - 1) % 4) << "pairs left in the last byte";
    }
}

}  // namespace
