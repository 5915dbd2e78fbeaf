// The set-up of tile-column writers 15 and 16: the two header bytes, the flag stream after the
// tile bytes and the palette byte, sprite_word and the attribute template, the writers'
// constants, the choice of writer by the flip bit (writer 16 from the run's last sprite), the
// first tile step by the tile count, the exit flags and costs, from every entry.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "tile_column_writer_15_fixture.h"

namespace {

using namespace writer_15;

struct Case {
    const char* what;
    uint8_t nibble, bank, palette;
    uint16_t attributes, last_tile;
    uint8_t last_column;
    uint32_t d5;
    // expected
    uint8_t byte15;
    uint16_t sprite_word;
    uint32_t pc, d5_out;
    uint8_t ccr;
    int64_t cycles;
    uint64_t instructions;
};

const Case cases[] = {
    {"writer 15, nibble byte 0: the record is left alone; the palette wraps, X set", 0x00, 0x2A, 0x20, 0xF012, 2, 1,
     0x01401234, 0x12, 0x1012, step(2), 0x01400000, 0x10, 264, 22},
    {"writer 15, nibble byte $13: $30 into byte +15; Z from D5", 0x13, 0x00, 0x01, 0x0300, 0, 0, 0x00000000, 0x30,
     0x0430, step(0), 0x00000000, 0x04, 296, 24},
    {"writer 15, sixteen tiles a column; N from D5", 0x00, 0xFF, 0x00, 0x1202, 15, 0, 0xFFC0FFFF, 0x02, 0x1202,
     step(15), 0xFFC00000, 0x08, 264, 22},
    {"writer 16, one column: D5 stays at its sprite", 0x00, 0x2A, 0x01, 0x0301, 3, 0, 0x02001234, 0x01, 0x0401,
     WRITER_16_FIRST_STEP - 42 * 3, 0x02000000, 0x00, 272, 23},
    {"writer 16, nibble $0F, four columns: the run's last sprite", 0x0F, 0x2A, 0x01, 0x0301, 1, 3, 0x02000000, 0xF1,
     0x04F1, WRITER_16_FIRST_STEP - 42, 0x02C00000, 0x00, 338, 29},
    {"writer 16, 255 more columns: the address wraps, X from the carry", 0x00, 0x00, 0x00, 0x0001, 0, 255,
     0xC4000000, 0x01, 0x0001, WRITER_16_FIRST_STEP, 0x03C00000, 0x10, 306, 27},
};

TEST(WritersSetup1516, SetsTheWritersRegisters) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        Sprite s;
        s.nibble = c.nibble;
        s.bank = c.bank;
        s.palette = c.palette;
        s.attributes = c.attributes;
        s.last_tile = c.last_tile;
        s.last_column = c.last_column;
        load_dispatch_state(m, s, 0);
        m.d(5) = c.d5;
        m.d(2) = 0xABCD00EE;
        m.d(3) = 0x00400000;  // writer 16 adds its upper word into D5's lower half
        m.d(4) = 0x55550000;
        set_ccr(m, 0x0F);
        const auto regs = registers();
        const Counters before = counters();
        m.run_block(SETUP);
        expect_added(before, c.cycles, c.instructions);
        EXPECT_EQ(m.pc(), c.pc);
        EXPECT_EQ(m.a(3), c.pc);
        EXPECT_EQ(m.read8(RECORD + 15), c.byte15);
        EXPECT_EQ(m.read16(SPRITE_WORD), c.sprite_word);
        EXPECT_EQ(m.d(0), 0x00010000u);
        EXPECT_EQ(m.d(2), 0xABCD0000u | c.bank << 8);
        EXPECT_EQ(m.d(3), 0u);
        EXPECT_EQ(m.d(4), 0x55550000u | c.sprite_word);
        EXPECT_EQ(m.d(5), c.d5_out);
        EXPECT_EQ(m.d(6), 42u * c.last_tile);
        EXPECT_EQ(m.d(7), c.last_column);
        EXPECT_EQ(m.a(0), DATA + 2) << "the first tile byte";
        EXPECT_EQ(m.a(2), flags_address(s)) << "the first flag byte";
        EXPECT_EQ(ccr(), c.ccr);
        expect_registers_and_stacks_kept(regs, {0, 2, 3, 4, 5, 6, 7, 8, 10, 11});
    }
}

