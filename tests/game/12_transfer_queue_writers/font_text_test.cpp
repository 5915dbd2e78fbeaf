// queue_text_font_a and queue_text_font_b: one record of large-font text in the video-RAM
// transfer queue, its tile words looked up in the character maps, what the writers leave in the
// registers and on the stack, their cost, the budget exits at their loop heads, the resume points,
// and the entries inside their instructions.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "core/interp_bridge.h"
#include "core/m68k/m68k.h"
#include "game_checks.h"
#include "game_machine.h"
#include "text_queue_fixture.h"

namespace {

using namespace text_queue;

constexpr uint32_t RAM_MAP = 0x106800;  // a character map in work RAM, for the entries that write it

// Every map byte that an index can reach: font_b_char_map from $001FE6 with entries of 4 bytes,
// font_a_char_map from $0020D2 with entries of 2, indices up to 255. Each byte is a function of
// its address (map_byte), so a tile word tells which map byte it came from.
constexpr uint32_t MAPS_START = 0x001FE6, MAPS_END = 0x0023E6;

void install_maps(GameMachine& m) { patch_map(m, MAPS_START, MAPS_END); }

struct Writer {
    const char* name;
    uint32_t entry;
    uint32_t map;
    uint32_t width;     // tiles per character across
    uint16_t bank;      // ORed into every tile word
    uint32_t outer, pass_1, pass_2;  // loop heads
};
const Writer FONT_A = {"A", 0x0016E4, 0x0020D2, 1, 0x0C00, 0x001704, 0x00170A, 0x001728};
const Writer FONT_B = {"B", 0x00174E, 0x001FE6, 2, 0x0300, 0x001770, 0x001776, 0x0017A0};

struct Call {
    const char* name;
    const Writer* writer;
    uint32_t d0, d1, d2, d3;  // with high words the writer must keep
    std::vector<uint8_t> string;
    uint16_t start_offset;
};

// The text's shape as the writers read D1 and D2: lines of characters.
uint32_t lines(const Call& c) { return ((c.d2 & 0xFFFF) >> 1) + 1; }
uint32_t characters(const Call& c) {
    return c.writer == &FONT_A ? (c.d1 & 0xFFFF) + 1 : ((c.d1 & 0xFFFF) >> 1) + 1;
}
uint32_t entry_offset(const Writer& w, uint8_t c) { return static_cast<uint8_t>(c - 0x20) * 2 * w.width; }

// The record: the header as passed, then per line a row of upper tiles and a row of lower
// tiles, each character giving its left tile before its right one.
std::vector<uint16_t> expected_record(const Call& c) {
    const Writer& w = *c.writer;
    const uint16_t high = (static_cast<uint16_t>(c.d0) | w.bank) & 0xFF00;
    std::vector<uint16_t> words = {static_cast<uint16_t>(c.d3), static_cast<uint16_t>(c.d1),
                                   static_cast<uint16_t>(c.d2)};
    const uint32_t n = characters(c);
    for (uint32_t line = 0; line < lines(c); ++line)
        for (uint32_t half = 0; half < 2; ++half)
            for (uint32_t k = 0; k < n; ++k)
                for (uint32_t t = 0; t < w.width; ++t)
                    words.push_back(high | map_byte(w.map + entry_offset(w, c.string[line * n + k]) +
                                                    half * w.width + t));
    return words;
}

int64_t call_cycles(const Call& c) {
    const int64_t l = lines(c), n = characters(c);
    return c.writer == &FONT_A ? 156 + 62 * l + 144 * l * n : 164 + 62 * l + 228 * l * n;
}
uint64_t call_instructions(const Call& c) {
    const uint64_t l = lines(c), n = characters(c);
    return c.writer == &FONT_A ? 13 + l * (5 + 16 * n) : 14 + l * (5 + 24 * n);
}

// The machine at the writer's first instruction, called with the return address on top.
void enter_call(GameMachine& m, const Call& c) {
    install_maps(m);
    set_queue(m, c.start_offset);
    write_string(m, STRING, c.string);
    set_call_registers(m, c.d0, c.d1, c.d2, c.d3, STRING);
    m.d(4) = 0xFFFFFFFF;
    m.a(2) = CALLER_A2;
    push_return(m);
    m.pc() = c.writer->entry;
    set_ccr(m, 0x17);  // X Z V C set, N clear: each must come out as the writer's own
}

// After the RTS: the record and its end word, the offset, the registers, the flags and the
// 8 bytes of stack the writer used below the return address.
void expect_call_result(GameMachine& m, const Call& c, const std::vector<uint32_t>& before) {
    const Writer& w = *c.writer;
    const std::vector<uint16_t> want = expected_record(c);
    ASSERT_EQ(want.size(), 3 + 2 * w.width * lines(c) * characters(c));
    const uint32_t end = expect_record(m, c.start_offset, want);
    EXPECT_EQ(m.read16(OFFSET), static_cast<uint16_t>(c.start_offset + 2 * want.size()))
        << "the end word is not counted";

    const uint32_t n = characters(c), l = lines(c);
    const uint8_t last = c.string[l * n - 1];
    const uint32_t last_offset = entry_offset(w, last);
    const uint32_t sp = before[8 + 7];  // at the return address
    EXPECT_EQ(m.pc(), SENTINEL);
    EXPECT_EQ(m.a(7), sp + 4);
    EXPECT_EQ(m.d(0), (c.d0 & 0xFFFF0000) | ((c.d0 | w.bank) & 0xFF00) |
                          map_byte(w.map + last_offset + 2 * w.width - 1))
        << "D0: the ORed attribute and the last lower tile";
    EXPECT_EQ(m.d(1), w.width == 1 ? c.d1 : (c.d1 & 0xFFFF0000) | ((c.d1 & 0xFFFF) >> 1));
    EXPECT_EQ(m.d(2), c.d2 | 0xFFFF);
    EXPECT_EQ(m.d(3), c.d3 | 0xFFFF);
    EXPECT_EQ(m.d(4), last_offset);
    EXPECT_EQ(m.a(0), STRING + l * n) << "each line read twice, A0 past it once";
    EXPECT_EQ(m.a(1), end);
    EXPECT_EQ(m.a(2), CALLER_A2);
    expect_registers_kept(before, {0, 1, 2, 3, 4, 8, 9});
    EXPECT_EQ(ccr(), 0x08) << "N from the end word; X from the offset's last addition, no carry";
    EXPECT_EQ(m.read32(sp - 4), CALLER_A2) << "A2 saved below the return address";
    EXPECT_EQ(m.read32(sp - 8), STRING + (l - 1) * n) << "the last line's start saved below it";
}

const Call calls[] = {
    {"A one line of three into the empty queue", &FONT_A, 0x123440FF, 0xABCD0002, 0x00110001, 0x55557042,
     bytes("A1 "), 0},
    {"A two lines of two after earlier records", &FONT_A, 0x00007000, 0x00000001, 0x00000003, 0x00007203,
     {'H', 'I', 0x1F, 0x5B}, 0x0120},
    // An even D2 still gives whole lines: D2 = 0 writes two rows under a header of one.
    {"A even D2 gives a whole line", &FONT_A, 0x0000F000, 0x00000000, 0x00000000, 0x00007000, {0xFF}, 0x0008},
    {"B twelve characters on one line", &FONT_B, 0x00002000, 0x00000017, 0x00000001, 0x000071C4,
     bytes("SCORE 012345"), 0x0040},
    {"B three lines of two", &FONT_B, 0xFFFF9000, 0x55550003, 0x66660005, 0x77777345,
     {0x20, 0x5A, 0x00, 0x1F, 0x5B, 0xFF}, 0x0010},
    // An even D1 in writer B: (D1 >> 1) + 1 characters, one tile column more than announced.
    {"B even D1 gives one character more", &FONT_B, 0x00005000, 0x00000002, 0x00000001, 0x00007010,
     bytes("OK"), 0},
};

class FontTextCall : public ::testing::TestWithParam<Call> {};

TEST_P(FontTextCall, QueuesTwoTileRowsPerLineAndEndsTheQueue) {
    const Call& c = GetParam();
    ASSERT_EQ(c.string.size(), lines(c) * characters(c));
    GameMachine m;
    enter_call(m, c);
    const std::vector<uint32_t> before = registers();
    const Counters start = counters();
    m.run_block(c.writer->entry);
    expect_call_result(m, c, before);
    expect_added(start, call_cycles(c), call_instructions(c));
}

INSTANTIATE_TEST_SUITE_P(Cases, FontTextCall, ::testing::ValuesIn(calls),
                         [](const auto& info) { return test_name(info.param.name); });

// $00174A is the mask word $0400 of writer A's last MOVEM with the RTS after it: SUBI.B #$75,D0,
// whose result the first map byte overwrites, then a whole call of writer B.
TEST(FontText, WriterAsRestoreMaskRunsWriterBOneSubtractionDearer) {
    for (const Call& c : calls) {
        if (c.writer != &FONT_B) continue;
        SCOPED_TRACE(c.name);
        GameMachine m;
        enter_call(m, c);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();
        m.run_block(0x00174A);
        expect_call_result(m, c, before);
        expect_added(start, call_cycles(c) + 8, call_instructions(c) + 1);
    }
}

// With the budget spent, every taken DBRA leaves at its loop head and the next block goes on
// from there: per line the pass-1 head for each character but the last, then the pass-2 head
// likewise, then the outer-loop head before every line but the first. At every stop the offset
// counts each tile word stored and no end word is written yet.
TEST(FontText, EveryBudgetExitResumesToTheUncutResult) {
    const Call cases[] = {
        {"A two lines of two", &FONT_A, 0x00004000, 0x00000001, 0x00000003, 0x00007000, bytes("ABCD"), 0x0006},
        {"A three lines of one", &FONT_A, 0x00004000, 0x00000000, 0x00000005, 0x00007000, bytes("XYZ"), 0},
        {"B two lines of two", &FONT_B, 0x00008000, 0x00000003, 0x00000003, 0x00007000, bytes("12:3"), 0x0100},
    };
    for (const Call& c : cases) {
        SCOPED_TRACE(c.name);
        const Writer& w = *c.writer;
        std::vector<uint32_t> want_stops;
        for (uint32_t line = 0; line < lines(c); ++line) {
            if (line > 0) want_stops.push_back(w.outer);
            want_stops.insert(want_stops.end(), characters(c) - 1, w.pass_1);
            want_stops.insert(want_stops.end(), characters(c) - 1, w.pass_2);
        }
        GameMachine m;
        enter_call(m, c);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();
        EXPECT_EQ(run_to_every_stop(m, c.start_offset), want_stops);
        expect_call_result(m, c, before);
        expect_added(start, call_cycles(c), call_instructions(c));
    }
}

// Every instruction start that the writers list as an entry: the interpreter runs the call up
// to it, the writer's translated routine goes on from there, and the call ends as an uncut one
// with the same total cost.
TEST(FontText, ResumesAtEveryListedInstructionStart) {
    static const Call writer_a = {"A", &FONT_A, 0x00003000, 0x00000001, 0x00000003, 0x00007100, bytes("Q.R!"), 0x0020};
    static const Call writer_b = {"B", &FONT_B, 0x00006000, 0x00000003, 0x00000003, 0x00007100, bytes("Q.R!"), 0x0020};
    struct Resume {
        const Call* call;
        std::vector<uint32_t> entries;
    };
    const Resume resumes[] = {
        {&writer_a, {0x001702, 0x001704, 0x00170A, 0x001714, 0x001728, 0x001730, 0x001732, 0x001736, 0x00174C}},
        {&writer_b, {0x001756, 0x00175A, 0x00175E, 0x001762, 0x001764, 0x001770, 0x001776, 0x001780, 0x001786,
                     0x0017A0, 0x0017A2, 0x0017AA, 0x0017C8}},
    };
    for (const Resume& r : resumes) {
        for (uint32_t entry : r.entries) {
            SCOPED_TRACE(testing::Message() << "writer " << r.call->name << std::hex << ", resumed at $" << entry);
            GameMachine m;
            enter_call(m, *r.call);
            const std::vector<uint32_t> before = registers();
            const Counters interpreted = interpret_to(entry);
            ASSERT_EQ(m.pc(), entry);
            const Counters start = counters();
            m.run_block(entry);
            expect_call_result(m, *r.call, before);
            expect_resumed_cost(interpreted, start, call_cycles(*r.call), call_instructions(*r.call));
        }
    }
}

// ---- Entries inside instructions ----------------------------------------------------------------

// A writer's state in the middle of a call on one line, as the header steps leave it: the header
// stored at the start of the empty queue (offset 6), A2 saved below the return address and, when
// `line_saved`, the line's start below that. Returns the address of the return address.
uint32_t enter_line(GameMachine& m, const std::vector<uint8_t>& string, bool line_saved) {
    install_maps(m);
    set_queue(m, 0);
    for (size_t i = 0; i < string.size(); ++i) m.write8(STRING + static_cast<uint32_t>(i), string[i]);
    m.write16(OFFSET, 6);
    m.a(1) = QUEUE + 6;
    m.a(0) = STRING;
    m.a(7) -= 4;
    const uint32_t sp = m.a(7);
    m.write32(sp, SENTINEL);
    m.a(7) -= 4;
    m.write32(m.a(7), CALLER_A2);
    if (line_saved) {
        m.a(7) -= 4;
        m.write32(m.a(7), STRING);
    }
    return sp;
}

// $0016F2 is the displacement $C1DA of writer A's ADDQ #6: MULS.W (A2)+,D0, a signed 16 x 16
// product into all of D0, whose high byte is then every tile word's attribute (the bank bits
// were never ORed in); A2 moves on by 2 and is what the writer saves and restores. The record
// goes where A1 points, and the offset grows by its tile words only: the ADDQ #6 never ran.
TEST(FontTextInside, WriterAOffsetAdditionTakenAsMultiplySetsTheAttribute) {
    struct Product {
        uint32_t d0;
        uint16_t factor;
        uint32_t product;
    };
    const Product cases[] = {
        {0xABCD0300, 0x0040, 0x0000C000},
        {0x0000FFFE, 0x0300, 0xFFFFFA00},  // -2 x $300
    };
    for (const Product& p : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "D0 $" << p.d0 << " x $" << p.factor);
        GameMachine m;
        install_maps(m);
        set_queue(m, 0x0010);
        m.write8(STRING, 'M');
        m.write16(RAM_MAP, p.factor);
        m.d(0) = p.d0;
        m.d(1) = 0;
        m.d(2) = 1;
        m.d(3) = 0x7055;
        m.a(0) = STRING;
        m.a(1) = QUEUE + 0x0010;
        m.a(2) = RAM_MAP;
        m.a(7) -= 4;
        m.write32(m.a(7), SENTINEL);
        const Counters start = counters();
        m.run_block(0x0016F2);
        EXPECT_EQ(m.pc(), SENTINEL);
        const uint32_t entry = 0x0020D2 + 2 * ('M' - 0x20);
        const uint16_t high = p.product & 0xFF00;
        const std::vector<uint16_t> want = {0x7055, 0x0000, 0x0001, static_cast<uint16_t>(high | map_byte(entry)),
                                            static_cast<uint16_t>(high | map_byte(entry + 1)), 0xFFFF};
        EXPECT_EQ(words_at(m, QUEUE + 0x0010, want.size()), want);
        EXPECT_EQ(m.read16(OFFSET), 0x0010 + 4) << "the header goes uncounted";
        EXPECT_EQ(m.d(0), (p.product & 0xFFFFFF00) | map_byte(entry + 1));
        EXPECT_EQ(m.a(2), RAM_MAP + 2);
        expect_added(start, 42 + 314, 1 + 30);
    }
}

