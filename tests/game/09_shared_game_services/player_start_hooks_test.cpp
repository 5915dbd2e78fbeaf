// The player-start hook handlers A to E and blank_started_side_texts: each handler makes the
// requested sides active, drops the starting sides from side_flags_28 and side_flags_29, takes the
// request, and as its row of the family says keeps side_flags_28 for the texts, counts plays,
// blanks the started sides' texts and sets start_hook_value. Also the copies entered at later
// instructions or inside an instruction.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

#include "access_recorder.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/bus.h"

namespace {

constexpr uint32_t HOOK_A = 0x00E2B8, HOOK_B = 0x00E2E2, HOOK_C = 0x00E308, HOOK_D = 0x00E330,
                   HOOK_E = 0x00E35A;
constexpr uint32_t BLANK_TEXTS = 0x00E386;
constexpr uint32_t QUEUE_FILL_BLANK = 0x001A00;

constexpr uint32_t FLOW = 0x100000;
constexpr uint32_t START_HOOK_VALUE = FLOW + 32, REQUESTED_BITS = FLOW + 36,
                   ACTIVE_BITS = FLOW + 39, SIDE_FLAGS_28 = FLOW + 40, SIDE_FLAGS_29 = FLOW + 41;
constexpr uint32_t MODE_FRAME_HOOK_ENABLE = 0x1041D3, SCREEN_STATE = 0x1041D9;
constexpr uint32_t SAVED_SIDE_FLAGS = 0x107FB5, BYTE_1056B2 = 0x1056B2;
constexpr uint32_t COUNTER_1 = 0x10E00B, COUNTER_2 = 0x10E00F;

constexpr uint16_t START_HOOK_BEFORE = 0x1234;
constexpr uint8_t SAVED_BEFORE = 0xC4, FLAGS_29 = 0xA7, UNSET = 0xEE;
constexpr uint8_t COUNTER_1_BEFORE = 0x09, COUNTER_2_BEFORE = 0x45;

// One queue_fill_blank call: the row it was asked for and where it returns.
struct Fill {
    uint16_t width_minus_1, rows_minus_1, vram;
    uint32_t return_address;
    bool operator==(const Fill&) const = default;
};

void PrintTo(const Fill& f, std::ostream* os) {
    *os << std::hex << "{D1 $" << f.width_minus_1 << " D2 $" << f.rows_minus_1 << " D3 $" << f.vram
        << " ret $" << f.return_address << "}";
}

constexpr Fill SIDE_1_FILL = {0x000B, 0x0000, 0x70C3, 0x00E3B6};
constexpr Fill SIDE_2_FILL = {0x000B, 0x0000, 0x72C3, 0x00E3DC};

// The game-flow block, the request and the bytes the handlers touch, with their neighbours set
// so that stray writes show; queue_fill_blank records its calls.
struct HookMachine {
    GameMachine m;
    std::vector<Fill> fills;

