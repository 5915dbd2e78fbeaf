// The cartridge-slot menu of the test mode. The frame wait is a stand-in that plays the keys of
// a script and takes the records queued since the last frame off the list, as the vertical
// blank does; the sound wait, the text-layer clear and the two pages the menu opens are
// stand-ins that count their calls.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/cpu_state.h"
#include "game_machine.h"
#include "game_services.h"
#include "machine/addresses.h"

namespace {

constexpr uint32_t SLOT_MENU = 0xC19B76;
constexpr uint32_t SLOT_MENU_REDRAW = 0xC19BDA;
constexpr uint32_t CURSOR_RECORD = 0xC19CAA;
constexpr uint32_t SOUND_INIT_WAIT = 0xC11FB2;
constexpr uint32_t VRAM_CLEAR_RUN = 0xC13A3C;
constexpr uint32_t WAIT_FRAME = 0xC1870C;
constexpr uint32_t SETTINGS_MENU = 0xC1B0A4;
constexpr uint32_t SLOT_EDITOR = 0xC1A120;
constexpr uint32_t FIXED_PART_RECORD = 0xC19CC6;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t SLOT_MENU_ROWS = 0x10F300;
constexpr uint32_t SLOT_MENU_CURSOR = 0x10FCDE;
constexpr uint32_t SLOT_MENU_NEW_CURSOR = 0x10FCE0;
constexpr uint32_t SLOT_MENU_USED_COUNT = 0x10FCE6;
constexpr uint32_t SLOT_MENU_ROW_COUNT = 0x10FCE7;
constexpr uint32_t SYS_MENU_ACTIVE = 0x10FEBF;
constexpr uint32_t P1_INPUT_PRESSED = 0x10FD97;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;

constexpr uint32_t BACKUP_SLOT_COUNT = 0xD00047;
constexpr uint32_t BACKUP_SLOT_TABLE = 0xD00124;
constexpr uint32_t BACKUP_SLOT_NAMES = 0xD002A0;

constexpr uint8_t UP = 0x01, DOWN = 0x02, BUTTON_A = 0x10, BUTTON_C = 0x40;

using Words = std::vector<uint16_t>;

void append_long(Words& words, uint32_t value) {
    words.insert(words.end(), {static_cast<uint16_t>(value >> 16), static_cast<uint16_t>(value)});
}

// Sixteen letters that differ from block to block in every group of four.
std::string slot_name(int block) {
    std::string name;
    for (int i = 0; i < 16; ++i) name += static_cast<char>('A' + (5 * block + i) % 26);
    return name;
}

struct SlotMenuFixture {
    SlotMenuFixture() {
        m.a(5) = SYS_A5;
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        // The sound wait changes D0; the menu must not count on it.
        record.stand_in(SOUND_INIT_WAIT, [](services::ServiceContext& g) { g.d(0) = 0xA5A5A5A5; });
        record.stand_in(VRAM_CLEAR_RUN, [](services::ServiceContext& g) { g.write32(MESSAGE_LIST_END, MESSAGE_LIST); });
        record.stand_in_taking_list_watching(WAIT_FRAME, SYS_MENU_ACTIVE, 1, [this](services::ServiceContext& g) {
            uint8_t keys = BUTTON_C;
            if (!script.empty()) {
                keys = script.front();
                script.pop_front();
            }
            g.write8(P1_INPUT_PRESSED, keys);
        });
        // The settings menu and the editor see the cursor and sys_menu_active; the editor
        // returns, like the settings menu, to the address the menu pushed.
        for (uint32_t page : {SETTINGS_MENU, SLOT_EDITOR}) {
            record.stand_in_watching(page, SLOT_MENU_CURSOR, SYS_MENU_ACTIVE + 1 - SLOT_MENU_CURSOR,
                                     [this](services::ServiceContext& g) {
                                         if (on_page) on_page(g.m);
                                     });
        }
    }