// $001700 is the LEA's displacement $09D2: BSET D4,(A2) on the A2 the writer finds, which is
// then its map (the LEA never ran). Bit D4 mod 8 of the map's first byte is set before the
// space's upper tile is read from it.
TEST(FontTextInside, WriterAMapDisplacementTakenAsBitSetMarksTheMap) {
    GameMachine m;
    enter_line(m, {' '}, false);  // the header steps ran up to the LEA: only A2 saved
    m.write32(RAM_MAP, 0x10203040);
    m.d(0) = 0x00004C00;
    m.d(1) = 0;
    m.d(2) = 1;
    m.d(4) = 0x0000000B;  // bit 3
    m.a(2) = RAM_MAP;
    const Counters start = counters();
    m.run_block(0x001700);
    EXPECT_EQ(m.pc(), SENTINEL);
    EXPECT_EQ(m.read8(RAM_MAP), 0x18);
    EXPECT_EQ(words_at(m, QUEUE + 6, 3), (std::vector<uint16_t>{0x4C18, 0x4C20, 0xFFFF}));
    EXPECT_EQ(m.a(2), CALLER_A2);
    expect_added(start, 278, 26);
}

// $00171C is the displacement $C1DA of the pass-1 ADDQ #2: the tile word just stored goes
// uncounted, D0 := D0.w x the map's first word (signed), and A2 is the map + 2 for the rest of
// the call, so every later tile comes from the next character's entry, under the product's
// high byte.
TEST(FontTextInside, WriterAUpperAdditionTakenAsMultiplyShiftsTheMap) {
    GameMachine m;
    const uint32_t sp = enter_line(m, {'0', '1'}, true);
    const uint32_t map = 0x0020D2;
    const uint16_t first = static_cast<uint16_t>(map_byte(map) << 8 | map_byte(map + 1));
    const uint16_t u0 = static_cast<uint16_t>(0x4C00 | map_byte(map + 2 * 0x10));
    m.write16(QUEUE + 6, u0);  // the first upper tile, stored by the MOVE before the ADDQ
    m.a(0) = STRING + 1;
    m.a(1) = QUEUE + 8;
    m.a(2) = map;
    m.d(0) = 0xFFFF0000 | u0;
    m.d(1) = 1;
    m.d(2) = 0;
    m.d(3) = 1;
    m.d(4) = 2 * 0x10;
    const uint32_t product =
        static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(u0)) * static_cast<int16_t>(first));
    const uint16_t high = product & 0xFF00;

    const Counters start = counters();
    m.run_block(0x00171C, cpu.cycles);
    EXPECT_EQ(m.pc(), 0x00170A) << "the DBRA taken into a budget exit";
    EXPECT_EQ(m.d(0), product);
    EXPECT_EQ(m.a(2), map + 2);
    EXPECT_EQ(m.d(3), 0u);
    expect_added(start, 42 + 10, 2);

    ASSERT_TRUE(m.run_until(SENTINEL));
    const uint32_t shifted = map + 2;
    const std::vector<uint16_t> want = {
        u0, static_cast<uint16_t>(high | map_byte(shifted + 2 * 0x11)),
        static_cast<uint16_t>(high | map_byte(shifted + 2 * 0x10 + 1)),
        static_cast<uint16_t>(high | map_byte(shifted + 2 * 0x11 + 1)), 0xFFFF};
    EXPECT_EQ(words_at(m, QUEUE + 6, want.size()), want);
    EXPECT_EQ(m.read16(OFFSET), 6 + 2 * 3) << "the first tile word was never counted";
    EXPECT_EQ(m.a(2), CALLER_A2);
    EXPECT_EQ(m.a(7), sp + 4);
    expect_added(start, 42 + 10 + 76 + 24 + 148 + 14 + 48, 2 + 8 + 2 + 16 + 1 + 3);
}