    HookMachine(uint8_t request, uint8_t requested, uint8_t keep, uint8_t flags_28,
                uint8_t screen_state = 0) {
        for (int r = 0; r < 15; ++r) cpu.m68k_regs[r] = 0x01010101u * static_cast<uint32_t>(0x20 + r);
        m.a(5) = 0x108000;
        m.a(3) = FLOW;
        m.d(1) = 0xABCDEF00u | keep;
        for (uint32_t at = FLOW + 30; at < FLOW + 44; ++at) m.write8(at, UNSET);
        m.write16(START_HOOK_VALUE, START_HOOK_BEFORE);
        m.write8(REQUESTED_BITS, requested);
        m.write8(SIDE_FLAGS_28, flags_28);
        m.write8(SIDE_FLAGS_29, FLAGS_29);
        for (uint32_t at = MODE_FRAME_HOOK_ENABLE - 3; at <= SCREEN_STATE + 1; ++at) m.write8(at, 0);
        m.write8(MODE_FRAME_HOOK_ENABLE, request);
        m.write8(SCREEN_STATE, screen_state);
        m.write8(SAVED_SIDE_FLAGS, SAVED_BEFORE);
        m.write8(BYTE_1056B2, 0x11);
        m.write8(COUNTER_1, COUNTER_1_BEFORE);
        m.write8(COUNTER_2, COUNTER_2_BEFORE);
        m.stand_in(QUEUE_FILL_BLANK, [this](GameMachine& g) {
            fills.push_back({static_cast<uint16_t>(g.d(1)), static_cast<uint16_t>(g.d(2)),
                             static_cast<uint16_t>(g.d(3)), g.read32(g.a(7))});
        });
    }
};

enum class Counting { none, by_requested_bits, by_request };

// A row of the handler family.
struct Handler {
    const char* name;
    uint32_t entry;
    bool keeps_side_flags;
    Counting counting;
    bool blanks_texts;
    std::optional<uint16_t> start_hook_value;
    bool sets_1056b2;
};

const Handler FAMILY[] = {
    {"player_start_hook_a", HOOK_A, true, Counting::by_requested_bits, true, 0x0084, false},
    {"player_start_hook_b", HOOK_B, true, Counting::none, true, 0x0084, false},
    {"player_start_hook_c", HOOK_C, true, Counting::by_request, true, std::nullopt, false},
    {"player_start_hook_d", HOOK_D, false, Counting::by_request, false, 0x0056, true},
    {"player_start_hook_e", HOOK_E, false, Counting::none, false, 0x0035, false},
};

// A request as dispatch_mode_frame_hook hands it over.
struct Request {
    const char* what;
    uint8_t request;    // mode_frame_hook_enable
    uint8_t requested;  // requested_player_bits
    uint8_t keep;       // D1.b
    uint8_t flags_28;
    uint8_t screen_state;
    // What the rows of the family then do.
    uint8_t counted_by_requested, counted_by_request;  // the sides counted
    std::vector<Fill> fills;
};

const Request REQUESTS[] = {
    {"side 1 alone", 0x01, 0x01, 0x02, 0x5B, 0, 0x01, 0x01, {SIDE_1_FILL}},
    {"side 2 alone", 0x02, 0x02, 0x01, 0x5B, 0, 0x02, 0x02, {SIDE_2_FILL}},
    {"both sides", 0x03, 0x03, 0x00, 0x5B, 0, 0x03, 0x03, {SIDE_1_FILL, SIDE_2_FILL}},
    // Side 2 is not in side_flags_28, so only side 1's text is blanked.
    {"both sides, side 2 not flagged", 0x03, 0x03, 0x00, 0x59, 0, 0x03, 0x03, {SIDE_1_FILL}},
    {"side 1, flagged for neither side", 0x01, 0x01, 0x02, 0xFC, 0, 0x01, 0x01, {}},
    // The request counts where requested_player_bits does not hold the side.
    {"request for side 2, side 1 requested", 0x02, 0x01, 0x01, 0x5B, 0, 0x01, 0x02, {SIDE_2_FILL}},
    {"both sides while a screen clear runs", 0x03, 0x03, 0x00, 0x5B, 0xFB, 0x03, 0x03, {}},
};

uint8_t after_one_play(uint8_t counter) {
    return counter == 0x09 ? 0x10 : counter == 0x45 ? 0x46 : counter;
}

TEST(PlayerStartHooks, EachHandlerTakesTheRequestAsItsRowSays) {
    for (const Handler& h : FAMILY) {
        for (const Request& r : REQUESTS) {
            SCOPED_TRACE(::testing::Message() << h.name << ", " << r.what);
            HookMachine hm(r.request, r.requested, r.keep, r.flags_28, r.screen_state);
            GameMachine& m = hm.m;
            const std::vector<uint32_t> before = registers();

            ASSERT_TRUE(m.call(h.entry));
            EXPECT_EQ(m.read8(ACTIVE_BITS), r.requested);
            EXPECT_EQ(m.read8(REQUESTED_BITS), r.requested);
            EXPECT_EQ(m.read8(SIDE_FLAGS_28), r.flags_28 & r.keep);
            EXPECT_EQ(m.read8(SIDE_FLAGS_29), FLAGS_29 & r.keep);
            EXPECT_EQ(m.read8(MODE_FRAME_HOOK_ENABLE), 0);
            EXPECT_EQ(m.read8(SAVED_SIDE_FLAGS), h.keeps_side_flags ? r.flags_28 : SAVED_BEFORE);
            const uint8_t counted = h.counting == Counting::none                ? 0
                                    : h.counting == Counting::by_requested_bits ? r.counted_by_requested
                                                                                : r.counted_by_request;
            EXPECT_EQ(m.read8(COUNTER_1), counted & 1 ? after_one_play(COUNTER_1_BEFORE) : COUNTER_1_BEFORE);
            EXPECT_EQ(m.read8(COUNTER_2), counted & 2 ? after_one_play(COUNTER_2_BEFORE) : COUNTER_2_BEFORE);
            EXPECT_EQ(hm.fills, h.blanks_texts ? r.fills : std::vector<Fill>{});
            EXPECT_EQ(m.read16(START_HOOK_VALUE), h.start_hook_value.value_or(START_HOOK_BEFORE));
            EXPECT_EQ(m.read8(BYTE_1056B2), h.sets_1056b2 ? 0xFF : 0x11);
            // Untouched around them.
            EXPECT_EQ(m.read16(FLOW + 30), UNSET * 0x101);
            EXPECT_EQ(m.read16(FLOW + 34), UNSET * 0x101);
            EXPECT_EQ(m.read8(FLOW + 37), UNSET);
            EXPECT_EQ(m.read8(FLOW + 38), UNSET);
            EXPECT_EQ(m.read16(FLOW + 42), UNSET * 0x101);
            EXPECT_EQ(m.read8(SCREEN_STATE), r.screen_state);
            expect_registers_kept(before, {0, 1, 2, 3});
            EXPECT_EQ(m.a(7), before[15]);
            EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        }
    }
}

// Handler E calls nothing: D2.b is requested_player_bits and the condition codes are those of
// its compare with 3 (X kept).
TEST(PlayerStartHooks, HandlerEReturnsTheCompareOfTheRequestedBitsWith3) {
    struct Case {
        uint8_t requested;
        uint8_t ccr;  // with X = 1 before
    };
    for (const Case& c : {Case{0x03, 0x14}, Case{0x01, 0x19}, Case{0x04, 0x10}, Case{0x82, 0x12}}) {
        SCOPED_TRACE(int(c.requested));
        HookMachine hm(0x01, c.requested, 0x02, 0x5B);
        GameMachine& m = hm.m;
        set_ccr(m, 0x1F);
        const std::vector<uint32_t> before = registers();

        ASSERT_TRUE(m.call(HOOK_E));
        EXPECT_EQ(m.d(2), (before[2] & 0xFFFFFF00u) | c.requested);
        expect_registers_kept(before, {2});
        EXPECT_EQ(ccr(), c.ccr);
    }
}

// Handler A's steps in their order, the counting and the texts between the AND of
// side_flags_29 and the clear of the request.
TEST(PlayerStartHooks, HandlerAAccessesInTheOrderOfItsSteps) {
    HookMachine hm(0x01, 0x01, 0x02, 0x5B);
    GameMachine& m = hm.m;
    const uint32_t stack = m.a(7);

    access_log_begin();
    ASSERT_TRUE(m.call(HOOK_A));
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);

