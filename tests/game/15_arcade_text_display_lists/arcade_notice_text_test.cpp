// The arcade notice: nothing outside arcade mode; one or two lines of label and BCD count on row
// 29 by region, the count bytes from the system or the backup RAM, the label chosen by the whole
// byte, nibbles above 9 read past the digits; the order of its bus accesses, the budget exit in
// the label loop, and the entries that resume part-way or start inside an instruction.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "access_recorder.h"
#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"
#include "machine/video.h"

namespace {

constexpr uint32_t DRAW_NOTICE = 0x0022AA, INSIDE_LEA = 0x0022C2, LABEL_BRANCH = 0x0022FE,
                   LABEL_LOOP = 0x002306, UNITS_DIGIT = 0x002318, PUT_DIGIT = 0x00231E;
constexpr uint32_t ARCADE_MODE = 0x10FD82, REGION = 0x10FD83, SYS_BYTES = 0x10FE00, OVERRIDE = 0x10FE80;
constexpr uint32_t BACKUP_CREDITS = 0xD00034;
constexpr uint32_t DIGITS = 0x00232A, LABEL_LOW = 0x002334, LABEL_HIGH = 0x00233C;
constexpr uint16_t LEFT_LINE = 0x707D, RIGHT_LINE = 0x739D;
constexpr uint16_t UNTOUCHED = 0x5A5A;

// Test tables in place of the ROM's: digits '0'-'9', then the labels "ABCDEFG" and "abcdefg",
// each with an eighth byte ('H', 'h') that must never show.
const std::vector<uint16_t> TABLES = {0x3031, 0x3233, 0x3435, 0x3637, 0x3839,
                                      0x4142, 0x4344, 0x4546, 0x4748,
                                      0x6162, 0x6364, 0x6566, 0x6768};

uint8_t table_byte(uint32_t address) {
    const uint32_t i = address - DIGITS;
    return static_cast<uint8_t>(i % 2 ? TABLES[i / 2] : TABLES[i / 2] >> 8);
}

// The nine words of a line as the notice describes them: seven label characters, then the tens
// and units digits looked up by nibble, each $0E00 plus the character.
std::vector<uint16_t> line_words(uint8_t count) {
    const uint32_t label = count < 2 ? LABEL_LOW : LABEL_HIGH;
    std::vector<uint16_t> words;
    for (uint32_t i = 0; i < 7; ++i) words.push_back(0x0E00 | table_byte(label + i));
    words.push_back(0x0E00 | table_byte(DIGITS + (count >> 4)));
    words.push_back(0x0E00 | table_byte(DIGITS + (count & 15)));
    return words;
}

std::vector<uint16_t> vram_line(uint16_t start) {
    std::vector<uint16_t> words;
    for (uint16_t i = 0; i < 9; ++i) words.push_back(video_state.vram[start + 32 * i]);
    return words;
}

void prepare(GameMachine& m) {
    // From $002330 on the tables are placed code, which the notice reads as data: test bytes,
    // each of its own, tell which byte each tile came from.
    m.patch_rom(DIGITS, std::vector<uint16_t>(TABLES.begin(), TABLES.begin() + 3));
    m.patch_placed_rom(DIGITS + 6, std::vector<uint16_t>(TABLES.begin() + 3, TABLES.end()));
    for (uint32_t a = 0x7000; a < 0x7500; ++a) video_state.vram[a] = UNTOUCHED;
    video_state.vram_addr = 0x1234;
    video_state.vram_modulo = 1;
}

void set_counts(GameMachine& m, uint8_t region, uint16_t override_word, uint8_t sys0, uint8_t sys1,
                uint8_t backup0, uint8_t backup1) {
    m.write8(ARCADE_MODE, 0x80);
    m.write8(REGION, region);
    m.write16(OVERRIDE, override_word);
    m.write8(SYS_BYTES, sys0);
    m.write8(SYS_BYTES + 1, sys1);
    get_backup_ram()[0x34] = backup0;
    get_backup_ram()[0x35] = backup1;
}

void set_other_registers(GameMachine& m) {
    for (int r = 0; r < 8; ++r) m.d(r) = 0x11111111u * static_cast<uint32_t>(r + 1);
    for (int r = 0; r < 7; ++r) m.a(r) = 0x00A00000u + 0x100u * static_cast<uint32_t>(r);
}

TEST(ArcadeNoticeText, OutsideArcadeModeReturnsAtOnce) {
    GameMachine m;
    prepare(m);
    set_counts(m, 1, 0, 0x12, 0x34, 0x56, 0x78);
    m.write8(ARCADE_MODE, 0);
    set_other_registers(m);
    set_ccr(m, 0x1B);
    const std::vector<uint32_t> before = registers();
    const Counters start = counters();
    ASSERT_TRUE(m.call(DRAW_NOTICE));
    expect_added(start, 42, 3);
    expect_registers_and_stacks_kept(before, {});
    EXPECT_EQ(ccr(), 0x14) << "TST.B of zero, X kept";
    EXPECT_EQ(video_state.vram_modulo, 1);
    EXPECT_EQ(video_state.vram_addr, 0x1234);
    for (uint32_t a = 0x7000; a < 0x7500; ++a) ASSERT_EQ(video_state.vram[a], UNTOUCHED) << std::hex << a;
}

struct NoticeCase {
    const char* what;
    uint8_t region;
    uint16_t override_word;
    uint8_t sys0, sys1, backup0, backup1;
};

// Which lines appear where, with which count bytes, what the routine leaves in the registers and
// flags, and what it costs: 532 cycles / 54 instructions for one line, 924 / 98 for two, each
// count byte of 2 or more +6 / +1, a zero override +10 / +1.
TEST(ArcadeNoticeText, DrawsTheLinesOfTheRegionFromTheChosenCountBytes) {
    const NoticeCase cases[] = {
        {"region 0, system bytes, count 1", 0, 0x0001, 0x01, 0x99, 0x55, 0x66},
        {"region 1, system bytes 00 and 02", 1, 0x8000, 0x00, 0x02, 0x55, 0x66},
        {"region 2, backup byte 10", 2, 0, 0x99, 0x99, 0x10, 0x01},
        {"region $81, backup byte 09", 0x81, 0, 0x00, 0x00, 0x09, 0x00},
        {"region 1, backup bytes 99 and 01", 1, 0, 0x00, 0x00, 0x99, 0x01},
        {"region 0, nibbles above 9 read into the low label", 0, 0x0100, 0xAF, 0x00, 0x00, 0x00},
        {"region 1, system bytes F0 and 3C", 1, 0xFFFF, 0xF0, 0x3C, 0x00, 0x00},
    };
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        prepare(m);
        set_counts(m, c.region, c.override_word, c.sys0, c.sys1, c.backup0, c.backup1);
        set_other_registers(m);
        set_ccr(m, 0x1F);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();
        ASSERT_TRUE(m.call(DRAW_NOTICE));

        const bool two_lines = c.region == 1;
        const uint32_t first_byte = c.override_word != 0 ? SYS_BYTES : BACKUP_CREDITS;
        const uint8_t byte0 = c.override_word != 0 ? c.sys0 : c.backup0;
        const uint8_t byte1 = c.override_word != 0 ? c.sys1 : c.backup1;
        const uint8_t last = two_lines ? byte1 : byte0;
        const std::vector<uint16_t> left_untouched(9, UNTOUCHED);
        EXPECT_EQ(vram_line(LEFT_LINE), two_lines ? line_words(byte0) : left_untouched);
        EXPECT_EQ(vram_line(RIGHT_LINE), line_words(last));
        EXPECT_EQ(video_state.vram_modulo, 32);
        EXPECT_EQ(video_state.vram_addr, RIGHT_LINE + 9 * 32);

        EXPECT_EQ(m.a(0), VRAM_DATA);
        EXPECT_EQ(m.a(1), first_byte + (two_lines ? 1u : 0u));
        EXPECT_EQ(m.a(2), (last < 2 ? LABEL_LOW : LABEL_HIGH) + 7);
        EXPECT_EQ(m.d(0), (before[0] & 0xFFFFFF00u) | (last & 15u));
        EXPECT_EQ(m.d(1), (before[1] & 0xFFFF0000u) | 0x0E00u | table_byte(DIGITS + (last & 15u)));
        EXPECT_EQ(m.d(2), (before[2] & 0xFFFFFF00u) | (last >> 4));
        EXPECT_EQ(m.d(6), last & 15u);
        EXPECT_EQ(m.d(7), 0x0000FFFFu) << "MOVEQ #6 set all of D7 before the loop counted it down";
        expect_registers_kept(before, {0, 1, 2, 6, 7, 8, 9, 10});
        EXPECT_EQ(m.a(7), before[15]);
        EXPECT_EQ(ccr(), (last & 0x08) ? 0x10 : 0x00) << "X from bit 3 of the last count byte";

        int64_t cycles = two_lines ? 924 : 532;
        uint64_t instructions = two_lines ? 98 : 54;
        for (uint8_t b : two_lines ? std::vector<uint8_t>{byte0, byte1} : std::vector<uint8_t>{byte0}) {
            if (b >= 2) cycles += 6, instructions += 1;
        }
        if (c.override_word == 0) cycles += 10, instructions += 1;
        expect_added(start, cycles, instructions);
    }
}

