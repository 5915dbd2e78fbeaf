// The debug monitor's dump pages: cursor movement, the address steps with their wraps, and the
// eight-row dump record that button C queues.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "game_machine.h"
#include "machine/video.h"

namespace {

constexpr uint32_t MEMORY_DUMP = 0xC163C8;
constexpr uint32_t VRAM_DUMP = 0xC16498;
constexpr uint32_t MEMORY_STEPS = 0xC1642E;
constexpr uint32_t VRAM_STEPS = 0xC16522;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t DUMP_ADDRESS = 0x10FD5E;
constexpr uint32_t VRAM_DUMP_ADDRESS = 0x10FD62;
constexpr uint32_t MONITOR_CURSOR = 0x10FD76;
constexpr uint32_t FRAME_COUNT = 0x10FD78;
constexpr uint32_t INPUT_REPEAT = 0x10FD98;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;

constexpr uint8_t UP = 0x01, DOWN = 0x02, LEFT = 0x04, RIGHT = 0x08, BUTTON_C = 0x40;

// Where the address line's record ends: the dump record, if any, follows it.
constexpr uint32_t AFTER_ADDRESS_LINE = MESSAGE_LIST + 26;
constexpr uint32_t DUMP_RECORD_SIZE = 14 + 8 * 26 - 2;  // the last row ends with $0000, not a next-row long

struct Page {
    GameMachine m;
    explicit Page(uint32_t routine_steps) {
        m.a(5) = SYS_A5;
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        m.write16(FRAME_COUNT, 0);  // outside the blink phase: only the address line is queued
        // One digit's step per cursor position, the last digit the smallest. The video RAM dump
        // reads only positions 2-4: its table's first two longs are the wrap's last exit.
        const std::vector<uint16_t> steps{0x0010, 0x0000, 0x0001, 0x0000, 0x0000,
                                          0x1000, 0x0000, 0x0100, 0x0000, 0x0010};
        const uint32_t first = routine_steps == VRAM_STEPS ? 2 : 0;
        m.patch_rom(routine_steps + 4 * first, std::vector<uint16_t>(steps.begin() + 2 * first, steps.end()));
    }
    void run(uint32_t routine, uint8_t input) {
        m.write8(INPUT_REPEAT, input);
        ASSERT_TRUE(m.call(routine));
    }
};

// The dump record: eight rows of four groups of four digits at column 3, row 16.
std::vector<uint8_t> dump_record(const std::vector<std::string>& groups) {
    std::vector<uint8_t> r{0, 0, 0, 0, 0x00, 0x01, 0xF0, 0xFF, 0x20, 0x02, 0x00, 0x03, 0x70, 0x70};
    for (int row = 0; row < 8; ++row) {
        r.insert(r.end(), {0x00, 0x07});
        for (int g = 0; g < 4; ++g) {
            const std::string& text = groups[size_t(4 * row + g)];
            r.insert(r.end(), text.begin(), text.end());
            r.push_back(g == 3 ? 0xFF : 0x20);
        }
        if (row < 7) r.insert(r.end(), {0x00, 0x05, 0x00, 0x01});
        else r.insert(r.end(), {0x00, 0x00});
    }
    return r;
}

std::vector<uint8_t> read_bytes(GameMachine& m, uint32_t from, size_t count) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i < count; ++i) out.push_back(m.read8(from + uint32_t(i)));
    return out;
}

std::string hex4(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", value & 0xFFFF);
    return text;
}

