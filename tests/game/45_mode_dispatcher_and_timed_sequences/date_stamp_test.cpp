// The date stamp of the screen message: the calendar read, the jump on the text language, the
// three layouts written into the copy of the message, the BCD month conversion, the byte copy
// that stops at a $FE already in the buffer, and the entries into the message step's tail.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "sequence_services.h"

namespace {

using namespace timed_sequences;

constexpr uint32_t READ_CLOCK_THEN_STAMP = 0x028824, STAMP_BY_LANGUAGE = 0x02882A;
constexpr uint32_t BCD_MONTH = 0x028A7C, COPY_MESSAGE_BYTES = 0x028A90;
constexpr uint32_t SYS_READ_CALENDAR = 0xC0045C;
constexpr uint32_t CALENDAR = 0x10FDD2, SETTINGS_SELECTOR = 0x10E04F, MESSAGE_POINTER = 0x1056A2;
constexpr uint32_t BUFFER = 0x108034, TEXT = 0x10C000;
constexpr uint32_t MONTH_TILES = 0x0288D6, DIGIT_TILES = 0x02890A, DAY_TENS_TILES = 0x02891E;
constexpr uint32_t MONTH_CHARS3 = 0x0289A8, MONTH_CHARS4 = 0x028A38, DIGIT_CHARS = 0x028A68,
                   DAY_TENS_CHARS = 0x028A72;

// Tables with values that tell every entry apart.
struct DateStamp {
    GameMachine m;
    int calendar_reads = 0;
    uint8_t year = 0x97, month = 0x12, day = 0x05;