// The later entries run the rest of the same pass: from $006B00 and $006B02 A0 (A2) already
// point past the header, from $006B10 sprite_word is taken as it stands in work RAM.
TEST(WritersSetup1516, LaterEntriesRunTheRestOfThePass) {
    struct Entry {
        uint32_t entry;
        int64_t cycles;
        uint64_t instructions;
    };
    const Entry entries[] = {{0x006B00, 216, 18}, {0x006B02, 212, 17}, {0x006B04, 206, 16}, {0x006B10, 162, 13}};
    for (bool flipped : {false, true}) {
        for (const Entry& e : entries) {
            SCOPED_TRACE(testing::Message() << std::hex << "entry $" << e.entry << (flipped ? " writer 16" : ""));
            GameMachine m;
            Sprite s;
            s.attributes = flipped ? 0x0341 : 0x0340;
            s.last_tile = 4;
            s.last_column = 2;
            s.palette = 0x22;
            load_dispatch_state(m, s, 3);
            m.a(0) = DATA + 2;
            m.a(2) = e.entry == 0x006B04 ? palette_address(s) : DATA + 2;
            m.d(2) = 0x00005A00;
            if (e.entry == 0x006B10) {
                m.a(2) = flags_address(s);
                m.write16(SPRITE_WORD, 0x7777);
            }
            const Counters before = counters();
            m.run_block(e.entry);
            expect_added(before, e.cycles + (flipped ? 42 : 0), e.instructions + (flipped ? 5 : 0));
            const uint16_t word = e.entry == 0x006B10 ? 0x7777 : static_cast<uint16_t>(s.attributes + 0x2200);
            EXPECT_EQ(m.read16(SPRITE_WORD), word);
            EXPECT_EQ(m.d(4) & 0xFFFF, word);
            EXPECT_EQ(m.a(2), flags_address(s));
            EXPECT_EQ(m.pc(), flipped ? WRITER_16_FIRST_STEP - 42 * 4 : step(4));
            EXPECT_EQ(m.d(5), flipped ? (64u * 5) << 16 : (64u * 3) << 16);
        }
    }
}

// The nibble stays in the record: a later call ORs its own bits to those of the earlier one.
TEST(WritersSetup1516, NibbleBitsAccumulateInTheRecord) {
    struct Step {
        uint8_t nibble, byte15;
    };
    const Step calls[] = {{0x12, 0x20}, {0x01, 0x30}, {0x00, 0x30}, {0xF8, 0xB0}};
    GameMachine m;
    Sprite s;
    s.attributes = 0x0300;
    m.write16(RECORD + 14, s.attributes);
    for (const Step& c : calls) {
        SCOPED_TRACE(testing::Message() << std::hex << "nibble byte $" << int(c.nibble));
        const uint16_t attributes = m.read16(RECORD + 14);
        s.attributes = attributes;
        s.nibble = c.nibble;
        load_dispatch_state(m, s, 0);
        m.run_block(SETUP);
        EXPECT_EQ(m.read8(RECORD + 15), c.byte15);
        EXPECT_EQ(m.read16(SPRITE_WORD), 0x1300 | c.byte15);
    }
}

// Where the dispatch's tile count puts the palette byte: D1 bytes after the
// first tile byte, the flags right behind it.
TEST(WritersSetup1516, FlagStreamFollowsThePaletteByte) {
    GameMachine m;
    m.write8(0x10A000, 0x00);
    m.write8(0x10A001, 0x00);
    m.write8(0x10A007, 0x40);
    m.write16(RECORD + 14, 0x0100);
    m.a(0) = 0x10A000;
    m.a(4) = RECORD;
    m.d(1) = 5;
    m.run_block(SETUP);
    EXPECT_EQ(m.a(0), 0x10A002u);
    EXPECT_EQ(m.a(2), 0x10A008u);
    EXPECT_EQ(m.read16(SPRITE_WORD), 0x4100);
}

}  // namespace