TEST(MonitorDumpPages, LeftAndRightMoveTheCursorWithWrap) {
    struct Case {
        uint32_t routine;
        uint16_t cursor;
        uint8_t input;
        uint16_t expected;
    };
    const Case cases[] = {
        {MEMORY_DUMP, 0, LEFT, 4},          {MEMORY_DUMP, 4, RIGHT, 0},
        {MEMORY_DUMP, 2, LEFT, 1},          {MEMORY_DUMP, 2, RIGHT, 3},
        {MEMORY_DUMP, 1, LEFT | RIGHT, 2},  // right wins
        {VRAM_DUMP, 2, LEFT, 4},            {VRAM_DUMP, 4, RIGHT, 2},
        {VRAM_DUMP, 3, LEFT, 2},            {VRAM_DUMP, 3, RIGHT, 4},
        {VRAM_DUMP, 0, LEFT, 2},  // -1 is past digit 4 as an unsigned word
        {MEMORY_DUMP, 3, LEFT | BUTTON_C | UP, 2},  // the direction only
    };
    for (const Case& c : cases) {
        Page p(c.routine == MEMORY_DUMP ? MEMORY_STEPS : VRAM_STEPS);
        p.m.write32(DUMP_ADDRESS, 0x00123456);
        p.m.write32(VRAM_DUMP_ADDRESS, 0x00007000);
        p.m.write16(MONITOR_CURSOR, c.cursor);
        p.run(c.routine, c.input);
        EXPECT_EQ(p.m.read16(MONITOR_CURSOR), c.expected) << std::hex << c.routine << " " << c.cursor;
        EXPECT_EQ(p.m.read32(DUMP_ADDRESS), 0x00123456u);
        EXPECT_EQ(p.m.read32(VRAM_DUMP_ADDRESS), 0x00007000u);
        EXPECT_EQ(p.m.read32(MESSAGE_LIST_END), AFTER_ADDRESS_LINE);
    }
}

TEST(MonitorDumpPages, UpAndDownStepTheAddress) {
    struct Case {
        uint32_t routine;
        uint16_t cursor;
        uint8_t input;
        uint32_t address;
        uint32_t expected;
    };
    const Case cases[] = {
        {MEMORY_DUMP, 4, UP, 0x000000, 0xFFFFF0},    // 24-bit wrap
        {MEMORY_DUMP, 4, DOWN, 0xFFFFF8, 0x000008},
        {MEMORY_DUMP, 0, DOWN, 0x123456, 0x223456},
        {MEMORY_DUMP, 3, UP | DOWN, 0x123456, 0x123356},  // up wins
        {MEMORY_DUMP, 2, UP | BUTTON_C, 0x123456, 0x122456},
        {VRAM_DUMP, 4, DOWN, 0x73E0, 0x8000},  // over the gap
        {VRAM_DUMP, 4, UP, 0x8000, 0x73E0},
        {VRAM_DUMP, 3, DOWN, 0x73D0, 0x80D0},  // stepped again until out of the gap
        {VRAM_DUMP, 4, DOWN, 0x73D0, 0x73E0},  // the gap's lower edge is inside the range
        {VRAM_DUMP, 4, DOWN, 0x7FF0, 0x8000},
        {VRAM_DUMP, 4, DOWN, 0x73D1, 0x8001},  // $73E1 is the gap's first address
        {VRAM_DUMP, 4, DOWN, 0x856F, 0x857F},  // the last sprite word is kept
        {VRAM_DUMP, 4, UP, 0x0008, 0x8560},    // below 0: the sprite words' last rows
        {VRAM_DUMP, 4, DOWN, 0x8570, 0x0000},  // past $857F: 0
        {VRAM_DUMP, 4, DOWN, 0x8560, 0x8570},
        {VRAM_DUMP, 3, UP, 0x1234, 0x1134},
    };
    for (const Case& c : cases) {
        const bool memory = c.routine == MEMORY_DUMP;
        Page p(memory ? MEMORY_STEPS : VRAM_STEPS);
        const uint32_t variable = memory ? DUMP_ADDRESS : VRAM_DUMP_ADDRESS;
        p.m.write32(variable, c.address);
        p.m.write32(variable + 4, 0x00ABCDEF);  // the next page's address
        p.m.write16(MONITOR_CURSOR, c.cursor);
        p.run(c.routine, c.input);
        EXPECT_EQ(p.m.read32(variable), c.expected) << std::hex << c.address << " " << int(c.input);
        EXPECT_EQ(p.m.read32(variable + 4), 0x00ABCDEFu) << std::hex << c.address << " " << int(c.input);
        EXPECT_EQ(p.m.read16(MONITOR_CURSOR), c.cursor);
        EXPECT_EQ(p.m.read32(MESSAGE_LIST_END), AFTER_ADDRESS_LINE);
    }
}

