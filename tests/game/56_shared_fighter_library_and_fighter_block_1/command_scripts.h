// Command scripts for the two recognizers, patched into unused program ROM: a fighter type's
// command list, the shared scripts, and the pattern tables the element match reads. The scan
// of one frame runs with the slot's three input bytes given.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "56_shared_fighter_library_and_fighter_block_1/library_fixture.h"

namespace library {

constexpr uint32_t SCAN = 0x044638, SCAN_SHARED = 0x0447D2;
constexpr uint32_t COMMAND_LISTS = 0x0583DC, COMMAND_LISTS_2 = 0x058414, SHARED_SCRIPTS = 0x0583B0;
constexpr uint32_t PATTERNS = 0x044718, PATTERNS_MIRRORED = 0x044730;
constexpr uint32_t RECORDS_P0 = 0x1000AA, RECORDS_P1 = 0x100022;            // from $0446A4
constexpr uint32_t SHARED_RECORDS_P0 = 0x10009A, SHARED_RECORDS_P1 = 0x1000A6;  // from $0448A0
constexpr uint32_t SCRIPT_AREA = 0x0FE000;
constexpr uint32_t FACING_VALUE = 132, CODE_214 = 214, LIFE_215 = 215, CODE_212 = 212, LIFE_213 = 213;
constexpr uint8_t COMMAND_SLOT = 3;

struct Commands : Library {
    uint32_t next_free = SCRIPT_AREA;

    Commands() {
        m.write8(P1 + SLOT_INDEX, COMMAND_SLOT);
        // Pattern byte i is i in the plain table and i + $40 in the mirrored one. The mirrored
        // table's first 16 bytes are placed (some entries decode them as code), read here as
        // data: i + $40 there tells a mirrored read from a plain one.
        std::vector<uint8_t> plain, mirrored;
        for (uint8_t i = 0; i < 24; ++i) {
            plain.push_back(i);
            mirrored.push_back(static_cast<uint8_t>(0x40 + i));
        }
        patch_bytes(PATTERNS, plain);
        patch_bytes(PATTERNS_MIRRORED, mirrored, true);
    }
    // `placed`: the bytes lie on placed ones, on purpose (see the caller).
    void patch_bytes(uint32_t address, const std::vector<uint8_t>& bytes, bool placed = false) {
        const uint32_t first = address & ~1u, end = address + static_cast<uint32_t>(bytes.size());
        std::vector<uint16_t> words;
        for (uint32_t a = first; a < end; a += 2) {
            uint16_t w = m.read16(a);
            for (uint32_t b = a; b < a + 2; ++b) {
                if (b < address || b >= end) continue;
                const uint8_t v = bytes[b - address];
                w = static_cast<uint16_t>(b & 1 ? (w & 0xFF00) | v : (w & 0x00FF) | v << 8);
            }
            words.push_back(w);
        }
        if (placed) {
            m.patch_placed_rom(first, words);
        } else {
            m.patch_rom(first, words);
        }
    }
    // Places a script in the script area and returns its address.
    uint32_t script(std::initializer_list<uint8_t> bytes) {
        const uint32_t at = next_free;
        patch_bytes(at, bytes);
        next_free = (at + static_cast<uint32_t>(bytes.size()) + 3) & ~1u;
        return at;
    }
    // The command list of `type` in the table `lists` names these scripts.
    void command_list(uint16_t type, const std::vector<uint32_t>& scripts, uint32_t lists = COMMAND_LISTS) {
        const uint32_t list = next_free;
        std::vector<uint16_t> words = {static_cast<uint16_t>(scripts.size())};
        for (uint32_t s : scripts) {
            words.push_back(static_cast<uint16_t>(s >> 16));
            words.push_back(static_cast<uint16_t>(s));
        }
        m.patch_rom(list, words);
        next_free = list + 2 * static_cast<uint32_t>(words.size());
        patch_long(lists + 4 * type, list);
        m.write16(P1 + TYPE, type);
    }
    void inputs(uint8_t byte0, uint8_t byte1, uint8_t byte2) {
        const uint32_t entry = SLOT_TABLE + 4 * COMMAND_SLOT;
        m.write8(entry, byte0);
        m.write8(entry + 1, byte1);
        m.write8(entry + 2, byte2);
    }
    // One frame of `scan` with slot byte 2 = `byte2` (bytes 0 and 1 zero).
    void frame(uint8_t byte2, uint32_t scan = SCAN) {
        inputs(0, 0, byte2);
        ASSERT_TRUE(m.call(scan));
    }
    uint16_t progress(uint32_t record) const { return m.read16(record); }
    uint8_t timer(uint32_t record) const { return m.read8(record + 2); }
};

// Mirrored pattern i as an input byte (plain pattern i is i itself).
constexpr uint8_t mirrored(uint8_t i) { return static_cast<uint8_t>(0x40 + i); }

}  // namespace library
