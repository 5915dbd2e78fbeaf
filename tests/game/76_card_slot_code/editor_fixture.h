// What the tests of the COM TOOL data editor share: the editor's work RAM and the fields of the
// task block, the ROM tables it reads (laid into the unplaced ROM words with values chosen by
// the test), the text services stood in, and a device behind the card latches and the card
// window that records every write and reads $FFFF wherever no card word is set.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "game_machine.h"
#include "game_services.h"
#include "machine/addresses.h"
#include "slow_path_device.h"

namespace editor {

constexpr uint32_t TASK = 0x100600;  // the COM TOOL block in these tests
constexpr uint32_t DATA = 0x10A000;  // data_base: row 0 of the edited data

// Work RAM.
constexpr uint32_t SETTINGS_LINE = 0x108E8C, BLOCK_MENU_CURSOR = 0x108E8E, TOP_ROW = 0x108E90,
                   DRAWN_TOP_ROW = 0x108E92, CURSOR_ROW = 0x108E94, CURSOR_COLUMN = 0x108E96,
                   COPY_BUFFER = 0x108E98, EDIT_VALUE = 0x10909C, SCROLL_TIMER = 0x10909D,
                   CURSOR_TIMER = 0x10909E, DISPLAY_SAVE = 0x10909F, SCREEN_STATE = 0x1041D9;
constexpr uint32_t DATA_KIND = 0x10E0AE, DATA_SET = 0x10E0B0, DATA_SUBSET = 0x10E0B2, VARIANT = 0x10E0B4,
                   VARIANT_CHOICE = 0x10E0B6;
constexpr uint32_t P2_HELD = 0x10FD9C, P2_PRESSED = 0x10FD9D, P3_KEYS = 0x10FDA0, START_HELD = 0x10FDAC,
                   START_PRESSED = 0x10FDAD;
constexpr uint8_t UP = 0x01, DOWN = 0x02, LEFT = 0x04, RIGHT = 0x08, A = 0x10, B = 0x20, C = 0x40, D = 0x80;
constexpr uint8_t START_1 = 0x01, SELECT_1 = 0x02, START_2 = 0x04, SELECT_2 = 0x08;

// Fields of the block (offsets).
constexpr uint32_t RANGE_START = 0x80, RANGE_END = 0x84, ROW_ATTRIBUTE = 0x88, RANGE_SHOWN = 0x8A,
                   COPY_LENGTH = 0x8C, RANGE_LOW = 0x8E, RANGE_HIGH = 0x92, DATA_BASE = 0x96,
                   SAVED_COLUMN = 0x9A, SAVED_ROW = 0x9C, TOOL_CHOICE = 0x9E, COPY_START_ODD = 0xA0,
                   COPY_END_EVEN = 0xA1, RANGE_LENGTH = 0xA2;

// Services and the editor's own routines that tests stand in.
constexpr uint32_t QUEUE_TEXT = 0x001686, QUEUE_TEXT_BLOCK = 0x0016B6, QUEUE_HEX_NUMBER = 0x00187C,
                   QUEUE_FILL_BLANK = 0x001A00;
constexpr uint32_t SETTINGS_PAGE = 0x06CF50, DRAW_ROW_LABELS = 0x06D1A2, DRAW_DATA_ROWS = 0x06D20C,
                   CURSOR_STEP = 0x06C646, SCROLL_STEP = 0x06C4B4, VALUE_ENTRY = 0x06C520,
                   CELL_SHOW_AND_WRITE = 0x06C5B8, RANGE_CURSOR_STEP = 0x06CF0E, CARD_WRITE_UNLOCK = 0x06D17E,
                   CARD_WRITE_LOCK = 0x06D190;

// Handlers.
constexpr uint32_t COM_TOOL_MENU_START = 0x06C18A, SETTINGS_HANDLER = 0x06C3BA, EDIT_MODE_HANDLER = 0x06C458,
                   BLOCK_MENU_HANDLER = 0x06C702, COPY_MARK_START = 0x06C916, COPY_MARK_END = 0x06C9EC,
                   PASTE_TARGET = 0x06CB38, PASTE_CONFIRM = 0x06CBC2, BLOCK_FINISH = 0x06CCC2,
                   SEARCH_HANDLER = 0x06CD08, SEARCH_MISS = 0x06CE04, SEARCH_HIT = 0x06CEA0,
                   SEARCH_NEXT = 0x06CEFE;

// ROM tables, laid by the fixture.
constexpr uint32_t UPDOWN_DELTAS = 0x06D458, LEFTRIGHT_DELTAS = 0x06D460, CURSOR_STEPS = 0x06D470,
                   TOP_ROW_LIMITS = 0x06C4AA, HEX_KEY_DIGITS = 0x06C59E, CELL_COLUMN_VRAM = 0x06C636;
// The text layer address of screen line 0's cell of each byte column.
inline uint16_t cell_vram(int column) { return static_cast<uint16_t>(0x714F + 0x60 * column); }

struct BusWrite {
    uint32_t address;
    uint8_t size;  // 1 or 2
    uint16_t value;
    bool operator==(const BusWrite&) const = default;
};

inline void PrintTo(const BusWrite& w, std::ostream* os) {
    *os << std::hex << "{$" << w.address << " " << int(w.size) << " $" << w.value << "}";
}

// The card latches and the card window: reads give `card` words or $FFFF, writes are recorded
// (and stored into `card` while `writable`).
struct CardDevice : SlowPathDevice {
    std::map<uint32_t, uint16_t> card;
    bool writable = false;
    std::vector<BusWrite> writes;
    uint16_t read16(uint32_t address) override {
        const auto it = card.find(address);
        return it == card.end() ? 0xFFFF : it->second;
    }
    void write16(uint32_t address, uint16_t value) override {
        writes.push_back({address, 2, value});
        if (writable && address >= 0x800000) card[address] = value;
    }
    void write8(uint32_t address, uint8_t value) override { writes.push_back({address, 1, value}); }
};

inline const std::vector<BusWrite> UNLOCK = {{CARD_UNLOCK_1, 1, 0xFF}, {CARD_UNLOCK_2, 1, 0xFF}};
inline const std::vector<BusWrite> LOCK = {{CARD_LOCK_1, 1, 0xFF}, {CARD_LOCK_2, 1, 0xFF}};

// A machine with the text services stood in (queue_text with its D1 and D2 on return), the device in place, A4 = TASK, data_base = DATA and
// the ROM tables laid: up/down deltas 0, -1, +1 and (both) 0; the cursor steps of the four
// direction bits; a top-row limit of 24 for every data kind; hex key digits 0-F from bit 22 down;
// the cells' text-layer addresses of line 0.
struct EditorMachine {
    GameMachine m;
    services::GameServices s{m};
    CardDevice dev;
    SlowPathHook hook{0x3A0000, 0xBFFFFF, dev};

