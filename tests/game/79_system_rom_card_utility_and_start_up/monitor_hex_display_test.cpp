// The debug monitor's hexadecimal text: the digit stores, the VRAM word read, and the address,
// value and blinking-cursor records appended to the message list.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game_machine.h"
#include "machine/video.h"

namespace {

// Calls the monitor's text routines one at a time and compares the bytes they write, and the
// registers they leave, with records built by hand. The two low-level routines write digits at A0
// into a scratch text area; the address, value and cursor routines append whole records at the
// list end, which the fixture sets beforehand. The expected records come from a shared head plus
// text, except the cursor's, which has a shorter head of its own.
constexpr uint32_t APPEND_HEX_BYTE = 0xC16AAA;
constexpr uint32_t VRAM_WORD_HEX = 0xC16590;
constexpr uint32_t SHOW_ADDRESS = 0xC16A48;
constexpr uint32_t SHOW_VALUE = 0xC16A78;
constexpr uint32_t BLINK_CURSOR = 0xC16926;
constexpr uint32_t CURSOR_POSITIONS = 0xC16958;

constexpr uint32_t SYS_A5 = 0x10F300;
constexpr uint32_t DUMP_ADDRESS = 0x10FD5E;
constexpr uint32_t MONITOR_VALUE = 0x10FD70;
constexpr uint32_t MONITOR_CURSOR = 0x10FD76;
constexpr uint32_t FRAME_COUNT = 0x10FD78;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;
constexpr uint32_t LIST_POSITION = 0x10FF10;  // records already queued before it
constexpr uint32_t TEXT = 0x10F800;

struct Monitor {
    GameMachine m;
    Monitor() {
        m.a(5) = SYS_A5;
        m.write32(MESSAGE_LIST_END, LIST_POSITION);
    }
    std::vector<uint8_t> bytes(uint32_t from, uint32_t to) {
        std::vector<uint8_t> out;
        for (uint32_t a = from; a < to; ++a) out.push_back(m.read8(a));
        return out;
    }
};

// A text record's head: a long 0, text of bytes in palette 15 ended by $FF, along a row, at `at`.
std::vector<uint8_t> row_record_head(uint16_t at) {
    // Sixteen bytes, with the screen position stored high byte first. A position is $7000 + 32 *
    // column + row, so column 4, row 14 gives $708E.
    return {0, 0, 0, 0, 0x00, 0x01, 0xF0, 0xFF, 0x20, 0x02, 0x00, 0x03, uint8_t(at >> 8), uint8_t(at),
            0x00, 0x07};
}

// Suits text of even length only: the $FF then falls on an even offset and needs one pad byte to
// keep the $0000 end command word-aligned.
std::vector<uint8_t> with_text(std::vector<uint8_t> head, const std::string& text) {
    head.insert(head.end(), text.begin(), text.end());
    for (uint8_t b : {0xFF, 0x00, 0x00, 0x00}) head.push_back(b);  // end, pad, end command
    return head;
}

TEST(MonitorHexDisplay, AppendHexByteWritesHighNibbleFirst) {
    struct Case {
        uint8_t byte;
        const char* text;
    };
    for (const Case& c : {Case{0x3A, "3A"}, Case{0x00, "00"}, Case{0xFF, "FF"}, Case{0xC5, "C5"}}) {
        Monitor t;
        t.m.write8(0x10F700, c.byte);
        t.m.a(1) = 0x10F700;
        t.m.a(0) = TEXT;
        ASSERT_TRUE(t.m.call(APPEND_HEX_BYTE));
        EXPECT_EQ(t.m.read8(TEXT), uint8_t(c.text[0])) << int(c.byte);
        EXPECT_EQ(t.m.read8(TEXT + 1), uint8_t(c.text[1])) << int(c.byte);
        // Both pointers must advance, the source by one byte and the target by two digits, so that
        // repeated calls can walk through a longer value.
        EXPECT_EQ(t.m.a(1), 0x10F701u);
        EXPECT_EQ(t.m.a(0), TEXT + 2);
    }
}

TEST(MonitorHexDisplay, VramWordHexReadsTheWordWithoutMovingTheAddress) {
    Monitor t;
    video_state.vram[vram_index(0x7000)] = 0x4E2B;
    // A different neighbour, so reading one word too far would show as 1111 instead of 4E2B.
    video_state.vram[vram_index(0x7001)] = 0x1111;
    // Only the low word is the video address; the high word is filler that must come back
    // unchanged.
    t.m.d(3) = 0x12347000;
    t.m.a(1) = 0x3C0002;
    t.m.a(0) = TEXT;
    ASSERT_TRUE(t.m.call(VRAM_WORD_HEX));
    EXPECT_EQ(t.bytes(TEXT, TEXT + 4), (std::vector<uint8_t>{'4', 'E', '2', 'B'}));
    EXPECT_EQ(t.m.a(0), TEXT + 4);
    EXPECT_EQ(t.m.d(2) & 0xFFFF, 0x4E2Bu);
    EXPECT_EQ(t.m.d(3), 0x12347000u);
    EXPECT_EQ(video_state.vram_addr, 0x7000);
}

TEST(MonitorHexDisplay, ShowAddressAppendsTheLow24BitsAtColumn4Row14) {
    Monitor t;
    t.m.write32(DUMP_ADDRESS, 0x12ABCDEF);
    // Starting one byte in skips the top byte $12, leaving three bytes, or six digits. The record
    // is then 16 + 6 + 4 = 26 bytes.
    t.m.a(1) = DUMP_ADDRESS + 1;
    ASSERT_TRUE(t.m.call(SHOW_ADDRESS));
    const auto expected = with_text(row_record_head(0x708E), "ABCDEF");
    ASSERT_EQ(expected.size(), 26u);
    EXPECT_EQ(t.bytes(LIST_POSITION, LIST_POSITION + 26), expected);
    EXPECT_EQ(t.m.read32(MESSAGE_LIST_END), LIST_POSITION + 26);
    EXPECT_EQ(t.m.a(0), LIST_POSITION + 26);
    EXPECT_EQ(t.m.a(1), DUMP_ADDRESS + 4);
    EXPECT_EQ(t.m.d(2) & 0xFFFF, 0xFFFFu);
}

TEST(MonitorHexDisplay, ShowValueShowsTheWordOrTheLong) {
    struct Case {
        uint16_t count_less_one;
        const char* text;
    };
    for (const Case& c : {Case{1, "8001"}, Case{3, "8001C0DE"}}) {
        Monitor t;
        t.m.write32(MONITOR_VALUE, 0x8001C0DE);
        // The low word of D7 holds the byte count less one: 1 shows two bytes as 8001, 3 shows all
        // four. The high word is a marker that must survive while the low word counts down to
        // $FFFF.
        t.m.d(7) = 0xAAAA0000u | c.count_less_one;
        ASSERT_TRUE(t.m.call(SHOW_VALUE));
        // $71CE is column 14, row 14, the same row as the address line.
        const auto expected = with_text(row_record_head(0x71CE), c.text);
        const uint32_t end = LIST_POSITION + uint32_t(expected.size());
        EXPECT_EQ(t.bytes(LIST_POSITION, end), expected) << c.text;
        EXPECT_EQ(t.m.read32(MESSAGE_LIST_END), end);
        EXPECT_EQ(t.m.a(0), end);
        EXPECT_EQ(t.m.a(1), MONITOR_VALUE + c.count_less_one + 1u);
        EXPECT_EQ(t.m.d(7), 0xAAAAFFFFu);
    }
}

TEST(MonitorHexDisplay, BlinkCursorSpacesTheCursorCharacterInItsPhase) {
    // Frame counts on either side of bit 4 of the low byte; the high byte must not count.
    struct Case {
        uint16_t frames;
        bool blanked;
    };
    for (const Case& c : {Case{0x0010, true}, Case{0x001F, true}, Case{0x000F, false}, Case{0x1020, false},
                          Case{0x0130, true}}) {
        Monitor t;
        // Known positions replace the ROM's table. Cursor 4 picks the fifth entry, $71D0, which
        // differs from the others, so a wrong index would show in the record.
        t.m.patch_rom(CURSOR_POSITIONS, {0x708E, 0x708F, 0x7090, 0x7091, 0x71D0});
        t.m.write16(MONITOR_CURSOR, 4);
        t.m.write16(FRAME_COUNT, c.frames);
        t.m.a(0) = 0x12345678;
        ASSERT_TRUE(t.m.call(BLINK_CURSOR));
        if (!c.blanked) {
            EXPECT_EQ(t.m.read32(MESSAGE_LIST_END), LIST_POSITION) << c.frames;
            // Outside the phase the routine must leave A0 alone as well as the list, hence the
            // marker value loaded before the call.
            EXPECT_EQ(t.m.a(0), 0x12345678u);
            continue;
        }
        // One space at the cursor's position. With a single character the $FF already completes
        // the word, so no pad byte comes before the end command and the record is 18 bytes.
        const std::vector<uint8_t> expected{0, 0, 0, 0, 0x00, 0x01, 0xF0, 0xFF, 0x00, 0x03, 0x71, 0xD0,
                                            0x00, 0x07, 0x20, 0xFF, 0x00, 0x00};
        EXPECT_EQ(t.bytes(LIST_POSITION, LIST_POSITION + 18), expected) << c.frames;
        EXPECT_EQ(t.m.read32(MESSAGE_LIST_END), LIST_POSITION + 18);
    }
}

}  // namespace