    std::vector<Access> seen;
    for (size_t i = 0; i < count; ++i)
        if (!(log[i].addr >= stack - 12 && log[i].addr < stack))
            seen.push_back(access_of(log[i]));
    const std::vector<Access> expected = {
        {false, 1, SIDE_FLAGS_28, 0x5B},
        {true, 1, SAVED_SIDE_FLAGS, 0x5B},
        {false, 1, REQUESTED_BITS, 0x01},
        {true, 1, ACTIVE_BITS, 0x01},
        {false, 1, SIDE_FLAGS_28, 0x5B},
        {true, 1, SIDE_FLAGS_28, 0x5B & 2},
        {false, 1, SIDE_FLAGS_29, FLAGS_29},
        {true, 1, SIDE_FLAGS_29, FLAGS_29 & 2},
        {false, 1, COUNTER_1, 0x09},
        {true, 1, COUNTER_1, 0x10},
        {false, 1, SCREEN_STATE, 0},
        {false, 1, MODE_FRAME_HOOK_ENABLE, 0x01},
        {false, 1, SAVED_SIDE_FLAGS, 0x5B},
        {false, 1, MODE_FRAME_HOOK_ENABLE, 0x01},
        {true, 1, MODE_FRAME_HOOK_ENABLE, 0},
        {true, 2, START_HOOK_VALUE, 0x0084},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(hm.fills, std::vector<Fill>{SIDE_1_FILL});
}

// blank_started_side_texts on its own: a side's text only when its bit is set in the request and
// in saved_side_flags, side 1 first; nothing while the screen machine works. Entered at the NOP in
// front of it, the same.
TEST(BlankStartedSideTexts, BlanksTheSidesSetInTheRequestAndTheSavedFlags) {
    struct Case {
        const char* what;
        uint8_t request, saved, screen_state;
        std::vector<Fill> fills;
    };
    const Case cases[] = {
        {"both in both", 0x03, 0x03, 0, {SIDE_1_FILL, SIDE_2_FILL}},
        {"side 1 only requested", 0x01, 0x03, 0, {SIDE_1_FILL}},
        {"side 2 only saved", 0x03, 0xFE, 0, {SIDE_2_FILL}},
        {"crossed: side 1 requested, side 2 saved", 0x01, 0x02, 0, {}},
        {"screen machine busy", 0x03, 0x03, 0x01, {}},
    };
    for (uint32_t entry : {BLANK_TEXTS, BLANK_TEXTS - 2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << std::hex << "$" << entry << ", " << c.what);
            HookMachine hm(c.request, 0, 0, 0, c.screen_state);
            GameMachine& m = hm.m;
            m.write8(SAVED_SIDE_FLAGS, c.saved);
            const std::vector<uint32_t> before = registers();

            ASSERT_TRUE(m.call(entry));
            EXPECT_EQ(hm.fills, c.fills);
            EXPECT_EQ(m.read8(MODE_FRAME_HOOK_ENABLE), c.request);
            EXPECT_EQ(m.read8(SAVED_SIDE_FLAGS), c.saved);
            expect_registers_kept(before, c.fills.empty() ? std::vector<int>{} : std::vector<int>{1, 2, 3});
            EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
        }
    }
}

