// The mode frame hook: dispatch_mode_frame_hook (quiet while no player-start request is armed,
// else the handler of game_mode from mode_hook_table with A3 = the game-flow block and D1.w =
// the players that did not start), its copy from the load of game_mode, player_start_hook_f,
// and the decodes that run the table's longs as ORs into D0.b on the way into it.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "access_recorder.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/bus.h"

namespace {

constexpr uint32_t DISPATCH = 0x00E1FE, DISPATCH_FROM_MODE_LOAD = 0x00E214;
constexpr uint32_t CALL_RETURN_POINT = 0x00E222;
constexpr uint32_t MODE_HOOK_TABLE = 0x00E224;
constexpr uint32_t HOOK_F = 0x00E288, HOOK_A = 0x00E2B8;

constexpr uint32_t MODE_FRAME_HOOK_ENABLE = 0x1041D3, GAME_MODE = 0x1041D0;

constexpr uint32_t FLOW = 0x100000;
constexpr uint32_t START_HOOK_VALUE = FLOW + 32, REQUESTED_BITS = FLOW + 36,
                   ACTIVE_BITS = FLOW + 39, SIDE_FLAGS_28 = FLOW + 40, SIDE_FLAGS_29 = FLOW + 41;
constexpr uint32_t PLAY_COUNT_1 = 0x10E008, PLAY_COUNT_2 = 0x10E00C;

// Handlers for the table entries of modes 0-4, which the tests fill in themselves.
constexpr uint32_t test_handler(int mode) { return 0x0F0000 + 0x100 * static_cast<uint32_t>(mode); }

void set_table_entry(GameMachine& m, int mode, uint32_t handler) {
    m.patch_rom(MODE_HOOK_TABLE + 4 * static_cast<uint32_t>(mode),
                {static_cast<uint16_t>(handler >> 16), static_cast<uint16_t>(handler)});
}

// Distinct values in D0-D7 and A0-A4, A6, so that changes show; A5 = $108000.
void fill_registers(GameMachine& m) {
    for (int r = 0; r < 15; ++r) cpu.m68k_regs[r] = 0x11111111u * static_cast<uint32_t>(r + 1) ^ 0x0F0F0000u;
    m.a(5) = 0x108000;
}

// What a stood-in handler found on entry.
struct HandlerEntry {
    uint32_t handler, d0, d1, a0, a3, return_address;
    uint8_t ccr;
    bool operator==(const HandlerEntry&) const = default;
};

void PrintTo(const HandlerEntry& e, std::ostream* os) {
    *os << std::hex << "{at $" << e.handler << " D0 $" << e.d0 << " D1 $" << e.d1 << " A0 $" << e.a0
        << " A3 $" << e.a3 << " ret $" << e.return_address << " ccr $" << int(e.ccr) << "}";
}

// A machine whose table entries 0-4 and entry 18 lead to stood-in handlers that record their
// entry and return a result of their own (D7 and the condition codes).
struct HookMachine {
    GameMachine m;
    std::vector<HandlerEntry> entries;
    static constexpr uint32_t HANDLER_RESULT = 0xC0DE0001;
    static constexpr uint8_t HANDLER_CCR = 0x0A;  // N and V

    HookMachine() {
        fill_registers(m);
        for (int mode = 0; mode < 5; ++mode) {
            set_table_entry(m, mode, test_handler(mode));
            stand_in_handler(test_handler(mode));
        }
        stand_in_handler(HOOK_A);
    }

    void stand_in_handler(uint32_t address) {
        m.stand_in(address, [this, address](GameMachine& g) {
            entries.push_back({address, g.d(0), g.d(1), g.a(0), g.a(3), g.read32(g.a(7)), ccr()});
            g.d(7) = HANDLER_RESULT;
            set_ccr(g, HANDLER_CCR);
        });
    }
};

TEST(DispatchModeFrameHook, WithoutARequestReturnsAtOnce) {
    HookMachine h;
    GameMachine& m = h.m;
    m.write16(GAME_MODE, 2);
    m.d(1) = 0x12345678;
    set_ccr(m, 0x1B);
    const std::vector<uint32_t> before = registers();

    access_log_begin();
    ASSERT_TRUE(m.call(DISPATCH));
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);

    EXPECT_TRUE(h.entries.empty());
    EXPECT_EQ(m.d(1), 0x12345600u) << "D1.b holds the zero request, the rest of D1 is kept";
    expect_registers_kept(before, {1});
    EXPECT_EQ(ccr(), 0x14);  // N = 0, Z = 1, V = 0, C = 0; X kept
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    // A byte load of the request, then only the return address comes off the stack.
    std::vector<uint32_t> touched;
    for (size_t i = 0; i < count; ++i) {
        EXPECT_FALSE(log[i].is_write && log[i].addr < before[15] - 4) << std::hex << log[i].addr;
        if (log[i].addr < before[15] - 4) touched.push_back(log[i].addr);
    }
    EXPECT_EQ(touched, std::vector<uint32_t>{MODE_FRAME_HOOK_ENABLE});
}

