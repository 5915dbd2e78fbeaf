// The bank-switched call of control_block_dispatch (bank 1 of program ROM 2 in the window for
// the call, bank 0 again afterwards, each bank waited for at most $2061 tries before the error
// halt) and the start-up raster timer set-up. The dispatcher belongs to other code: the tests
// stand in for it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "05_game_startup/game_globals.h"
#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"
#include "machine/video.h"

namespace {

using namespace game_globals;

constexpr uint32_t ROM_BANK_ID = 0x200002;
constexpr uint32_t BANK0_ID_IN_IMAGE = 0x100002;  // image offsets of the banks' identification words
constexpr uint32_t BANK1_ID_IN_IMAGE = 0x200002;

constexpr uint32_t CALL_IN_ROM2_BANK_1 = 0x00A3D4;
constexpr uint32_t BANK1_LOOP_HEAD = 0x00A3D8;
constexpr uint32_t BANK1_HALT_JUMP = 0x00A3DE;
constexpr uint32_t DISPATCH_RETURN = 0x00A3FE;
constexpr uint32_t BANK0_LOOP_HEAD = 0x00A402;
constexpr uint32_t BANK0_BORROW_TEST = 0x00A404;
constexpr uint32_t CONTROL_BLOCK_DISPATCH = 0x05A416;
constexpr uint32_t FATAL_ERROR_HALT = 0x00AACE;
constexpr uint32_t SET_INITIAL_RASTER_TIMER = 0x00A6C2;

std::vector<AccessLogEntry> accesses_to(uint32_t address, const AccessLogEntry* log, size_t count) {
    std::vector<AccessLogEntry> out;
    for (size_t i = 0; i < count; ++i)
        if ((log[i].addr & 0xFFFFFE) == address) out.push_back(log[i]);
    return out;
}

std::vector<uint32_t> written_values(const std::vector<AccessLogEntry>& accesses) {
    std::vector<uint32_t> out;
    for (const AccessLogEntry& e : accesses)
        if (e.is_write && e.size == 2) out.push_back(e.value);
    return out;
}

// The machine with both banks identified by their numbers, and every register but A7 holding
// a pattern of its own.
struct BankMachine {
    GameMachine m;