// Copies entered at later instructions: each runs the rest of its handler with the registers it
// finds (D2 as the caller left it where the load is skipped).
TEST(PlayerStartHooks, CopiesFromLaterInstructionsRunTheRestOfTheHandler) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t active_after, flags_28_after, flags_29_after;
        uint8_t counter_1_after;
        size_t fills;
        uint16_t start_hook_value;
    };
    // Request side 1, requested_player_bits 3, D1.b = 2, D2 = $01 at entry.
    constexpr uint8_t ACTIVE = UNSET, F28 = 0x5B, F29 = FLAGS_29;
    const Case cases[] = {
        {"A from the store of D2", 0x00E2C2, 0x01, F28 & 2, F29 & 2, 0x10, 1, 0x0084},
        {"A from the AND of side_flags_29", 0x00E2CA, ACTIVE, F28, F29 & 2, 0x10, 1, 0x0084},
        {"A after the counting", 0x00E2D2, ACTIVE, F28, F29, 0x09, 1, 0x0084},
        {"A after the texts", 0x00E2D6, ACTIVE, F28, F29, 0x09, 0, 0x0084},
        {"B after the texts", 0x00E2FC, ACTIVE, F28, F29, 0x09, 0, 0x0084},
        {"C from the AND of side_flags_29", 0x00E31A, ACTIVE, F28, F29 & 2, 0x10, 1, START_HOOK_BEFORE},
        {"C after the counting", 0x00E326, ACTIVE, F28, F29, 0x09, 1, START_HOOK_BEFORE},
        {"C after the texts", 0x00E32A, ACTIVE, F28, F29, 0x09, 0, START_HOOK_BEFORE},
        {"D after the counting", 0x00E348, ACTIVE, F28, F29, 0x09, 0, 0x0056},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HookMachine hm(0x01, 0x03, 0x02, 0x5B);
        GameMachine& m = hm.m;
        m.write8(SAVED_SIDE_FLAGS, 0x5B);
        m.d(2) = 0x01;

        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.read8(ACTIVE_BITS), c.active_after);
        EXPECT_EQ(m.read8(SIDE_FLAGS_28), c.flags_28_after);
        EXPECT_EQ(m.read8(SIDE_FLAGS_29), c.flags_29_after);
        EXPECT_EQ(m.read8(COUNTER_1), c.counter_1_after);
        EXPECT_EQ(m.read8(COUNTER_2), COUNTER_2_BEFORE);
        EXPECT_EQ(hm.fills.size(), c.fills);
        EXPECT_EQ(m.read8(MODE_FRAME_HOOK_ENABLE), 0);
        EXPECT_EQ(m.read16(START_HOOK_VALUE), c.start_hook_value);
        EXPECT_EQ(m.read8(SAVED_SIDE_FLAGS), 0x5B);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    }
}

