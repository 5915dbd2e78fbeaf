// Debug monitor pages 2 and 3, the memory and video RAM word editors: cursor moves, digit steps
// on the address (which reload the value) and on the value, the video RAM address wrap around
// the words between the text layer and $8000, and the button-C write. The display routines the
// pages call are stand-ins; the step and cursor tables are written into the system ROM image.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_machine.h"
#include "machine/addresses.h"

namespace {

// The first two are the pages under test, the next three the display routines the fixture
// replaces, and the last three the tables it patches.
constexpr uint32_t MEMORY_EDIT = 0xC165B2;
constexpr uint32_t VRAM_EDIT = 0xC1666E;
constexpr uint32_t SHOW_ADDRESS = 0xC16A48;
constexpr uint32_t SHOW_VALUE = 0xC16A78;
constexpr uint32_t BLINK_CURSOR = 0xC16926;
constexpr uint32_t MEMORY_STEPS = 0xC1662E;
constexpr uint32_t VRAM_NEXT_CURSOR = 0xC166A2;
constexpr uint32_t VRAM_STEPS = 0xC16724;

// Both addresses are stored as longs, of which the pages display only the low three bytes.
constexpr uint32_t EDIT_ADDRESS = 0x10FD66;
constexpr uint32_t VRAM_EDIT_ADDRESS = 0x10FD6A;
constexpr uint32_t VALUE = 0x10FD70;
constexpr uint32_t CURSOR = 0x10FD76;
constexpr uint32_t INPUT_REPEAT = 0x10FD98;

constexpr uint8_t UP = 0x01, DOWN = 0x02, LEFT = 0x04, RIGHT = 0x08, BUTTON_C = 0x40;

// High word first, the 68000's order for a long: $00100000 becomes $0010, $0000.
std::vector<uint16_t> longs_to_words(const std::vector<uint32_t>& longs) {
    std::vector<uint16_t> words;
    for (uint32_t l : longs) {
        words.push_back(uint16_t(l >> 16));
        words.push_back(uint16_t(l));
    }
    return words;
}

// The steps one press makes at each cursor position: address digits 0-5, value digits 6-9.
const std::vector<uint32_t> kSteps = {0x100000, 0x10000, 0x1000, 0x100, 0x10, 1,
                                      0x1000,   0x100,   0x10,   1};

// Machine set up for one page call, with the display routines replaced by recorders. Their
// register arguments are copied at the moment of the call, since the page may change A1 and D7
// afterwards. The recorders hold this, so a fixture must not be moved.
struct MonitorPage {
    GameMachine m;
    std::vector<uint32_t> shown;  // the display routines called, in order
    uint32_t address_bytes = 0;   // A1 given to the address display: its first byte
    uint16_t value_count = 0;     // D7.w given to the value display: bytes - 1

    MonitorPage() {
        m.a(5) = 0x10F300;
        m.a(7) = 0x10F200;
        for (uint32_t routine : {SHOW_ADDRESS, SHOW_VALUE, BLINK_CURSOR})
            m.stand_in(routine, [this, routine](GameMachine& g) {
                shown.push_back(routine);
                if (routine == SHOW_ADDRESS) address_bytes = g.a(1);
                if (routine == SHOW_VALUE) value_count = uint16_t(g.d(7));
            });
        // Both pages get the same steps, so any difference in their results comes from their own
        // handling of the address.
        m.patch_rom(MEMORY_STEPS, longs_to_words(kSteps));
        m.patch_rom(VRAM_STEPS, longs_to_words(kSteps));
        // Video RAM page: right 0-1-2-...-9-0, left the other way.
        std::vector<uint16_t> next;
        // The table holds one byte per cursor position, the even position in the high byte.
        // Position 8 gives $0900: 8 goes to 9, and 9 wraps to 0.
        for (int c = 0; c < 10; c += 2) next.push_back(uint16_t(((c + 1) << 8) | ((c + 2) % 10)));
        // The ten bytes for left follow those for right. Adding 9 modulo 10 steps back by one
        // without going negative, so positions 0 and 1 give $0900.
        for (int c = 0; c < 10; c += 2)
            next.push_back(uint16_t((((c + 9) % 10) << 8) | (c + 1 + 9) % 10));
        m.patch_rom(VRAM_NEXT_CURSOR, next);
    }

    // The ASSERT ends only this helper when the call fails; the test that called it goes on to its
    // own checks.
    void run(uint32_t page, uint16_t cursor, uint8_t input) {
        m.write16(CURSOR, cursor);
        m.write8(INPUT_REPEAT, input);
        ASSERT_TRUE(m.call(page));
    }