    explicit BankMachine(uint16_t bank0_id = 0x0000, uint16_t bank1_id = 0x0001) {
        m.patch_rom(BANK0_ID_IN_IMAGE, {bank0_id});
        m.patch_rom(BANK1_ID_IN_IMAGE, {bank1_id});
        for (int i = 0; i < 8; ++i) m.d(i) = 0x11111111u * static_cast<uint32_t>(i + 1);
        for (int i = 0; i < 7; ++i) m.a(i) = 0x00100000u + 0x1110u * static_cast<uint32_t>(i + 1);
    }
};

// What the dispatcher found when it was entered.
struct DispatchSeen {
    int calls = 0;
    uint32_t return_address = 0;
    uint32_t bank_offset = 0;
    uint16_t bank_id = 0;
    uint32_t d[8] = {};
    uint32_t a[7] = {};
};

// Stands in for the dispatcher: records what it was given and leaves D1-D7/A0-A6 changed, as a
// real dispatch would, so that the caller is seen not to restore them.
void observe_dispatch(GameMachine& m, DispatchSeen& seen) {
    m.stand_in(CONTROL_BLOCK_DISPATCH, [&seen](GameMachine& g) {
        ++seen.calls;
        seen.return_address = g.read32(g.a(7));
        seen.bank_offset = rom2_bank_offset;
        seen.bank_id = bus_peek16(ROM_BANK_ID);
        for (int i = 0; i < 8; ++i) seen.d[i] = g.d(i);
        for (int i = 0; i < 7; ++i) seen.a[i] = g.a(i);
        for (int i = 1; i < 8; ++i) g.d(i) ^= 0xFFFF0000u;
        for (int i = 0; i < 7; ++i) g.a(i) += 2;
    });
}

TEST(BankSwitchedCall, CallsTheDispatcherWithBank1AndReturnsWithBank0) {
    BankMachine b;
    GameMachine& m = b.m;
    DispatchSeen seen;
    observe_dispatch(m, seen);
    const uint32_t stack = m.a(7);
    const uint64_t instructions = cpu.instr_count;
    access_log_begin();
    const bool returned = m.call(CALL_IN_ROM2_BANK_1, 10'000);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    ASSERT_TRUE(returned);

    ASSERT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.return_address, DISPATCH_RETURN);
    EXPECT_EQ(seen.bank_offset, 0x100000u);
    EXPECT_EQ(seen.bank_id, 0x0001);
    // Everything but D0's low word reaches the dispatcher as the caller left it.
    EXPECT_EQ(seen.d[0], 0x11112060u);
    for (int i = 1; i < 8; ++i) EXPECT_EQ(seen.d[i], 0x11111111u * static_cast<uint32_t>(i + 1)) << "D" << i;
    for (int i = 0; i < 7; ++i) EXPECT_EQ(seen.a[i], 0x00100000u + 0x1110u * static_cast<uint32_t>(i + 1)) << "A" << i;

    // Back with bank 0, D0.w = one try used of the second wait, the dispatcher's registers kept.
    EXPECT_EQ(rom2_bank_offset, 0u);
    EXPECT_EQ(m.read16(ROM_BANK_ID), 0x0000);
    EXPECT_EQ(m.d(0), 0x11112060u);
    for (int i = 1; i < 8; ++i) EXPECT_EQ(m.d(i), (0x11111111u * static_cast<uint32_t>(i + 1)) ^ 0xFFFF0000u) << "D" << i;
    for (int i = 0; i < 7; ++i) EXPECT_EQ(m.a(i), 0x00100002u + 0x1110u * static_cast<uint32_t>(i + 1)) << "A" << i;
    EXPECT_EQ(m.a(7), stack);

    EXPECT_EQ(written_values(accesses_to(ROM_BANK_SELECT, log, count)), (std::vector<uint32_t>{1, 0}));
    EXPECT_EQ(accesses_to(ROM_BANK_ID, log, count).size(), 2u);
    EXPECT_EQ(cpu.instr_count - instructions, 14u);  // seven instructions on each side of the call
}

// A bank that never shows: 8,289 selects and compares, then the error halt with D0.w = $FFFF.
struct NeverShowsCase {
    const char* name;
    uint16_t bank0_id;
    uint16_t bank1_id;
    int dispatches;
    std::vector<uint32_t> first_selects;  // the values of the first writes to the bank register
    size_t selects;
    uint32_t last_select;
};

TEST(BankSwitchedCall, BankThatNeverShowsEndsInTheErrorHaltAfter8289Tries) {
    const NeverShowsCase cases[] = {
        {"bank 1 never shows", 0x0000, 0x0002, 0, {1, 1}, 8289, 1},
        {"bank 0 never shows after the call", 0x0001, 0x0001, 1, {1, 0}, 1 + 8289, 0},
    };
    for (const NeverShowsCase& c : cases) {
        SCOPED_TRACE(c.name);
        BankMachine b(c.bank0_id, c.bank1_id);
        GameMachine& m = b.m;
        DispatchSeen seen;
        observe_dispatch(m, seen);
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        access_log_begin();
        m.pc() = CALL_IN_ROM2_BANK_1;
        const bool halted = m.run_until(FATAL_ERROR_HALT, 10'000'000);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);
        ASSERT_TRUE(halted);

        EXPECT_EQ(seen.calls, c.dispatches);
        const std::vector<uint32_t> selects = written_values(accesses_to(ROM_BANK_SELECT, log, count));
        ASSERT_EQ(selects.size(), c.selects);
        EXPECT_EQ(selects[0], c.first_selects[0]);
        EXPECT_EQ(selects[1], c.first_selects[1]);
        EXPECT_EQ(selects.back(), c.last_select);
        EXPECT_EQ(accesses_to(ROM_BANK_ID, log, count).size(), c.selects);
        EXPECT_EQ(m.d(0) & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(m.d(0) >> 16, 0x1111u);
    }
}

// With no cycles to spare every back-edge leaves at its loop head; resuming there through the
// entry table loses no try. Six tries left: six selects, then the borrow.
TEST(BankSwitchedCall, BudgetExitInABankWaitResumesAtTheLoopHead) {
    struct Case {
        const char* name;
        uint32_t loop_head;
        uint32_t select_value;
    };
    for (const Case& c : {Case{"bank 1 wait", BANK1_LOOP_HEAD, 1}, Case{"bank 0 wait", BANK0_LOOP_HEAD, 0}}) {
        SCOPED_TRACE(c.name);
        BankMachine b(0x0005, 0x0005);
        GameMachine& m = b.m;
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
        EXPECT_EQ(blocks, 7);
        EXPECT_EQ(m.pc(), FATAL_ERROR_HALT);
        EXPECT_EQ(written_values(accesses_to(ROM_BANK_SELECT, log, count)),
                  std::vector<uint32_t>(6, c.select_value));
        EXPECT_EQ(m.d(0), 0xABCDFFFFu);
    }
}

// The return point of the dispatcher call cut short by the budget: the bank-0 wait resumes
// at its loop head and ends in the RTS.
TEST(BankSwitchedCall, ReturnPointWithNoBudgetLeavesAtTheBank0LoopHead) {
    BankMachine b;
    GameMachine& m = b.m;
    m.patch_rom(BANK0_ID_IN_IMAGE, {0x0007});
    m.d(0) = 0x55550000;
    m.run_block(DISPATCH_RETURN, cpu.cycles);
    EXPECT_EQ(m.pc(), BANK0_LOOP_HEAD);
    EXPECT_EQ(m.d(0), 0x55552060u);

    m.patch_rom(BANK0_ID_IN_IMAGE, {0x0000});
    m.a(7) -= 4;
    m.write32(m.a(7), 0x00001234);
    m.run_block(BANK0_LOOP_HEAD);
    EXPECT_EQ(m.pc(), 0x1234u);
    EXPECT_EQ(m.d(0), 0x5555205Fu);
    EXPECT_EQ(rom2_bank_offset, 0u);
}

// The entries inside the waits: the bank-0 borrow test on the flags as found, and the error
// halt's jump of the bank-1 wait.
TEST(BankSwitchedCall, EntriesAtTheBorrowTestAndTheHaltJump) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint8_t carry;
        uint32_t next_pc;
        size_t selects;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"borrow test, carry set", BANK0_BORROW_TEST, 1, FATAL_ERROR_HALT, 0, 2},
        {"borrow test, carry clear", BANK0_BORROW_TEST, 0, 0x1234, 1, 5},
        {"halt jump", BANK1_HALT_JUMP, 0, FATAL_ERROR_HALT, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BankMachine b;
        GameMachine& m = b.m;
        m.d(0) = 0x00000009;
        m.flag(FLAG_C) = c.carry;
        m.a(7) -= 4;
        m.write32(m.a(7), 0x00001234);
        const uint64_t instructions = cpu.instr_count;
        access_log_begin();
        m.run_block(c.entry);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);

        EXPECT_EQ(m.pc(), c.next_pc);
        EXPECT_EQ(accesses_to(ROM_BANK_SELECT, log, count).size(), c.selects);
        EXPECT_EQ(m.d(0), 9u);
        EXPECT_EQ(cpu.instr_count - instructions, c.instructions);
    }
}