// The request bits reach the handler complemented (bits 2-7 only make the hook fire), D0.w is
// the table index 4 × game_mode in 16 bits, and the handler's result comes back unchanged.
TEST(DispatchModeFrameHook, CallsTheModesHandlerWithThePlayersThatDidNotStart) {
    struct Case {
        const char* what;
        uint8_t request;
        uint16_t mode;
        uint32_t handler;
        uint16_t d1;           // the low word the handler gets
        uint16_t d0;           // likewise
        uint8_t ccr_at_entry;  // of the second add, X included
    };
    const Case cases[] = {
        {"player 1 started", 0x01, 2, test_handler(2), 2, 8, 0x00},
        {"player 2 started", 0x02, 0, test_handler(0), 1, 0, 0x04},
        {"both started", 0x03, 4, test_handler(4), 0, 16, 0x00},
        {"bits above bit 1 with player 1", 0xFD, 3, test_handler(3), 2, 12, 0x00},
        {"only bits above bit 1", 0x04, 1, test_handler(1), 3, 4, 0x00},
        {"mode 18 is player_start_hook_a", 0x01, 18, HOOK_A, 2, 72, 0x00},
        // 4 × $4002 = $10008: the index wraps to 8 with the carry and overflow of the add.
        {"index wraps in 16 bits", 0x02, 0x4002, test_handler(2), 1, 8, 0x13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HookMachine h;
        GameMachine& m = h.m;
        m.write8(MODE_FRAME_HOOK_ENABLE, c.request);
        m.write16(GAME_MODE, c.mode);
        const std::vector<uint32_t> before = registers();

        ASSERT_TRUE(m.call(DISPATCH));
        const HandlerEntry expected = {c.handler, (before[0] & 0xFFFF0000u) | c.d0,
                                       (before[1] & 0xFFFF0000u) | c.d1, c.handler, FLOW,
                                       CALL_RETURN_POINT, c.ccr_at_entry};
        EXPECT_EQ(h.entries, std::vector<HandlerEntry>{expected});
        EXPECT_EQ(m.d(7), HookMachine::HANDLER_RESULT);
        EXPECT_EQ(ccr(), HookMachine::HANDLER_CCR);
        expect_registers_kept(before, {0, 1, 7, 8, 11});
        EXPECT_EQ(m.read8(MODE_FRAME_HOOK_ENABLE), c.request) << "only the handler clears it";
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    }
}

// Entered at the load of game_mode, the copy calls the handler with the D1 and A3 it finds.
TEST(DispatchModeFrameHook, CopyFromTheModeLoadKeepsD1AndA3) {
    HookMachine h;
    GameMachine& m = h.m;
    m.write8(MODE_FRAME_HOOK_ENABLE, 0);  // not looked at from here on
    m.write16(GAME_MODE, 1);
    m.d(1) = 0xABCD00F7;
    m.a(3) = 0x00123456;
    const std::vector<uint32_t> before = registers();

    ASSERT_TRUE(m.call(DISPATCH_FROM_MODE_LOAD));
    const HandlerEntry expected = {test_handler(1), (before[0] & 0xFFFF0000u) | 4, 0xABCD00F7,
                                   test_handler(1), 0x00123456, CALL_RETURN_POINT, 0x00};
    EXPECT_EQ(h.entries, std::vector<HandlerEntry>{expected});
    EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
}

// ---- player_start_hook_f --------------------------------------------------------------------

constexpr uint8_t FLAGS_28_BEFORE = 0x5B, FLAGS_29_BEFORE = 0xA7;
constexpr uint32_t COUNT_1_BEFORE = 0x12345678, COUNT_2_BEFORE = 0x9ABCDEF0;

// The game-flow block and the work RAM that player_start_hook_f reads and writes, with every
// neighbouring byte set so that stray writes show.
void fill_hook_state(GameMachine& m, uint8_t requested, uint8_t request) {
    for (uint32_t at = FLOW + 30; at < FLOW + 44; ++at) m.write8(at, 0xEE);
    m.write8(REQUESTED_BITS, requested);
    m.write8(SIDE_FLAGS_28, FLAGS_28_BEFORE);
    m.write8(SIDE_FLAGS_29, FLAGS_29_BEFORE);
    m.write16(START_HOOK_VALUE, 0x1234);
    m.write32(PLAY_COUNT_1 - 4, 0x01020304);
    m.write32(PLAY_COUNT_1, COUNT_1_BEFORE);
    m.write32(PLAY_COUNT_2, COUNT_2_BEFORE);
    m.write32(PLAY_COUNT_2 + 4, 0x05060708);
    m.write8(MODE_FRAME_HOOK_ENABLE - 1, 0xEE);
    m.write8(MODE_FRAME_HOOK_ENABLE, request);
    m.write8(MODE_FRAME_HOOK_ENABLE + 1, 0xEE);
}

// What player_start_hook_f leaves, for `keep` = D1.b and `requested` = byte +36.
void expect_hook_f_done(GameMachine& m, uint8_t keep, uint8_t requested) {
    EXPECT_EQ(m.read8(ACTIVE_BITS), requested);
    EXPECT_EQ(m.read8(SIDE_FLAGS_28), FLAGS_28_BEFORE & keep);
    EXPECT_EQ(m.read8(SIDE_FLAGS_29), FLAGS_29_BEFORE & keep);
    EXPECT_EQ(m.read8(MODE_FRAME_HOOK_ENABLE), 0);
    EXPECT_EQ(m.read16(START_HOOK_VALUE), 0x0040);
    EXPECT_EQ(m.read32(PLAY_COUNT_1), 0u);
    EXPECT_EQ(m.read32(PLAY_COUNT_2), 0u);
    // Untouched around them.
    EXPECT_EQ(m.read16(FLOW + 30), 0xEEEE);
    EXPECT_EQ(m.read16(FLOW + 34), 0xEEEE);
    EXPECT_EQ(m.read8(FLOW + 37), 0xEE);
    EXPECT_EQ(m.read8(FLOW + 38), 0xEE);
    EXPECT_EQ(m.read16(FLOW + 42), 0xEEEE);
    EXPECT_EQ(m.read8(REQUESTED_BITS), requested);
    EXPECT_EQ(m.read32(PLAY_COUNT_1 - 4), 0x01020304u);
    EXPECT_EQ(m.read32(PLAY_COUNT_2 + 4), 0x05060708u);
    EXPECT_EQ(m.read8(MODE_FRAME_HOOK_ENABLE - 1), 0xEE);
    EXPECT_EQ(m.read8(MODE_FRAME_HOOK_ENABLE + 1), 0xEE);
}

// D2.b and the condition codes come from byte +36 and its compare with 3 (X is kept).
TEST(PlayerStartHookF, TakesTheRequestAndReportsBothPlayersRequested) {
    struct Case {
        const char* what;
        uint32_t d1;
        uint8_t requested;
        uint8_t ccr;  // after it, with X = 1 before
    };
    const Case cases[] = {
        {"player 1 started, both requested", 0xFFFF0002, 0x03, 0x14},
        {"player 2 started, player 1 requested", 0x00000001, 0x01, 0x19},
        {"both started, none requested", 0x12345600, 0x00, 0x19},
        {"no player to clear, player 2 requested", 0x00000003, 0x02, 0x19},
        {"above 3", 0x00000002, 0x04, 0x10},
        {"$82 - 3 overflows", 0x00000000, 0x82, 0x12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        fill_registers(m);
        m.a(3) = FLOW;
        m.d(1) = c.d1;
        fill_hook_state(m, c.requested, 0x01);
        set_ccr(m, 0x1F);
        const std::vector<uint32_t> before = registers();

        ASSERT_TRUE(m.call(HOOK_F));
        expect_hook_f_done(m, static_cast<uint8_t>(c.d1), c.requested);
        EXPECT_EQ(m.d(2), (before[2] & 0xFFFFFF00u) | c.requested);
        expect_registers_kept(before, {2});
        EXPECT_EQ(ccr(), c.ccr);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    }
}

// The steps in their order: the ANDs read before they write, the zeros are written without a
// read, each long as its high word and then its low word, and the compare reads +36 again.
TEST(PlayerStartHookF, AccessesInTheOrderOfItsSteps) {
    GameMachine m;
    fill_registers(m);
    m.a(3) = FLOW;
    m.d(1) = 0x00000002;
    fill_hook_state(m, 0x03, 0x01);
    const uint32_t stack = m.a(7);

    access_log_begin();
    ASSERT_TRUE(m.call(HOOK_F));
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);

    std::vector<Access> seen;
    for (size_t i = 0; i < count; ++i)
        if (!(log[i].addr >= stack - 4 && log[i].addr < stack))
            seen.push_back(access_of(log[i]));
    const std::vector<Access> expected = {
        {false, 1, REQUESTED_BITS, 0x03},
        {true, 1, ACTIVE_BITS, 0x03},
        {false, 1, SIDE_FLAGS_28, FLAGS_28_BEFORE},
        {true, 1, SIDE_FLAGS_28, FLAGS_28_BEFORE & 2},
        {false, 1, SIDE_FLAGS_29, FLAGS_29_BEFORE},
        {true, 1, SIDE_FLAGS_29, FLAGS_29_BEFORE & 2},
        {true, 1, MODE_FRAME_HOOK_ENABLE, 0},
        {true, 2, START_HOOK_VALUE, 0x0040},
        {true, 2, PLAY_COUNT_1, 0},
        {true, 2, PLAY_COUNT_1 + 2, 0},
        {true, 2, PLAY_COUNT_2, 0},
        {true, 2, PLAY_COUNT_2 + 2, 0},
        {false, 1, REQUESTED_BITS, 0x03},
    };
    EXPECT_EQ(seen, expected);
}

// Entered inside mode_hook_table, the longs of the entries run as ORs that together set $FA in
// D0.b (from the low word of entry 18 after a ROR.L D0 by D1 modulo 64), one instruction each,
// and then player_start_hook_f runs as from its start.
TEST(PlayerStartHookF, DecodesInTheTableChangeD0ThenRunTheHandler) {
    struct Case {
        uint32_t entry;
        uint32_t d0, d1;
        uint32_t d0_after;
        uint64_t instructions_before_handler;
    };
    const Case cases[] = {
        {0x00E238, 0x12345605, 0x00000002, 0x123456FF, 20},
        {0x00E248, 0x00000000, 0x00000001, 0x000000FA, 16},
        {0x00E26C, 0xFFFFFF00, 0x00000003, 0xFFFFFFFA, 7},
        {0x00E26E, 0x00000003, 0x00000041, 0x800000FB, 7},  // ROR by 65: 1 place
        {0x00E26E, 0x00000003, 0x00000022, 0xC00000FA, 7},  // ROR by 34: 2 places
        {0x00E26E, 0x12345600, 0x00000000, 0x123456FA, 7},  // ROR by 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "entry $" << c.entry << " D0 $" << c.d0
                                          << " D1 $" << c.d1);
        auto run_from = [&c](uint32_t entry, GameMachine& m) {
            fill_registers(m);
            m.a(3) = FLOW;
            m.d(0) = c.d0;
            m.d(1) = c.d1;
            fill_hook_state(m, 0x03, 0x02);
            set_ccr(m, 0x10);
            const Counters start = counters();
            EXPECT_TRUE(m.call(entry));
            return cpu.instr_count - start.instructions;
        };
        GameMachine handler_only;
        const uint64_t handler_instructions = run_from(HOOK_F, handler_only);

        GameMachine m;
        const uint64_t instructions = run_from(c.entry, m);
        EXPECT_EQ(m.d(0), c.d0_after);
        expect_hook_f_done(m, static_cast<uint8_t>(c.d1), 0x03);
        EXPECT_EQ(ccr(), 0x14) << "the compare's Z = 1 with X kept";
        EXPECT_EQ(instructions - handler_instructions, c.instructions_before_handler);
        EXPECT_EQ(m.pc(), GameMachine::RETURN_SENTINEL);
    }
}