// The last steps alone: the store of start_hook_value (flags as MOVE) and the RTS, or an RTS.
TEST(PlayerStartHooks, TailCopies) {
    struct Case {
        uint32_t entry;
        uint16_t start_hook_value;
        uint8_t ccr;  // from N, V and C set
    };
    for (const Case& c : {Case{0x00E2DA, 0x0084, 0x00}, Case{0x00E300, 0x0084, 0x00},
                          Case{0x00E358, START_HOOK_BEFORE, 0x0B}, Case{0x00E382, START_HOOK_BEFORE, 0x0B}}) {
        SCOPED_TRACE(::testing::Message() << std::hex << "$" << c.entry);
        HookMachine hm(0x01, 0x03, 0x02, 0x5B);
        GameMachine& m = hm.m;
        set_ccr(m, 0x0B);
        const std::vector<uint32_t> before = registers();

        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.read16(START_HOOK_VALUE), c.start_hook_value);
        EXPECT_EQ(m.read8(MODE_FRAME_HOOK_ENABLE), 0x01) << "the request stays";
        expect_registers_kept(before, {});
        EXPECT_EQ(ccr(), c.ccr);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    }
}

// Handler C entered in the displacement word of the AND: ORI.B #$2D into the byte at
// A1 - 15917, then the counting by D2 as found and the rest; entered in the load's displacement
// word: MULS.W (A3),D0, then the counting and the rest.
TEST(PlayerStartHooks, HandlerCDecodesInsideItsInstructions) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint32_t d0;
        uint16_t word_at_a3;
        uint8_t ccr_after_decode;  // seen by the counting's stand-in
        bool ors_at_a1;
        uint32_t d0_at_counting;
    };
    const Case cases[] = {
        {"ORI.B into A1 - 15917", 0x00E31C, 0x00000007, 0x0000, 0x10, true, 0x00000007},
        {"MULS.W (A3),D0 positive", 0x00E320, 0xFFFF0003, 0x0100, 0x10, false, 0x00000300},
        {"MULS.W (A3),D0 negative", 0x00E320, 0x0000FFFE, 0x0100, 0x18, false, 0xFFFFFE00},
        {"MULS.W (A3),D0 zero", 0x00E320, 0x12340000, 0x8000, 0x14, false, 0x00000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HookMachine hm(0x03, 0x03, 0x00, 0x5B);
        GameMachine& m = hm.m;
        m.write8(SAVED_SIDE_FLAGS, 0x03);
        m.write16(FLOW, c.word_at_a3);
        m.a(1) = 0x10C000;
        constexpr uint32_t OR_TARGET = 0x10C000 - 15917;
        m.write8(OR_TARGET, 0x40);
        m.d(0) = c.d0;
        m.d(2) = 0x02;  // the counting takes D2 as found: side 2 only
        set_ccr(m, 0x1F);
        uint32_t d0_at_counting = 0, d2_at_counting = 0;
        uint8_t ccr_at_counting = 0;
        m.stand_in(0x00E3DE, [&](GameMachine& g) {
            d0_at_counting = g.d(0);
            d2_at_counting = g.d(2);
            ccr_at_counting = ccr();
            EXPECT_EQ(g.read32(g.a(7)), 0x00E326u);
        });

        ASSERT_TRUE(m.call(c.entry));
        EXPECT_EQ(m.read8(OR_TARGET), c.ors_at_a1 ? 0x6D : 0x40);
        EXPECT_EQ(d0_at_counting, c.d0_at_counting);
        EXPECT_EQ(d2_at_counting, 0x02u);
        EXPECT_EQ(ccr_at_counting, c.ccr_after_decode);
        EXPECT_EQ(hm.fills, (std::vector<Fill>{SIDE_1_FILL, SIDE_2_FILL}));
        EXPECT_EQ(m.read8(MODE_FRAME_HOOK_ENABLE), 0);
        EXPECT_EQ(m.read8(SIDE_FLAGS_28), 0x5B) << "the flags are left as found";
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    }
}