    DateStamp() {
        std::vector<uint16_t> months;
        for (uint16_t i = 0; i < 13; ++i) {
            months.push_back(static_cast<uint16_t>(0xA000 + i));
            months.push_back(static_cast<uint16_t>(0xB000 + i));
        }
        m.patch_rom(MONTH_TILES, months);
        std::vector<uint16_t> digits, day_tens;
        for (uint16_t i = 0; i < 10; ++i) {
            digits.push_back(static_cast<uint16_t>(0x0100 + i));
            day_tens.push_back(static_cast<uint16_t>(0x0200 + i));
        }
        m.patch_rom(DIGIT_TILES, digits);
        m.patch_rom(DAY_TENS_TILES, day_tens);
        // Byte tables: three characters per month at 6 a month, four at 8, ten digits of each kind.
        auto bytes = [](uint8_t first, int count) {
            std::vector<uint16_t> words;
            for (int i = 0; i < count; i += 2) words.push_back(static_cast<uint16_t>((first + i) << 8 | (first + i + 1)));
            return words;
        };
        const std::vector<uint16_t> chars3 = bytes(0x60, 36), chars4 = bytes(0x90, 48), char_digits = bytes(0x30, 20);
        m.patch_rom(MONTH_CHARS3, chars3);
        m.patch_rom(MONTH_CHARS4, chars4);
        m.patch_rom(DIGIT_CHARS, char_digits);
        m.stand_in(SYS_READ_CALENDAR, [this](GameMachine& g) {
            ++calendar_reads;
            g.write8(CALENDAR, year);
            g.write8(CALENDAR + 1, month);
            g.write8(CALENDAR + 2, day);
            g.a(0) = CALENDAR;
        });
        m.write32(MESSAGE_POINTER, TEXT);
    }
    uint8_t rom8(uint32_t address) const { return m.read8(address); }
    uint16_t rom16(uint32_t address) const { return m.read16(address); }
    uint32_t rom32(uint32_t address) const { return m.read32(address); }
};

TEST(DateStamp, LanguageZeroStampsTheWordTextAndPointsTheMessageAtTheCopy) {
    DateStamp d;
    d.m.write8(SETTINGS_SELECTOR, 0);
    for (uint32_t i = 0; i < 14; ++i) d.m.write16(TEXT + 2 * i, static_cast<uint16_t>(0x0041 + i));
    d.m.write16(TEXT + 28, 0xFFFE);
    d.m.write16(BUFFER + 30, 0x1234);
    d.m.a(5) = 0;  // the routine loads A5 itself
    ASSERT_TRUE(d.m.call(READ_CLOCK_THEN_STAMP));
    EXPECT_EQ(d.calendar_reads, 1);
    EXPECT_EQ(d.m.read16(BUFFER + 0), 0x0041);
    EXPECT_EQ(d.m.read16(BUFFER + 2), 0x0042);
    EXPECT_EQ(d.m.read16(BUFFER + 4), d.rom16(DIGIT_TILES + 2 * 9));
    EXPECT_EQ(d.m.read16(BUFFER + 6), d.rom16(DIGIT_TILES + 2 * 7));
    EXPECT_EQ(d.m.read16(BUFFER + 8), 0x0045);
    EXPECT_EQ(d.m.read32(BUFFER + 12), d.rom32(0x028906)) << "month 12: the long at $0288D6 + 48";
    EXPECT_EQ(d.m.read16(BUFFER + 16), 0x00EE);
    EXPECT_EQ(d.m.read16(BUFFER + 18), d.rom16(DAY_TENS_TILES + 2 * 0));
    EXPECT_EQ(d.m.read16(BUFFER + 20), d.rom16(DIGIT_TILES + 2 * 5));
    EXPECT_EQ(d.m.read16(BUFFER + 22), 0x00C1);
    EXPECT_EQ(d.m.read16(BUFFER + 26), 0x004E);
    EXPECT_EQ(d.m.read16(BUFFER + 28), 0xFFFE) << "the end mark is copied";
    EXPECT_EQ(d.m.read16(BUFFER + 30), 0x1234) << "and nothing after it";
    EXPECT_EQ(d.m.read32(MESSAGE_POINTER), 0x00108034u);
    EXPECT_EQ(d.m.a(5), 0x108000u);
}

TEST(DateStamp, NibblesAboveNineReadPastTheDigitTables) {
    // Year $AB: the tens read the word after the ten digits, the first day-tens word; the
    // units read the second one.
    DateStamp d;
    d.year = 0xAB;
    d.day = 0x31;
    d.m.write8(SETTINGS_SELECTOR, 0);
    d.m.write16(TEXT, 0xFFFE);
    ASSERT_TRUE(d.m.call(READ_CLOCK_THEN_STAMP));
    EXPECT_EQ(d.m.read16(BUFFER + 4), d.rom16(DAY_TENS_TILES + 0));
    EXPECT_EQ(d.m.read16(BUFFER + 6), d.rom16(DAY_TENS_TILES + 2));
    EXPECT_EQ(d.m.read16(BUFFER + 18), d.rom16(DAY_TENS_TILES + 2 * 3));
    EXPECT_EQ(d.m.read16(BUFFER + 20), d.rom16(DIGIT_TILES + 2 * 1));
}

TEST(DateStamp, LanguageSelectorThreeRunsTheWordBuilder) {
    DateStamp d;
    d.m.write8(SETTINGS_SELECTOR, 3);
    d.m.write16(TEXT, 0xFFFE);
    ASSERT_TRUE(d.m.call(READ_CLOCK_THEN_STAMP));
    EXPECT_EQ(d.m.read16(BUFFER + 16), 0x00EE);
    EXPECT_EQ(d.m.read16(BUFFER + 22), 0x00C1);
    EXPECT_EQ(d.m.read32(MESSAGE_POINTER), 0x00108034u);
}

// A byte text of 6 characters; the buffer holds $FE at +6 from an earlier copy.
void byte_text(DateStamp& d) {
    for (uint32_t i = 0; i < 8; ++i) d.m.write8(TEXT + i, static_cast<uint8_t>('A' + i));
    d.m.write8(TEXT + 8, 0xFE);
    for (uint32_t i = 0; i < 32; ++i) d.m.write8(BUFFER + i, 0x20);
    d.m.write8(BUFFER + 6, 0xFE);
}

TEST(DateStamp, LanguageOneStampsFromTheByteWhereTheCopyStopped) {
    struct Case {
        uint8_t month;
        uint32_t chars;  // where the three month characters come from
    };
    // The index is 3 × month, added to the base and used again: 6 bytes a month.
    for (const Case c : {Case{0x01, 0x0289AE}, Case{0x12, 0x0289A8 + 72}}) {
        DateStamp d;
        d.month = c.month;
        d.year = 0x97;
        d.day = 0x25;
        d.m.write8(SETTINGS_SELECTOR, 1);
        byte_text(d);
        ASSERT_TRUE(d.m.call(READ_CLOCK_THEN_STAMP));
        const uint32_t a1 = BUFFER + 6;
        EXPECT_EQ(d.m.a(1), a1);
        EXPECT_EQ(d.m.read8(BUFFER + 5), 'F') << "the copy";
        EXPECT_EQ(d.m.read8(a1 + 0), d.rom8(c.chars + 0)) << std::hex << int(c.month);
        EXPECT_EQ(d.m.read8(a1 + 1), d.rom8(c.chars + 1));
        EXPECT_EQ(d.m.read8(a1 + 2), d.rom8(c.chars + 2));
        EXPECT_EQ(d.m.read8(a1 + 4), d.rom8(DAY_TENS_CHARS + 2));
        EXPECT_EQ(d.m.read8(a1 + 5), d.rom8(DIGIT_CHARS + 5));
        EXPECT_EQ(d.m.read8(a1 + 9), d.rom8(DIGIT_CHARS + 9));
        EXPECT_EQ(d.m.read8(a1 + 10), d.rom8(DIGIT_CHARS + 7));
        EXPECT_EQ(d.m.read8(a1 + 3), 0x20);
        EXPECT_EQ(d.m.read32(MESSAGE_POINTER), 0x00108034u);
    }
}

TEST(DateStamp, LanguageTwoStampsDayFirstAndAFourCharacterMonth) {
    struct Case {
        uint8_t month;
        uint32_t chars;
    };
    // The index is 4 × month, added to the base and used again: 8 bytes a month.
    for (const Case c : {Case{0x01, 0x028A40}, Case{0x10, 0x028A38 + 80}}) {
        DateStamp d;
        d.month = c.month;
        d.year = 0x01;
        d.day = 0x19;
        d.m.write8(SETTINGS_SELECTOR, 2);
        byte_text(d);
        ASSERT_TRUE(d.m.call(READ_CLOCK_THEN_STAMP));
        const uint32_t a1 = BUFFER + 6;
        EXPECT_EQ(d.m.read8(a1 + 0), d.rom8(DAY_TENS_CHARS + 1));
        EXPECT_EQ(d.m.read8(a1 + 1), d.rom8(DIGIT_CHARS + 9));
        EXPECT_EQ(d.m.read32(a1 + 6), d.rom32(c.chars)) << std::hex << int(c.month);
        EXPECT_EQ(d.m.read8(a1 + 13), d.rom8(DIGIT_CHARS + 0));
        EXPECT_EQ(d.m.read8(a1 + 14), d.rom8(DIGIT_CHARS + 1));
        EXPECT_EQ(d.m.read8(a1 + 2), 0x20);
        EXPECT_EQ(d.m.read32(MESSAGE_POINTER), 0x00108034u);
    }
}

TEST(BcdMonthToBinary, ConvertsTheMonthWithoutABorrowIn) {
    struct Case {
        uint8_t in, out;
    };
    const Case cases[] = {{0x01, 1},  {0x09, 9},  {0x10, 10}, {0x12, 12}, {0x0A, 10},
                          {0x0B, 11}, {0x0C, 12}, {0x19, 25}, {0x00, 0},  {0x08, 8}};
    for (const Case& c : cases) {
        for (uint8_t x : {0, 1}) {
            GameMachine m;
            m.d(0) = 0xABCD1200u | c.in;
            m.d(1) = 0xFFFFFFFF;
            m.d(2) = 0x77770000;
            set_ccr(m, static_cast<uint8_t>(x << 4));
            ASSERT_TRUE(m.call(BCD_MONTH));
            EXPECT_EQ(m.d(0), 0xABCD1200u | c.out) << std::hex << int(c.in) << " X " << int(x);
            EXPECT_EQ(m.d(1), 9u);
            EXPECT_EQ(m.d(2) >> 16, 0x7777u) << "the upper word of D2 is kept";
        }
    }
}

TEST(CopyMessageBytes, StopsAtAnEndMarkAlreadyInTheBuffer) {
    struct Case {
        uint32_t mark;  // offset of the $FE in the buffer
        uint32_t copied;
    };
    // The test reads the buffer one byte after the byte just written: the source's own end
    // mark does not stop it.
    for (const Case c : {Case{2, 2}, Case{1, 1}, Case{5, 5}}) {
        GameMachine m;
        m.write32(MESSAGE_POINTER, TEXT);
        for (uint32_t i = 0; i < 8; ++i) m.write8(TEXT + i, i == 3 ? 0xFE : static_cast<uint8_t>(0x41 + i));
        for (uint32_t i = 0; i < 8; ++i) m.write8(BUFFER + i, 0x20);
        m.write8(BUFFER + c.mark, 0xFE);
        ASSERT_TRUE(m.call(COPY_MESSAGE_BYTES));
        EXPECT_EQ(m.a(1), BUFFER + c.copied) << c.mark;
        EXPECT_EQ(m.a(0), TEXT + c.copied);
        for (uint32_t i = 0; i < c.copied; ++i) EXPECT_EQ(m.read8(BUFFER + i), m.read8(TEXT + i));
        EXPECT_EQ(m.read8(BUFFER + c.copied), 0xFE);
    }
}

struct TailCase {
    uint32_t entry;
    bool z_on_entry;
    uint16_t toggle, toggle_after;
    bool sound;
};

TEST(MessageStepTail, EntriesTakeTheZeroFlagFromTheCodeBefore) {
    const TailCase cases[] = {
        {0x028800, true, 0, 0, false},       // the D1 test said no character: return
        {0x028800, false, 0, 1, true},       // a character: the toggle test, the sound
        {0x028800, false, 1, 0, false},
        {0x028800, false, 0xFFFF, 0, false},
        {0x02880A, true, 5, 0, true},        // Z as if the toggle were 0: the sound
        {0x02880A, false, 0, 1, false},      // Z clear: no sound, the toggle steps
        {0x02880A, false, 2, 1, false},
    };
    for (const TailCase& c : cases) {
        GameMachine m;
        SequenceServices s;
        s.install(m);
        m.a(4) = SEQUENCE_TASK;
        m.write16(SEQUENCE_TASK + COUNTDOWN, c.toggle);
        set_ccr(m, c.z_on_entry ? 0x04 : 0x00);
        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.read16(SEQUENCE_TASK + COUNTDOWN), c.toggle_after) << std::hex << c.entry << " " << c.toggle;
        EXPECT_EQ(s.take(), c.sound ? std::vector<Event>{sound(0x18CB)} : std::vector<Event>{})
            << std::hex << c.entry << " " << c.toggle;
    }
}

