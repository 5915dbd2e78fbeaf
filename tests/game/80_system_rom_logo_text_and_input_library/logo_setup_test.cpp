// The start-up logo's first step and its two shared subroutines: the column writer that fills 18
// sprite tile maps, and the palette selection that makes a 12-byte record pending. The text-layer
// and sprite clears are stand-ins that record where they were called from and the list lock then.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "machine/palette.h"
#include "machine/video.h"

namespace {

constexpr uint32_t PHASE_0 = 0xC17F0E;
constexpr uint32_t PHASE_0_FROM_BANK_CLEAR = 0xC17F20;
constexpr uint32_t DRAW_COLUMNS = 0xC1830A;
constexpr uint32_t DRAW_COLUMNS_FROM_WRITE = 0xC18320;
constexpr uint32_t SELECT_PALETTE = 0xC18346;
constexpr uint32_t CLEAR_TEXT_LAYER = 0xC1835E;
constexpr uint32_t CLEAR_SPRITES = 0xC1839A;

constexpr uint32_t ROW_1_TILES = 0xC1F27E;
constexpr uint32_t ROW_2_TILES = 0xC1F2C6;
constexpr uint32_t LOGO_TEXT_RECORD = 0xC1F30E;
constexpr uint32_t PALETTE_RECORDS = 0xC1F03E;
constexpr uint32_t CART_LOGO_MODE = 0x114;  // the word holds the mode and the tile bank

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t SPRITE_X = 0x10FC00;
constexpr uint32_t SPRITE_Y = 0x10FC48;
constexpr uint32_t SPRITE_SHRINK = 0x10FC90;
constexpr uint32_t SCREEN_PHASE = 0x10FCD8;
constexpr uint32_t SCREEN_TIMER = 0x10FCDC;
constexpr uint32_t PALETTE_PENDING = 0x10FCE6;
constexpr uint32_t PALETTE_RECORD = 0x10FCE8;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;
constexpr uint32_t TEST_TABLE = 0x108000;  // a column table in work RAM

constexpr uint16_t UNTOUCHED = 0xA55A;

uint16_t& vram(uint32_t address) { return video_state.vram[vram_index(static_cast<uint16_t>(address))]; }

uint8_t row_1_byte(int i) { return static_cast<uint8_t>(0x10 + i); }
uint8_t row_2_byte(int i) { return static_cast<uint8_t>(0xB0 - i); }

std::vector<uint16_t> table_words(uint8_t (*byte)(int)) {
    std::vector<uint16_t> words;
    for (int i = 0; i < 72; i += 2) words.push_back(static_cast<uint16_t>(byte(i) << 8 | byte(i + 1)));
    return words;
}

// Expects `count` tile maps from `first_map` as the column writer leaves them: four table tiles
// (bank × 256 + byte, attribute) and 28 tiles bank × 256 + $FF with attribute 0 per map.
void expect_columns(uint32_t first_map, int count, uint8_t bank, uint16_t attribute,
                    uint8_t (*byte)(int), const char* what) {
    for (int column = 0; column < count; ++column) {
        const uint32_t map = first_map + 0x40u * column;
        for (int tile = 0; tile < 32; ++tile) {
            const bool table = tile < 4;
            const uint16_t number = static_cast<uint16_t>(bank << 8 | (table ? byte(4 * column + tile) : 0xFF));
            ASSERT_EQ(vram(map + 2 * tile), number) << what << " column " << column << " tile " << tile;
            ASSERT_EQ(vram(map + 2 * tile + 1), table ? attribute : 0) << what << " column " << column << " tile " << tile;
        }
    }
}

struct LogoSetup {
    GameMachine m;
    std::vector<RecordedCall> calls;
    std::vector<uint8_t> lock_at_call;

    explicit LogoSetup(uint8_t tile_bank = 0x3A) {
        m.a(5) = SYS_A5;
        m.patch_rom(CART_LOGO_MODE, {tile_bank});  // mode 0
        m.patch_rom(ROW_1_TILES, table_words(row_1_byte));
        m.patch_rom(ROW_2_TILES, table_words(row_2_byte));
        for (uint32_t service : {CLEAR_TEXT_LAYER, CLEAR_SPRITES}) {
            m.stand_in(service, [this, service](GameMachine& g) {
                calls.push_back({service, g.read32(g.a(7))});
                lock_at_call.push_back(g.read8(MESSAGE_LIST_LOCK));
            });
        }
        for (int bank = 0; bank < 2; ++bank)
            for (auto& colour : palette_state.palette_raw[bank]) colour = UNTOUCHED;
        palette_select_bank(1);
        for (uint32_t a = 0; a < 0x1000; ++a) vram(a) = UNTOUCHED;
        for (uint32_t a = SPRITE_X; a < SCREEN_PHASE; a += 2) m.write16(a, UNTOUCHED);
        m.write32(MESSAGE_LIST, 0x00C12345);  // a record already queued
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST + 4);
        m.write8(MESSAGE_LIST_LOCK, 2);
        m.write16(SCREEN_TIMER, 77);
    }
};