// $001774 is the mask $0080 of writer B's MOVEM.L A0,-(A7) with the next two instructions:
// ORI.L #$78001818,D0, which ORs $18 into every later tile word's attribute and $7800 into D0's
// high word; then the SUBI with D4 as found, so the first upper tiles are those of the character
// in D4, while the lower ones come from the line start on the stack.
TEST(FontTextInside, WriterBSaveMaskTakenAsOrIntoTheAttribute) {
    GameMachine m;
    const uint32_t sp = enter_line(m, {'B'}, true);
    m.d(0) = 0x00004300;
    m.d(1) = 0;
    m.d(2) = 0;
    m.d(3) = 0;
    m.d(4) = 'A';
    m.a(2) = 0x001FE6;
    const Counters start = counters();
    m.run_block(0x001774);
    EXPECT_EQ(m.pc(), SENTINEL);
    const uint32_t a = 0x001FE6 + 4 * ('A' - 0x20), b = 0x001FE6 + 4 * ('B' - 0x20);
    const std::vector<uint16_t> want = {
        static_cast<uint16_t>(0x5B00 | map_byte(a)), static_cast<uint16_t>(0x5B00 | map_byte(a + 1)),
        static_cast<uint16_t>(0x5B00 | map_byte(b + 2)), static_cast<uint16_t>(0x5B00 | map_byte(b + 3)), 0xFFFF};
    EXPECT_EQ(words_at(m, QUEUE + 6, want.size()), want);
    EXPECT_EQ(m.d(0), 0x78005B00u | map_byte(b + 3));
    EXPECT_EQ(m.a(0), STRING + 1);
    EXPECT_EQ(m.a(7), sp + 4);
    EXPECT_EQ(m.a(2), CALLER_A2);
    expect_added(start, 326, 29);
}