TEST(DateStamp, TheEntryInsideTheTailOrs75IntoTheByteAtA6ThenReadsTheClock) {
    DateStamp d;
    d.m.write8(SETTINGS_SELECTOR, 0);
    d.m.write16(TEXT, 0xFFFE);
    d.m.a(6) = 0x10C100;
    d.m.write8(0x10C100, 0x02);
    ASSERT_TRUE(d.m.call(0x028820));
    EXPECT_EQ(d.m.read8(0x10C100), 0x77);
    EXPECT_EQ(d.calendar_reads, 1);
    EXPECT_EQ(d.m.read32(MESSAGE_POINTER), 0x00108034u);
}

TEST(DateStamp, TheMonthTableAsCodeRunsTheRomsWordsIntoTheLanguageTwoCopyCall) {
    // Stand-in words: 18 NOPs fill the 36 bytes up to the call at $0289CC.
    GameMachine m;
    m.patch_rom(MONTH_CHARS3, std::vector<uint16_t>(18, 0x4E71));
    m.pc() = MONTH_CHARS3;
    m.a(7) = 0x10F000;
    const Counters before = counters();
    m.run_block(MONTH_CHARS3);
    expect_added(before, 18 * 4 + 18, 19);
    EXPECT_EQ(m.pc(), COPY_MESSAGE_BYTES);
    EXPECT_EQ(m.read32(0x10F000 - 4), 0x0289D0u);
    GameMachine v;
    v.patch_rom(MONTH_CHARS3, std::vector<uint16_t>(18, 0x4E71));
    v.a(7) = 0x10F000;
    expect_verified_block(v, MONTH_CHARS3);
}

}  // namespace