TEST(SysLogoPhase0, BuildsTheLogoScreenAndItsBuffers) {
    for (uint8_t bank : {0x00, 0x3A, 0xFF}) {
        LogoSetup s(bank);
        ASSERT_TRUE(s.m.call(PHASE_0)) << int(bank);

        // Both banks cleared, bank 0 selected, colours 1 and 2 set afterwards.
        EXPECT_EQ(palette_state.palette_bank, 0);
        for (int i = 0; i < PALETTE_COLOURS; ++i) {
            ASSERT_EQ(palette_state.palette_raw[1][i], 0) << "bank 1 colour " << i;
            ASSERT_EQ(palette_state.palette_raw[0][i], i == 1 ? 0x0DDD : 0) << "bank 0 colour " << i;
        }
        EXPECT_EQ(s.calls, (std::vector<RecordedCall>{{CLEAR_TEXT_LAYER, 0xC17F66}, {CLEAR_SPRITES, 0xC17F6A}}));
        EXPECT_EQ(s.lock_at_call, (std::vector<uint8_t>{3, 3}));  // both run under the raised lock

        expect_columns(0x0040, 18, bank, 0x0F01, row_1_byte, "row 1");
        expect_columns(0x04C0, 18, bank, 0x0F00, row_2_byte, "row 2");
        for (uint32_t tile = 0; tile < 32; ++tile) {
            ASSERT_EQ(vram(2 * tile), static_cast<uint16_t>(bank << 8 | 0xFF)) << "sprite 0 tile " << tile;
            ASSERT_EQ(vram(2 * tile + 1), UNTOUCHED) << "sprite 0 attribute " << tile;
        }
        EXPECT_EQ(vram(0x0940), UNTOUCHED);  // sprite 37's map
        EXPECT_EQ(video_state.vram_modulo, 2);
        EXPECT_EQ(video_state.vram_addr, 0x0040);

        EXPECT_EQ(s.m.read32(MESSAGE_LIST), 0x00C12345u);
        EXPECT_EQ(s.m.read32(MESSAGE_LIST + 4), LOGO_TEXT_RECORD);
        EXPECT_EQ(s.m.read32(MESSAGE_LIST_END), MESSAGE_LIST + 8);
        EXPECT_EQ(s.m.read8(MESSAGE_LIST_LOCK), 2);

        EXPECT_EQ(s.m.read16(SPRITE_X), 0x4B80);
        for (uint32_t k = 1; k < 36; ++k) ASSERT_EQ(s.m.read16(SPRITE_X + 2 * k), UNTOUCHED) << "x word " << k;
        EXPECT_EQ(s.m.read16(SPRITE_Y), 0xE404);
        for (uint32_t k = 1; k < 36; ++k)
            ASSERT_EQ(s.m.read16(SPRITE_Y + 2 * k), k == 18 ? 0 : 0x0044) << "y word " << k;
        for (uint32_t k = 0; k < 36; ++k)
            ASSERT_EQ(s.m.read16(SPRITE_SHRINK + 2 * k), k < 18 ? 0x00FF : 0x0FFF) << "shrink word " << k;

        EXPECT_EQ(s.m.read16(PALETTE_PENDING), 1);
        EXPECT_EQ(s.m.read32(PALETTE_RECORD), PALETTE_RECORDS);
        EXPECT_EQ(s.m.read16(SCREEN_TIMER), 0);
        EXPECT_EQ(s.m.read16(SCREEN_PHASE), 1);
        EXPECT_EQ(s.m.a(5), SYS_A5);
    }
}