// The accesses of one line after its address write: the count byte, the seven label bytes each
// followed by its character, the call of the tens digit, and the two returns.
void append_line(std::vector<Access>& want, uint32_t count_address, uint8_t count, uint32_t sp) {
    want.push_back({false, 1, count_address, count});
    const std::vector<uint16_t> words = line_words(count);
    const uint32_t label = count < 2 ? LABEL_LOW : LABEL_HIGH;
    for (uint32_t i = 0; i < 7; ++i) {
        want.push_back({false, 1, label + i, table_byte(label + i)});
        want.push_back({true, 2, VRAM_DATA, words[i]});
    }
    want.push_back({true, 2, sp - 4, 0x0000});
    want.push_back({true, 2, sp - 2, 0x2318});
    want.push_back({false, 1, DIGITS + (count >> 4), table_byte(DIGITS + (count >> 4))});
    want.push_back({true, 2, VRAM_DATA, words[7]});
    want.push_back({false, 2, sp - 4, 0x0000});
    want.push_back({false, 2, sp - 2, 0x2318});
    want.push_back({false, 1, DIGITS + (count & 15), table_byte(DIGITS + (count & 15))});
    want.push_back({true, 2, VRAM_DATA, words[8]});
}

std::vector<Access> recorded_call(GameMachine& m) {
    access_log_begin();
    const bool returned = m.call(DRAW_NOTICE);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    EXPECT_TRUE(returned);
    std::vector<Access> seen;
    for (size_t i = 0; i < count; ++i) seen.push_back({log[i].is_write != 0, log[i].size, log[i].addr, log[i].value});
    return seen;
}

