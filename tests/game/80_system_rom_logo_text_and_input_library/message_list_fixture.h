// A machine for the message-list engine's tests: a command table with every routine, a clear
// video RAM, a builder for messages and lists, and a walk that checks the list is emptied.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "game_machine.h"
#include "machine/video.h"

namespace message_list {

constexpr uint32_t RUN_MESSAGE_LIST = 0xC1871E;
constexpr uint32_t INSIDE_FIRST_TEST = 0xC18720;
constexpr uint32_t COMMAND_TABLE = 0xC1877E;

constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST_LOCK = 0x10FDC2;
constexpr uint32_t MESSAGE_CALL_SP = 0x10FEC6;
constexpr uint32_t MESSAGE_CALL_STACK = 0x10FECA;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;

// The command routines, in the order of the codes this test's table gives them. Codes 0-5 and 7
// are the system ROM's own; the rest of the table comes with the ROM file, so the test sets it.
enum Code : uint8_t {
    END = 0, STRING_FORMAT = 1, MODULO = 2, ADDRESS = 3, STRING_AT = 4, MOVE_ADDRESS = 5,
    RETURN = 6, INLINE_STRING = 7, TALL_TEXT = 8, FILL = 9, CALL = 10, FILL_COUNTING = 11,
    TALL_TEXT_MAPPED = 12, RETURN_TOO = 13, BEYOND_TABLE = 14,
};
constexpr uint32_t ROUTINES[14] = {0xC187B6, 0xC187C4, 0xC187CC, 0xC187D4, 0xC1881A, 0xC18832, 0xC187EE,
                                   0xC18814, 0xC188DC, 0xC187FE, 0xC187DA, 0xC18808, 0xC18876, 0xC187EE};

// Builds a message (or a list) byte by byte; words and longs high byte first.
struct Bytes {
    std::vector<uint8_t> bytes;
    Bytes& head(uint8_t p, uint8_t code) { return b(p).b(code); }
    Bytes& b(uint8_t v) { bytes.push_back(v); return *this; }
    Bytes& w(uint16_t v) { return b(static_cast<uint8_t>(v >> 8)).b(static_cast<uint8_t>(v)); }
    Bytes& l(uint32_t v) { return w(static_cast<uint16_t>(v >> 16)).w(static_cast<uint16_t>(v)); }
    Bytes& text(const std::string& s) { for (char c : s) b(static_cast<uint8_t>(c)); return *this; }
    Bytes& align() { if (bytes.size() & 1) b(0xEE); return *this; }  // a pad the code must skip
};

inline uint16_t& vram(uint16_t address) { return video_state.vram[vram_index(address)]; }
inline void clear_vram() { std::memset(video_state.vram, 0, sizeof video_state.vram); }

class MessageListEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<uint16_t> table;
        for (uint32_t r : ROUTINES) {
            table.push_back(static_cast<uint16_t>(r >> 16));
            table.push_back(static_cast<uint16_t>(r));
        }
        m.patch_rom(COMMAND_TABLE, table);
        std::memset(video_state.vram, 0, sizeof video_state.vram);
        video_state.vram_addr = 0;
        video_state.vram_modulo = 1;
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
    }

    void put(uint32_t address, const Bytes& data) {
        for (size_t i = 0; i < data.bytes.size(); ++i) m.write8(address + static_cast<uint32_t>(i), data.bytes[i]);
    }
    // The list: its entries from $10FF00, and message_list_end after them.
    void queue(const Bytes& list) {
        put(MESSAGE_LIST, list);
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST + static_cast<uint32_t>(list.bytes.size()));
    }
    void walk() {
        ASSERT_TRUE(m.call(RUN_MESSAGE_LIST));
        EXPECT_EQ(m.read8(MESSAGE_LIST_LOCK), 0);
        EXPECT_EQ(m.read32(MESSAGE_LIST_END), MESSAGE_LIST);
    }
    // Runs one message at $100000 from a list that holds only its address.
    void run_message(const Bytes& message) {
        put(0x100000, message);
        queue(Bytes().l(0x100000));
        walk();
    }
    std::vector<uint16_t> words(uint16_t address, int count, int step = 1) {
        std::vector<uint16_t> out;
        for (int i = 0; i < count; ++i) out.push_back(vram(static_cast<uint16_t>(address + i * step)));
        return out;
    }

    GameMachine m;
};

}  // namespace message_list