// One uncut block from the start runs both bank clears and leaves at the first call; one with
// no budget left stops at the bank-1 loop head after one pass, and the copy from the load of A0
// clears like the head.
TEST(SysLogoPhase0, BankClearsStopAtTheirHeadsAndTheCopyClearsLikeTheHead) {
    {
        LogoSetup s;
        s.m.run_block(PHASE_0, cpu.cycles);
        EXPECT_EQ(s.m.pc(), 0xC17F26u);
        EXPECT_EQ(s.m.d(7) & 0xFFFF, 0x007Eu);
        EXPECT_EQ(s.m.a(0), 0x401FC0u);
        EXPECT_EQ(palette_state.palette_raw[1][0xFDF], UNTOUCHED);
        EXPECT_EQ(palette_state.palette_raw[1][0xFE0], 0);
    }
    for (uint32_t entry : {PHASE_0, PHASE_0_FROM_BANK_CLEAR}) {
        LogoSetup s;
        s.m.d(0) = s.m.d(1) = s.m.d(2) = s.m.d(3) = 0;
        s.m.d(7) = 0x007F;
        if (entry == PHASE_0_FROM_BANK_CLEAR) palette_select_bank(1);
        s.m.a(7) -= 4;
        s.m.write32(s.m.a(7), 0x00C1F000);
        s.m.run_block(entry);
        EXPECT_EQ(s.m.pc(), CLEAR_TEXT_LAYER) << std::hex << entry;
        EXPECT_EQ(s.m.read32(s.m.a(7)), 0xC17F66u) << std::hex << entry;
        EXPECT_EQ(palette_state.palette_bank, 0);
        for (int bank = 0; bank < 2; ++bank)
            for (int i = 0; i < PALETTE_COLOURS; ++i)
                ASSERT_EQ(palette_state.palette_raw[bank][i], 0) << std::hex << entry << " bank " << bank;
        EXPECT_EQ(s.m.read8(MESSAGE_LIST_LOCK), 3);
    }
}

struct ColumnWriter {
    GameMachine m;
    ColumnWriter() {
        for (uint32_t a = 0; a < 0x1000; ++a) vram(a) = UNTOUCHED;
        for (int i = 0; i < 72; i += 2)
            m.write16(TEST_TABLE + i, static_cast<uint16_t>(row_2_byte(i) << 8 | row_2_byte(i + 1)));
        m.write32(TEST_TABLE + 72, 0xEEEEEEEE);  // a 19th column's bytes: never read
        video_state.vram_modulo = 2;
        m.d(1) = 0xABCD1234;
        m.d(6) = m.d(7) = 0x55550000;
    }
    // The counters are loaded whole (D7 := 17, D6 := 3 and 27) and run out at $FFFF.
    void expect_result(uint32_t d7) {
        expect_columns(0x0100, 18, 0x5A, 0x1234, row_2_byte, "table");
        EXPECT_EQ(vram(0x0100 + 18 * 0x40), UNTOUCHED);
        EXPECT_EQ(vram(0x00FF), UNTOUCHED);
        EXPECT_EQ(m.a(0), TEST_TABLE + 72);
        EXPECT_EQ(m.a(1), 0x3C0002u);
        EXPECT_EQ(m.d(0), 0x77770100u + 0x480u);
        EXPECT_EQ(m.d(2), 0x99995AFFu);
        EXPECT_EQ(m.d(6), 0x0000FFFFu);
        EXPECT_EQ(m.d(7), d7);
        EXPECT_EQ(m.d(1), 0xABCD1234u);
        EXPECT_EQ(video_state.vram_modulo, 1);
    }
};

TEST(SysLogoDrawColumns, FillsEighteenTileMapsFromTheTable) {
    ColumnWriter w;
    w.m.a(0) = TEST_TABLE;
    w.m.d(0) = 0x77770100;
    w.m.d(2) = 0x99995A00;  // the tile bank in bits 15-8
    ASSERT_TRUE(w.m.call(DRAW_COLUMNS));
    w.expect_result(0x0000FFFF);
}

// Entered at the first data-port write of a table tile with D2 already loaded: the same maps.
TEST(SysLogoDrawColumns, TheCopyFromTheFirstWriteFinishesTheColumns) {
    ColumnWriter w;
    w.m.a(0) = TEST_TABLE + 1;
    w.m.a(1) = 0x3C0002;
    w.m.d(0) = 0x77770100;
    w.m.d(2) = static_cast<uint32_t>(0x99995A00 | row_2_byte(0));
    w.m.d(6) = 0x55550003;
    w.m.d(7) = 0x55550011;
    video_state.vram_modulo = 1;
    video_state.vram_addr = 0x0100;
    ASSERT_TRUE(w.m.call(DRAW_COLUMNS_FROM_WRITE));
    w.expect_result(0x5555FFFF);  // the column count as it was found
}