    // Video RAM is reached through ports, so the address must be set before the data. The write
    // also moves the address on by the modulo.
    void vram_write(uint16_t address, uint16_t value) {
        m.write16(VRAM_ADDRESS, address);
        m.write16(VRAM_DATA, value);
    }
    // Overwrites VRAM_ADDRESS, so whatever address a page left there is lost after this call.
    uint16_t vram_read(uint16_t address) {
        m.write16(VRAM_ADDRESS, address);
        return m.read16(VRAM_DATA);
    }
};

// Each page shows the low three bytes of its own address and the word value as four digits.
TEST(MonitorWordEdit, BothPagesDrawAddressValueAndCursorEveryFrame) {
    struct Case { uint32_t page, address_bytes; };
    // The + 1 skips the top byte of the big-endian long, leaving the three bytes that make six
    // digits.
    for (const Case& c : {Case{MEMORY_EDIT, EDIT_ADDRESS + 1}, Case{VRAM_EDIT, VRAM_EDIT_ADDRESS + 1}}) {
        MonitorPage p;
        // A value unlike the expected 1, so the count must have been loaded by the page and not
        // left over.
        p.m.d(7) = 0x5555;
        p.run(c.page, 0, 0);
        EXPECT_EQ(p.shown, (std::vector<uint32_t>{SHOW_ADDRESS, SHOW_VALUE, BLINK_CURSOR}));
        EXPECT_EQ(p.address_bytes, c.address_bytes) << std::hex << c.page;
        EXPECT_EQ(p.value_count, 1) << std::hex << c.page;
    }
}

TEST(MonitorWordEdit, MemoryPageCursorCyclesThroughTenDigits) {
    struct Case { uint16_t cursor; uint8_t input; uint16_t expected; };
    // The cursor wraps at both ends, 9 to 0 and 0 to 9. In the last case left is taken and button
    // C is ignored.
    for (const Case& c : {Case{9, RIGHT, 0}, Case{0, LEFT, 9}, Case{3, RIGHT, 4},
                          Case{4, LEFT, 3}, Case{5, LEFT | BUTTON_C, 4}}) {
        MonitorPage p;
        p.m.write32(EDIT_ADDRESS, 0x100400);
        p.m.write16(VALUE, 0xBEEF);
        p.run(MEMORY_EDIT, c.cursor, c.input);
        EXPECT_EQ(p.m.read16(CURSOR), c.expected) << c.cursor << " " << int(c.input);
        EXPECT_EQ(p.m.read16(0x100400), 0) << "button C with a direction writes nothing";
    }
}

TEST(MonitorWordEdit, MemoryPageValueDigitsChangeOnlyTheValue) {
    struct Case { uint16_t cursor; uint8_t input; uint16_t before, after; };
    // On this page up subtracts and down adds, the reverse of the register page. The value wraps
    // at 16 bits: at cursor 7 up takes $0100 from $0005 and leaves $FF05, and at cursor 6 down
    // turns $F123 into $0123.
    for (const Case& c : {Case{7, UP, 0x0005, 0xFF05}, Case{7, DOWN, 0xFF05, 0x0005},
                          Case{6, DOWN, 0xF123, 0x0123}, Case{9, UP, 0x1230, 0x122F}}) {
        MonitorPage p;
        p.m.write32(EDIT_ADDRESS, 0x100400);
        p.m.write16(0x100400, 0x4444);
        p.m.write16(VALUE, c.before);
        p.run(MEMORY_EDIT, c.cursor, c.input);
        EXPECT_EQ(p.m.read16(VALUE), c.after) << c.cursor;
        EXPECT_EQ(p.m.read16(0x100400), 0x4444);
        EXPECT_EQ(p.m.read32(EDIT_ADDRESS), 0x100400u);
    }
}

TEST(MonitorWordEdit, MemoryPageAddressDigitsWrapTo24BitsAndReloadTheValue) {
    struct Case { uint16_t cursor; uint8_t input; uint32_t before, after; };
    // The sum is cut to 24 bits: $F10400 + $100000 is $1010400, stored as $010400.
    for (const Case& c : {Case{4, DOWN, 0x100400, 0x100410}, Case{1, UP, 0x10F000, 0x0FF000},
                          Case{0, DOWN, 0xF10400, 0x010400}, Case{5, DOWN, 0xFFFFFF, 0x000000}}) {
        MonitorPage p;
        p.m.write32(EDIT_ADDRESS, c.before);
        p.m.write16(VALUE, 0x5555);  // an unwritten edit is lost
        // Only targets in the $10xxxx work RAM get a marker. For the others the expected value is
        // whatever the machine reads there, taken before the page runs.
        if ((c.after & 0xFF0000) == 0x100000) p.m.write16(c.after, 0xCAFE);
        const uint16_t expected_value = p.m.read16(c.after);
        p.run(MEMORY_EDIT, c.cursor, c.input);
        EXPECT_EQ(p.m.read32(EDIT_ADDRESS), c.after) << std::hex << c.before;
        EXPECT_EQ(p.m.read16(VALUE), expected_value) << std::hex << c.before;
    }
}

TEST(MonitorWordEdit, MemoryPageButtonCWritesTheValueAtTheEvenAddress) {
    MonitorPage p;
    // An odd address: a 68000 word access there would raise an address error, so the page has to
    // drop bit 0 and write at $100400.
    p.m.write32(EDIT_ADDRESS, 0x100401);
    p.m.write16(VALUE, 0x1234);
    p.run(MEMORY_EDIT, 8, BUTTON_C);
    EXPECT_EQ(p.m.read16(0x100400), 0x1234);

    MonitorPage rom;
    rom.m.write32(EDIT_ADDRESS, 0x000200);
    const uint16_t before = rom.m.read16(0x000200);
    // The complement differs from the ROM word in every bit, so a write that got through could not
    // go unnoticed.
    rom.m.write16(VALUE, uint16_t(~before));
    rom.run(MEMORY_EDIT, 0, BUTTON_C);
    EXPECT_EQ(rom.m.read16(0x000200), before) << "program ROM keeps its word";

    MonitorPage idle;
    idle.m.write32(EDIT_ADDRESS, 0x100400);
    idle.m.write16(VALUE, 0x1234);
    idle.run(MEMORY_EDIT, 8, 0x80);  // button D: nothing
    EXPECT_EQ(idle.m.read16(0x100400), 0);
}

TEST(MonitorWordEdit, VramPageCursorFollowsTheTable) {
    struct Case { uint16_t cursor; uint8_t input; uint16_t expected; };
    for (const Case& c : {Case{3, RIGHT, 4}, Case{9, RIGHT, 0}, Case{0, LEFT, 9},
                          Case{6, LEFT, 5}}) {
        MonitorPage p;
        p.run(VRAM_EDIT, c.cursor, c.input);
        EXPECT_EQ(p.m.read16(CURSOR), c.expected) << c.cursor << " " << int(c.input);
    }
}

TEST(MonitorWordEdit, VramPageAddressWrapsAndSkipsPastTheTextLayer) {
    struct Case { uint16_t cursor; uint8_t input; uint32_t before, after; };
    // Addresses $7400-$7FFF are skipped by moving $C00 on or back: $7350 + $100 is $7450, which
    // becomes $8050, and $8000 - $10 is $7FF0, which becomes $73F0. Going past $857F gives 0, not
    // a remainder, so $8000 + $1000 also lands on 0. Stepping below 0 gives $857F.
    for (const Case& c : {Case{5, UP, 0x0000, 0x857F}, Case{5, DOWN, 0x857F, 0x0000},
                          Case{4, DOWN, 0x73F0, 0x8000}, Case{4, UP, 0x8000, 0x73F0},
                          Case{3, DOWN, 0x7350, 0x8050}, Case{4, DOWN, 0x73E0, 0x73F0},
                          Case{2, DOWN, 0x8000, 0x0000}}) {
        MonitorPage p;
        p.m.write32(VRAM_EDIT_ADDRESS, c.before);
        // The marker is placed at the destination before the call, so finding it in VALUE shows
        // the reload used the corrected address.
        p.vram_write(uint16_t(c.after), 0x9A9A);
        p.m.write16(VALUE, 0x1111);
        p.run(VRAM_EDIT, c.cursor, c.input);
        EXPECT_EQ(p.m.read32(VRAM_EDIT_ADDRESS), c.after) << std::hex << c.before;
        EXPECT_EQ(p.m.read16(VALUE), 0x9A9A) << std::hex << c.before;
    }
}

TEST(MonitorWordEdit, VramPageValueDigitAndButtonC) {
    MonitorPage p;
    p.m.write32(VRAM_EDIT_ADDRESS, 0x7123);
    p.m.write16(VALUE, 0x0100);
    p.vram_write(0x7123, 0x2222);
    // Down adds $1000 at cursor 6, giving $1100. Video RAM keeps $2222 until button C is pressed.
    p.run(VRAM_EDIT, 6, DOWN);
    EXPECT_EQ(p.m.read16(VALUE), 0x1100);
    EXPECT_EQ(p.m.read32(VRAM_EDIT_ADDRESS), 0x7123u);
    EXPECT_EQ(p.vram_read(0x7123), 0x2222);

    p.m.write16(VRAM_MODULO, 0x20);
    p.run(VRAM_EDIT, 6, BUTTON_C);
    EXPECT_EQ(p.vram_read(0x7123), 0x1100);
    // The write left VRAM_ADDRESS one modulo step on; a plain data write lands there.
    p.m.write16(VRAM_ADDRESS, 0x7123);
    // Button C is pressed a second time because vram_read has just moved VRAM_ADDRESS. After this
    // write the address is $7123 + $20 = $7143.
    p.run(VRAM_EDIT, 6, BUTTON_C);
    p.m.write16(VRAM_DATA, 0x7777);
    EXPECT_EQ(p.vram_read(0x7143), 0x7777);
}

}  // namespace
