// queue_text_font_c: one record of six-tile characters in the video-RAM transfer queue, drawn
// in blocks of three tile rows through font_c_char_map; what the writer leaves in the registers,
// the flags and on the stack, its cost, the budget exits at its four loop heads, the resume
// points, and the entries inside its instructions.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "core/interp_bridge.h"
#include "core/m68k/m68k.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/bus.h"
#include "text_queue_fixture.h"

namespace {

using namespace text_queue;

constexpr uint32_t QUEUE_TEXT_FONT_C = 0x0017D2, ATTRIBUTE_AS_PASSED = 0x0017D6;
constexpr uint32_t BLOCK_HEAD = 0x0017F4, UPPER_HEAD = 0x0017F8, MIDDLE_HEAD = 0x001820, LOWER_HEAD = 0x001848;
constexpr uint32_t ROM_STRING = 0x0F0000;  // a string in program ROM, which no write reaches
constexpr uint32_t CALLER_D7 = 0x7777D7D7;

// font_c_char_map from $002148, six bytes an entry, and the bytes behind it that indices up to
// 255 reach, with room for a map read two bytes further on. Each byte is a function of its
// address (map_byte), so a tile word tells which map byte it came from.
constexpr uint32_t MAP = 0x002148, MAP_END = MAP + 6 * 256 + 8;

void install_map(GameMachine& m) { patch_map(m, MAP, MAP_END); }

uint32_t entry_offset(uint8_t c) { return 6u * static_cast<uint8_t>(c - 0x20); }
// Byte k of the character's entry: 0/1 upper, 2/3 middle, 4/5 lower, left before right.
uint8_t tile(uint8_t c, uint32_t k) { return map_byte(MAP + entry_offset(c) + k); }

struct Call {
    const char* name;
    uint32_t entry;
    uint32_t d0, d1, d2, d3;  // with high words the writer must keep
    std::vector<uint8_t> string;
    uint16_t start_offset;
};

uint32_t characters(const Call& c) { return ((c.d1 & 0xFFFF) >> 1) + 1; }
uint32_t blocks(const Call& c) { return (c.d2 & 0xFFFF) / 3 + 1; }
uint16_t attribute(const Call& c) {
    return static_cast<uint16_t>((c.entry == QUEUE_TEXT_FONT_C ? c.d0 | 0x0D00 : c.d0) & 0xFF00);
}

// The header as passed, then per block a row of upper, of middle and of lower tiles, each
// character giving its left tile before its right one.
std::vector<uint16_t> expected_record(const Call& c) {
    std::vector<uint16_t> words = {static_cast<uint16_t>(c.d3), static_cast<uint16_t>(c.d1),
                                   static_cast<uint16_t>(c.d2)};
    for (uint32_t t = 0; t < blocks(c); ++t)
        for (uint32_t row = 0; row < 3; ++row)
            for (uint32_t k = 0; k < characters(c); ++k)
                for (uint32_t side = 0; side < 2; ++side)
                    words.push_back(attribute(c) | tile(c.string[k], 2 * row + side));
    return words;
}

// 174 + T x (444 x N + 50) cycles and 14 + T x (33 x N + 8) instructions from the start; the
// OR is one instruction of 8 cycles.
int64_t call_cycles(const Call& c) {
    const int64_t full = 174 + int64_t{blocks(c)} * (444 * int64_t{characters(c)} + 50);
    return c.entry == QUEUE_TEXT_FONT_C ? full : full - 8;
}
uint64_t call_instructions(const Call& c) {
    const uint64_t full = 14 + uint64_t{blocks(c)} * (33 * uint64_t{characters(c)} + 8);
    return c.entry == QUEUE_TEXT_FONT_C ? full : full - 1;
}

// The machine at the writer's entry, called with the return address on top of the stack.
void enter_call(GameMachine& m, const Call& c) {
    install_map(m);
    set_queue(m, c.start_offset);
    write_string(m, STRING, c.string);
    set_call_registers(m, c.d0, c.d1, c.d2, c.d3, STRING);
    m.d(4) = 0xFFFFFFFF;
    m.d(5) = 0x45454545;
    m.d(6) = 0x46464646;
    m.d(7) = CALLER_D7;
    m.a(2) = CALLER_A2;
    push_return(m);
    m.pc() = c.entry;
    set_ccr(m, 0x07);  // X and N clear, Z V C set: each must come out as the writer's own
}

// After the RTS: the record and its end word, the offset, the registers, the flags and the
// 8 bytes of stack the writer used below the return address.
void expect_call_result(GameMachine& m, const Call& c, const std::vector<uint32_t>& before) {
    const std::vector<uint16_t> want = expected_record(c);
    const uint32_t end = expect_record(m, c.start_offset, want);
    EXPECT_EQ(m.read16(OFFSET), static_cast<uint16_t>(c.start_offset + 6 + 12 * characters(c) * blocks(c)))
        << "the header and every tile word, not the end word";

    const uint8_t last = c.string[characters(c) - 1];
    const uint32_t sp = before[8 + 7];  // at the return address
    EXPECT_EQ(m.pc(), SENTINEL);
    EXPECT_EQ(m.a(7), sp + 4);
    EXPECT_EQ(m.d(0), (c.d0 & 0xFFFF0000) | attribute(c) | tile(last, 5)) << "D0: the last lower-right tile";
    EXPECT_EQ(m.d(1), (c.d1 & 0xFFFF0000) | ((c.d1 & 0xFFFF) >> 1));
    EXPECT_EQ(m.d(2), (c.d2 & 0xFFFF0000) | ((c.d2 - 3 * blocks(c)) & 0xFFFF));
    EXPECT_EQ(m.d(3), c.d3 | 0xFFFF);
    EXPECT_EQ(m.d(4), entry_offset(last));
    EXPECT_EQ(m.d(7), CALLER_D7);
    EXPECT_EQ(m.a(0), STRING + characters(c)) << "every pass reads the characters from the start";
    EXPECT_EQ(m.a(1), end);
    EXPECT_EQ(m.a(2), CALLER_A2);
    expect_registers_kept(before, {0, 1, 2, 3, 4, 8, 9});
    EXPECT_EQ(ccr(), 0x18) << "X from the last borrow of D2, N from the end word";
    EXPECT_EQ(m.read32(sp - 4), CALLER_A2) << "A2 saved next to the return address";
    EXPECT_EQ(m.read32(sp - 8), CALLER_D7) << "D7 saved below it";
}

const Call calls[] = {
    {"one character into the empty queue", QUEUE_TEXT_FONT_C, 0x12345000, 0xABCD0001, 0x00110002, 0x555570A9,
     bytes("A"), 0},
    {"twelve characters after earlier records", QUEUE_TEXT_FONT_C, 0x0000C000, 0x00000017, 0x00000002,
     0x0000736C, bytes("SCORE 012345"), 0x0040},
    // Space is entry 0, $5A the map's last (58), $1F wraps to entry 255 and $FF to 223, far past it.
    {"the map's first and last entries and indices past it", QUEUE_TEXT_FONT_C, 0xFFFFA0FF, 0x00000007,
     0x00000002, 0x000070C8, {0x20, 0x5A, 0x1F, 0xFF}, 0x0010},
    {"D2 = 5 draws the characters twice, one block under the other", QUEUE_TEXT_FONT_C, 0x0000B000, 0x00000003,
     0x00000005, 0x00007100, bytes("OK"), 0x0006},
    // Rows - 1 below 2 still gives one whole block of three rows under the header's count.
    {"D2 = 0 gives three rows under a header of one", QUEUE_TEXT_FONT_C, 0x00007000, 0x00000003, 0x00000000,
     0x00007200, bytes("GO"), 0},
    {"D2 = 1 gives three rows under a header of two", QUEUE_TEXT_FONT_C, 0x00007000, 0x00000003, 0x00000001,
     0x00007200, bytes("GO"), 0},
    // An even D1 = 2M: M + 1 characters, one tile column more than the header announces.
    {"even D1 gives one character more", QUEUE_TEXT_FONT_C, 0x0000C000, 0x00000002, 0x00000002, 0x00007300,
     bytes("HI"), 0x0020},
    {"entered behind the OR the attribute is used as passed", ATTRIBUTE_AS_PASSED, 0x00007000, 0x00000003,
     0x00000002, 0x00007000, bytes("NO"), 0},
};

class FontCCall : public ::testing::TestWithParam<Call> {};

TEST_P(FontCCall, QueuesThreeTileRowsPerBlockAndEndsTheQueue) {
    const Call& c = GetParam();
    ASSERT_EQ(c.string.size(), characters(c));
    GameMachine m;
    enter_call(m, c);
    const std::vector<uint32_t> before = registers();
    const Counters start = counters();
    m.run_block(c.entry);
    expect_call_result(m, c, before);
    expect_added(start, call_cycles(c), call_instructions(c));
}

INSTANTIATE_TEST_SUITE_P(Cases, FontCCall, ::testing::ValuesIn(calls),
                         [](const auto& info) { return test_name(info.param.name); });

// Every bus access of a one-character call, in order, with the counters each one sees: the
// header, D7 and A2 saved (A2 next to the return address, each long low word first), per pass
// the character, the left tile's map byte, its tile word and the offset's count, the right tile
// likewise; then the end word, D7 and A2 restored (high words first) and the return address.
TEST(FontC, OneCharacterCallAccessesTheBusInOrder) {
    const Call& c = calls[0];
    GameMachine m;
    enter_call(m, c);
    const uint32_t sp = m.a(7);
    const uint16_t high = attribute(c);
    const uint8_t ch = c.string[0];
    struct Access {
        uint8_t is_write, size;
        uint32_t addr, value;
        int64_t cycles;
        uint64_t instructions;
    };
    std::vector<Access> want = {
        {0, 2, OFFSET, 0, 32, 3},  {0, 2, OFFSET, 0, 48, 4},  {1, 2, OFFSET, 6, 48, 4},
        {1, 2, QUEUE, static_cast<uint16_t>(c.d3), 56, 5},
        {1, 2, QUEUE + 2, static_cast<uint16_t>(c.d1), 64, 6},
        {1, 2, QUEUE + 4, static_cast<uint16_t>(c.d2), 72, 7},
        {1, 2, sp - 2, CALLER_A2 & 0xFFFF, 96, 8},  {1, 2, sp - 4, CALLER_A2 >> 16, 96, 8},
        {1, 2, sp - 6, CALLER_D7 & 0xFFFF, 96, 8},  {1, 2, sp - 8, CALLER_D7 >> 16, 96, 8},
    };
    for (uint32_t pass = 0; pass < 3; ++pass) {
        const int64_t at = 116 + 160 * pass;  // the pass's MOVE.W D1,D3
        const uint64_t n = 11 + 13 * pass;
        const uint32_t left = MAP + entry_offset(ch) + 2 * pass;
        const uint16_t queued = static_cast<uint16_t>(6 + 4 * pass);
        want.push_back({0, 1, STRING, ch, at + 20, n + 4});
        want.push_back({0, 1, left, map_byte(left), at + 84, n + 7});
        want.push_back({1, 2, QUEUE + queued, static_cast<uint16_t>(high | map_byte(left)), at + 92, n + 8});
        want.push_back({0, 2, OFFSET, queued, at + 108, n + 9});
        want.push_back({1, 2, OFFSET, queued + 2u, at + 108, n + 9});
        want.push_back({0, 1, left + 1, map_byte(left + 1), at + 122, n + 10});
        want.push_back({1, 2, QUEUE + queued + 2, static_cast<uint16_t>(high | map_byte(left + 1)), at + 130, n + 11});
        want.push_back({0, 2, OFFSET, queued + 2u, at + 146, n + 12});
        want.push_back({1, 2, OFFSET, queued + 4u, at + 146, n + 12});
    }
    const std::vector<Access> tail = {
        {1, 2, QUEUE + 18, 0xFFFF, 624, 53},
        {0, 2, sp - 8, CALLER_D7 >> 16, 652, 54},  {0, 2, sp - 6, CALLER_D7 & 0xFFFF, 652, 54},
        {0, 2, sp - 4, CALLER_A2 >> 16, 652, 54},  {0, 2, sp - 2, CALLER_A2 & 0xFFFF, 652, 54},
        {0, 2, sp, SENTINEL >> 16, 668, 55},       {0, 2, sp + 2, SENTINEL & 0xFFFF, 668, 55},
    };
    want.insert(want.end(), tail.begin(), tail.end());

    const Counters start = counters();
    access_log_begin();
    m.run_block(c.entry);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    ASSERT_EQ(count, want.size());
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(testing::Message() << "access " << i);
        EXPECT_EQ(log[i].is_write, want[i].is_write);
        EXPECT_EQ(log[i].size, want[i].size);
        EXPECT_EQ(log[i].addr, want[i].addr);
        EXPECT_EQ(log[i].value, want[i].value);
        EXPECT_EQ(log[i].cycles - start.cycles, want[i].cycles);
        EXPECT_EQ(log[i].instructions - start.instructions, want[i].instructions);
    }
}

