// Debug monitor page 4 (register editor) with the register list it redraws, and pages 5 and 6,
// which put the saved registers back and resume the program. The display and list routines
// are stand-ins (sys_append_hex_byte with its stated effect, so the list's text can be read);
// the name, cursor and step tables are written into the system ROM image.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/cpu_state.h"
#include "game_machine.h"

namespace {

// The first three addresses are pages the tests enter, the next five are routines the fixture
// replaces, and the last three are tables it patches into the system ROM image.
constexpr uint32_t REGISTER_EDIT = 0xC1676C;
constexpr uint32_t MONITOR_STEP = 0xC168E2;
constexpr uint32_t MONITOR_GO = 0xC1691C;
constexpr uint32_t SHOW_VALUE = 0xC16A78;
constexpr uint32_t BLINK_CURSOR = 0xC16926;
constexpr uint32_t APPEND_HEX_BYTE = 0xC16AAA;
constexpr uint32_t RUN_MESSAGE_LIST = 0xC1871E;
constexpr uint32_t CLEAR_TEXT_LAYER = 0xC1835E;
constexpr uint32_t NEXT_CURSOR = 0xC167DA;
constexpr uint32_t VALUE_STEPS = 0xC16836;
constexpr uint32_t REGISTER_NAMES = 0xC16892;

// Layout as the resume test reads it: D0-D7 at +$00, A0-A6 at +$20, A7 at +$3C, the user stack
// pointer at +$40, the program counter at +$44 and the status register word at +$48.
constexpr uint32_t SAVE = 0x10FD00;
constexpr uint32_t SAVED_COLOURS = 0x10FD4E;
constexpr uint32_t FRAME_COUNT_LOW = 0x10FD79;
// A word from 0 to 18 that picks the long at SAVE + 4 * index, so 17 is the program counter and 18
// begins at the status register word.
constexpr uint32_t REGISTER_INDEX = 0x10FD6E;
constexpr uint32_t VALUE = 0x10FD70;
constexpr uint32_t CURSOR = 0x10FD76;
constexpr uint32_t INPUT_REPEAT = 0x10FD98;
constexpr uint32_t MESSAGE_LIST = 0x10FF00;
constexpr uint32_t MESSAGE_LIST_END = 0x10FDBE;

// Bits of the INPUT_REPEAT byte. Several can be set at once, and the tests use such pairs to pin
// down which one wins.
constexpr uint8_t UP = 0x01, DOWN = 0x02, LEFT = 0x04, RIGHT = 0x08, BUTTON_C = 0x40;
// Indexes for flag(). FLAG_MASK holds the whole interrupt level from 0 to 7, while the other two
// hold a single bit.
constexpr int FLAG_S = 5, FLAG_T = 6, FLAG_MASK = 7;

// Packs a name as text bytes ending in $FF, the terminator of command 7. Entry 5 gives $520520FF,
// so the second byte tells which table entry was drawn.
uint32_t name_of(int entry) { return 0x52000000u | uint32_t(entry) << 16 | 0x20FF; }

// Upper-case and zero-padded, to match the digits the list holds. The width is a minimum: a value
// with more digits is printed whole, not cut.
std::string hex(uint32_t value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

// One drawn record: the line address and the text of each command 7, the word of each
// command 5 (added to the line start: the next row), the modulo each command 2 sets (its
// parameter byte) and any command word the list runner would not know.
struct Record {
    std::vector<uint16_t> lines;
    std::vector<std::string> texts;
    std::vector<uint16_t> line_steps;
    std::vector<uint8_t> modulos;
    std::vector<uint16_t> unknown;
};

// Machine set up for one page call. The pages queue records in the message list, the replaced list
// runner decodes each batch into drawn, and calls keeps the order of the routines reached. The
// callbacks hold this, so a fixture must stay where it was built.
struct RegisterPage {
    GameMachine m;
    // APPEND_HEX_BYTE does not log itself here; its work shows up in the drawn texts.
    std::vector<uint32_t> calls;
    std::vector<Record> drawn;  // what each run of the message list found queued

    RegisterPage() {
        m.a(5) = 0x10F300;
        m.a(7) = 0x10F200;
        m.flag(FLAG_S) = 1;
        // An end pointer equal to the list start means an empty queue, so the first record a page
        // adds begins at MESSAGE_LIST.
        m.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        // routine is captured by value because the callbacks run long after the loop variable is
        // gone.
        for (uint32_t routine : {SHOW_VALUE, BLINK_CURSOR, CLEAR_TEXT_LAYER})
            m.stand_in(routine, [this, routine](GameMachine&) { calls.push_back(routine); });
        // Reads the byte at A1 and writes two ASCII digits at A0, then moves A1 by one and A0 by
        // two. Byte $C0 becomes "C0". The caller relies on both registers advancing, since
        // successive bytes follow one another in the source and in the text.
        m.stand_in(APPEND_HEX_BYTE, [](GameMachine& g) {
            const std::string digits = hex(g.read8(g.a(1)), 2);
            g.a(1) += 1;
            g.write8(g.a(0), uint8_t(digits[0]));
            g.write8(g.a(0) + 1, uint8_t(digits[1]));
            g.a(0) += 2;
        });
        // The list must be decoded before the end pointer goes back to the start, or read_list
        // would find nothing. Only the pointer is reset, so the bytes of the last record stay
        // readable after the call.
        m.stand_in(RUN_MESSAGE_LIST, [this](GameMachine& g) {
            calls.push_back(RUN_MESSAGE_LIST);
            drawn.push_back(read_list(g));
            g.write32(MESSAGE_LIST_END, MESSAGE_LIST);
        });
        std::vector<uint16_t> names, next, steps;
        // Entries 0-18 match the selectable indexes; entry 19 is the one the name test expects in
        // the blink's other phase.
        for (int n = 0; n < 20; ++n) {
            names.push_back(uint16_t(name_of(n) >> 16));
            names.push_back(uint16_t(name_of(n)));
        }
        // Packs 28 bytes, two to a word, where byte k holds $40 + k. The first 14 serve right and
        // the next 14 left, so left at cursor 0 reads byte 14, $4E. The values lie outside the
        // real cursor range, so a result can only come from the table.
        for (int i = 0; i < 28; i += 2) next.push_back(uint16_t((0x40 + i) << 8 | (0x41 + i)));
        // One long per digit position: position 6 steps by $10000000, position 10 by $1000 and
        // position 13 by 1.
        for (int p = 6; p < 14; ++p) {
            const uint32_t step = 0x10000000u >> (4 * (p - 6));
            steps.push_back(uint16_t(step >> 16));
            steps.push_back(uint16_t(step));
        }
        m.patch_rom(REGISTER_NAMES, names);
        m.patch_rom(NEXT_CURSOR, next);
        m.patch_rom(VALUE_STEPS, steps);
        // Each saved long gets its own repeated byte, $01010101 up to $13131313, so a value taken
        // from the wrong slot shows. The last long also covers the two bytes after the status
        // register word.
        for (int n = 0; n < 19; ++n) m.write32(SAVE + 4 * n, 0x01010101u * uint32_t(n + 1));
    }

    // Walks the queue from its start to the end pointer, one inline record at a time, and merges
    // what it finds into a single Record. A record is a long 0, then command words with their
    // arguments, then a zero word. The low byte of a command selects it and the high byte is its
    // parameter.
    static Record read_list(GameMachine& g) {
        Record record;
        uint32_t at = MESSAGE_LIST;
        const uint32_t end = g.read32(MESSAGE_LIST_END);
        while (at < end) {
            at += 4;  // the long 0 of an inline record
            for (uint16_t command = g.read16(at); command != 0; command = g.read16(at)) {
                at += 2;
                const uint8_t parameter = uint8_t(command >> 8);
                switch (command & 0xFF) {
                    // The argument word is stepped over without being kept; the name test checks
                    // it in raw memory instead.
                    case 1: at += 2; break;
                    case 2: record.modulos.push_back(parameter); break;
                    case 3: record.lines.push_back(g.read16(at)); at += 2; break;
                    case 5: record.line_steps.push_back(g.read16(at)); at += 2; break;
                    case 7: {
                        std::string text;
                        for (uint8_t c = g.read8(at++); c != 0xFF; c = g.read8(at++)) text += char(c);
                        // Commands sit on even addresses, so an odd-length string has a pad byte.
                        // Four longs with spaces take 35 characters plus $FF, 36 bytes and no pad;
                        // the last row takes 22 plus $FF, 23 bytes and one pad.
                        at = (at + 1) & ~1u;
                        record.texts.push_back(text);
                        break;
                    }
                    // No argument is skipped, because its length is not known; whatever follows is
                    // then read as the next command.
                    default: record.unknown.push_back(command); break;
                }
            }
            // Steps over the zero word that ended the inner loop, to the next record or the end
            // pointer.
            at += 2;
        }
        return record;
    }

    // A failed ASSERT here marks the test as failed but returns only from this helper, so the
    // caller's checks still run.
    void run(uint32_t page, uint16_t cursor, uint8_t input) {
        m.write16(CURSOR, cursor);
        m.write8(INPUT_REPEAT, input);
        ASSERT_TRUE(m.call(page));
    }
};

// With the cursor on the name (0), bit 4 of the frame count swaps in entry 19. On a digit the name
// stays and the cursor routine is called instead. The record is 4 + 4 + 4 + 2 + 4 + 2 = 20 bytes,
// and it is left queued because the page does not run the list without button C.
TEST(MonitorRegisterEdit, NameRecordAndCursorBlink) {
    struct Case { uint16_t cursor; uint8_t frame; int shown; bool blink_called; };
    for (const Case& c : {Case{0, 0x00, 5, false}, Case{0, 0x10, 19, false},
                          Case{7, 0x10, 5, true}, Case{7, 0x00, 5, true}}) {
        RegisterPage p;
        p.m.write16(REGISTER_INDEX, 5);
        p.m.write8(FRAME_COUNT_LOW, c.frame);
        p.run(REGISTER_EDIT, c.cursor, 0);
        EXPECT_EQ(p.m.read32(MESSAGE_LIST), 0u);
        EXPECT_EQ(p.m.read32(MESSAGE_LIST + 4), 0x0001F0FFu);
        EXPECT_EQ(p.m.read32(MESSAGE_LIST + 8), 0x000370CEu);
        EXPECT_EQ(p.m.read16(MESSAGE_LIST + 12), 0x0007);
        EXPECT_EQ(p.m.read32(MESSAGE_LIST + 14), name_of(c.shown)) << c.cursor;
        EXPECT_EQ(p.m.read16(MESSAGE_LIST + 18), 0);
        EXPECT_EQ(p.m.read32(MESSAGE_LIST_END), MESSAGE_LIST + 20);
        std::vector<uint32_t> expected{SHOW_VALUE};
        if (c.blink_called) expected.push_back(BLINK_CURSOR);
        EXPECT_EQ(p.calls, expected) << c.cursor;
        EXPECT_EQ(p.m.d(7) & 0xFFFF, 3u) << "eight digits of the value";
    }
}

TEST(MonitorRegisterEdit, LeftAndRightTakeTheNextCursorFromTheTable) {
    struct Case { uint16_t cursor; uint8_t input; uint16_t expected; };
    // The paired inputs fix the priority: left beats up, so cursor 6 reads byte 14 + 6 = 20, $54,
    // and right beats left, so cursor 9 reads byte 9, $49.
    for (const Case& c : {Case{0, RIGHT, 0x40}, Case{13, RIGHT, 0x4D}, Case{0, LEFT, 0x4E},
                          Case{6, LEFT | UP, 0x54}, Case{9, LEFT | RIGHT, 0x49}}) {
        RegisterPage p;
        p.m.write32(VALUE, 0x12345678);
        p.run(REGISTER_EDIT, c.cursor, c.input);
        EXPECT_EQ(p.m.read16(CURSOR), c.expected) << c.cursor << " " << int(c.input);
        EXPECT_EQ(p.m.read32(VALUE), 0x12345678u);
    }
}

TEST(MonitorRegisterEdit, UpAndDownOnTheNameChooseTheEntryAndLoadItsValue) {
    struct Case { uint16_t index; uint8_t input; uint16_t expected; };
    // Up adds one and down subtracts one, wrapping between 0 and 18. With both held up wins, so 17
    // becomes 18.
    for (const Case& c : {Case{0, DOWN, 18}, Case{18, UP, 0}, Case{3, UP, 4}, Case{3, DOWN, 2},
                          Case{17, UP | DOWN, 18}}) {
        RegisterPage p;
        p.m.write16(REGISTER_INDEX, c.index);
        p.run(REGISTER_EDIT, 0, c.input);
        EXPECT_EQ(p.m.read16(REGISTER_INDEX), c.expected) << c.index << " " << int(c.input);
        EXPECT_EQ(p.m.read32(VALUE), p.m.read32(SAVE + 4u * c.expected));
    }
}

TEST(MonitorRegisterEdit, UpAndDownOnADigitAddOrSubtractItsStep) {
    struct Case { uint16_t cursor; uint8_t input; uint32_t before, after; };
    // Steps carry and borrow through the whole long and wrap at 32 bits. At position 10 the step
    // is $1000, so $00010000 going down becomes $0000F000.
    for (const Case& c : {Case{13, UP, 0xFFFFFFFF, 0x00000000}, Case{13, DOWN, 0, 0xFFFFFFFF},
                          Case{6, UP, 0x12345678, 0x22345678}, Case{10, DOWN, 0x00010000, 0x0000F000}}) {
        RegisterPage p;
        p.m.write16(REGISTER_INDEX, 4);
        p.m.write32(VALUE, c.before);
        p.run(REGISTER_EDIT, c.cursor, c.input);
        EXPECT_EQ(p.m.read32(VALUE), c.after) << c.cursor;
        EXPECT_EQ(p.m.read16(REGISTER_INDEX), 4);
        EXPECT_EQ(p.m.read32(SAVE + 16), 0x05050505u) << "the save area waits for button C";
    }
}

// The entry inside the up/down branch: its words run as an ORI.W on the word at A4 + $A76 and
// then take the value-digit path with the registers as found.
TEST(MonitorRegisterEdit, EntryInsideTheBranchRunsTheValueDigitPath) {
    RegisterPage p;
    // Puts A4 + $A76 at $10FA76, the word the ORI changes. It is kept apart from CURSOR, which
    // lies at A5 + $A76.
    p.m.a(4) = 0x10F000;
    p.m.write16(0x10FA76, 0x0102);
    p.m.d(0) = 7;  // cursor position 7: step $01000000
    // The direction is passed in D3 while INPUT_REPEAT is zero, so the subtraction can only come
    // from the register.
    p.m.d(3) = DOWN;
    p.m.write32(VALUE, 0x05000000);
    p.m.write8(INPUT_REPEAT, 0);
    ASSERT_TRUE(p.m.call(0xC16800));
    EXPECT_EQ(p.m.read16(0x10FA76), 0x312F);
    EXPECT_EQ(p.m.read32(VALUE), 0x04000000u);
}

TEST(MonitorRegisterEdit, ButtonCStoresTheValueAndRedrawsTheList) {
    RegisterPage p;
    // Entry 17 is the long at SAVE + 17 * 4 = SAVE + $44, the saved program counter.
    p.m.write16(REGISTER_INDEX, 17);
    p.m.write32(VALUE, 0x00C0FFEE);
    p.m.write16(SAVE + 0x48, 0x2704);
    p.run(REGISTER_EDIT, 0, BUTTON_C);
    EXPECT_EQ(p.m.read32(SAVE + 0x44), 0x00C0FFEEu);
    ASSERT_EQ(p.calls, (std::vector<uint32_t>{SHOW_VALUE, RUN_MESSAGE_LIST, RUN_MESSAGE_LIST,
                                              RUN_MESSAGE_LIST}));
    // The page's own name record is drawn first, then row 7, then rows 8-11.
    EXPECT_EQ(p.drawn[0].lines, std::vector<uint16_t>{0x70CE});
    EXPECT_TRUE(p.drawn[0].modulos.empty()) << "the name record keeps the modulo in force";
    for (const Record& record : p.drawn) EXPECT_TRUE(record.unknown.empty());
    // Both list records set one column per character before their first line.
    EXPECT_EQ(p.drawn[1].modulos, std::vector<uint8_t>{0x20});
    EXPECT_EQ(p.drawn[2].modulos, std::vector<uint8_t>{0x20});
    // Builds the expected row from the save area itself: four longs as eight digits each, with
    // single spaces between them.
    auto longs = [&](int first) {
        std::string text;
        for (int n = first; n < first + 4; ++n) {
            if (n != first) text.push_back(' ');
            text.append(hex(p.m.read32(SAVE + 4u * n), 8));
        }
        return text;
    };
    EXPECT_EQ(p.drawn[1].lines, std::vector<uint16_t>{0x7067});
    EXPECT_EQ(p.drawn[1].texts, std::vector<std::string>{longs(0)});
    EXPECT_EQ(p.drawn[2].lines, std::vector<uint16_t>{0x7068});
    // The fifth row is shorter: the user stack pointer, the program counter just stored, and the
    // status register as four digits because it is only a word.
    std::string last_row = hex(p.m.read32(SAVE + 0x40), 8);
    last_row.append(" 00C0FFEE 2704");
    const std::vector<std::string> rows{longs(4), longs(8), longs(12), last_row};
    EXPECT_EQ(p.drawn[2].texts, rows);
    EXPECT_EQ(p.drawn[2].line_steps, (std::vector<uint16_t>{1, 1, 1})) << "each row one line below the last";
    for (int n = 0; n < 16; ++n) EXPECT_EQ(p.m.read32(SAVE + 4u * n), 0x01010101u * uint32_t(n + 1)) << "drawn, not written";
    EXPECT_EQ(p.m.read32(MESSAGE_LIST), 0u) << "the rows' record starts with the inline mark";
    // 18 longs and one word are 74 bytes, $4A, so A1 shows that the dump went through the save
    // area once without a gap.
    EXPECT_EQ(p.m.a(1), SAVE + 0x4A);
    // Both counters end at -1 as a word, which is how a finished 68000 DBRA loop leaves its
    // register.
    EXPECT_EQ(p.m.d(7) & 0xFFFF, 0xFFFFu);
    EXPECT_EQ(p.m.d(6) & 0xFFFF, 0xFFFFu);
}

TEST(MonitorRegisterEdit, StepAndGoWaitForButtonC) {
    for (uint32_t page : {MONITOR_STEP, MONITOR_GO}) {
        RegisterPage p;
        p.m.write16(SAVE + 0x48, 0x2000);
        // Up together with a button other than C must leave the page idle: nothing is drawn and
        // the trace bit is not added to the saved status register.
        p.run(page, 0, UP | 0x10);
        EXPECT_TRUE(p.calls.empty());
        EXPECT_EQ(p.m.read16(SAVE + 0x48), 0x2000);
    }
}

TEST(MonitorRegisterEdit, StepAndGoResumeWithTheSavedRegisters) {
    struct Case { uint32_t page; uint16_t saved_sr, resumed_sr; };
    // Step sets bit 15, the trace bit, so $2000 becomes $A000 and $0700 becomes $8700. Go takes
    // the word as saved, including a trace bit already there, as in $8300.
    for (const Case& c : {Case{MONITOR_STEP, 0x2000, 0xA000}, Case{MONITOR_GO, 0x2000, 0x2000},
                          Case{MONITOR_GO, 0x8300, 0x8300}, Case{MONITOR_STEP, 0x0700, 0x8700}}) {
        RegisterPage p;
        constexpr uint32_t SAVED_PC = 0x000400, SAVED_A7 = 0x10E000, SAVED_USP = 0x10D000;
        p.m.write32(SAVE + 0x3C, SAVED_A7);
        p.m.write32(SAVE + 0x40, SAVED_USP);
        p.m.write32(SAVE + 0x44, SAVED_PC);
        p.m.write16(SAVE + 0x48, c.saved_sr);
        p.m.write32(SAVED_COLOURS, 0x0F0F0A0A);
        p.m.write16(CURSOR, 0);
        p.m.write8(INPUT_REPEAT, BUTTON_C);
        // These pages leave by jumping into the program instead of returning, so the test sets the
        // program counter itself and runs until the saved one is reached.
        p.m.pc() = c.page;
        ASSERT_TRUE(p.m.run_until(SAVED_PC));
        EXPECT_EQ(p.calls, std::vector<uint32_t>{CLEAR_TEXT_LAYER});
        EXPECT_EQ(p.m.read32(0x4001E2), 0x0F0F0A0Au);
        for (int n = 0; n < 8; ++n) EXPECT_EQ(p.m.d(n), p.m.read32(SAVE + 4u * n)) << n;
        for (int n = 0; n < 7; ++n) EXPECT_EQ(p.m.a(n), p.m.read32(SAVE + 32u + 4u * n)) << n;
        // Step also writes the changed status register back to the save area, not only to the
        // processor.
        EXPECT_EQ(p.m.read16(SAVE + 0x48), c.resumed_sr);
        const bool supervisor = c.resumed_sr & 0x2000;
        EXPECT_EQ(p.m.flag(FLAG_S), supervisor ? 1 : 0);
        EXPECT_EQ(p.m.flag(FLAG_T), (c.resumed_sr & 0x8000) ? 1 : 0);
        EXPECT_EQ(p.m.flag(FLAG_MASK), (c.resumed_sr >> 8) & 7);
        // Bit 13 chooses the live stack. In supervisor mode A7 takes the saved A7 and the user
        // pointer is the inactive one; in user mode the two change places.
        EXPECT_EQ(p.m.a(7), supervisor ? SAVED_A7 : SAVED_USP);
        EXPECT_EQ(cpu.m68k_regs[REG_OTHER_SP], supervisor ? SAVED_USP : SAVED_A7);
    }
}

}  // namespace
