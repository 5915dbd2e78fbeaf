// What the tests of the text writers of the video-RAM transfer queue share: a queue left by
// earlier writers, the caller's registers around a call, the record a call must leave, the stops
// of a call run with its budget spent, and the character maps in program ROM.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "core/cpu_state.h"
#include "core/interp_bridge.h"
#include "core/m68k/m68k.h"
#include "game_checks.h"
#include "game_machine.h"

namespace text_queue {

constexpr uint32_t OFFSET = 0x1041DA, QUEUE = 0x1041DC, QUEUE_END = 0x1051DC, WIDTH_SAVE = 0x1056C2;
constexpr uint32_t STRING = 0x106000;  // work RAM well away from the queue
constexpr uint32_t CALLER_A2 = 0x0012ABCE;
constexpr uint16_t STALE = 0xA5A5;  // what the queue holds where nothing may be written
constexpr uint32_t SENTINEL = GameMachine::RETURN_SENTINEL;

// A queue left by earlier writers: `offset` bytes of records, then their $FFFF (or the empty
// mark $0000 when the offset is 0), stale words after it.
inline void set_queue(GameMachine& m, uint16_t offset) {
    for (uint32_t a = QUEUE; a < QUEUE_END; a += 2) m.write16(a, STALE);
    m.write16(OFFSET, offset);
    m.write16(QUEUE + offset, offset == 0 ? 0x0000 : 0xFFFF);
}

inline std::vector<uint16_t> words_at(const GameMachine& m, uint32_t address, size_t count) {
    std::vector<uint16_t> out;
    for (size_t i = 0; i < count; ++i) out.push_back(m.read16(address + 2 * static_cast<uint32_t>(i)));
    return out;
}

inline std::vector<uint8_t> bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

inline void write_string(GameMachine& m, uint32_t address, const std::vector<uint8_t>& string) {
    for (size_t i = 0; i < string.size(); ++i) m.write8(address + static_cast<uint32_t>(i), string[i]);
}

// The return address of the call on top of the stack.
inline void push_return(GameMachine& m) {
    m.a(7) -= 4;
    m.write32(m.a(7), SENTINEL);
}

// The registers a call passes (D0-D3 and the source in A0), the others set to values the
// writers must keep: D4-D7 $40404044-$40404047, A1-A4 $00500100-$00500400, A6 $00123456.
inline void set_call_registers(GameMachine& m, uint32_t d0, uint32_t d1, uint32_t d2, uint32_t d3, uint32_t a0) {
    m.d(0) = d0;
    m.d(1) = d1;
    m.d(2) = d2;
    m.d(3) = d3;
    m.a(0) = a0;
    for (int r = 4; r < 8; ++r) m.d(r) = 0x40404040u + static_cast<uint32_t>(r);
    for (int r = 1; r < 5; ++r) m.a(r) = 0x00500000u + 0x100u * static_cast<uint32_t>(r);
    m.a(6) = 0x00123456;
}

// The record at `start_offset` in the queue, its $FFFF (`end` names it in the messages) and
// nothing written after it or before the record. Gives the address of the $FFFF.
inline uint32_t expect_record(const GameMachine& m, uint16_t start_offset, const std::vector<uint16_t>& want,
                              const char* end = "end word") {
    const uint32_t record = QUEUE + start_offset;
    EXPECT_EQ(words_at(m, record, want.size()), want);
    const uint32_t end_word = record + 2 * static_cast<uint32_t>(want.size());
    EXPECT_EQ(m.read16(end_word), 0xFFFF) << end;
    EXPECT_EQ(m.read16(end_word + 2), STALE) << "written past the " << end;
    if (start_offset > 0) {
        EXPECT_EQ(m.read16(record - 2), STALE) << "written before the record";
    }
    return end_word;
}

// Runs a call entered at the PC with the budget spent, block by block, until it returns:
// at every stop the offset counts the words stored so far and no end word is written yet.
// Gives the PCs it stopped at.
inline std::vector<uint32_t> run_to_every_stop(GameMachine& m, uint16_t start_offset) {
    std::vector<uint32_t> stops;
    while (m.pc() != SENTINEL && stops.size() < 100) {
        m.run_block(m.pc(), cpu.cycles);
        if (m.pc() == SENTINEL) break;
        stops.push_back(m.pc());
        const uint32_t stored = (m.a(1) - (QUEUE + start_offset + 6)) / 2;
        EXPECT_EQ(m.read16(OFFSET), start_offset + 6 + 2 * stored) << "stop " << stops.size();
        EXPECT_EQ(m.read16(m.a(1)), STALE) << "no end word at stop " << stops.size();
    }
    return stops;
}

// Runs the call through the interpreter, from the PC up to `entry` (an instruction start it
// reaches), and gives the cycles and instructions it took there.
inline Counters interpret_to(uint32_t entry) {
    Counters interpreted{0, 0};
    interp_load_state();
    while (interp_pc() != entry && interpreted.instructions < 1000) {
        interpreted.cycles += m68k_execute(1);
        ++interpreted.instructions;
    }
    interp_store_state();
    return interpreted;
}

// The cost of a call resumed at a block after the interpreter's share: both together are the
// cost of the uncut call.
inline void expect_resumed_cost(const Counters& interpreted, const Counters& start, int64_t cycles,
                                uint64_t instructions) {
    EXPECT_EQ(cpu.cycles - start.cycles + interpreted.cycles, cycles);
    EXPECT_EQ(cpu.instr_count - start.instructions + interpreted.instructions, instructions);
}

// The character maps' bytes: each a function of its address, so that a tile word tells which
// map byte it came from. patch_map puts them into program ROM from `from` to `to`. Indices up to
// 255 reach placed bytes, which the writers read as data: a few map words the sources place as
// code, and the code after the maps.
inline uint8_t map_byte(uint32_t address) { return static_cast<uint8_t>(address * 37 + (address >> 8) * 101); }

inline void patch_map(GameMachine& m, uint32_t from, uint32_t to) {
    for (uint32_t a = from; a < to; a += 2) m.patch_placed_rom(a, {static_cast<uint16_t>(map_byte(a) << 8 | map_byte(a + 1))});
}

// A case's text as a test name: its letters and digits.
inline std::string test_name(const char* text) {
    std::string name;
    for (const char* p = text; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

}  // namespace text_queue