// In any region but 1 the address register is written twice before any data; in region 1 the
// second line's address follows the first line. The stack goes at most two calls deep.
TEST(ArcadeNoticeText, BusAccessesComeInTheirStatedOrder) {
    for (uint8_t region : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(region);
        GameMachine m;
        prepare(m);
        set_counts(m, region, 0, 0, 0, 0x42, 0x01);
        const uint32_t caller_sp = m.a(7) - 4;  // below the return address that call() pushes
        std::vector<Access> want = {
            {true, 2, caller_sp, GameMachine::RETURN_SENTINEL >> 16},
            {true, 2, caller_sp + 2, GameMachine::RETURN_SENTINEL & 0xFFFF},
            {false, 1, ARCADE_MODE, 0x80},
            {true, 2, VRAM_MODULO, 0x0020},
            {false, 2, OVERRIDE, 0x0000},
            {true, 2, VRAM_ADDRESS, LEFT_LINE},
            {false, 1, REGION, region},
        };
        if (region == 1) {
            want.push_back({true, 2, caller_sp - 4, 0x0000});
            want.push_back({true, 2, caller_sp - 2, 0x22EC});
            append_line(want, BACKUP_CREDITS, 0x42, caller_sp - 4);
            want.push_back({false, 2, caller_sp - 4, 0x0000});
            want.push_back({false, 2, caller_sp - 2, 0x22EC});
            want.push_back({true, 2, VRAM_ADDRESS, RIGHT_LINE});
            append_line(want, BACKUP_CREDITS + 1, 0x01, caller_sp);
        } else {
            want.push_back({true, 2, VRAM_ADDRESS, RIGHT_LINE});
            append_line(want, BACKUP_CREDITS, 0x42, caller_sp);
        }
        want.push_back({false, 2, caller_sp, GameMachine::RETURN_SENTINEL >> 16});
        want.push_back({false, 2, caller_sp + 2, GameMachine::RETURN_SENTINEL & 0xFFFF});
        EXPECT_EQ(recorded_call(m), want);
    }
}

// A budget already reached cuts the label loop after every character. The first cut leaves D7 at
// 5 and A2 one byte into the label; block by block the line ends as an uncut run does, with the
// same total cost.
TEST(ArcadeNoticeText, BudgetExitsInTheLabelLoopResumeToTheSameLine) {
    GameMachine m;
    prepare(m);
    set_counts(m, 0, 0x0001, 0x27, 0x00, 0x00, 0x00);
    m.d(7) = 0x7777AAAA;
    m.a(7) -= 4;
    m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
    const Counters start = counters();
    std::vector<uint32_t> stops;
    uint32_t pc = DRAW_NOTICE;
    for (int blocks = 0; blocks < 12 && pc != GameMachine::RETURN_SENTINEL; ++blocks) {
        m.run_block(pc, cpu.cycles);
        pc = m.pc();
        if (stops.empty()) {
            EXPECT_EQ(m.d(7), 5u);
            EXPECT_EQ(m.a(2), LABEL_HIGH + 1);
            EXPECT_EQ(video_state.vram[RIGHT_LINE], line_words(0x27)[0]);
            EXPECT_EQ(video_state.vram[RIGHT_LINE + 32], UNTOUCHED);
        }
        stops.push_back(pc);
    }
    const std::vector<uint32_t> want_stops = {LABEL_LOOP, LABEL_LOOP, LABEL_LOOP, LABEL_LOOP, LABEL_LOOP,
                                              LABEL_LOOP, PUT_DIGIT, UNITS_DIGIT, GameMachine::RETURN_SENTINEL};
    EXPECT_EQ(stops, want_stops);
    EXPECT_EQ(vram_line(RIGHT_LINE), line_words(0x27));
    expect_added(start, 532 + 6, 55);
}

