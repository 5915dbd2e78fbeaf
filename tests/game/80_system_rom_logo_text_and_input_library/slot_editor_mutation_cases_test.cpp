// Cases of the slot game-settings editor that pin down what the rest leaves open: the order of the
// slot and source selections around the declaration read, the slot menu's counts kept, and a newly
// pressed A on a time line, which steps the value rather than choosing minutes or seconds.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_machine.h"
#include "machine/bus.h"

namespace {

constexpr uint32_t EDITOR = 0xC1A120;
constexpr uint32_t MAIN_LOOP = 0xC1A324;
constexpr uint32_t WAIT_FRAME = 0xC1870C;
constexpr uint32_t DRAW_VALUE = 0xC1A4C2;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t ROWS = 0x10F300;
constexpr uint32_t ITEMS = 0x10FC00;
constexpr uint32_t SLOT_MENU_CURSOR = 0x10FCDE;
constexpr uint32_t CURSOR = 0x10FCE2;
constexpr uint32_t NEW_CURSOR = 0x10FCE4;
constexpr uint32_t SLOT_MENU_USED_COUNT = 0x10FCE6;
constexpr uint32_t SLOT_MENU_ROW_COUNT = 0x10FCE7;
constexpr uint32_t EDITOR_ROW = 0x10FCE8;
constexpr uint32_t ITEM_COUNT = 0x10FCEC;
constexpr uint32_t TIME_FIELD = 0x10FD00;
constexpr uint32_t SETTINGS = 0x10FD84;
constexpr uint32_t P1_PRESSED = 0x10FD97;
constexpr uint32_t P1_REPEAT = 0x10FD98;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;

constexpr uint32_t SLOT_SELECT = 0x380021;
constexpr uint32_t SOURCES_FROM_CARTRIDGE = 0x3A001B;
constexpr uint32_t SOURCES_FROM_SYSTEM = 0x3A000B;
constexpr uint32_t BLOCK = 0x0F8000;

constexpr uint8_t BUTTON_A = 0x10, BUTTON_C = 0x40;

// A block with one choice setting of two choices; slot row 1 of slot_menu_rows holds slot 4.
void install(GameMachine& m) {
    uint16_t region_word = m.read16(0xC00400);
    // Clears the region byte and keeps the other half of the word, so the editor takes the first
    // pointer of the table, the one patched next.
    m.patch_rom(0xC00400, {uint16_t(region_word & 0xFF00)});
    m.patch_rom(0x000116, {uint16_t(BLOCK >> 16), uint16_t(BLOCK)});
    // 16 words are the 32-byte header and 18 words are three 12-byte texts: one title and two
    // choices.
    std::vector<uint16_t> block(16 + 18, 0x2E2E);
    for (int i = 8; i < 16; ++i) block[i] = 0xFFFF;  // no times, no counts (+16..+21), then:
    // Must follow the fill above, which also covers this word. Its high byte is the descriptor at
    // +22, and the zero low byte at +23 has no choices and so stops the reading.
    block[11] = 0x0200;                             // +22: two choices; +23 ends the list
    m.patch_rom(BLOCK, block);
    // The menu cursor counts rows from 1, so row 1 is at ROWS itself. The row's first word is the
    // slot, its second the number of the saved block.
    m.write16(SLOT_MENU_CURSOR, 1);
    m.write16(ROWS, 4);
    m.write16(ROWS + 2, 2);
}

TEST(SlotEditorMutationCases, SelectsTheSlotAndItsSourcesAroundTheDeclarationRead) {
    GameMachine m;
    m.a(5) = SYS_A5;
    install(m);
    // Logging starts after install, so the entries are the editor's own accesses.
    access_log_begin();
    m.run_block(EDITOR);
    const AccessLogEntry* entries = nullptr;
    size_t count = access_log_end(&entries);
    EXPECT_EQ(m.pc(), 0xC1A200u);
    std::vector<std::pair<uint32_t, uint32_t>> io;
    bool header_read_between = false;
    for (size_t i = 0; i < count; ++i) {
        const AccessLogEntry& e = entries[i];
        if (e.is_write && e.addr >= 0x300000 && e.addr < 0x400000) io.push_back({e.addr, e.value});
        // Two I/O writes seen so far means the slot and the cartridge sources are selected and the
        // system's are not yet back. A read of the block counts just in that window.
        if (!e.is_write && e.addr >= BLOCK && e.addr < BLOCK + 64 && io.size() == 2) header_read_between = true;
    }
    ASSERT_EQ(io.size(), 3u);
    EXPECT_EQ(io[0], (std::pair<uint32_t, uint32_t>{SLOT_SELECT, 4}));
    EXPECT_EQ(io[1].first, SOURCES_FROM_CARTRIDGE);
    EXPECT_EQ(io[2].first, SOURCES_FROM_SYSTEM);
    EXPECT_TRUE(header_read_between);
    EXPECT_EQ(m.read16(ITEM_COUNT), 0u);  // the count is stored by the load that follows
    // The first item is setting 4, the first choice setting, because the times and counts are
    // absent.
    EXPECT_EQ(m.read16(ITEMS), 4u);
}

TEST(SlotEditorMutationCases, KeepsTheSlotMenusCountsAndStartsOnTheFirstSetting) {
    GameMachine m;
    m.a(5) = SYS_A5;
    install(m);
    m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
    // Non-zero starting cursors, so the zeros checked at the end prove that the editor reset them.
    m.write16(CURSOR, 5);
    m.write16(NEW_CURSOR, 6);
    // The two counts are the bytes directly behind the NEW_CURSOR word; a clear wider than that
    // word would wipe them.
    m.write8(SLOT_MENU_USED_COUNT, 3);
    m.write8(SLOT_MENU_ROW_COUNT, 4);
    m.stand_in(0xC13A3C, [](GameMachine& g) { g.write32(MESSAGE_LIST_END, MESSAGE_LIST); });
    m.stand_in(0xC1871E, [](GameMachine& g) { g.write32(MESSAGE_LIST_END, MESSAGE_LIST); });
    m.stand_in(DRAW_VALUE);
    // Empties the list as the real wait would leave it, and presses C on the first frame so that
    // the editor returns.
    m.stand_in(WAIT_FRAME, [](GameMachine& g) {
        g.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        g.write8(P1_PRESSED, BUTTON_C);
    });
    ASSERT_TRUE(m.call(EDITOR, 2'000'000));
    EXPECT_EQ(m.read8(SLOT_MENU_USED_COUNT), 3);
    EXPECT_EQ(m.read8(SLOT_MENU_ROW_COUNT), 4);
    EXPECT_EQ(m.read16(CURSOR), 0);
    EXPECT_EQ(m.read16(NEW_CURSOR), 0);
    EXPECT_EQ(m.read16(ITEM_COUNT), 1);
}

// Entering at the main loop skips the declaration read and the load, so the item table, count, row
// pointer and values are set by hand. Setting 1 is the second time, with minutes at offset 2 and
// seconds at 3.
TEST(SlotEditorMutationCases, NewlyPressedAOnATimeStepsTheValue) {
    GameMachine m;
    m.a(5) = SYS_A5;
    m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
    m.write16(ITEMS, 1);
    m.write16(ITEMS + 2, 2);
    m.write16(ITEM_COUNT, 1);
    m.write32(EDITOR_ROW, ROWS);
    m.write8(SETTINGS + 2, 0x05);
    m.write8(SETTINGS + 3, 0x30);
    int frame = 0;
    std::vector<uint16_t> drawn;
    m.stand_in(DRAW_VALUE, [&drawn](GameMachine& g) { drawn.push_back(g.read16(TIME_FIELD)); });
    m.stand_in(WAIT_FRAME, [&frame](GameMachine& g) {
        // The first frame reports A both as newly pressed and as a repeat, as a fresh press does;
        // the second presses C to leave.
        g.write8(P1_PRESSED, frame == 0 ? BUTTON_A : BUTTON_C);
        g.write8(P1_REPEAT, frame == 0 ? BUTTON_A : 0);
        ++frame;
    });
    ASSERT_TRUE(m.call(MAIN_LOOP, 2'000'000));
    EXPECT_EQ(m.read16(TIME_FIELD), 0);
    EXPECT_EQ(m.read8(SETTINGS + 2), 0x06);
    EXPECT_EQ(m.read8(SETTINGS + 3), 0x30);
    // One redraw, made with the field still on minutes: $05 stepped to $06 and the seconds stayed
    // $30.
    EXPECT_EQ(drawn, std::vector<uint16_t>{0});
}

}  // namespace