    // Slots of the board: for each slot the block index, or -1 for an empty slot.
    void slots(const std::vector<int>& blocks, int count) {
        m.write8(BACKUP_RAM_UNLOCK, 0);
        m.write8(BACKUP_SLOT_COUNT, static_cast<uint8_t>(count));
        for (size_t s = 0; s < blocks.size(); ++s) {
            const uint32_t entry = BACKUP_SLOT_TABLE + 4 * static_cast<uint32_t>(s);
            m.write16(entry, blocks[s] < 0 ? 0 : 0x0001);
            m.write16(entry + 2, static_cast<uint16_t>(blocks[s] < 0 ? 0 : blocks[s]));
        }
        for (int block = 0; block < 8; ++block) {
            const std::string name = slot_name(block);
            for (int i = 0; i < 16; ++i) m.write8(BACKUP_SLOT_NAMES + 16 * block + i, static_cast<uint8_t>(name[i]));
        }
        m.write8(BACKUP_RAM_LOCK, 0);
    }

    bool run() { return m.call(SLOT_MENU, 5'000'000); }

    struct Page {
        int kind;  // 0 the settings menu, 1 a slot's editor
        uint16_t cursor;
        uint32_t return_address;
    };

    // The records each frame wait took, and sys_menu_active there.
    std::vector<Words> frames() const { return record.lists(WAIT_FRAME); }
    std::vector<int> menu_active() const {
        const std::vector<uint8_t> active = record.watched8(WAIT_FRAME, SYS_MENU_ACTIVE);
        return {active.begin(), active.end()};
    }
    std::vector<Page> pages() const {
        std::vector<Page> found;
        for (const services::ServiceCall& c : record.calls()) {
            if (c.routine == SETTINGS_MENU || c.routine == SLOT_EDITOR)
                found.push_back({c.routine == SLOT_EDITOR ? 1 : 0, c.watched16(SLOT_MENU_CURSOR), c.return_address});
        }
        return found;
    }
    int sound_waits() const { return record.count(SOUND_INIT_WAIT); }
    int clears() const { return record.count(VRAM_CLEAR_RUN); }
    // At the last entry of the editor (-1 without one): the interrupt mask, the condition codes,
    // the supervisor bit, sys_menu_active, and the sound waits and frame waits before it.
    int editor_mask() const { return editor_entered() ? last_editor().flags[FLAG_MASK] : -1; }
    int editor_ccr() const { return editor_entered() ? last_editor().ccr() : -1; }
    int editor_supervisor() const { return editor_entered() ? last_editor().flags[FLAG_S] : -1; }
    int editor_menu_active() const { return editor_entered() ? last_editor().watched8(SYS_MENU_ACTIVE) : -1; }
    int editor_sound_waits() const { return calls_before_last_editor(SOUND_INIT_WAIT); }
    int editor_frames() const { return calls_before_last_editor(WAIT_FRAME); }