// Through the dispatcher: an armed request reaches player_start_hook_f, which takes it, so the
// next pass of the main loop finds the hook quiet again.
TEST(PlayerStartHookF, ThroughTheDispatcherOnceARequest) {
    struct Case {
        uint8_t request;
        uint8_t keep;  // the players that did not start
    };
    for (const Case& c : {Case{0x01, 0x02}, Case{0x02, 0x01}, Case{0x03, 0x00}}) {
        SCOPED_TRACE(::testing::Message() << "request " << int(c.request));
        GameMachine m;
        set_table_entry(m, 0, HOOK_F);
        fill_registers(m);
        m.write16(GAME_MODE, 0);
        fill_hook_state(m, 0x01, c.request);

        ASSERT_TRUE(m.call(DISPATCH));
        expect_hook_f_done(m, c.keep, 0x01);
        EXPECT_EQ(m.a(3), FLOW);
        EXPECT_EQ(ccr() & 0x0F, 0x09) << "1 - 3: N = 1, C = 1";

        // The next pass: nothing runs.
        m.write16(START_HOOK_VALUE, 0x7777);
        m.write8(SIDE_FLAGS_28, 0xFF);
        ASSERT_TRUE(m.call(DISPATCH));
        EXPECT_EQ(m.d(1) & 0xFF, 0u);
        EXPECT_EQ(m.read16(START_HOOK_VALUE), 0x7777);
        EXPECT_EQ(m.read8(SIDE_FLAGS_28), 0xFF);
    }
}

}  // namespace