// $00177C is the immediate $0020 of writer B's SUBI with the ADD after it: ORI.B #$44,-(A0),
// which steps A0 back onto the character just read and ORs $44 into it, then the second ADD:
// the character, never reduced by $20, indexes the map doubled once. The lower tiles read the
// changed character.
TEST(FontTextInside, WriterBSubtractionTakenAsOrIntoTheString) {
    GameMachine m;
    const uint32_t sp = enter_line(m, {0x21}, true);
    m.a(0) = STRING + 1;  // the character was read
    m.d(0) = 0x00004300;
    m.d(1) = 0;
    m.d(2) = 0;
    m.d(3) = 0;
    m.d(4) = 0x21;
    m.a(2) = 0x001FE6;
    const Counters start = counters();
    m.run_block(0x00177C);
    EXPECT_EQ(m.pc(), SENTINEL);
    EXPECT_EQ(m.read8(STRING), 0x65);
    const uint32_t upper = 0x001FE6 + 2 * 0x21, lower = 0x001FE6 + 4 * (0x65 - 0x20);
    const std::vector<uint16_t> want = {
        static_cast<uint16_t>(0x4300 | map_byte(upper)), static_cast<uint16_t>(0x4300 | map_byte(upper + 1)),
        static_cast<uint16_t>(0x4300 | map_byte(lower + 2)), static_cast<uint16_t>(0x4300 | map_byte(lower + 3)),
        0xFFFF};
    EXPECT_EQ(words_at(m, QUEUE + 6, want.size()), want);
    EXPECT_EQ(m.a(0), STRING + 1);
    EXPECT_EQ(m.a(7), sp + 4);
    expect_added(start, 316, 27);
}

}  // namespace
