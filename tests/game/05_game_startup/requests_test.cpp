// The system's requests: the dispatcher behind the cartridge entry, requests 0 and 1 (saved data
// reset, handed back to the system), the bank-0 wait with its error halt and its budget exits,
// requests 2 and 3 up to the main loop, and the three short entries the system's per-frame work
// calls. The services the handlers call belong to other code: the tests stand in for them.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "04_system_boot/system_work_area.h"
#include "05_game_startup/game_globals.h"
#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"

namespace {

using namespace game_globals;
using Sys = SystemWorkArea;

constexpr uint32_t SYSTEM_FLAG_WORD = 0x10FE80;  // non-zero: requests 0 and 1 set game_flags_2 bit 7
constexpr uint32_t ROM_BANK_ID = 0x200002;
constexpr uint32_t BANK0_ID_IN_IMAGE = 0x100002;  // where bank 0's identification word lies in the image

constexpr uint32_t DISPATCH = 0x009AA0;
constexpr uint32_t INIT_REQUEST = 0x009AC0;
constexpr uint32_t LOGO_REQUEST = 0x009AD6;
constexpr uint32_t ATTRACT_REQUEST = 0x009B4A;
constexpr uint32_t CREDITS_PRESENT_REQUEST = 0x009BCA;
constexpr uint32_t FATAL_ERROR_HALT = 0x00AACE;
constexpr uint32_t RETURN_TO_SYSTEM = 0xC00444;
constexpr uint32_t FRAME_WAIT = 0x009C4C;

constexpr uint32_t INIT_RANKING_TABLES = 0x02C24E;
constexpr uint32_t APPLY_HOME_GAME_SETTINGS = 0x00ADF4;
constexpr uint32_t CLEAR_PICKED_SETTINGS = 0x05B6B2;
constexpr uint32_t SAVE_GAME_TO_BACKUP = 0x00AA0A;
constexpr uint32_t CLEAR_TASK_BLOCKS_LOW = 0x00E6C0;
constexpr uint32_t CLEAR_TASK_LIST_HEAD = 0x00E6D4;
constexpr uint32_t SET_INITIAL_RASTER_TIMER = 0x00A6C2;
constexpr uint32_t HANDLE_PLAYER_START = 0x00A6E6;

// One call of a stood-in service, with what the caller had set up when it was made.
struct ServiceCall {
    uint32_t target;
    uint32_t return_address;
    bool sys_mode_bit7;
    int sr_mask;
    bool operator==(const ServiceCall&) const = default;
};

void PrintTo(const ServiceCall& c, std::ostream* os) {
    *os << std::hex << "{$" << c.target << " ret $" << c.return_address << " bit7 " << c.sys_mode_bit7
        << " mask " << std::dec << c.sr_mask << "}";
}

// The machine as the system ROM hands it to the game: system A5, interrupts masked, sys_mode
// bit 7 set, bank 0 identified by the word 0.
struct RequestMachine {
    GameMachine m;
    std::vector<ServiceCall> calls;

    RequestMachine() {
        m.patch_rom(BANK0_ID_IN_IMAGE, {0x0000});
        m.a(5) = Sys::sys_a5_base;
        m.a(7) = 0x10F2F0;
        m.write8(Sys::sys_mode, 0x81);
    }

