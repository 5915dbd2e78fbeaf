// What the tests of the tool windows share: a window's block and a target task block, the globals
// of the window system, and the text services stood in with the effects the window code relies
// on (queue_text consumes its characters and leaves D1 = D2 = $FFFF, queue_hex_number consumes
// its digits), each queued record kept with its registers and, for text, its characters.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game_machine.h"
#include "game_services.h"

namespace windows {

constexpr uint32_t WINDOW = 0x100600, TARGET = 0x100900;
constexpr uint32_t GAME_FLAGS_2 = 0x10E002, INPUT_HOLD = 0x108D48, WINDOW_COUNT = 0x108D49,
                   LINE_BUFFER = 0x108D4A, TEXT_INDEX = 0x108E8A, TASK_COUNT = 0x104184;
constexpr uint32_t P2_HELD = 0x10FD9C, P2_PRESSED = 0x10FD9D, P2_REPEAT = 0x10FD9E, START_PRESSED = 0x10FDAD;
constexpr uint32_t QUEUE_HEX_NUMBER = 0x00187C, QUEUE_FILL = 0x001A04;
// WindowBlock fields.
constexpr uint32_t COLUMN = 32, DRAWN_COLUMN = 33, ROW = 36, DRAWN_ROW = 37, WIDTH = 92, HEIGHT = 93,
                   KIND = 128, TAG_ROW_FLAG = 129, STATE = 130, CURSOR = 131, CURSOR_MAX = 132,
                   FIRST_ENTRY = 133, VALUE = 134, STEP = 136, TARGET_TASK = 138;
constexpr uint8_t UP = 0x01, DOWN = 0x02, LEFT = 0x04, RIGHT = 0x08, A = 0x10, B = 0x20, C = 0x40, D = 0x80;

// One record of the transfer queue as the window code asked for it.
struct Queued {
    char kind;          // 'T' queue_text, 'F' queue_fill (blank: tile $0320), 'H' queue_hex_number
    uint16_t tile;      // D0.w: the attribute word (text, digits) or the fill tile
    uint16_t columns;   // D1.w + 1
    uint16_t rows;      // D2.w + 1 (1 for digits)
    uint16_t address;   // D3.w
    std::string text;   // the characters (text) or the digits (hex)
    bool operator==(const Queued&) const = default;
};

inline void PrintTo(const Queued& q, std::ostream* os) {
    *os << q.kind << std::hex << " $" << q.tile << " " << std::dec << q.columns << "x" << q.rows << " at $"
        << std::hex << q.address << " \"" << q.text << "\"";
}

struct WindowMachine {
    GameMachine m;
    services::GameServices s{m};
    std::vector<Queued> queue;
    std::vector<uint32_t> free_blocks{0x100A00, 0x100B00, 0x100C00};

    WindowMachine() {
        s.stand_in(services::QUEUE_TEXT, [this](services::ServiceContext& c) {
            const uint16_t cols = static_cast<uint16_t>(c.d(1) + 1), rows = static_cast<uint16_t>(c.d(2) + 1);
            std::string text;
            for (uint32_t i = 0; i < uint32_t(cols) * rows; ++i) text += static_cast<char>(c.read8(c.a(0) + i));
            queue.push_back({'T', static_cast<uint16_t>(c.d(0)), cols, rows, static_cast<uint16_t>(c.d(3)), text});
            c.a(0) += uint32_t(cols) * rows;
            c.d(1) |= 0xFFFF;
            c.d(2) |= 0xFFFF;
        });
        auto fill = [this](bool blank) {
            return [this, blank](services::ServiceContext& c) {
                queue.push_back({'F', static_cast<uint16_t>(blank ? 0x0320 : c.d(0)), static_cast<uint16_t>(c.d(1) + 1),
                                 static_cast<uint16_t>(c.d(2) + 1), static_cast<uint16_t>(c.d(3)), ""});
                c.d(2) |= 0xFFFF;
                c.d(4) |= 0xFFFF;
            };
        };
        s.stand_in(services::QUEUE_FILL_BLANK, fill(true));
        s.stand_in(QUEUE_FILL, fill(false));
        s.stand_in(QUEUE_HEX_NUMBER, [this](services::ServiceContext& c) {
            const int digits = static_cast<uint16_t>(c.d(1)) + 1;
            std::string text;
            for (int i = digits - 1; i >= 0; --i) text += "0123456789ABCDEF"[(c.d(7) >> (4 * i)) & 0xF];
            queue.push_back({'H', static_cast<uint16_t>(c.d(0)), static_cast<uint16_t>(digits), 1,
                             static_cast<uint16_t>(c.d(3)), text});
            c.d(7) = digits >= 8 ? 0 : c.d(7) >> (4 * digits);
            c.d(1) |= 0xFFFF;
        });
        // create_task: the next free block, its handler, priority and parent; D7 = 0, A1 = the block.
        s.stand_in(services::CREATE_TASK, [this](services::ServiceContext& c) {
            const uint32_t block = free_blocks.front();
            free_blocks.erase(free_blocks.begin());
            c.write32(block, c.a(6));
            c.write16(block + 8, static_cast<uint16_t>(c.d(7)));
            c.write16(block + 10, static_cast<uint16_t>(c.d(6)));
            c.a(1) = block;
            c.d(7) = 0;
        });
        s.stand_in(services::SET_TASK_HANDLER).stand_in(services::REMOVE_TASK);
        m.a(4) = WINDOW;
    }

    // A window of the given place and size, with or without the focus.
    void window(uint32_t block, uint8_t column, uint8_t row, uint8_t width, uint8_t height, bool focus) {
        m.write8(block + COLUMN, column);
        m.write8(block + DRAWN_COLUMN, column);
        m.write8(block + ROW, row);
        m.write8(block + DRAWN_ROW, row);
        m.write8(block + WIDTH, width);
        m.write8(block + HEIGHT, height);
        m.write8(block + STATE, focus ? 1 : 0);
    }
    // Registers that the code under test must load before it uses them hold junk.
    void junk(std::initializer_list<int> data_registers) {
        for (int n : data_registers) m.d(n) = 0xA5A5A5A5u ^ static_cast<uint32_t>(n);
    }
    // Program ROM bytes (tables and texts that the ROM files hold).
    void rom_bytes(uint32_t address, const std::string& bytes) {
        std::vector<uint16_t> words;
        for (size_t i = 0; i < bytes.size(); i += 2)
            words.push_back(static_cast<uint16_t>(uint8_t(bytes[i]) << 8 | (i + 1 < bytes.size() ? uint8_t(bytes[i + 1]) : 0xFF)));
        m.patch_rom(address, words);
    }
    void tag(uint32_t block, const char* eight) {
        for (int i = 0; i < 8; ++i) m.write8(block + 24 + i, static_cast<uint8_t>(eight[i]));
    }
    std::string bytes_at(uint32_t address, int n) const {
        std::string out;
        for (int i = 0; i < n; ++i) out += static_cast<char>(m.read8(address + i));
        return out;
    }
};

inline uint16_t text_address(int column, int row) { return static_cast<uint16_t>(0x7000 + 32 * column + row); }

}  // namespace windows