TEST(MonitorDumpPages, NoControlQueuesOnlyTheAddressLine) {
    for (uint32_t routine : {MEMORY_DUMP, VRAM_DUMP}) {
        Page p(routine == MEMORY_DUMP ? MEMORY_STEPS : VRAM_STEPS);
        p.m.write32(DUMP_ADDRESS, 0x00ABCDEF);
        p.m.write32(VRAM_DUMP_ADDRESS, 0x00008123);
        p.m.write16(MONITOR_CURSOR, 3);
        p.run(routine, 0x30);  // buttons A and B do nothing here
        EXPECT_EQ(p.m.read16(MONITOR_CURSOR), 3);
        EXPECT_EQ(p.m.read32(DUMP_ADDRESS), 0x00ABCDEFu);
        EXPECT_EQ(p.m.read32(VRAM_DUMP_ADDRESS), 0x00008123u);
        const std::string text = routine == MEMORY_DUMP ? "ABCDEF" : "008123";
        const auto line = read_bytes(p.m, MESSAGE_LIST + 16, 6);
        EXPECT_EQ(std::string(line.begin(), line.end()), text);
        EXPECT_EQ(p.m.read32(MESSAGE_LIST_END), AFTER_ADDRESS_LINE);
    }
}

TEST(MonitorDumpPages, ButtonCDumpsSixtyFourBytesWrappingAt24Bits) {
    struct Case {
        uint32_t address;
    };
    for (const Case& c : {Case{0x10F800}, Case{0xFFFFF8}}) {
        Page p(MEMORY_STEPS);
        for (uint32_t i = 0; i < 64; ++i) p.m.write8(0x10F800 + i, uint8_t(0x11 * i + 3));
        p.m.write32(DUMP_ADDRESS, c.address);
        p.run(MEMORY_DUMP, BUTTON_C);
        std::vector<std::string> groups;
        for (uint32_t i = 0; i < 64; i += 2) {
            const uint32_t at = c.address + i;
            groups.push_back(hex4(unsigned(p.m.read8(at & 0xFFFFFF) << 8 | p.m.read8((at + 1) & 0xFFFFFF))));
        }
        EXPECT_EQ(read_bytes(p.m, AFTER_ADDRESS_LINE, DUMP_RECORD_SIZE), dump_record(groups)) << std::hex << c.address;
        EXPECT_EQ(p.m.read32(MESSAGE_LIST_END), AFTER_ADDRESS_LINE + DUMP_RECORD_SIZE);
        EXPECT_EQ(p.m.d(6) & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(p.m.d(7) & 0xFFFF, 0xFFFFu);
    }
}

TEST(MonitorDumpPages, ButtonCDumpsThirtyTwoVideoWords) {
    Page p(VRAM_STEPS);
    for (uint16_t i = 0; i < 0x40; ++i) video_state.vram[vram_index(uint16_t(0x7010 + i))] = uint16_t(0x1357 * (i + 1));
    p.m.write32(VRAM_DUMP_ADDRESS, 0x00007010);
    p.run(VRAM_DUMP, BUTTON_C);
    std::vector<std::string> groups;
    for (uint16_t i = 0; i < 32; ++i) groups.push_back(hex4(0x1357u * (i + 1u)));
    EXPECT_EQ(read_bytes(p.m, AFTER_ADDRESS_LINE, DUMP_RECORD_SIZE), dump_record(groups));
    EXPECT_EQ(p.m.read32(MESSAGE_LIST_END), AFTER_ADDRESS_LINE + DUMP_RECORD_SIZE);
    EXPECT_EQ(video_state.vram_addr, 0x702F);  // the last word read
}

// The page-0 cursor is tested for a negative word by its sign alone: a cursor of $8000 moved left
// is $7FFF, not negative, and past the last digit; $7FFF moved right is $8000, negative.
TEST(MonitorDumpPages, MemoryCursorWrapTestsTheSignOfTheSum) {
    struct Case {
        uint16_t cursor;
        uint8_t input;
        uint16_t expected;
    };
    for (const Case& c : {Case{0x8000, LEFT, 0}, Case{0x8001, LEFT, 4}, Case{0x7FFF, RIGHT, 4}}) {
        Page p(MEMORY_STEPS);
        p.m.write16(MONITOR_CURSOR, c.cursor);
        p.run(MEMORY_DUMP, c.input);
        EXPECT_EQ(p.m.read16(MONITOR_CURSOR), c.expected) << std::hex << c.cursor;
    }
}

}  // namespace