    void observe(uint32_t target, void (*effect)(GameMachine&) = nullptr) {
        m.stand_in(target, [this, target, effect](GameMachine& g) {
            calls.push_back({target, g.read32(g.a(7)), (g.read8(Sys::sys_mode) & 0x80) != 0,
                             static_cast<int>(g.flag(FLAG_MASK))});
            if (effect) effect(g);
        });
    }
};

void fill(GameMachine& m, uint32_t from, uint32_t to, uint8_t value) {
    for (uint32_t a = from; a < to; ++a) m.write8(a, value);
}

// The accesses of a run to one address, in order.
std::vector<AccessLogEntry> accesses_to(uint32_t address, const AccessLogEntry* log, size_t count) {
    std::vector<AccessLogEntry> out;
    for (size_t i = 0; i < count; ++i)
        if ((log[i].addr & 0xFFFFFE) == address) out.push_back(log[i]);
    return out;
}

TEST(SystemRequests, DispatcherJumpsThroughTheTableByRequestCode) {
    const uint32_t handler[4] = {INIT_REQUEST, LOGO_REQUEST, ATTRACT_REQUEST, CREDITS_PRESENT_REQUEST};
    for (uint8_t request = 0; request < 4; ++request) {
        SCOPED_TRACE(request);
        GameMachine m;
        m.write8(Sys::sys_request, request);
        m.d(0) = 0xFFFFFFFF;
        const uint64_t instructions = cpu.instr_count;
        m.run_block(DISPATCH);
        EXPECT_EQ(m.pc(), handler[request]);
        EXPECT_EQ(m.a(6), handler[request]);
        EXPECT_EQ(m.d(0), 4u * request);
        EXPECT_EQ(cpu.instr_count - instructions, 5u);
    }
}

TEST(SystemRequests, CartridgeEntryReachesTheRequestHandler) {
    GameMachine m;
    m.write8(Sys::sys_request, 2);
    m.pc() = 0x000122;
    ASSERT_TRUE(m.run_until(ATTRACT_REQUEST, 1000));
}

// Requests 0 and 1 through the dispatcher, up to the jump back to the system.
struct SavedDataCase {
    const char* name;
    uint8_t request;
    uint16_t system_flag_word;
    uint8_t flags_after[4];  // game_flags .. game_flags_4
};

const SavedDataCase saved_data_cases[] = {
    {"request 0", 0, 0x0000, {0x00, 0x00, 0x00, 0x00}},
    {"request 0 with the system word set", 0, 0x0100, {0x00, 0x80, 0x00, 0x00}},
};

TEST(SystemRequests, InitRequestResetsSavedDataAndReturnsToTheSystem) {
    for (const SavedDataCase& c : saved_data_cases) {
        SCOPED_TRACE(c.name);
        RequestMachine r;
        GameMachine& m = r.m;
        for (uint32_t a : {INIT_RANKING_TABLES, APPLY_HOME_GAME_SETTINGS, CLEAR_PICKED_SETTINGS, SAVE_GAME_TO_BACKUP})
            r.observe(a);
        m.write8(Sys::sys_request, c.request);
        m.write16(SYSTEM_FLAG_WORD, c.system_flag_word);
        fill(m, game_flags, game_flags + 4, 0xA5);
        m.write16(saved_marker_word, 0x1234);
        m.write8(card_state_byte, 0x84);
        const uint32_t stack = m.a(7);
        access_log_begin();
        m.pc() = DISPATCH;
        const bool returned = m.run_until(RETURN_TO_SYSTEM, 100'000);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);
        ASSERT_TRUE(returned);

        for (int i = 0; i < 4; ++i) EXPECT_EQ(m.read8(game_flags + i), c.flags_after[i]) << i;
        EXPECT_EQ(m.read16(saved_marker_word), 0xFFFF);
        EXPECT_EQ(m.read8(card_state_byte), 0x00);
        EXPECT_EQ(m.a(5), 0x108000u);
        EXPECT_EQ(m.a(7), stack);
        EXPECT_EQ(m.flag(FLAG_MASK), 7);  // the system's interrupt state is kept
        const std::vector<ServiceCall> expected = {{INIT_RANKING_TABLES, 0x009B1A, true, 7},
                                                   {APPLY_HOME_GAME_SETTINGS, 0x009B20, true, 7},
                                                   {CLEAR_PICKED_SETTINGS, 0x009B26, true, 7},
                                                   {SAVE_GAME_TO_BACKUP, 0x009B2C, true, 7}};
        EXPECT_EQ(r.calls, expected);
        // Bank 0 shows at once: one select and one compare.
        EXPECT_EQ(accesses_to(ROM_BANK_SELECT, log, count).size(), 1u);
        EXPECT_EQ(accesses_to(ROM_BANK_ID, log, count).size(), 1u);
        EXPECT_EQ(m.d(0) & 0xFFFF, 0x2060u);
    }
}

// Request 1 entered directly keeps the system's A5: its three writes land $10F300 - $108000
// higher, at $10C9AD, $115348 and $115301, the last two in the work RAM's mirror.
TEST(SystemRequests, LogoRequestWritesThroughTheSystemA5) {
    RequestMachine r;
    GameMachine& m = r.m;
    for (uint32_t a : {INIT_RANKING_TABLES, APPLY_HOME_GAME_SETTINGS, CLEAR_PICKED_SETTINGS, SAVE_GAME_TO_BACKUP})
        r.observe(a);
    m.write8(Sys::sys_request, 1);
    m.write16(SYSTEM_FLAG_WORD, 0x0001);
    fill(m, game_flags, game_flags + 4, 0xA5);
    m.write16(saved_marker_word, 0x1234);
    m.write8(card_state_byte, 0x27);
    m.write8(0x10C9AD, 0x5A);
    m.pc() = DISPATCH;
    ASSERT_TRUE(m.run_until(RETURN_TO_SYSTEM, 100'000));

    EXPECT_EQ(m.a(5), Sys::sys_a5_base);
    EXPECT_EQ(m.read8(0x10C9AD), 0x00);
    EXPECT_EQ(m.read16(0x105348), 0xFFFF);
    EXPECT_EQ(m.read8(0x105301), 0x80);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(m.read8(game_flags + i), 0xA5) << i;
    EXPECT_EQ(m.read16(saved_marker_word), 0x1234);
    EXPECT_EQ(m.read8(card_state_byte), 0x27);
    EXPECT_EQ(r.calls.size(), 4u);
}

// The three bank-0 waits, run from their try-count load with a bank that never shows.
struct BankWaitCase {
    const char* name;
    uint32_t counter_load;  // the MOVE.W #$2061,D0
    uint32_t loop_head;
};

const BankWaitCase bank_waits[] = {
    {"requests 0 and 1", 0x009AF0, 0x009AF4},
    {"request 2", 0x009B62, 0x009B66},
    {"request 3", 0x009BE2, 0x009BE6},
};

TEST(SystemRequests, BankThatNeverShowsEndsInTheErrorHaltAfter8289Tries) {
    for (const BankWaitCase& c : bank_waits) {
        SCOPED_TRACE(c.name);
        GameMachine m;
        m.patch_rom(BANK0_ID_IN_IMAGE, {0x0001});
        access_log_begin();
        m.pc() = c.counter_load;
        const bool halted = m.run_until(FATAL_ERROR_HALT, 10'000'000);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);
        ASSERT_TRUE(halted);

        const std::vector<AccessLogEntry> selects = accesses_to(ROM_BANK_SELECT, log, count);
        const std::vector<AccessLogEntry> compares = accesses_to(ROM_BANK_ID, log, count);
        EXPECT_EQ(selects.size(), 8289u);
        EXPECT_EQ(compares.size(), 8289u);
        for (const AccessLogEntry& e : selects) {
            EXPECT_TRUE(e.is_write && e.size == 2 && e.value == 0) << std::hex << e.value;
            if (::testing::Test::HasFailure()) break;
        }
        EXPECT_EQ(m.d(0) & 0xFFFF, 0xFFFFu);
    }
}

// With no cycles to spare every back-edge leaves at the loop head; resuming there loses no try.
TEST(SystemRequests, BudgetExitInABankWaitResumesAtTheLoopHead) {
    for (const BankWaitCase& c : bank_waits) {
        SCOPED_TRACE(c.name);
        GameMachine m;
        m.patch_rom(BANK0_ID_IN_IMAGE, {0x0001});
        m.d(0) = 0xABCD0006;
        access_log_begin();
        m.run_block(c.loop_head, cpu.cycles);
        const uint32_t first_exit = m.pc();
        const uint32_t d0_at_first_exit = m.d(0);
        int blocks = 1;
        while (m.pc() == c.loop_head && blocks < 100) {
            m.run_block(c.loop_head, cpu.cycles);
            ++blocks;
        }
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);

        EXPECT_EQ(first_exit, c.loop_head);
        EXPECT_EQ(d0_at_first_exit, 0xABCD0005u);
        EXPECT_EQ(blocks, 7);  // six tries, then the borrow
        EXPECT_EQ(m.pc(), FATAL_ERROR_HALT);
        EXPECT_EQ(accesses_to(ROM_BANK_SELECT, log, count).size(), 6u);
        EXPECT_EQ(m.d(0), 0xABCDFFFFu);
    }
}

// The entries inside the request-0/1 and request-3 waits.
TEST(SystemRequests, BankWaitEnteredAtItsBankWriteOrItsBorrowTest) {
    {
        SCOPED_TRACE("bank write, bank 0 shows: on to the ranking tables");
        GameMachine m;
        m.patch_rom(BANK0_ID_IN_IMAGE, {0x0000});
        const uint32_t stack = m.a(7);
        m.run_block(0x009B00);
        EXPECT_EQ(m.pc(), INIT_RANKING_TABLES);
        EXPECT_EQ(m.a(7), stack - 4);
        EXPECT_EQ(m.read32(m.a(7)), 0x009B1Au);
    }
    {
        SCOPED_TRACE("bank write, bank 0 does not show: back to the loop head");
        GameMachine m;
        m.patch_rom(BANK0_ID_IN_IMAGE, {0x0001});
        m.d(0) = 7;
        m.run_block(0x009B00);
        EXPECT_EQ(m.pc(), 0x009AF4u);
        EXPECT_EQ(m.d(0), 7u);
    }
    {
        SCOPED_TRACE("borrow test with the carry set: the error halt, no bank write");
        GameMachine m;
        m.flag(FLAG_C) = 1;
        access_log_begin();
        m.run_block(0x009BE8);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);
        EXPECT_EQ(m.pc(), FATAL_ERROR_HALT);
        EXPECT_TRUE(accesses_to(ROM_BANK_SELECT, log, count).empty());
    }
    {
        SCOPED_TRACE("borrow test with the carry clear: select, compare, on to the SR write");
        GameMachine m;
        m.patch_rom(BANK0_ID_IN_IMAGE, {0x0000});
        m.write8(Sys::sys_mode, 0x80);
        m.flag(FLAG_C) = 0;
        m.run_block(0x009BE8);
        EXPECT_EQ(m.pc(), 0x009C12u);
        EXPECT_EQ(m.read8(Sys::sys_mode), 0x00);
        EXPECT_EQ(m.flag(FLAG_MASK), 0);
        EXPECT_EQ(m.flag(FLAG_S), 1);
    }
}

// Requests 2 and 3 from the dispatcher up to the main loop's frame wait.
struct StartCase {
    const char* name;
    uint8_t request;
    uint32_t first_step;
    uint32_t return_base;  // the return points differ by $80 between the two requests
    uint8_t coin_sound_after;
};

const StartCase start_cases[] = {
    {"request 2", 2, 0x0000ACA8, 0x009B00, 0x00},
    {"request 3", 3, 0x0000B2C4, 0x009B80, 0x84},
};

TEST(SystemRequests, StartRequestsSetTheMachineUpAndRunIntoTheMainLoop) {
    for (const StartCase& c : start_cases) {
        SCOPED_TRACE(c.name);
        RequestMachine r;
        GameMachine& m = r.m;
        // Test-only: the words in front of each bank-0 wait are not known; a branch over them.
        m.patch_rom(0x009B50, {0x6000, 0x0010});
        m.patch_rom(0x009BD0, {0x6000, 0x0010});
        r.observe(CLEAR_TASK_BLOCKS_LOW, [](GameMachine& g) { fill(g, 0x100000, 0x100100, 0); });
        r.observe(CLEAR_TASK_LIST_HEAD, [](GameMachine& g) { fill(g, 0x100100, 0x10DFFC, 0); });
        r.observe(SET_INITIAL_RASTER_TIMER);
        m.write8(Sys::sys_request, c.request);
        m.write32(main_flow_handler, 0x11111111);
        fill(m, 0x10DFF0, 0x10E070, 0xC3);  // the saved data from $10E000 on, and the last cleared long
        m.write8(coin_sound_request, 0x84);
        m.write8(status_display_enable, 0xFF);
        m.write8(main_pass_active, 0x77);
        m.write8(palette_copy_request, 0x00);
        m.flag(FLAG_MASK) = 7;
        access_log_begin();
        m.pc() = DISPATCH;
        const bool reached = m.run_until(FRAME_WAIT, 1'000'000);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);
        ASSERT_TRUE(reached);

        const std::vector<ServiceCall> expected = {
            {CLEAR_TASK_BLOCKS_LOW, c.return_base + 0x98, false, 0},
            {CLEAR_TASK_LIST_HEAD, c.return_base + 0x9E, false, 0},
            {SET_INITIAL_RASTER_TIMER, c.return_base + 0xB6, false, 0},
        };
        EXPECT_EQ(r.calls, expected);
        EXPECT_EQ(m.read32(main_flow_handler), c.first_step);
        EXPECT_EQ(m.read8(Sys::sys_mode), 0x81);
        EXPECT_EQ(m.flag(FLAG_MASK), 0);
        EXPECT_EQ(m.flag(FLAG_S), 1);
        EXPECT_EQ(m.a(5), 0x108000u);
        EXPECT_EQ(m.read8(coin_sound_request), c.coin_sound_after);
        EXPECT_EQ(m.read8(status_display_enable), 0x00);
        // The main loop's first instructions ran: the pass's frame flag is up.
        EXPECT_EQ(m.read8(main_pass_active), 0x00);
        EXPECT_EQ(m.read8(palette_copy_request), 0xFF);
        // Everything below $10DFFC cleared, the saved data kept.
        EXPECT_EQ(m.read32(0x10DFF8), 0u);
        EXPECT_EQ(m.read32(0x10DFFC), 0xC3C3C3C3u);
        EXPECT_EQ(m.read8(game_flags), 0xC3);
        const std::vector<AccessLogEntry> acks = accesses_to(IRQ_ACKNOWLEDGE, log, count);
        ASSERT_EQ(acks.size(), 1u);
        EXPECT_TRUE(acks[0].is_write && acks[0].size == 2 && acks[0].value == 7);
        EXPECT_EQ(accesses_to(ROM_BANK_SELECT, log, count).size(), 1u);
    }
}