    EditorMachine() {
        // queue_text leaves D1.w = D2.w = $FFFF, as the service does.
        s.stand_in(QUEUE_TEXT, [](services::ServiceContext& c) {
            c.d(1) |= 0xFFFF;
            c.d(2) |= 0xFFFF;
        });
        s.stand_in(QUEUE_TEXT_BLOCK).stand_in(QUEUE_HEX_NUMBER).stand_in(QUEUE_FILL_BLANK);
        m.a(4) = TASK;
        m.write32(TASK + DATA_BASE, DATA);
        updown_deltas(0, 0xFFFF, 1, 0);
        std::vector<uint16_t> steps;
        for (int bits = 0; bits < 16; ++bits) {
            const int column = ((bits & 8) ? 1 : 0) - ((bits & 4) ? 1 : 0);
            const int row = ((bits & 2) ? 1 : 0) - ((bits & 1) ? 1 : 0);
            steps.push_back(static_cast<uint16_t>(column));
            steps.push_back(static_cast<uint16_t>(row));
        }
        m.patch_rom(CURSOR_STEPS, steps);
        top_row_limits({24, 24, 24, 24, 24});
        // Entry i is the digit of key bit 23 - i: bits 22-16 give 0-6, 14-8 give 7-D, 4 and 3 give E and F.
        std::vector<uint16_t> digits;
        const uint8_t table[24] = {0x10, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x11, 0x37, 0x38, 0x39,
                                   0x3A, 0x3B, 0x3C, 0x3D, 0x12, 0x13, 0x14, 0x3E, 0x3F, 0x15, 0x16, 0x17};
        for (int i = 0; i < 24; i += 2) digits.push_back(static_cast<uint16_t>(table[i] << 8 | table[i + 1]));
        m.patch_rom(HEX_KEY_DIGITS, digits);
        std::vector<uint16_t> cells;
        for (int c = 0; c < 8; ++c) cells.push_back(cell_vram(c));
        m.patch_rom(CELL_COLUMN_VRAM, cells);
    }

    void updown_deltas(uint16_t none, uint16_t up, uint16_t down, uint16_t both) {
        m.patch_rom(UPDOWN_DELTAS, {none, up, down, both});
    }
    void top_row_limits(const std::vector<uint16_t>& limits) { m.patch_rom(TOP_ROW_LIMITS, limits); }

    void cursor(uint16_t top, uint16_t row, uint16_t column) {
        m.write16(TOP_ROW, top);
        m.write16(CURSOR_ROW, row);
        m.write16(CURSOR_COLUMN, column);
    }
    uint16_t top() const { return m.read16(TOP_ROW); }
    uint16_t row() const { return m.read16(CURSOR_ROW); }
    uint16_t column() const { return m.read16(CURSOR_COLUMN); }
    uint32_t handler() const { return m.read32(TASK); }
    uint32_t field32(uint32_t offset) const { return m.read32(TASK + offset); }
    uint16_t field16(uint32_t offset) const { return m.read16(TASK + offset); }

    void press(uint8_t p2_pressed, uint8_t p2_held = 0, uint8_t start_pressed = 0, uint8_t start_held = 0) {
        m.write8(P2_PRESSED, p2_pressed);
        m.write8(P2_HELD, p2_held);
        m.write8(START_PRESSED, start_pressed);
        m.write8(START_HELD, start_held);
    }

    // The text records queued, one per call of queue_text: the text's address, the register words.
    struct Text {
        uint32_t text;
        uint16_t attribute, width, height, vram;
        uint32_t return_address;
        bool operator==(const Text&) const = default;
    };
    std::vector<Text> texts() const {
        std::vector<Text> out;
        for (const auto& c : s.calls_to(QUEUE_TEXT))
            out.push_back({c.a(0), c.word(REG_D0), c.word(REG_D0 + 1), c.word(REG_D0 + 2), c.word(REG_D0 + 3),
                           c.return_address});
        return out;
    }
    std::vector<BusWrite> card_writes() const { return dev.writes; }
};

inline void PrintTo(const EditorMachine::Text& t, std::ostream* os) {
    *os << std::hex << "{text $" << t.text << " attr $" << t.attribute << " w " << t.width << " h " << t.height
        << " at $" << t.vram << " ret $" << t.return_address << "}";
}

}  // namespace editor
