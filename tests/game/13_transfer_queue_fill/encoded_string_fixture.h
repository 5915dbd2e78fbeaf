// A machine prepared for queue_encoded_string: both tile tables filled with entries whose bytes
// tell code and position apart, a string in work RAM, and a queue of stale words behind the
// records already there; and the records that a list of lines must produce, built from the
// record format and the tables' index rules.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game_machine.h"

namespace encoded_string {

constexpr uint32_t MAIN = 0x001A2C;
constexpr uint32_t OFFSET = 0x1041DA, QUEUE = 0x1041DC, SELECTOR = 0x10E04F;
constexpr uint32_t TABLE_A = 0x080040, TABLE_B = 0x0809A0;
constexpr uint32_t STRING = 0x106000;  // work RAM well away from the queue
constexpr uint16_t STALE = 0xA5A5;     // what the queue holds where nothing may be written
constexpr uint32_t STACK = 0x10F000;   // A7 of a fresh machine

// The code whose entry offset 5 x $199A = $8002 is a negative word: its entry lies at $078042.
constexpr uint16_t FAR_CODE = 0x199A;
constexpr uint32_t FAR_ENTRY = 0x078042;

// Entry of string_tile_table_a for code c: byte 0 the high byte of all four tiles, then the low
// bytes of upper-left, upper-right, lower-left and lower-right.
inline std::array<uint8_t, 5> entry_a(uint16_t c) {
    if (c == FAR_CODE) return {0x5A, 0x11, 0x22, 0x33, 0x44};
    return {static_cast<uint8_t>(0x80 + c), static_cast<uint8_t>(4 * c), static_cast<uint8_t>(4 * c + 1),
            static_cast<uint8_t>(4 * c + 2), static_cast<uint8_t>(4 * c + 3)};
}
// Entry of string_tile_table_b for character byte c: upper tile, lower tile.
inline uint8_t upper_b(uint8_t c) { return static_cast<uint8_t>(0x80 | c); }
inline uint8_t lower_b(uint8_t c) { return c; }

inline std::vector<uint16_t> words_of(const std::vector<uint8_t>& bytes) {
    std::vector<uint16_t> words;
    for (size_t i = 0; i < bytes.size(); i += 2) {
        const uint8_t low = i + 1 < bytes.size() ? bytes[i + 1] : 0xFF;
        words.push_back(static_cast<uint16_t>(bytes[i] << 8 | low));
    }
    return words;
}

// Codes 0-63 of table A, all 128 entries of table B, the far entry of $199A and, where a wrong
// unsigned offset would read it ($080040 + $8002), something else.
inline void load_tables(GameMachine& m) {
    std::vector<uint8_t> a;
    for (uint16_t c = 0; c < 64; ++c)
        for (uint8_t b : entry_a(c)) a.push_back(b);
    m.patch_rom(TABLE_A, words_of(a));
    std::vector<uint8_t> b;
    for (int c = 0; c < 128; ++c) {
        b.push_back(upper_b(static_cast<uint8_t>(c)));
        b.push_back(lower_b(static_cast<uint8_t>(c)));
    }
    m.patch_rom(TABLE_B, words_of(b));
    const std::array<uint8_t, 5> far = entry_a(FAR_CODE);
    m.patch_rom(FAR_ENTRY, words_of({far.begin(), far.end()}));
    m.patch_rom(TABLE_A + 0x8002, {0xEEEE, 0xEEEE, 0xEEEE});
}

// A queue left by earlier writers: `offset` bytes of records (a signed word), then their $FFFF,
// stale words before and after.
inline void set_queue(GameMachine& m, uint16_t offset) {
    const uint32_t end = QUEUE + static_cast<uint32_t>(static_cast<int16_t>(offset));
    for (uint32_t a = end - 0x40; a < end + 0x300; a += 2) m.write16(a, STALE);
    m.write16(OFFSET, offset);
    m.write16(end, 0xFFFF);
}

inline void set_word_string(GameMachine& m, const std::vector<uint16_t>& codes) {
    for (size_t i = 0; i < codes.size(); ++i) m.write16(STRING + 2 * static_cast<uint32_t>(i), codes[i]);
}
inline void set_byte_string(GameMachine& m, const std::vector<uint8_t>& codes) {
    for (size_t i = 0; i < codes.size(); ++i) m.write8(STRING + static_cast<uint32_t>(i), codes[i]);
}

// One line of text as its record must come out: its VRAM address and its character codes.
struct Line {
    uint16_t vram;
    std::vector<uint16_t> codes;
};

// Records of the word decoder: width 2n, upper row (left, right of each character), lower row.
inline std::vector<uint16_t> word_records(const std::vector<Line>& lines) {
    std::vector<uint16_t> out;
    for (const Line& line : lines) {
        out.push_back(line.vram);
        out.push_back(static_cast<uint16_t>(2 * line.codes.size() - 1));
        out.push_back(1);
        for (int row = 0; row < 2; ++row)
            for (uint16_t c : line.codes) {
                const std::array<uint8_t, 5> e = entry_a(c);
                out.push_back(static_cast<uint16_t>(e[0] << 8 | e[1 + 2 * row]));
                out.push_back(static_cast<uint16_t>(e[0] << 8 | e[2 + 2 * row]));
            }
    }
    out.push_back(0xFFFF);
    return out;
}

// Records of the byte decoder: width n, the upper tiles, then the lower ones, all $07xx.
inline std::vector<uint16_t> byte_records(const std::vector<Line>& lines) {
    std::vector<uint16_t> out;
    for (const Line& line : lines) {
        out.push_back(line.vram);
        out.push_back(static_cast<uint16_t>(line.codes.size() - 1));
        out.push_back(1);
        for (uint16_t c : line.codes) out.push_back(static_cast<uint16_t>(0x0700 | upper_b(static_cast<uint8_t>(c))));
        for (uint16_t c : line.codes) out.push_back(static_cast<uint16_t>(0x0700 | lower_b(static_cast<uint8_t>(c))));
    }
    out.push_back(0xFFFF);
    return out;
}

inline std::vector<uint16_t> words_at(const GameMachine& m, uint32_t address, size_t count) {
    std::vector<uint16_t> out;
    for (size_t i = 0; i < count; ++i) out.push_back(m.read16(address + 2 * static_cast<uint32_t>(i)));
    return out;
}

// Registers that carry nothing in, set to values the routine must overwrite or keep.
inline void set_registers(GameMachine& m, uint16_t d1, uint16_t d3) {
    for (int r = 0; r < 8; ++r) m.d(r) = 0x51525354u + 0x01010101u * static_cast<uint32_t>(r);
    m.d(1) = 0xABCD0000u | d1;
    m.d(3) = 0x12340000u | d3;
    m.a(0) = STRING;
    m.a(1) = 0x00500100;
    m.a(2) = 0x00500200;
    m.a(3) = 0x00500300;
    m.a(4) = 0x00500400;
    m.a(6) = 0x00500600;
}

// The return address of a call, on the stack.
inline void push_return(GameMachine& m) {
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
}

// Runs one whole call in a single block (no budget exit) and returns to the sentinel.
inline void run_uncut(GameMachine& m) {
    push_return(m);
    m.run_block(MAIN);
}

}  // namespace encoded_string