// The SR immediate of request 3 taken as code: MOVE.L D0,D0 sets the flags, then the first call.
TEST(SystemRequests, CreditsPresentTailFromTheSrImmediate) {
    struct Case {
        uint32_t d0;
        uint8_t n, z;
    };
    for (const Case& c : {Case{0x80000000, 1, 0}, Case{0, 0, 1}, Case{0x00000001, 0, 0}}) {
        SCOPED_TRACE(c.d0);
        GameMachine m;
        m.d(0) = c.d0;
        m.flag(FLAG_V) = 1;
        m.flag(FLAG_C) = 1;
        m.run_block(0x009C10);
        EXPECT_EQ(m.pc(), CLEAR_TASK_BLOCKS_LOW);
        EXPECT_EQ(m.read32(m.a(7)), 0x009C18u);
        EXPECT_EQ(m.flag(FLAG_N), c.n);
        EXPECT_EQ(m.flag(FLAG_Z) != 0, c.z != 0);
        EXPECT_EQ(m.flag(FLAG_V), 0);
        EXPECT_EQ(m.flag(FLAG_C), 0);
    }
}

TEST(SystemRequests, CoinEntryFlagsOneSoundRequest) {
    GameMachine m;
    m.a(5) = Sys::sys_a5_base;
    for (int coin = 0; coin < 2; ++coin) ASSERT_TRUE(m.call(0x000134, 1000));
    EXPECT_EQ(m.read8(coin_sound_request), 0x84);
    EXPECT_EQ(m.a(5), Sys::sys_a5_base);
}