    GameMachine m;
    services::GameServices record{m};
    std::deque<uint8_t> script;
    std::function<void(GameMachine&)> on_page;

private:
    bool editor_entered() const { return record.count(SLOT_EDITOR) > 0; }
    services::ServiceCall last_editor() const { return record.calls_to(SLOT_EDITOR).back(); }
    int calls_before_last_editor(uint32_t routine) const {
        if (!editor_entered()) return -1;
        int n = 0, at_editor = 0;
        for (const services::ServiceCall& c : record.calls()) {
            if (c.routine == routine) ++n;
            if (c.routine == SLOT_EDITOR) at_editor = n;
        }
        return at_editor;
    }
};

// The list that the menu queues when it draws the screen: the fixed part, then one line per row.
Words screen_records(const std::vector<std::pair<int, int>>& rows) {
    Words words;
    append_long(words, FIXED_PART_RECORD);
    append_long(words, 0);
    for (auto [slot, block] : rows) {
        words.insert(words.end(), {0x0005, 0x0002, 0x0108, 0x534C, 0x4F54,
                                   static_cast<uint16_t>((0x31 + slot) << 8 | 0x20)});
        const std::string name = slot_name(block);
        for (int i = 0; i < 16; i += 2) words.push_back(static_cast<uint16_t>(name[i] << 8 | name[i + 1]));
        words.push_back(0xFF00);
    }
    words.push_back(0x0000);
    return words;
}

// The cursor move: a blank at the old row, the mark at the new one.
Words cursor_move(int from, int to) {
    Words words{0, 0};
    words.insert(words.end(), {0x0003, static_cast<uint16_t>(0x7085 + 3 * from), 0x1108, 0x20FF,
                               0x0003, static_cast<uint16_t>(0x7085 + 3 * to), 0x1108, 0x11FF, 0x0000});
    return words;
}

Words concat(Words a, const Words& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(SysSlotMenu, ListsTheUsedSlotsInSlotOrderUnderTheFixedRow) {
    SlotMenuFixture f;
    // Slots 0, 2 and 5 of six hold games, with blocks that differ from the slot numbers.
    f.slots({3, -1, 0, -1, -1, 6}, 6);
    ASSERT_TRUE(f.run());
    EXPECT_EQ(f.sound_waits(), 1);
    EXPECT_EQ(f.clears(), 1);
    ASSERT_EQ(f.frames().size(), 1u);
    EXPECT_EQ(f.frames()[0], concat(screen_records({{0, 3}, {2, 0}, {5, 6}}), cursor_move(0, 0)));
    EXPECT_EQ(f.m.read8(SLOT_MENU_USED_COUNT), 3);
    EXPECT_EQ(f.m.read8(SLOT_MENU_ROW_COUNT), 4);
    // The rows: slot index, block index, the 16 name bytes.
    const int expected[3][2] = {{0, 3}, {2, 0}, {5, 6}};
    for (uint32_t row = 0; row < 3; ++row) {
        const uint32_t at = SLOT_MENU_ROWS + 20 * row;
        EXPECT_EQ(f.m.read16(at), expected[row][0]);
        EXPECT_EQ(f.m.read16(at + 2), expected[row][1]);
        const std::string name = slot_name(expected[row][1]);
        for (uint32_t i = 0; i < 16; ++i) EXPECT_EQ(f.m.read8(at + 4 + i), static_cast<uint8_t>(name[i])) << row;
    }
    EXPECT_EQ(f.m.read32(SLOT_MENU_ROWS + 60), 0u) << "rows past the used ones cleared";
    EXPECT_EQ(f.m.read32(SLOT_MENU_ROWS + 116), 0u);
    EXPECT_EQ(f.m.read8(SYS_MENU_ACTIVE), 0) << "cleared when C leaves";
    EXPECT_EQ(f.menu_active(), std::vector<int>{1}) << "set while the menu runs";
    EXPECT_EQ(f.m.read8(MESSAGE_LIST_LOCK), 0);
}

TEST(SysSlotMenu, ClearsRowsLeftFromAnEarlierVisit) {
    SlotMenuFixture f;
    for (uint32_t at = SLOT_MENU_ROWS; at < SLOT_MENU_ROWS + 120; at += 4) f.m.write32(at, 0xA5A5A5A5);
    f.m.write32(SLOT_MENU_ROWS + 120, 0x5A5A5A5A);
    f.slots({1, -1}, 2);
    ASSERT_TRUE(f.run());
    EXPECT_EQ(f.m.read16(SLOT_MENU_ROWS), 0);
    EXPECT_EQ(f.m.read16(SLOT_MENU_ROWS + 2), 1);
    for (uint32_t at = SLOT_MENU_ROWS + 20; at < SLOT_MENU_ROWS + 120; at += 4) EXPECT_EQ(f.m.read32(at), 0u) << std::hex << at;
    EXPECT_EQ(f.m.read32(SLOT_MENU_ROWS + 120), 0x5A5A5A5Au) << "30 longs only";
}

TEST(SysSlotMenu, ScanStopsAtTheSlotCountButAlwaysExaminesSlotZero) {
    struct Case {
        std::vector<int> blocks;
        int count;
        std::vector<std::pair<int, int>> rows;
    };
    const Case cases[] = {
        {{2, 4, 5, 1}, 2, {{0, 2}, {1, 4}}},  // slots past the count are not read
        {{2, 4}, 0, {{0, 2}}},                // a count of 0 still takes slot 0
        {{-1, 7, -1, 0}, 4, {{1, 7}, {3, 0}}},
    };
    for (const Case& c : cases) {
        SlotMenuFixture f;
        f.slots(c.blocks, c.count);
        ASSERT_TRUE(f.run());
        ASSERT_EQ(f.frames().size(), 1u);
        EXPECT_EQ(f.frames()[0], concat(screen_records(c.rows), cursor_move(0, 0))) << c.count;
        EXPECT_EQ(f.m.read8(SLOT_MENU_USED_COUNT), c.rows.size());
        EXPECT_EQ(f.m.read8(SLOT_MENU_ROW_COUNT), c.rows.size() + 1);
    }
}

TEST(SysSlotMenu, CursorMovesOneRowAndStopsAtBothEnds) {
    // Three used slots: rows 0-3. Each case is a run of key frames and what each frame queued.
    struct Case {
        std::vector<uint8_t> keys;
        std::vector<std::pair<int, int>> moves;  // per frame after the first: from, to; -1 none
        uint16_t cursor;
    };
    const Case cases[] = {
        {{UP}, {{-1, -1}}, 0},                                  // up on row 0 is refused
        {{DOWN, DOWN, DOWN, DOWN}, {{0, 1}, {1, 2}, {2, 3}, {-1, -1}}, 3},  // down on the last row
        {{DOWN, UP, UP}, {{0, 1}, {1, 0}, {-1, -1}}, 0},
        {{UP | DOWN}, {{0, 1}}, 1},                             // both: down wins
        {{DOWN, 0x0C, 0x80}, {{0, 1}, {-1, -1}, {-1, -1}}, 1}, // other keys change nothing
    };
    for (const Case& c : cases) {
        SlotMenuFixture f;
        f.slots({0, -1, 1, -1, -1, 2}, 6);
        f.script.assign(c.keys.begin(), c.keys.end());
        ASSERT_TRUE(f.run());
        ASSERT_EQ(f.frames().size(), c.keys.size() + 1);
        for (size_t i = 0; i < c.moves.size(); ++i) {
            const auto [from, to] = c.moves[i];
            EXPECT_EQ(f.frames()[i + 1], from < 0 ? Words{} : cursor_move(from, to)) << "frame " << i + 1;
        }
        EXPECT_EQ(f.m.read16(SLOT_MENU_CURSOR), c.cursor);
        EXPECT_EQ(f.m.read16(SLOT_MENU_NEW_CURSOR), c.cursor);
    }
}

TEST(SysSlotMenu, CTakesPrecedenceOverA) {
    SlotMenuFixture f;
    f.slots({0}, 1);
    f.script = {BUTTON_C | BUTTON_A | DOWN};
    ASSERT_TRUE(f.run());
    EXPECT_TRUE(f.pages().empty());
    EXPECT_EQ(f.frames().size(), 1u);
    EXPECT_EQ(f.m.read8(SYS_MENU_ACTIVE), 0);
}

TEST(SysSlotMenu, AOnTheFixedRowOpensTheSettingsMenuAndRedrawsOnReturn) {
    SlotMenuFixture f;
    f.slots({0, 1}, 2);
    f.script = {BUTTON_A | DOWN};  // A wins over the cursor keys
    ASSERT_TRUE(f.run());
    ASSERT_EQ(f.pages().size(), 1u);
    EXPECT_EQ(f.pages()[0].kind, 0);
    EXPECT_EQ(f.pages()[0].return_address, SLOT_MENU_REDRAW);
    EXPECT_EQ(f.sound_waits(), 1) << "no sound wait for the settings menu";
    EXPECT_EQ(f.clears(), 2);
    ASSERT_EQ(f.frames().size(), 2u);
    EXPECT_EQ(f.frames()[1], concat(screen_records({{0, 0}, {1, 1}}), cursor_move(0, 0)));
}

TEST(SysSlotMenu, AOnASlotRowHandsOverToTheEditorWithBackupRamWritable) {
    SlotMenuFixture f;
    f.slots({-1, 4, 5}, 3);
    f.script = {DOWN, DOWN, BUTTON_A};
    f.on_page = [](GameMachine& g) {
        // The page may write backup RAM; the editor sets the interrupt mask back itself.
        g.write8(0xD00300, 0x5A);
        g.flag(FLAG_MASK) = 0;
    };
    ASSERT_TRUE(f.run());
    ASSERT_EQ(f.pages().size(), 1u);
    EXPECT_EQ(f.pages()[0].kind, 1);
    EXPECT_EQ(f.pages()[0].cursor, 2);
    EXPECT_EQ(f.pages()[0].return_address, SLOT_MENU_REDRAW);
    EXPECT_EQ(f.editor_sound_waits(), 2) << "one at entry, one before the editor";
    EXPECT_EQ(f.editor_frames(), 4) << "a frame passes after the sound wait";
    EXPECT_EQ(f.editor_menu_active(), 1);
    EXPECT_EQ(f.editor_mask(), 7);
    EXPECT_EQ(f.editor_supervisor(), 1);
    EXPECT_EQ(f.editor_ccr(), 0) << "the status register is $2700 exactly";
    EXPECT_EQ(f.m.read8(0xD00300), 0x5A) << "backup RAM unlocked";
    // Back in the menu: cleared, drawn again from the rows, the cursor still on row 2.
    EXPECT_EQ(f.clears(), 2);
    ASSERT_EQ(f.frames().size(), 5u);
    EXPECT_EQ(f.frames()[4], concat(screen_records({{1, 4}, {2, 5}}), cursor_move(2, 2)));
}

TEST(SysSlotMenu, ARedrawAfterAPageKeepsTheRowsScannedAtEntry) {
    SlotMenuFixture f;
    f.slots({0, 1}, 2);
    f.script = {BUTTON_A};
    f.on_page = [](GameMachine& g) {
        g.write8(BACKUP_RAM_UNLOCK, 0);
        g.write16(BACKUP_SLOT_TABLE, 0);         // slot 1 emptied
        g.write16(BACKUP_SLOT_TABLE + 8, 1);     // slot 3 filled
        g.write8(BACKUP_SLOT_COUNT, 4);
        g.write8(BACKUP_SLOT_NAMES + 16, 'X');   // block 1 renamed
    };
    ASSERT_TRUE(f.run());
    ASSERT_EQ(f.frames().size(), 2u);
    EXPECT_EQ(f.frames()[1], concat(screen_records({{0, 0}, {1, 1}}), cursor_move(0, 0)));
    EXPECT_EQ(f.m.read8(SLOT_MENU_ROW_COUNT), 3);
}

TEST(SysSlotMenuCursorRecord, WritesTheTextAtColumnFourThreeRowsPerLine) {
    for (uint16_t cursor : {0, 2, 6}) {
        for (uint16_t text : {0x20FF, 0x11FF}) {
            SlotMenuFixture f;
            f.m.write16(SLOT_MENU_CURSOR, cursor);
            f.m.a(0) = 0x10FF10;
            f.m.d(0) = 0xFFFFFFFF;
            f.m.d(1) = 0xABCD0000u | text;
            f.m.d(2) = 0xFFFFFFFF;
            ASSERT_TRUE(f.m.call(CURSOR_RECORD));
            const uint16_t address = static_cast<uint16_t>(0x7085 + 3 * cursor);
            EXPECT_EQ(f.m.read16(0x10FF10), 0x0003);
            EXPECT_EQ(f.m.read16(0x10FF12), address);
            EXPECT_EQ(f.m.read16(0x10FF14), 0x1108);
            EXPECT_EQ(f.m.read16(0x10FF16), text);
            EXPECT_EQ(f.m.a(0), 0x10FF18u);
            EXPECT_EQ(f.m.d(0) & 0xFFFF, 2u * cursor);
            EXPECT_EQ(f.m.d(2) & 0xFFFF, address);
        }
    }
}

}  // namespace
