// The sound request queue's work-RAM block and helpers shared by its tests: put words in the
// queue and bytes in the ring, run requests and output runs, and collect what reached the sound
// command port.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cpu_state.h"
#include "game_machine.h"
#include "machine/bus.h"

namespace sound_queue {

constexpr uint32_t RESET_SOUND_QUEUE = 0x0752CE;
constexpr uint32_t QUEUE_SOUND_COMMAND = 0x075302;
constexpr uint32_t QUEUE_SCAN_HEAD = 0x075324;
constexpr uint32_t QUEUE_FULL_EXIT = 0x075350;
constexpr uint32_t QUEUE_EXIT = 0x075354;
constexpr uint32_t SOUND_COMMAND_OUTPUT = 0x07535A;

constexpr uint32_t SOUND_RING = 0x1095C2;
constexpr uint32_t SOUND_QUEUE = 0x1096C2;
constexpr uint32_t SOUND_QUEUE_COUNT = 0x1097C2;
constexpr uint32_t SOUND_RING_READ = 0x1097C4;
constexpr uint32_t SOUND_RING_WRITE = 0x1097C6;
constexpr uint32_t SOUND_STATUS = 0x1097C8;
constexpr uint32_t SOUND_LAST_BYTE = 0x1097C9;
constexpr uint32_t BLOCK_END = 0x1097CA;

constexpr uint8_t REQUESTS_OFF = 0x01;
constexpr uint8_t QUEUE_FULL = 0x20;

constexpr bool is_sound_port(uint32_t address) { return (address & 0xFE0000) == 0x320000; }

// The words the queue holds by its count.
inline std::vector<uint16_t> queued_words(const GameMachine& m) {
    std::vector<uint16_t> words;
    for (uint32_t at = 0; at < m.read16(SOUND_QUEUE_COUNT) && at < 256; at += 2)
        words.push_back(m.read16(SOUND_QUEUE + at));
    return words;
}

// Puts words straight into the queue, as earlier requests of the frame would have.
inline void fill_queue(GameMachine& m, const std::vector<uint16_t>& words) {
    for (size_t i = 0; i < words.size(); ++i) m.write16(SOUND_QUEUE + 2 * static_cast<uint32_t>(i), words[i]);
    m.write16(SOUND_QUEUE_COUNT, static_cast<uint16_t>(2 * words.size()));
}

// One request of game code: the word in D0.w, whatever the high word holds.
inline void request(GameMachine& m, uint16_t word) {
    m.d(0) = 0xA5A50000u | word;
    ASSERT_TRUE(m.call(QUEUE_SOUND_COMMAND));
}

// The bus accesses of one run of a routine as a subroutine, every access through the bus.
inline std::vector<AccessLogEntry> logged_call(GameMachine& m, uint32_t entry) {
    access_log_begin();
    const bool returned = m.call(entry);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    EXPECT_TRUE(returned);
    return std::vector<AccessLogEntry>(log, log + count);
}

// One output run of a sent frame, as the frame work makes it with the registers saved around
// it; returns the bytes written to the sound command port.
inline std::vector<uint8_t> output_run(GameMachine& m) {
    const CpuState saved = cpu;
    std::vector<uint8_t> sent;
    for (const AccessLogEntry& a : logged_call(m, SOUND_COMMAND_OUTPUT)) {
        if (a.is_write && is_sound_port(a.addr)) {
            EXPECT_EQ(a.size, 1) << "a word written to the sound command port";
            sent.push_back(static_cast<uint8_t>(a.value));
        }
    }
    const int64_t cycles = cpu.cycles;
    const uint64_t instructions = cpu.instr_count;
    cpu = saved;
    cpu.cycles = cycles;
    cpu.instr_count = instructions;
    return sent;
}

// Runs entry as a subroutine with no cycle budget, so no loop is cut at its head; the calls it
// makes run the same way.
inline void run_uncut(GameMachine& m, uint32_t entry) {
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    m.pc() = entry;
    for (int blocks = 0; (m.pc() & 0xFFFFFF) != GameMachine::RETURN_SENTINEL; ++blocks) {
        ASSERT_LT(blocks, 100) << "no return";
        m.run_block(m.pc() & 0xFFFFFF);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

inline std::vector<uint8_t> block_bytes(const GameMachine& m) {
    std::vector<uint8_t> bytes;
    for (uint32_t at = SOUND_RING; at < BLOCK_END; ++at) bytes.push_back(m.read8(at));
    return bytes;
}

}  // namespace sound_queue
