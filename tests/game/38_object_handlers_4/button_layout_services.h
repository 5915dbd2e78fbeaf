// Recording stand-ins for the text writers that the button layout screen calls, and the ROM
// tables it reads, filled with a consistent set: row codes 1, 2, 4, 8 for rows 0-3 and the 24
// layouts as every order of those codes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"

namespace button_layout {

constexpr uint32_t TASK = 0x100400;
constexpr uint32_t QUEUE_TEXT = 0x001686, QUEUE_TEXT_FONT_B = 0x00174E;
constexpr uint32_t OPEN = 0x01C132, HANDLER = 0x01C1E6, COLUMN_P1 = 0x01C20C, COLUMN_P2 = 0x01C294;
constexpr uint32_t EDIT = 0x01C31C, MOVE_CURSOR = 0x01C32E, ASSIGN = 0x01C350, UNPACK = 0x01C41A,
                   PACK = 0x01C442, SETTINGS_MENU_OPEN = 0x01BC6A;
constexpr uint32_t LABEL_VRAM = 0x01C3CC, BUTTON_VRAM = 0x01C40E, BUTTON_CHARS = 0x01C414,
                   CODE_TO_ROW = 0x01C434, LAYOUT_TABLE = 0x01C46A, LABELS = 0x01CDC3;
constexpr uint32_t SCREEN_STATE = 0x1041D9, LAYOUT_P1 = 0x10E058, LAYOUT_P2 = 0x10E05A;
constexpr uint32_t INPUT_P1 = 0x10419E, INPUT_P2 = 0x1041A2, ACTIVE_PLAYERS = 0x100027,
                   SYSTEM_BUTTONS = 0x10FDAD;
constexpr uint32_t EDITOR_P1 = TASK + 160, EDITOR_P2 = TASK + 176;
constexpr uint16_t LABEL_VRAM_P1 = 0x706C, LABEL_VRAM_P2 = 0x72AC;
constexpr uint16_t BUTTON_VRAM_P1 = 0x7292, BUTTON_VRAM_P2 = 0x74B2;

// Bits of the input bytes.
constexpr uint8_t UP = 0x01, DOWN = 0x02, BUTTON_A = 0x10, BUTTON_B = 0x20, BUTTON_C = 0x40,
                  BUTTON_D = 0x80;

struct Text {
    uint32_t service;
    uint16_t attribute, columns_minus_1, rows_minus_1, vram;
    uint32_t source;
    bool operator==(const Text&) const = default;
};

inline void PrintTo(const Text& t, std::ostream* os) {
    *os << std::hex << "{$" << t.service << " attr $" << t.attribute << " d1 " << t.columns_minus_1
        << " d2 " << t.rows_minus_1 << " vram $" << t.vram << " src $" << t.source << "}";
}

// The 24 layouts in table order: packed long = the codes of the rows of buttons 1-4.
inline std::vector<uint32_t> layout_longs() {
    std::array<uint32_t, 4> codes = {1, 2, 4, 8};
    std::vector<uint32_t> longs;
    do {
        longs.push_back(codes[0] << 24 | codes[1] << 16 | codes[2] << 8 | codes[3]);
    } while (std::next_permutation(codes.begin(), codes.end()));
    return longs;
}

// After run_block of a block that ends in a call: where it went and where it returns.
inline RecordedCall stage_call(GameMachine& m) { return {m.pc(), m.read32(m.a(7))}; }

struct Screen {
    GameMachine m;
    std::vector<Text> texts;

    Screen() {
        auto record = [this](uint32_t service) {
            return [this, service](GameMachine& g) {
                texts.push_back({service, static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(1)),
                                 static_cast<uint16_t>(g.d(2)), static_cast<uint16_t>(g.d(3)), g.a(0)});
            };
        };
        m.stand_in(QUEUE_TEXT, record(QUEUE_TEXT));
        m.stand_in(QUEUE_TEXT_FONT_B, record(QUEUE_TEXT_FONT_B));
        m.patch_rom(LABEL_VRAM, {0xFFFF, LABEL_VRAM_P1, LABEL_VRAM_P2});
        m.patch_rom(BUTTON_VRAM, {0xFFFF, BUTTON_VRAM_P1, BUTTON_VRAM_P2});
        m.patch_rom(BUTTON_CHARS, {0xFF41, 0x4342, 0x44FF});  // buttons 1-4 shown as A, C, B, D
        // layout_code_to_row (codes 1, 2, 4, 8 -> rows 0-3), then layout_row_codes (rows 3-0).
        m.patch_rom(CODE_TO_ROW, {0xFF00, 0x01FF, 0x02FF, 0xFFFF, 0x0308, 0x0402, 0x01FF});
        std::vector<uint16_t> table;
        for (uint32_t l : layout_longs()) {
            table.push_back(static_cast<uint16_t>(l >> 16));
            table.push_back(static_cast<uint16_t>(l));
        }
        m.patch_rom(LAYOUT_TABLE, table);
        m.a(4) = TASK;
        m.write8(ACTIVE_PLAYERS, 3);
    }

    // The buttons on rows 0-3 of an editor record.
    std::array<uint8_t, 4> rows(uint32_t editor) {
        return {m.read8(editor + 4), m.read8(editor + 5), m.read8(editor + 6), m.read8(editor + 7)};
    }
    void set_rows(uint32_t editor, std::array<uint8_t, 4> r) {
        for (int i = 0; i < 4; ++i) m.write8(editor + 4 + i, r[i]);
    }
};

}  // namespace button_layout