// A board with program ROM 1 only: the bank register is not there and the window mirrors
// ROM 1, so the word both waits compare is ROM 1's word at $000002.
TEST(BankSwitchedCall, BoardWithProgramRom1Only) {
    struct Case {
        const char* name;
        uint16_t rom1_word;
        int dispatches;
        size_t selects;
    };
    const Case cases[] = {
        {"word 1: bank 1 seems to show, bank 0 never does", 0x0001, 1, 1 + 8289},
        {"word 0: bank 1 never shows", 0x0000, 0, 8289},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameMachine m;
        // Kept alive past the test: the bus reads them until the next machine maps its own.
        static std::vector<uint8_t> rom1(0x100000);
        static std::vector<uint8_t> sys(0x20000);
        for (uint32_t a = 0; a < rom1.size(); ++a) rom1[a] = m.read8(a);
        for (uint32_t a = 0; a < sys.size(); ++a) sys[a] = m.read8(0xC00000 + a);
        rom1[2] = static_cast<uint8_t>(c.rom1_word >> 8);
        rom1[3] = static_cast<uint8_t>(c.rom1_word);
        ASSERT_TRUE(bus_init(BusConfig{rom1.data(), rom1.size(), sys.data(), WITH_BACKUP_RAM, 0}));
        select_vectors(0);
        DispatchSeen seen;
        observe_dispatch(m, seen);
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        access_log_begin();
        m.pc() = CALL_IN_ROM2_BANK_1;
        const bool halted = m.run_until(FATAL_ERROR_HALT, 10'000'000);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);
        ASSERT_TRUE(halted);

        EXPECT_EQ(seen.calls, c.dispatches);
        EXPECT_EQ(accesses_to(ROM_BANK_SELECT, log, count).size(), c.selects);
        EXPECT_EQ(m.read16(ROM_BANK_ID), c.rom1_word);
    }
}