// Resumed at the label branch, the label follows the carry as it stands, not the count in D0.
// Resumed at the tens digit's return point, only the units digit of D0 is written.
TEST(ArcadeNoticeText, ResumedEntriesUseTheStateAsTheyFindIt) {
    struct BranchCase {
        uint8_t carry;
        uint8_t d0;
        uint32_t label;
    };
    for (const BranchCase& c : {BranchCase{1, 0x57, LABEL_LOW}, BranchCase{0, 0x01, LABEL_HIGH}}) {
        SCOPED_TRACE(c.carry);
        GameMachine m;
        prepare(m);
        m.a(0) = VRAM_DATA;
        m.a(2) = LABEL_LOW;
        m.d(0) = c.d0;
        m.d(1) = 0x0E00;
        video_state.vram_addr = RIGHT_LINE;
        video_state.vram_modulo = 32;
        set_ccr(m, c.carry ? 0x01 : 0x0C);
        ASSERT_TRUE(m.call(LABEL_BRANCH));
        const std::vector<uint16_t> words = vram_line(RIGHT_LINE);
        for (uint32_t i = 0; i < 7; ++i) EXPECT_EQ(words[i], 0x0E00 | table_byte(c.label + i)) << i;
        EXPECT_EQ(words[7], 0x0E00 | table_byte(DIGITS + (c.d0 >> 4)));
        EXPECT_EQ(words[8], 0x0E00 | table_byte(DIGITS + (c.d0 & 15)));
    }

    GameMachine m;
    prepare(m);
    m.a(0) = VRAM_DATA;
    m.d(0) = 0xCCCC0047;
    m.d(1) = 0x00000E33;
    video_state.vram_addr = 0x7100;
    video_state.vram_modulo = 32;
    const Counters start = counters();
    ASSERT_TRUE(m.call(UNITS_DIGIT));
    expect_added(start, 58, 7);
    EXPECT_EQ(video_state.vram[0x7100], 0x0E37) << "the digit 7";
    EXPECT_EQ(video_state.vram[0x7120], UNTOUCHED);
    EXPECT_EQ(video_state.vram_addr, 0x7120);
    EXPECT_EQ(m.d(0), 0xCCCC0007u);
    EXPECT_EQ(m.d(6), 7u);
}

// Entered inside the LEA of the system count bytes, its address words act as ORI.B #$00,(A0):
// the byte at A0 is read and written back unchanged; then the routine goes on from the override
// test with A1 as it was, so with the override set the count comes from where A1 pointed.
TEST(ArcadeNoticeText, EntryInsideTheLeaKeepsA1) {
    GameMachine m;
    prepare(m);
    set_counts(m, 0, 0x0001, 0x00, 0x00, 0x00, 0x00);
    m.write8(0x106123, 0x35);
    m.a(1) = 0x106123;
    m.a(0) = VRAM_DATA;
    m.d(1) = 0x0E00;
    video_state.vram_modulo = 32;  // this entry skips the modulo's set-up
    access_log_begin();
    const bool returned = m.call(INSIDE_LEA);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    ASSERT_TRUE(returned);
    ASSERT_GE(count, 4u);
    EXPECT_EQ(log[2].is_write, 0);
    EXPECT_EQ(log[2].size, 1);
    EXPECT_EQ(log[2].addr, VRAM_DATA) << "ORI.B reads the byte at A0";
    EXPECT_EQ(log[3].is_write, 1);
    EXPECT_EQ(log[3].size, 1);
    EXPECT_EQ(log[3].addr, VRAM_DATA);
    EXPECT_EQ(log[3].value, log[2].value) << "and writes it back unchanged";
    EXPECT_EQ(m.a(1), 0x106123u);
    EXPECT_EQ(vram_line(RIGHT_LINE), line_words(0x35));
}

}  // namespace