// Handler E entered in the displacement word of its first load: -(A4) ORed with $42, -(A7) with
// $2B (A7 goes down by 2 for a byte), the byte at A0 + 41 with $2B, then the clear of the
// request, start_hook_value and the compare; the RTS then pops from the lowered stack.
TEST(PlayerStartHooks, HandlerEDecodeInsideItsFirstLoad) {
    HookMachine hm(0x01, 0x03, 0x02, 0x5B);
    GameMachine& m = hm.m;
    m.a(4) = 0x104501;
    m.write8(0x104500, 0x01);
    m.a(0) = 0x104600;
    m.write8(0x104600 + 41, 0x10);
    const uint32_t stack = 0x10EF00;
    m.a(7) = stack;
    m.write16(stack - 2, 0x0100);  // the byte that -(A7) reaches and the one above it
    m.write16(stack, 0xE2B8);
    const std::vector<uint32_t> before = registers();

    m.run_block(0x00E35C);
    EXPECT_EQ(m.a(4), 0x104500u);
    EXPECT_EQ(m.read8(0x104500), 0x43);
    EXPECT_EQ(m.read8(0x104600 + 41), 0x3B);
    EXPECT_EQ(m.read8(stack - 2), 0x2B);
    EXPECT_EQ(m.read8(MODE_FRAME_HOOK_ENABLE), 0);
    EXPECT_EQ(m.read16(START_HOOK_VALUE), 0x0035);
    EXPECT_EQ(m.read8(ACTIVE_BITS), UNSET) << "the loads and stores of the handler's start are not run";
    EXPECT_EQ(m.read8(SIDE_FLAGS_28), 0x5B);
    EXPECT_EQ(ccr() & 0x0F, 0x04) << "the compare of 3 with 3";
    // The RTS pops the long at A7 - 2: $2B, $00, then the word $E2B8; the bus takes 24 bits.
    EXPECT_EQ(m.pc() & 0xFFFFFF, 0x00E2B8u);
    EXPECT_EQ(m.a(7), stack + 2);
    expect_registers_kept(before, {12});  // A4
}

}  // namespace