// With the budget spent, every taken branch back leaves at its loop head and the next block
// goes on from there: per block the upper, middle and lower heads for each character but the
// last, then the outer-loop head before every block but the first. At every stop the offset
// counts each tile word stored and no end word is written yet.
TEST(FontC, EveryBudgetExitResumesToTheUncutResult) {
    const Call cases[] = {
        {"three characters, two blocks", QUEUE_TEXT_FONT_C, 0x00005000, 0x00000005, 0x00000005, 0x00007000,
         bytes("1P:"), 0x0006},
        {"one character, three blocks", QUEUE_TEXT_FONT_C, 0x00005000, 0x00000001, 0x00000008, 0x00007000,
         bytes("Z"), 0},
    };
    for (const Call& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint32_t> want_stops;
        for (uint32_t t = 0; t < blocks(c); ++t) {
            if (t > 0) want_stops.push_back(BLOCK_HEAD);
            for (uint32_t head : {UPPER_HEAD, MIDDLE_HEAD, LOWER_HEAD})
                want_stops.insert(want_stops.end(), characters(c) - 1, head);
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

// Every instruction start that the writer lists as an entry: the interpreter runs the call up
// to it, the writer's translated routine goes on from there, and the call ends as an uncut one
// with the same total cost.
TEST(FontC, ResumesAtEveryListedInstructionStart) {
    static const Call c = {"two characters, two blocks", QUEUE_TEXT_FONT_C, 0x0000A000, 0x00000003, 0x00000005,
                           0x00007100, bytes("R!"), 0x0020};
    const uint32_t entries[] = {0x0017D6, 0x0017F4, 0x0017F8, 0x001800, 0x001804, 0x001808,
                                0x00180A, 0x001812, 0x001818, 0x001820, 0x001828, 0x00182C,
                                0x001832, 0x001836, 0x001848, 0x001854, 0x001862, 0x001868};
    for (uint32_t entry : entries) {
        SCOPED_TRACE(testing::Message() << std::hex << "resumed at $" << entry);
        GameMachine m;
        enter_call(m, c);
        const std::vector<uint32_t> before = registers();
        const Counters interpreted = interpret_to(entry);
        ASSERT_EQ(m.pc(), entry);
        const Counters start = counters();
        m.run_block(entry);
        expect_call_result(m, c, before);
        expect_resumed_cost(interpreted, start, call_cycles(c), call_instructions(c));
    }
}

// ---- Entries inside instructions ----------------------------------------------------------------
// Each starts from the state of a call on one character in the middle of a pass: the header
// (D3 = $7100, D1 = 1, D2 as given) at the start of the queue, the tile words of the earlier
// passes behind it, D7 and A2 saved below the return address, D1 = 0 and D3 = 0 (the last
// character of the pass), A2 at the map, D7 at the string.

constexpr uint16_t HEADER_VRAM = 0x7100, ATTRIBUTE = 0x0D00;

uint16_t tile_word(uint8_t c, uint32_t k) { return ATTRIBUTE | tile(c, k); }

struct MidPass {
    uint32_t string;                    // where the one character lies
    uint8_t character;
    uint16_t d2;                        // rows - 1, also header word 2
    std::vector<uint16_t> stored;       // tile words already in the record
    uint16_t counted;                   // how many of them the offset counts
};

// Returns the address of the return address.
uint32_t enter_mid_pass(GameMachine& m, const MidPass& p) {
    install_map(m);
    set_queue(m, 0);
    if (p.string == STRING) {
        m.write8(STRING, p.character);
    } else {
        m.patch_rom(p.string, {static_cast<uint16_t>(p.character << 8)});
    }
    std::vector<uint16_t> words = {HEADER_VRAM, 1, p.d2};
    words.insert(words.end(), p.stored.begin(), p.stored.end());
    for (size_t i = 0; i < words.size(); ++i) m.write16(QUEUE + 2 * static_cast<uint32_t>(i), words[i]);
    m.write16(OFFSET, static_cast<uint16_t>(6 + 2 * p.counted));
    m.a(1) = QUEUE + 2 * static_cast<uint32_t>(words.size());
    m.a(0) = p.string + 1;  // the character was read
    m.a(2) = MAP;
    m.d(7) = p.string;
    m.d(1) = 0;
    m.d(2) = p.d2;
    m.d(3) = 0;
    m.d(5) = 0x45454545;
    m.d(6) = 0x46464646;
    m.a(7) -= 4;
    const uint32_t sp = m.a(7);
    m.write32(sp, SENTINEL);
    m.write32(sp - 4, CALLER_A2);
    m.write32(sp - 8, CALLER_D7);
    m.a(7) = sp - 8;
    return sp;
}

// The end of every call: back at the caller with D7 and A2 restored and the stack released.
void expect_returned(GameMachine& m, uint32_t sp) {
    EXPECT_EQ(m.pc(), SENTINEL);
    EXPECT_EQ(m.a(7), sp + 4);
    EXPECT_EQ(m.a(2), CALLER_A2);
    EXPECT_EQ(m.d(7), CALLER_D7);
}

// $0017FE is the SUBI's immediate $0020 with the MULU after it: ORI.B #$FC,-(A0) steps A0 back
// onto the character and ORs $FC into it, ORI.B #$32,D6, and NEGX.B D0 on the D0 the writer
// finds, which is stored as the first upper tile; the right tile is read at the raw character
// (neither reduced by $20 nor scaled by 6). The middle and lower passes read the character as it
// now is: in work RAM the changed one, in program ROM, where the write is dropped, the old one.
TEST(FontCInside, UpperSubtractionTakenAsOrIntoTheString) {
    struct Case {
        const char* where;
        uint32_t string;
        uint8_t read_back;
    };
    const Case cases[] = {{"work RAM", STRING, 0x41 | 0xFC}, {"program ROM", ROM_STRING, 0x41}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.where);
        GameMachine m;
        const uint32_t sp = enter_mid_pass(m, {k.string, 0x41, 2, {}, 0});
        m.d(4) = 0x41;
        m.d(0) = ATTRIBUTE | 0x37;
        set_ccr(m, 0x10);  // X set
        const Counters start = counters();
        m.run_block(0x0017FE);
        expect_returned(m, sp);
        EXPECT_EQ(m.read8(k.string), k.read_back);
        const std::vector<uint16_t> want = {
            HEADER_VRAM, 1, 2, ATTRIBUTE | 0xC8,  // 0 - $37 - X
            static_cast<uint16_t>(ATTRIBUTE | map_byte(MAP + 0x41 + 1)),
            tile_word(k.read_back, 2), tile_word(k.read_back, 3),
            tile_word(k.read_back, 4), tile_word(k.read_back, 5), 0xFFFF};
        EXPECT_EQ(words_at(m, QUEUE, want.size()), want);
        EXPECT_EQ(m.read16(OFFSET), 6 + 12);
        EXPECT_EQ(m.a(0), k.string + 1);
        EXPECT_EQ(m.d(6), 0x46464676u);
        EXPECT_EQ(m.d(4), entry_offset(k.read_back));
        expect_added(start, 18 + 8 + 4 + 76 + 2 * 160 + 72, 3 + 6 + 2 * 13 + 5);
    }
}

// $001802 (the MULU's immediate and the index word: ORI.B #$32,D6, then NEGX.B D0) and $001806
// (the index word alone: NEGX.B D0): the first upper tile is D0 as found, negated with X; the
// right tile comes from D4 as it stands, the index unscaled when the MULU did not run.
TEST(FontCInside, UpperTileTakenAsNegation) {
    struct Case {
        uint32_t entry;
        uint32_t d4;
        uint8_t x;
        uint8_t d0_low, stored_low;
        uint32_t d6;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x001802, 0x21, 0, 0x00, 0x00, 0x46464676, 8 + 4 + 76 + 320 + 72, 2 + 6 + 26 + 5},
        {0x001806, 6 * 0x21, 1, 0x80, 0x7F, 0x46464646, 4 + 76 + 320 + 72, 1 + 6 + 26 + 5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << k.entry);
        GameMachine m;
        const uint32_t sp = enter_mid_pass(m, {STRING, 'A', 2, {}, 0});
        m.d(4) = k.d4;
        m.d(0) = ATTRIBUTE | k.d0_low;
        set_ccr(m, static_cast<uint8_t>(k.x << 4));
        const Counters start = counters();
        m.run_block(k.entry);
        expect_returned(m, sp);
        const std::vector<uint16_t> want = {
            HEADER_VRAM, 1, 2, static_cast<uint16_t>(ATTRIBUTE | k.stored_low),
            static_cast<uint16_t>(ATTRIBUTE | map_byte(MAP + k.d4 + 1)),
            tile_word('A', 2), tile_word('A', 3), tile_word('A', 4), tile_word('A', 5), 0xFFFF};
        EXPECT_EQ(words_at(m, QUEUE, want.size()), want);
        EXPECT_EQ(m.read16(OFFSET), 6 + 12);
        EXPECT_EQ(m.d(6), k.d6);
        expect_added(start, k.cycles, k.instructions);
    }
}

// $00182A (the middle MULU's immediate and index word: ORI.B #$32,D6, NEGX.B D2) and $00182E
// (the index word alone: NEGX.B D2): the middle-left tile is D0 as found, the right one comes
// from D4 as it stands, and the negated D2 decides the blocks: $00FD, which would have given 85,
// becomes 3, one block more.
TEST(FontCInside, MiddleTileTakenAsNegationOfTheRowCount) {
    struct Case {
        uint32_t entry;
        uint32_t d4;
        int64_t decoded_cycles;
        uint64_t decoded_instructions;
    };
    const Case cases[] = {{0x00182A, 0x21, 12, 2}, {0x00182E, 6 * 0x21, 4, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << k.entry);
        GameMachine m;
        const uint32_t sp = enter_mid_pass(m, {STRING, 'A', 0x00FD, {tile_word('A', 0), tile_word('A', 1)}, 2});
        m.d(2) = 0x123400FD;
        m.d(4) = k.d4;
        m.d(0) = ATTRIBUTE | 0x5C;
        set_ccr(m, 0x00);
        const Counters start = counters();
        m.run_block(k.entry);
        expect_returned(m, sp);
        const std::vector<uint16_t> want = {
            HEADER_VRAM, 1, 0x00FD, tile_word('A', 0), tile_word('A', 1),
            ATTRIBUTE | 0x5C, static_cast<uint16_t>(ATTRIBUTE | map_byte(MAP + k.d4 + 3)),
            tile_word('A', 4), tile_word('A', 5),
            tile_word('A', 0), tile_word('A', 1), tile_word('A', 2), tile_word('A', 3),
            tile_word('A', 4), tile_word('A', 5), 0xFFFF};
        EXPECT_EQ(words_at(m, QUEUE, want.size()), want);
        EXPECT_EQ(m.read16(OFFSET), 6 + 2 * 12);
        EXPECT_EQ(m.d(2), 0x1234FFFDu) << "3, less 3 for each of two blocks";
        // The pass's rest, the lower pass, SUBQ and BCC taken, a whole block, and the end.
        expect_added(start, k.decoded_cycles + 76 + 160 + 14 + 480 + 72, k.decoded_instructions + 6 + 13 + 2 + 39 + 5);
    }
}

// $00184E is the lower pass's SUBI immediate with the words after it: ORI.B #$FC,-(A0),
// ORI.B #$32,D6 and NEGX.B D4, whose negated raw character then indexes the lower-right tile;
// the lower-left tile is D0 as found.
TEST(FontCInside, LowerSubtractionTakenAsOrAndNegatedIndex) {
    GameMachine m;
    const uint32_t sp = enter_mid_pass(
        m, {STRING, 0x41, 2, {tile_word(0x41, 0), tile_word(0x41, 1), tile_word(0x41, 2), tile_word(0x41, 3)}, 4});
    m.d(4) = 0x41;
    m.d(0) = ATTRIBUTE | 0x99;
    set_ccr(m, 0x00);
    const Counters start = counters();
    m.run_block(0x00184E);
    expect_returned(m, sp);
    EXPECT_EQ(m.read8(STRING), 0xFD);
    EXPECT_EQ(m.a(0), STRING);
    EXPECT_EQ(m.d(4), 0xBFu) << "0 - $41 - X";
    EXPECT_EQ(m.d(6), 0x46464676u);
    const std::vector<uint16_t> want = {
        HEADER_VRAM, 1, 2, tile_word(0x41, 0), tile_word(0x41, 1), tile_word(0x41, 2), tile_word(0x41, 3),
        ATTRIBUTE | 0x99, static_cast<uint16_t>(ATTRIBUTE | map_byte(MAP + 0xBF + 5)), 0xFFFF};
    EXPECT_EQ(words_at(m, QUEUE, want.size()), want);
    EXPECT_EQ(m.read16(OFFSET), 6 + 12);
    expect_added(start, 30 + 76 + 72, 3 + 6 + 5);
}

// $00183E and $001866 are the displacement $C1DA of a pass's last ADDQ #2: the right tile just
// stored goes uncounted, so the end word lands one word behind where the offset points;
// D0 := D0.w x the map's first word (signed), and A2 is the map + 2 until the MOVEM restores it,
// so the lower tiles after $00183E come two bytes further on under the product's high byte.
TEST(FontCInside, LastAdditionTakenAsMultiply) {
    const uint16_t first = static_cast<uint16_t>(map_byte(MAP) << 8 | map_byte(MAP + 1));
    struct Case {
        uint32_t entry;
        std::vector<uint16_t> stored;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {0x00183E, {tile_word('A', 0), tile_word('A', 1), tile_word('A', 2), tile_word('A', 3)}, 42 + 14 + 160 + 72,
         2 + 13 + 5},
        {0x001866,
         {tile_word('A', 0), tile_word('A', 1), tile_word('A', 2), tile_word('A', 3), tile_word('A', 4),
          tile_word('A', 5)},
         42 + 14 + 72, 2 + 5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "entry $" << k.entry);
        GameMachine m;
        const uint16_t counted = static_cast<uint16_t>(k.stored.size() - 1);
        const uint32_t sp = enter_mid_pass(m, {STRING, 'A', 2, k.stored, counted});
        m.d(4) = entry_offset('A');
        m.d(0) = 0xFFFF0000u | k.stored.back();
        const uint32_t product = static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(k.stored.back())) *
                                                      static_cast<int16_t>(first));
        const Counters start = counters();
        m.run_block(k.entry);
        expect_returned(m, sp);
        std::vector<uint16_t> want = {HEADER_VRAM, 1, 2};
        want.insert(want.end(), k.stored.begin(), k.stored.end());
        uint32_t d0 = product;
        if (k.entry == 0x00183E) {
            for (uint32_t b : {4u, 5u})
                want.push_back(static_cast<uint16_t>((product & 0xFF00) | map_byte(MAP + 2 + entry_offset('A') + b)));
            d0 = (product & 0xFFFFFF00) | map_byte(MAP + 2 + entry_offset('A') + 5);
        }
        want.push_back(0xFFFF);
        EXPECT_EQ(words_at(m, QUEUE, want.size()), want);
        const uint16_t tiles = static_cast<uint16_t>(want.size() - 4);
        EXPECT_EQ(m.read16(OFFSET), 6 + 2 * (tiles - 1)) << "one tile word never counted";
        EXPECT_EQ(m.d(0), d0);
        expect_added(start, k.cycles, k.instructions);
    }
}

}  // namespace
