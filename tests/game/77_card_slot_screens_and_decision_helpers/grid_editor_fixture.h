// What the grid editor's tests share: the data editor's machine (text services stood in, the
// card device, the cursor step table) with the grid's own ROM tables laid: the hex key digits,
// the cursor mark's text-layer addresses and the block table, whose entry (subset, set) points
// at a block of work RAM of its own.
#pragma once

#include <cstdint>
#include <vector>

#include "76_card_slot_code/editor_fixture.h"

namespace grid {

using namespace editor;

constexpr uint32_t GRID_EDITOR_ENTER = 0x06DAC2, GRID_SELECT_HANDLER = 0x06DC86, GRID_EDIT_ENTER = 0x06DD88,
                   GRID_EDIT_HANDLER = 0x06DD96, GRID_HEX_KEY_STEP = 0x06DDCE, GRID_CURSOR_STEP = 0x06DE2E,
                   GRID_CELL_SHOW_AND_WRITE = 0x06DEC8, GRID_DRAW_BACKGROUND = 0x06DFAE,
                   GRID_DRAW_VALUES = 0x06E0E8;
constexpr uint32_t GRID_EDIT_VALUE = 0x1090A4;
constexpr uint32_t GRID_DIGITS = 0x06DE16, GRID_COLUMN_VRAM = 0x06DFA4, GRID_SIGNS = 0x06DFAC,
                   GRID_BLOCKS = 0x06E17A, CURSOR_MARK = 0x06E29F;
constexpr uint32_t BLOCKS = 0x10A000;  // the blocks of the table, 0x20 bytes apart

inline uint32_t block(int subset, int set) { return BLOCKS + 0x20 * (14 * subset + set); }
inline uint16_t mark_vram(int column) { return static_cast<uint16_t>(0x71E9 + 0x80 * column); }

struct GridMachine : EditorMachine {
    GridMachine() {
        // queue_text_block leaves D1.w = D2.w = $FFFF and queue_hex_number consumes four bits of D7
        // a digit and leaves D1.w = $FFFF, as the services do, so that a step that relies on a
        // register the service changed shows.
        s.stand_in(QUEUE_TEXT_BLOCK, [](services::ServiceContext& c) {
            c.d(1) |= 0xFFFF;
            c.d(2) |= 0xFFFF;
        });
        s.stand_in(QUEUE_HEX_NUMBER, [](services::ServiceContext& c) {
            c.d(7) >>= 4 * ((c.d(1) & 0xFFFF) + 1);
            c.d(1) |= 0xFFFF;
        });
        // Entry i is the digit of key bit 23 - i: bits 22-16 give 0-6, 14-8 give 7-D, 4 and 3 E and F.
        const uint8_t table[24] = {0x10, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x11, 0x37, 0x38, 0x39,
                                   0x3A, 0x3B, 0x3C, 0x3D, 0x12, 0x13, 0x14, 0x3E, 0x3F, 0x15, 0x16, 0x17};
        std::vector<uint16_t> digits;
        for (int i = 0; i < 24; i += 2) digits.push_back(static_cast<uint16_t>(table[i] << 8 | table[i + 1]));
        m.patch_rom(GRID_DIGITS, digits);
        std::vector<uint16_t> marks;
        for (int c = 0; c < 4; ++c) marks.push_back(mark_vram(c));
        m.patch_rom(GRID_COLUMN_VRAM, marks);
        std::vector<uint16_t> blocks;
        for (int subset = 0; subset < 5; ++subset)
            for (int set = 0; set < 14; ++set) {
                blocks.push_back(static_cast<uint16_t>(block(subset, set) >> 16));
                blocks.push_back(static_cast<uint16_t>(block(subset, set)));
            }
        m.patch_rom(GRID_BLOCKS, blocks);
    }

    void settings(int16_t set, int16_t subset) {
        m.write16(DATA_SET, static_cast<uint16_t>(set));
        m.write16(DATA_SUBSET, static_cast<uint16_t>(subset));
    }
    int16_t set() const { return static_cast<int16_t>(m.read16(DATA_SET)); }
    int16_t subset() const { return static_cast<int16_t>(m.read16(DATA_SUBSET)); }

    // The number records queued, one per call of queue_hex_number: value, digits - 1, attribute, address.
    struct Number {
        uint16_t value, digits, attribute, vram;
        bool operator==(const Number&) const = default;
    };
    std::vector<Number> numbers() const {
        std::vector<Number> out;
        for (const auto& c : s.calls_to(QUEUE_HEX_NUMBER))
            out.push_back({c.word(REG_D0 + 7), c.word(REG_D0 + 1), c.word(REG_D0), c.word(REG_D0 + 3)});
        return out;
    }
    // The block records queued by queue_text_block: the tiles' address and the text-layer address.
    struct Block {
        uint32_t tiles;
        uint16_t width, height, vram;
        uint32_t return_address;
        bool operator==(const Block&) const = default;
    };
    std::vector<Block> blocks() const {
        std::vector<Block> out;
        for (const auto& c : s.calls_to(QUEUE_TEXT_BLOCK))
            out.push_back({c.a(0), c.word(REG_D0 + 1), c.word(REG_D0 + 2), c.word(REG_D0 + 3), c.return_address});
        return out;
    }
};

inline void PrintTo(const GridMachine::Number& n, std::ostream* os) {
    *os << std::hex << "{$" << n.value << " d" << n.digits << " attr $" << n.attribute << " at $" << n.vram << "}";
}
inline void PrintTo(const GridMachine::Block& b, std::ostream* os) {
    *os << std::hex << "{tiles $" << b.tiles << " w " << b.width << " h " << b.height << " at $" << b.vram
        << " ret $" << b.return_address << "}";
}

}  // namespace grid
