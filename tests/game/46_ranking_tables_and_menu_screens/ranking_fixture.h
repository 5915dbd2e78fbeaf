// What the ranking tests share: the addresses of the tables and their routines, rows written
// and read as (score, name) pairs, and a pass of a task run through its handler.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "game_machine.h"

namespace ranking {

constexpr uint32_t TABLE_1 = 0x10E010, TABLE_2 = 0x10E072, DISPLAY_TOGGLE = 0x10E070, PENDING_BITS = 0x100029;
constexpr uint32_t DEFAULT_ROWS_1 = 0x02C278, DEFAULT_ROWS_2 = 0x02C2A0;
constexpr uint32_t INSERT_RANKING_ENTRY = 0x02C1CE, STORE_RANKING_ENTRY = 0x02C220, INIT_RANKING_TABLES = 0x02C24E;
constexpr uint32_t FORMAT_SCORE_DIGITS = 0x02CC34, SCORE_DIGIT_BUFFER = 0x108814;
constexpr uint32_t BLANK_CHARS = 0x02CC6A, DIGIT_CHARS = 0x02CC74;

struct Row {
    uint32_t score;
    uint32_t name;
    bool operator==(const Row&) const = default;
};
using Table = std::array<Row, 5>;

inline void write_table(GameMachine& m, uint32_t base, const Table& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        m.write32(base + 8 * static_cast<uint32_t>(i), rows[i].score);
        m.write32(base + 8 * static_cast<uint32_t>(i) + 4, rows[i].name);
    }
}

inline Table read_table(const GameMachine& m, uint32_t base) {
    Table rows{};
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = {m.read32(base + 8 * static_cast<uint32_t>(i)), m.read32(base + 8 * static_cast<uint32_t>(i) + 4)};
    return rows;
}

// ROM words of rows, for patch_rom.
inline std::vector<uint16_t> row_words(const Table& rows) {
    std::vector<uint16_t> words;
    for (const Row& r : rows)
        for (uint32_t v : {r.score, r.name}) {
            words.push_back(static_cast<uint16_t>(v >> 16));
            words.push_back(static_cast<uint16_t>(v));
        }
    return words;
}

// The character tables of format_score_digits: '-' for a leading zero, '0'-'9' for the digits,
// and the bytes after the digits (read for a nibble above 9) as 'A'-'F'.
inline void patch_score_chars(GameMachine& m) {
    m.patch_rom(BLANK_CHARS, {0x2D2D, 0x2D2D, 0x2D2D, 0x2D2D, 0x2D2D, 0x3031, 0x3233, 0x3435, 0x3637, 0x3839});
}

inline std::string digit_buffer(const GameMachine& m) {
    std::string s;
    for (uint32_t i = 0; i < 8; ++i) s += static_cast<char>(m.read8(SCORE_DIGIT_BUFFER + i));
    return s;
}

// One pass of a task: its handler run as a subroutine with A4 = the block.
inline void run_pass(GameMachine& m, uint32_t block) {
    m.a(4) = block;
    m.a(5) = 0x108000;
    const uint32_t handler = m.read32(block);
    ASSERT_EQ(handler & 1, 0u) << std::hex << "handler $" << handler;
    ASSERT_TRUE(m.call(handler)) << std::hex << "handler $" << handler;
}

}  // namespace ranking