TEST(SystemRequests, DemoEndEntryOnlyReturns) {
    GameMachine m;
    for (int i = 0; i < 8; ++i) m.d(i) = 0x01010101u * static_cast<uint32_t>(i + 1);
    m.flag(FLAG_Z) = 1;
    m.flag(FLAG_C) = 1;
    const uint32_t stack = m.a(7);
    ASSERT_TRUE(m.call(0x00012E, 1000));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(m.d(i), 0x01010101u * static_cast<uint32_t>(i + 1));
    EXPECT_EQ(m.flag(FLAG_Z), 1);
    EXPECT_EQ(m.flag(FLAG_C), 1);
    EXPECT_EQ(m.a(7), stack);
}

TEST(SystemRequests, PlayerStartEntryCallsTheStartHandlerWithGameA5) {
    GameMachine m;
    m.a(5) = Sys::sys_a5_base;
    uint32_t a5_seen = 0;
    uint32_t return_seen = 0;
    m.stand_in(HANDLE_PLAYER_START, [&](GameMachine& g) {
        a5_seen = g.a(5);
        return_seen = g.read32(g.a(7));
    });
    const uint32_t stack = m.a(7);
    ASSERT_TRUE(m.call(0x000128, 1000));
    EXPECT_EQ(a5_seen, 0x108000u);
    EXPECT_EQ(return_seen, 0x009B48u);
    EXPECT_EQ(m.a(5), 0x108000u);  // the system's caller restores its own
    EXPECT_EQ(m.a(7), stack);
}

// The BSR's displacement word taken as code: BCLR D5,-(A0), then the RTS.
TEST(SystemRequests, PlayerStartReturnFromTheDisplacementWord) {
    struct Case {
        uint32_t d5;
        uint8_t byte_after;
        uint8_t z;
    };
    for (const Case& c : {Case{3, 0x07, 0}, Case{12, 0x0F, 1}}) {  // bit number taken mod 8
        SCOPED_TRACE(c.d5);
        GameMachine m;
        m.write8(0x100010, 0x0F);
        m.a(0) = 0x100011;
        m.d(5) = c.d5;
        m.a(7) -= 4;
        m.write32(m.a(7), 0x00001234);
        m.run_block(0x009B46);
        EXPECT_EQ(m.a(0), 0x100010u);
        EXPECT_EQ(m.read8(0x100010), c.byte_after);
        EXPECT_EQ(m.flag(FLAG_Z) != 0, c.z != 0);
        EXPECT_EQ(m.pc(), 0x1234u);
    }
}

}  // namespace