// set_initial_raster_timer: 262 lines of 384 pixel clocks, the low half of the reload first.
TEST(InitialRasterTimer, SetsTheReloadAndClearsTheRasterBytes) {
    GameMachine m;
    video_state.lspc_mode = 0;
    video_state.timer_reload = 0xFFFFFFFF;
    video_state.timer_deadline = TIMER_OFF;
    m.d(1) = 0xDEADBEEF;
    m.write16(raster_reload_base, 0x1234);
    for (uint32_t a = raster_countdown - 1; a <= raster_step_byte + 1; ++a) m.write8(a, 0xA5);
    const uint32_t stack = m.a(7);
    access_log_begin();
    const bool returned = m.call(SET_INITIAL_RASTER_TIMER, 1000);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    ASSERT_TRUE(returned);

    EXPECT_EQ(m.d(1), 0x89000001u);
    EXPECT_EQ(m.read16(raster_reload_base), 0x0106);
    EXPECT_EQ(m.read8(raster_countdown), 0x00);
    EXPECT_EQ(m.read8(raster_step_byte), 0x00);
    EXPECT_EQ(m.read8(raster_countdown - 1), 0xA5);
    EXPECT_EQ(m.read8(raster_step_byte + 1), 0xA5);
    EXPECT_EQ(video_state.timer_reload, 0x00018900u);
    EXPECT_EQ(video_state.timer_deadline, TIMER_OFF);
    EXPECT_EQ(m.a(7), stack);

    std::vector<AccessLogEntry> timer;
    for (size_t i = 0; i < count; ++i)
        if ((log[i].addr & 0xFFFFF0) == 0x3C0000) timer.push_back(log[i]);
    ASSERT_EQ(timer.size(), 2u);
    EXPECT_EQ(timer[0].addr, TIMER_RELOAD_LOW);
    EXPECT_EQ(timer[0].value, 0x8900u);
    EXPECT_EQ(timer[1].addr, TIMER_RELOAD_HIGH);
    EXPECT_EQ(timer[1].value, 0x0001u);
}

// With restart-on-reload the low-half write starts the timer while the high half is still the
// old one: the first period is that of $00008900, not of $00018900.
TEST(InitialRasterTimer, RestartOnReloadStartsTheTimerBeforeTheHighHalf) {
    GameMachine m;
    video_state.lspc_mode = LSPC_TIMER_RESTART_ON_RELOAD;
    video_state.timer_reload = 0;
    video_state.timer_deadline = TIMER_OFF;
    const int64_t start = cpu.cycles;
    ASSERT_TRUE(m.call(SET_INITIAL_RASTER_TIMER, 1000));

    EXPECT_EQ(video_state.timer_reload, 0x00018900u);
    const int64_t first_period = 2 * (0x8900 + 1);
    ASSERT_NE(video_state.timer_deadline, TIMER_OFF);
    EXPECT_GE(video_state.timer_deadline - start, first_period);
    EXPECT_LT(video_state.timer_deadline - start, first_period + 150);
    video_state.lspc_mode = 0;
    video_state.timer_deadline = TIMER_OFF;
}

}  // namespace