TEST(SysLogoSelectPalette, MakesTheRecordOfAnUnsignedIndexPending) {
    struct Case {
        uint16_t index;
        uint32_t record;
    } cases[] = {
        {0x0000, PALETTE_RECORDS},
        {0x0001, PALETTE_RECORDS + 12},
        {0x001F, PALETTE_RECORDS + 12 * 31},
        {0x8000, PALETTE_RECORDS + 12 * 0x8000},
        {0xFFFF, PALETTE_RECORDS + 12 * 0xFFFF},  // no sign extension
    };
    for (const auto& c : cases) {
        GameMachine m;
        m.a(5) = SYS_A5;
        m.d(0) = 0x12340000u | c.index;  // the upper word is not part of the index
        m.d(1) = 0x56780000;
        const auto before = registers();
        ASSERT_TRUE(m.call(SELECT_PALETTE));
        EXPECT_EQ(m.read32(PALETTE_RECORD), c.record) << c.index;
        EXPECT_EQ(m.read16(PALETTE_PENDING), 1) << c.index;
        EXPECT_EQ(m.d(0), c.record) << c.index;
        EXPECT_EQ(m.d(1), 0x5678000Cu) << c.index;
        expect_registers_kept(before, {0, 1});
    }
}

// The logo's first step and its column writer at their edges: the bank
// clears use registers that the step zeroes itself, whatever they held, and run 128 passes down
// from $402000 (the palette mirrors every 8 KB, so only A0 shows where they stopped); the second
// row's shrink fill stops at the end of its buffer, before sys_screen_phase (which the step's
// tail rewrites anyway); a blank tile is $FF whatever the column's last table byte was.
constexpr uint32_t LAST_SHRINK_WORD = 0x10FCD6;

TEST(SysLogoPhase0, ClearsBothBanksWhateverTheDataRegistersHeld) {
    GameMachine m;
    m.a(5) = SYS_A5;
    m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
    m.stand_in(CLEAR_TEXT_LAYER);
    m.stand_in(CLEAR_SPRITES);
    for (int r = 0; r < 8; ++r) m.d(r) = 0x11111111u * static_cast<uint32_t>(r + 1);
    for (int bank = 0; bank < 2; ++bank)
        for (auto& colour : palette_state.palette_raw[bank]) colour = 0x7777;
    uint32_t a0_at_clear = 0;
    m.stand_in(CLEAR_TEXT_LAYER, [&](GameMachine& g) { a0_at_clear = g.a(0); });
    ASSERT_TRUE(m.call(PHASE_0));
    EXPECT_EQ(a0_at_clear, 0x400000u);  // bank 0's 128 passes of 64 bytes from $402000
    for (int bank = 0; bank < 2; ++bank)
        for (int i = 3; i < PALETTE_COLOURS; ++i)
            ASSERT_EQ(palette_state.palette_raw[bank][i], 0) << "bank " << bank << " colour " << i;
}

TEST(SysLogoPhase0, TheShrinkFillsEndAtTheBufferAndPaletteRecord0IsAsked) {
    GameMachine m;
    m.a(5) = SYS_A5;
    m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
    m.stand_in(CLEAR_TEXT_LAYER);
    m.stand_in(CLEAR_SPRITES);
    m.write16(SCREEN_PHASE, 0);
    uint16_t phase_at_select = 0xFFFF, last_shrink = 0, index = 0xFFFF;
    m.stand_in(SELECT_PALETTE, [&](GameMachine& g) {
        phase_at_select = g.read16(SCREEN_PHASE);
        last_shrink = g.read16(LAST_SHRINK_WORD);
        index = static_cast<uint16_t>(g.d(0));
    });
    ASSERT_TRUE(m.call(PHASE_0));
    EXPECT_EQ(phase_at_select, 0);
    EXPECT_EQ(last_shrink, 0x0FFF);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(m.read16(SCREEN_PHASE), 1);
}

TEST(SysLogoDrawColumns, BlankTilesAreFFAfterAnEvenTableByte) {
    GameMachine m;
    constexpr uint32_t table = 0x108000;
    for (uint32_t i = 0; i < 72; i += 2) m.write16(table + i, 0x4242);  // even last bytes
    m.a(0) = table;
    m.d(0) = 0x0100;
    m.d(2) = 0x0700;
    ASSERT_TRUE(m.call(0xC1830A));
    for (uint16_t column = 0; column < 18; ++column) {
        const uint16_t map = static_cast<uint16_t>(0x0100 + 0x40 * column);
        EXPECT_EQ(video_state.vram[map + 6], 0x0742) << column;  // the fourth table tile
        EXPECT_EQ(video_state.vram[map + 8], 0x07FF) << column;  // the first blank tile
    }
    EXPECT_EQ(m.d(2) & 0xFFFF, 0x07FFu);
}

}  // namespace
