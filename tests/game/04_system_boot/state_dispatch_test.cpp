// The system's state dispatch: the start-up table by sys_state, the three start-up steps and the
// entry into the game with its request, the game's return to the system and the return table.
// Services of subsystems that are not built yet are test-only stand-ins patched into the ROM
// image (a return, or a return that counts its calls).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "04_system_boot/system_work_area.h"
#include "access_recorder.h"
#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"
#include "machine/sound_state.h"
#include "machine/video.h"

namespace {

using W = SystemWorkArea;
using B = SystemBackupFields;

// Entries of the state dispatch.
constexpr uint32_t DISPATCH_STATE = 0xC11142;
constexpr uint32_t START_STEP_0 = 0xC11174;
// The block tests cut the code at its calls: run_block stops with the PC on the called service and
// the return address pushed. STEP_0_AFTER_ASSIGN and STEP_0_AFTER_SETTINGS are such return
// addresses, so a test can enter there as if the service had just returned.
constexpr uint32_t STEP_0_AFTER_ASSIGN = 0xC1117E;
constexpr uint32_t STEP_0_AFTER_SETTINGS = 0xC11192;
constexpr uint32_t CHOOSE_START = 0xC111A0;
constexpr uint32_t START_GAME = 0xC111EA;
constexpr uint32_t SLOT_NOTICE = 0xC11210;
constexpr uint32_t NOTICE_FRAME_LOOP = 0xC1124E;
constexpr uint32_t NOTICE_AFTER_WAIT = 0xC11252;
// Request and mode arrive here in the low bytes of D0 and D1. Step 0, the game's own logo and the
// game start all meet at this point, and ENTRY_MASKED later stores the two bytes.
constexpr uint32_t ENTRY_TAIL = 0xC1129A;
constexpr uint32_t ENTRY_AFTER_WAIT = 0xC112A6;
constexpr uint32_t ENTRY_MASKED = 0xC112AA;
constexpr uint32_t RETURN_TO_SYSTEM = 0xC112D2;
constexpr uint32_t RETURN_AFTER_SR = 0xC112FC;
constexpr uint32_t RETURN_AFTER_WAIT = 0xC11300;
constexpr uint32_t PALETTE_CLEAR_LOOP = 0xC11326;
constexpr uint32_t RETURN_AFTER_INPUTS = 0xC1134E;
constexpr uint32_t RETURN_AFTER_TEXT = 0xC11364;
constexpr uint32_t DISPATCH_RETURN_STATE = 0xC11368;
constexpr uint32_t RETURN_SLOT = 0xC00444;  // the call-table slot the game jumps through

constexpr uint32_t RETURN_TABLE = 0xC1137A;  // seven longs; the tests fill it
constexpr uint32_t NOTICE_RECORD = 0xC111DC;

// Services of other subsystems, and the game's entry.
constexpr uint32_t SYS_WAIT_FRAME = 0xC1870C;
constexpr uint32_t SYS_RESET_INPUT_BLOCKS = 0xC18462;
constexpr uint32_t SYS_VRAM_CLEAR_RUN = 0xC13A3C;
constexpr uint32_t SYS_CLEAR_SPRITES = 0xC1839A;
constexpr uint32_t SYS_ASSIGN_SAVE_BLOCK = 0xC121D6;
constexpr uint32_t SYS_COPY_DEFAULT_SETTINGS = 0xC11612;
constexpr uint32_t SYS_LOGO = 0xC17E26;
constexpr uint32_t CART_ENTRY_REQUEST = 0x000122;
constexpr uint32_t CART_LOGO_MODE = 0x000114;

// Devices.
constexpr uint32_t PALETTE_COLOUR_1 = 0x400002;
constexpr uint32_t PALETTE_BANK_BYTES = 0x2000;

// The system keeps A5 and the top of its stack at one address: pushes go below it, and sys_state,
// for one, lies above it at offset $0A81.
constexpr uint32_t SYS_STACK = W::sys_a5_base;
// Deliberately not the system's A5 and stack, so that code which still runs on the game's values
// can be told from code that has already reloaded them.
constexpr uint32_t GAME_A5 = 0x108000;
constexpr uint32_t GAME_STACK = 0x10E800;

// Test-only code in system ROM that nothing of the product places.
constexpr uint32_t STAND_IN_AREA = 0xC1FE00;
constexpr uint32_t FRAME_CALLS = 0x10E000;  // word counted by the sys_wait_frame stand-in

constexpr uint16_t RTS = 0x4E75;

// Distinct values in every register, so that a register that changes shows.
void fill_registers(GameMachine& m) {
    // D0 gets $11111111, D1 $22222222 and so on up to $88888888 in D7. Expected values such as
    // 0x22222201 come from here: the old D1 with only its low byte replaced.
    for (int i = 0; i < 8; ++i) m.d(i) = 0x11111111u * static_cast<uint32_t>(i + 1);
    // Stops before A7, so the stack pointer stays usable. A5 is overwritten, so enter_system, or a
    // test's own A5, has to come after this call.
    for (int i = 0; i < 7; ++i) m.a(i) = 0x00100000u + 0x0120u * static_cast<uint32_t>(i + 1);
}

uint16_t sr() { return compose_sr(cpu.m68k_flags); }

// Writes into the backup array itself and not over the bus, so the lock state does not matter and
// no access is logged.
void set_backup8(uint32_t address, uint8_t value) { get_backup_ram()[address - BACKUP_RAM] = value; }
void set_backup16(uint32_t address, uint16_t value) {
    // High byte first, as the 68000 reads a word: 0x0100 is stored as 01 00. The credits cases
    // rely on this to put a value in just one of the two bytes.
    set_backup8(address, static_cast<uint8_t>(value >> 8));
    set_backup8(address + 1, static_cast<uint8_t>(value));
}

void patch_long(GameMachine& m, uint32_t address, uint32_t value) {
    m.patch_rom(address, {static_cast<uint16_t>(value >> 16), static_cast<uint16_t>(value)});
}

void set_logo_mode(GameMachine& m, uint8_t mode) {
    // patch_rom takes whole words, so the byte after the logo mode is read first and written back
    // unchanged.
    const uint8_t next = m.read8(CART_LOGO_MODE + 1);
    m.patch_rom(CART_LOGO_MODE, {static_cast<uint16_t>(mode << 8 | next)});
}

// sys_wait_frame's stand-in: counts its calls in FRAME_CALLS and, on call number press_at,
// sets select 1 in start_select_pressed (0: never).
void patch_frame_wait(GameMachine& m, uint16_t press_at) {
    m.stand_in(SYS_WAIT_FRAME, [press_at](GameMachine& g) {
        // The count lives in work RAM at FRAME_CALLS and is raised before the comparison, so the
        // first call is number 1 and a press_at of 0 does not match it. Tests that check the count
        // depend on the word being zero in a new GameMachine.
        const uint16_t calls = static_cast<uint16_t>(g.read16(0x10E000) + 1);
        g.write16(0x10E000, calls);
        // Sets bit 1 with an OR and leaves the other buttons as they are. Nothing here clears it
        // again, so the press stays visible after the call.
        if (calls == press_at) g.write8(0x10FEDD, static_cast<uint8_t>(g.read8(0x10FEDD) | 0x02));
    });
}

// Returns in place of the services the dispatch and the return call.
void patch_services(GameMachine& m) {
    // Installs a frame wait without a button press. A test that needs the press must call
    // patch_frame_wait again after patch_services, or this line replaces its version.
    patch_frame_wait(m, 0);
    m.stand_in(SYS_ASSIGN_SAVE_BLOCK);
    m.stand_in(SYS_RESET_INPUT_BLOCKS);
    m.stand_in(SYS_VRAM_CLEAR_RUN);
    m.stand_in(SYS_CLEAR_SPRITES);
}

// Handlers stand 16 bytes apart, so state 4 is at $C1FE40. That leaves room for eight words each;
// the whole-round test uses four of them.
uint32_t handler_address(int state) { return STAND_IN_AREA + 0x10 * static_cast<uint32_t>(state); }

// A return table of stand-in handlers, each one RTS.
void patch_return_table(GameMachine& m) {
    // Seven states, seven longs: state 3, for example, reads the long at $C1137A + 12 = $C11386
    // and finds $C1FE30 there.
    for (int s = 0; s < 7; ++s) {
        patch_long(m, RETURN_TABLE + 4 * static_cast<uint32_t>(s), handler_address(s));
        m.patch_rom(handler_address(s), {RTS});
    }
}

// The system's state as the dispatch finds it.
void enter_system(GameMachine& m) {
    m.a(5) = SYS_STACK;
    m.a(7) = SYS_STACK;
}

// Distinct first longs in the two vector sources, so that the selected one shows at $000000.
constexpr uint32_t CART_VECTOR_MARK = 0x00C0FFEE;
constexpr uint32_t SYSTEM_VECTOR_MARK = 0x00BEEF00;
void mark_vector_sources(GameMachine& m) {
    // The long at $000000 comes from whichever source is mapped in. With a different mark at the
    // start of each ROM, one read of address 0 tells which source that is.
    patch_long(m, PROGRAM_ROM, CART_VECTOR_MARK);
    patch_long(m, SYSTEM_ROM, SYSTEM_VECTOR_MARK);
}
bool vectors_from_system(const GameMachine& m) { return m.read32(0) == SYSTEM_VECTOR_MARK; }
bool vectors_from_cartridge(const GameMachine& m) { return m.read32(0) == CART_VECTOR_MARK; }
// Looks at the bus's page table: a null write page means that writes have no memory to go to. The
// lock is therefore checked by its effect and not by the access that set it.
bool backup_ram_locked() { return write_pages[BACKUP_RAM >> 16] == nullptr; }

constexpr int RD = 0;
constexpr int WR = 1;

// Runs one block and returns its bus accesses.
std::vector<AccessLogEntry> logged_block(GameMachine& m, uint32_t entry, int64_t budget = INT64_MAX) {
    // Recording starts after the caller's set-up, so its writes stay out of the log. The default
    // budget lets the block run through its own loops, while a budget of 0 stops it at the first
    // branch back.
    access_log_begin();
    m.run_block(entry, budget);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    // Copied into a vector, so that the result does not depend on the recorder's buffer when a
    // test records again.
    return std::vector<AccessLogEntry>(log, log + count);
}

void expect_log(const std::vector<AccessLogEntry>& log, const std::vector<Access>& expected) {
    expect_log(log.data(), log.size(), expected);
}

void fill_player_bytes(GameMachine& m) {
    // The bytes run upwards from 0x31, so none is zero beforehand and a byte the code forgets to
    // clear shows up.
    for (uint32_t i = 0; i < W::player_state_bytes; ++i) m.write8(W::player1_state + i, static_cast<uint8_t>(0x31 + i));
}
void expect_player_bytes_clear(const GameMachine& m) {
    for (uint32_t i = 0; i < W::player_state_bytes; ++i) EXPECT_EQ(m.read8(W::player1_state + i), 0) << i;
}

// ---- sys_dispatch_state --------------------------------------------------------------------------

TEST(SysStateDispatch, DispatchResetsTheStackAndJumpsByState) {
    struct Case {
        uint8_t state, mode;
        uint32_t step;
    };
    // Modes with and without bit 7: $80 becomes 0, $81 becomes 1, and $02 stays as it is. The
    // dispatch clears that bit, which the entry into the game sets.
    const Case cases[] = {
        {0, 0x80, START_STEP_0},
        {1, 0x81, CHOOSE_START},
        {2, 0x02, START_GAME},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << int(c.state));
        GameMachine m;
        fill_registers(m);
        // The dispatch kicks the watchdog with D0.b, so $78 appears in the log. Afterwards D0 is
        // checked as a whole long, which shows that the upper bytes of this value are cleared
        // before the state is used as an index.
        m.d(0) = 0x12345678;
        m.a(5) = GAME_A5;
        m.a(7) = GAME_STACK - 0x40;  // whatever was left on a stack is dropped
        m.write8(W::sys_mode, c.mode);
        m.write8(W::sys_state, c.state);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();

        const std::vector<AccessLogEntry> log = logged_block(m, DISPATCH_STATE);

        // The table holds three longs, from $C11168 up to START_STEP_0 at $C11174, so states 0 to
        // 2 have an entry. State 2 reads $C11170 as two words, $00C1 and $11EA, which together are
        // START_GAME.
        const uint32_t slot = 0xC11168 + 4u * c.state;
        expect_log(log, {{WR, 1, WATCHDOG_KICK, 0x78},
                         {RD, 1, W::sys_mode, c.mode},
                         {WR, 1, W::sys_mode, static_cast<uint32_t>(c.mode & 0x7F)},
                         {RD, 1, W::sys_state, c.state},
                         {RD, 2, slot, c.step >> 16},
                         {RD, 2, slot + 2, c.step & 0xFFFF}});
        EXPECT_EQ(m.pc(), c.step);
        EXPECT_EQ(m.a(7), SYS_STACK);
        EXPECT_EQ(m.a(5), SYS_STACK);
        EXPECT_EQ(m.a(0), c.step);
        EXPECT_EQ(m.d(0), 4u * c.state);
        EXPECT_EQ(m.flag(FLAG_Z), c.state == 0 ? 1 : 0) << "from the shift";
        // The numbers name the registers that may change: 0 to 7 are D0 to D7 and 8 to 15 are A0
        // to A7. Here they are D0, A0, A5 and A7; a register outside the list that changes fails
        // the test.
        expect_registers_and_stacks_kept(before, {0, 8, 13, 15});
        expect_added(start, 112, 9);
    }
}

TEST(SysStateDispatch, ReturnStateRunsTheHandlerWithTheDispatchAsReturnAddress) {
    for (int state = 0; state < 7; ++state) {
        SCOPED_TRACE(testing::Message() << "state " << state);
        GameMachine m;
        patch_return_table(m);
        fill_registers(m);
        enter_system(m);
        m.write8(W::sys_state, static_cast<uint8_t>(state));
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();

        m.run_block(DISPATCH_RETURN_STATE);

        EXPECT_EQ(m.pc(), handler_address(state));
        EXPECT_EQ(m.a(7), SYS_STACK - 4);
        // The handler is jumped to with the dispatch's address already on the stack, so its plain
        // RTS starts sys_dispatch_state. That reads sys_state afresh, which is how a handler picks
        // the next start-up step.
        EXPECT_EQ(m.read32(SYS_STACK - 4), DISPATCH_STATE);
        EXPECT_EQ(m.d(0), 4u * static_cast<uint32_t>(state));
        expect_registers_and_stacks_kept(before, {0, 8, 15});
        expect_added(start, 68, 6);
    }
}

// ---- sys_start_step_0 ----------------------------------------------------------------------------

TEST(SysStateDispatch, StepZeroKeepsBackupRamUnlockedAcrossTheBlockAssignment) {
    GameMachine m;
    enter_system(m);
    const Counters start = counters();

    m.run_block(START_STEP_0);

    // The hold is set before the call and dropped in the first block after it, so it covers the
    // whole of the service.
    EXPECT_EQ(m.read8(W::backup_lock_hold), 1);
    EXPECT_EQ(m.pc(), SYS_ASSIGN_SAVE_BLOCK);
    EXPECT_EQ(m.a(7), SYS_STACK - 4);
    EXPECT_EQ(m.read32(SYS_STACK - 4), STEP_0_AFTER_ASSIGN);
    expect_added(start, 34, 2);
}

TEST(SysStateDispatch, StepZeroCopiesSettingsUntilEverySlotIsDone) {
    struct Case {
        uint8_t work_slot;
        uint32_t next_pc;
        bool call;
        int64_t cycles;
        uint64_t instructions;
    };
    // Only equality with 8 ends the copying. 9 still calls the copy service just as 0 and 7 do, so
    // the test is not a "less than 8".
    const Case cases[] = {
        {0, SYS_COPY_DEFAULT_SETTINGS, true, 66, 4},
        {7, SYS_COPY_DEFAULT_SETTINGS, true, 66, 4},
        {8, DISPATCH_RETURN_STATE, false, 46, 3},  // all done: on to the return table
        {9, SYS_COPY_DEFAULT_SETTINGS, true, 66, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "backup_work_slot " << int(c.work_slot));
        GameMachine m;
        enter_system(m);
        // As START_STEP_0 leaves it, so that the check for 0 below proves that this block releases
        // the hold.
        m.write8(W::backup_lock_hold, 1);
        set_backup8(B::backup_work_slot, c.work_slot);
        const Counters start = counters();

        m.run_block(STEP_0_AFTER_ASSIGN);

        EXPECT_EQ(m.read8(W::backup_lock_hold), 0);
        EXPECT_EQ(m.pc(), c.next_pc);
        EXPECT_EQ(m.a(7), c.call ? SYS_STACK - 4 : SYS_STACK);
        if (c.call) {
            EXPECT_EQ(m.read32(SYS_STACK - 4), STEP_0_AFTER_SETTINGS);
        }
        expect_added(start, c.cycles, c.instructions);
    }
}

TEST(SysStateDispatch, StepZeroPreparesRequestZero) {
    GameMachine m;
    fill_registers(m);
    enter_system(m);
    m.d(0) = 0x12345678;
    m.d(1) = 0x9ABCDEF0;
    m.write8(W::game_phase, 2);
    fill_player_bytes(m);
    // All three interrupt bits are pending and the mask is at 7. The block has to acknowledge them
    // and open the mask, which the checks on irq_pending and SR 0x2000 show.
    irq_pending = 7;
    set_sr(0x2700);
    const std::vector<uint32_t> before = registers();
    const Counters start = counters();

    const std::vector<AccessLogEntry> log = logged_block(m, STEP_0_AFTER_SETTINGS);

    // The phase goes out as a byte, then the eight player bytes as four words, and the interrupts
    // are acknowledged last.
    expect_log(log, {{WR, 1, W::game_phase, 0},
                     {WR, 2, W::player1_state, 0},
                     {WR, 2, W::player1_state + 2, 0},
                     {WR, 2, W::player1_state + 4, 0},
                     {WR, 2, W::player1_state + 6, 0},
                     {WR, 2, IRQ_ACKNOWLEDGE, 7}});
    // D0.b is the request and D1.b the mode, both 0 for this step. The code behind ENTRY_TAIL uses
    // just these bytes, so the upper ones may hold anything.
    EXPECT_EQ(m.d(0), 0x12345600u) << "only the low byte";
    EXPECT_EQ(m.d(1), 0x9ABCDE00u) << "only the low byte";
    EXPECT_EQ(m.read8(W::game_phase), 0);
    expect_player_bytes_clear(m);
    EXPECT_EQ(irq_pending, 0);
    EXPECT_EQ(sr(), 0x2000);
    EXPECT_EQ(m.pc(), ENTRY_TAIL);
    expect_registers_and_stacks_kept(before, {0, 1});
    expect_added(start, 120, 8);
}

// ---- sys_choose_start ----------------------------------------------------------------------------

TEST(SysStateDispatch, ChooseStartFollowsTheLogoMode) {
    enum class Way { system_logo, game_logo, no_logo };
    struct Case {
        uint8_t logo_mode;
        Way way;
        uint32_t next_pc;
        int64_t cycles;
        uint64_t instructions;
    };
    // The no-logo totals include a pass through the dispatch: 110 cycles and 9 instructions here,
    // then 112 and 9 there, give 222 and 18. $FF behaves like 2, so every tested value apart from
    // 0 and 1 means no logo.
    const Case cases[] = {
        {0x00, Way::system_logo, SYS_LOGO, 112, 8},
        {0x01, Way::game_logo, ENTRY_TAIL, 186, 14},
        {0x02, Way::no_logo, START_GAME, 222, 18},  // through the dispatch's entry 2
        {0xFF, Way::no_logo, START_GAME, 222, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "logo mode " << int(c.logo_mode));
        GameMachine m;
        set_logo_mode(m, c.logo_mode);
        fill_registers(m);
        enter_system(m);
        m.d(0) = 0x00000004;  // as the dispatch leaves it for state 1
        // A mark that tells the three ways apart. The system logo turns it into 1, the game's logo
        // leaves it, and without a logo it ends as 0. Since the dispatch only masks bit 7 and
        // would keep $40, that 0 must be written before the branch back.
        m.write8(W::sys_mode, 0x40);
        m.write8(W::sys_state, 1);
        // Only the system-logo way clears the hold in this block. On the game-logo way it is still
        // 1 at ENTRY_TAIL and is released later, under the interrupt mask.
        m.write8(W::backup_lock_hold, 1);
        m.write8(W::game_phase, 2);
        m.write8(W::start_choice_scratch, 0x55);
        fill_player_bytes(m);
        irq_pending = 1;
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();

        m.run_block(CHOOSE_START);

        EXPECT_EQ(m.pc(), c.next_pc);
        EXPECT_EQ(m.read8(W::start_hold_timer), 0x0A);
        EXPECT_EQ(m.read8(W::game_phase), 0);
        EXPECT_EQ(m.read8(W::start_choice_scratch), 0);
        switch (c.way) {
        case Way::system_logo:
            EXPECT_EQ(m.read8(W::sys_mode), 1);
            EXPECT_EQ(m.read8(W::sys_state), 1);
            EXPECT_EQ(m.read8(W::backup_lock_hold), 0);
            EXPECT_EQ(m.d(0), 0u);
            EXPECT_EQ(irq_pending, 1) << "not acknowledged";
            expect_registers_and_stacks_kept(before, {0});
            break;
        case Way::game_logo:
            EXPECT_EQ(m.read8(W::sys_mode), 0x40) << "the entry writes sys_mode from D1";
            EXPECT_EQ(m.read8(W::backup_lock_hold), 1);
            EXPECT_EQ(m.d(0), 0x00000001u);
            EXPECT_EQ(m.d(1), 0x22222201u) << "only the low byte";
            expect_player_bytes_clear(m);
            EXPECT_EQ(irq_pending, 0);
            EXPECT_EQ(sr(), 0x2000);
            expect_registers_and_stacks_kept(before, {0, 1});
            break;
        case Way::no_logo:
            EXPECT_EQ(m.read8(W::sys_mode), 0);
            EXPECT_EQ(m.read8(W::sys_state), 2);
            // Entry 2 of the table at four bytes an entry. This D0 comes from the dispatch, as
            // does the A0 checked next.
            EXPECT_EQ(m.d(0), 8u);
            EXPECT_EQ(m.a(0), START_GAME);
            EXPECT_EQ(m.a(7), SYS_STACK);
            EXPECT_EQ(irq_pending, 1);
            expect_registers_and_stacks_kept(before, {0, 8});
            break;
        }
        expect_added(start, c.cycles, c.instructions);
    }
}

// The branch back to the dispatch carries the budget test: cut there, the dispatch itself
// finishes the pass the same way.
TEST(SysStateDispatch, ChooseStartBranchBackResumesInTheDispatch) {
    GameMachine m;
    set_logo_mode(m, 2);
    enter_system(m);
    m.write8(W::sys_state, 1);
    const Counters start = counters();

    // With no budget the block stops at the branch back, before the dispatch has run. Resuming
    // there must reach the same place with the same totals as the uncut run.
    m.run_block(CHOOSE_START, 0);
    EXPECT_EQ(m.pc(), DISPATCH_STATE);
    expect_added(start, 110, 9);

    m.run_block(m.pc(), 0);
    EXPECT_EQ(m.pc(), START_GAME);
    EXPECT_EQ(m.read8(W::sys_state), 2);
    EXPECT_EQ(m.a(7), SYS_STACK);
    // Measured from the same start as the first check, so these are sums: 110 + 112 cycles and 9 +
    // 9 instructions.
    expect_added(start, 222, 18);
}

// ---- sys_start_game ------------------------------------------------------------------------------

// Without slot mode: request 3 only when the credits word is non-zero and the countdown is on.
TEST(SysStateDispatch, StartGameChoosesRequestTwoOrThree) {
    struct Case {
        uint8_t countdown_off;
        uint16_t credits;
        uint8_t request;
        int64_t cycles;
        uint64_t instructions;
    };
    // The countdown byte is looked at first. When it is non-zero, even $80, the credits are
    // skipped, which makes the run 12 instructions long and keeps request 2 despite credits of
    // $9900. Otherwise the credits are tested as a whole word, so $0001 counts just as $0100 does.
    const Case cases[] = {
        {0, 0x0000, 2, 26 + 182, 14},  // no credits
        {0, 0x0100, 3, 26 + 184, 15},
        {0, 0x0001, 3, 26 + 184, 15},  // only the second byte of the word
        {1, 0x0100, 2, 26 + 158, 12},  // countdown off
        {0x80, 0x9900, 2, 26 + 158, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "countdown_off " << int(c.countdown_off) << ", credits "
                                        << std::hex << c.credits);
        GameMachine m;
        fill_registers(m);
        enter_system(m);
        m.d(0) = 0x00000008;
        // The slot mode is not set in this test. It relies on that word being zero in a new
        // GameMachine; otherwise the block would go to the notice.
        set_backup8(B::backup_countdown_off, c.countdown_off);
        set_backup16(B::backup_credits, c.credits);
        fill_player_bytes(m);
        irq_pending = 3;
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();

        m.run_block(START_GAME);

        EXPECT_EQ(m.pc(), ENTRY_TAIL);
        EXPECT_EQ(m.d(0), static_cast<uint32_t>(c.request));
        EXPECT_EQ(m.d(1), 0x22222202u) << "sys_mode 2, as a byte";
        EXPECT_EQ(m.read8(W::start_hold_timer), 0x0A);
        EXPECT_EQ(m.read8(W::game_phase), 1);
        expect_player_bytes_clear(m);
        EXPECT_EQ(irq_pending, 0);
        EXPECT_EQ(sr(), 0x2000);
        EXPECT_EQ(m.read32(W::message_list), 0u) << "no notice";
        expect_registers_and_stacks_kept(before, {0, 1});
        expect_added(start, c.cycles, c.instructions);
    }
}

// The slot notice: the record pointer at $10FF00, then a null pointer and the record inline,
// built under the list's lock.
TEST(SysStateDispatch, SlotNoticeShowsTheSlotNumber) {
    struct Case {
        uint16_t slot_mode;
        uint8_t slot;
    };
    // The slot mode is tested as a word too: $0100, with only its high byte set, also brings up
    // the notice.
    const Case cases[] = {{0x0001, 3}, {0x0100, 0}, {0xFFFF, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot mode " << c.slot_mode << ", slot " << int(c.slot));
        GameMachine m;
        mark_vector_sources(m);
        fill_registers(m);
        enter_system(m);
        m.d(0) = 0x00000008;
        set_backup16(B::backup_slot_mode, c.slot_mode);
        set_backup8(B::backup_current_slot, c.slot);
        // Slots count from 0 but are shown from 1: slot 0 gives $31, the character 1, and slot 7
        // gives $38, the character 8.
        const uint8_t digit = static_cast<uint8_t>(0x31 + c.slot);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();

        const std::vector<AccessLogEntry> log = logged_block(m, START_GAME);

        // The order matters here: the lock goes up before the first list write and comes down
        // after the end pointer is stored, so code that honours the lock does not see a half-built
        // list. The $08 written to VECTORS_FROM_SYSTEM is just D0.b as the dispatch left it.
        expect_log(log, {{RD, 2, B::backup_slot_mode, c.slot_mode},
                         {WR, 1, W::start_hold_timer, 0xFF},
                         {WR, 1, VECTORS_FROM_SYSTEM, 0x08},
                         {WR, 2, W::sys_frame_timer, 300},
                         {WR, 2, PALETTE_COLOUR_1, 0x0EEE},
                         {WR, 2, PALETTE_COLOUR_1 + 2, 0x0000},
                         {WR, 1, W::message_list_lock, 1},
                         {WR, 2, W::message_list, NOTICE_RECORD >> 16},
                         {WR, 2, W::message_list + 2, NOTICE_RECORD & 0xFFFF},
                         {WR, 2, 0x10FF04, 0},
                         {WR, 2, 0x10FF06, 0},
                         {WR, 2, 0x10FF08, 5},
                         {WR, 2, 0x10FF0A, 0x9F},
                         {WR, 2, 0x10FF0C, 0x108},
                         {RD, 1, B::backup_current_slot, c.slot},
                         {WR, 1, 0x10FF0E, digit},
                         {WR, 1, 0x10FF0F, 0xFF},
                         {WR, 2, 0x10FF10, 0},
                         {WR, 2, W::message_list_end, 0x0010},
                         {WR, 2, W::message_list_end + 2, 0xFF12},
                         {WR, 1, W::message_list_lock, 0}});
        // Fourteen bytes: the null pointer (4), the words 5, $009F and $0108 (6), the digit and
        // $FF (2), and a closing zero word (2). Starting at $10FF04, they end at $10FF12, the
        // value stored in message_list_end.
        const uint8_t record[14] = {0, 0, 0, 0, 0, 5, 0, 0x9F, 1, 8, digit, 0xFF, 0, 0};
        for (uint32_t i = 0; i < 14; ++i) EXPECT_EQ(m.read8(0x10FF04 + i), record[i]) << i;
        EXPECT_EQ(m.read32(W::message_list_end), 0x0010FF12u);
        EXPECT_TRUE(vectors_from_system(m));
        EXPECT_EQ(m.pc(), NOTICE_FRAME_LOOP);
        EXPECT_EQ(sr(), 0x2000);
        EXPECT_EQ(m.a(0), 0x10FF12u);
        EXPECT_EQ(m.d(0), static_cast<uint32_t>(digit));
        expect_registers_and_stacks_kept(before, {0, 8});
        expect_added(start, 312, 21);
    }
}

// Entered inside the palette write: two ORs, then the same message-list set-up.
TEST(SysStateDispatch, SlotNoticeEntryOrsIntoD2AndD1First) {
    GameMachine m;
    fill_registers(m);
    enter_system(m);
    // D1's low byte starts at zero, so the $C2 found afterwards is the OR's operand itself. D2
    // starts with $03, and those two bits must still be set in the $7F.
    m.d(1) = 0x11111100;
    m.d(2) = 0x22222203;
    set_backup8(B::backup_current_slot, 4);
    const std::vector<uint32_t> before = registers();
    const Counters start = counters();

    m.run_block(SLOT_NOTICE);

    EXPECT_EQ(m.d(1), 0x111111C2u);
    EXPECT_EQ(m.d(2), 0x2222227Fu);
    EXPECT_EQ(m.read32(W::message_list), NOTICE_RECORD);
    EXPECT_EQ(m.read8(0x10FF0E), 0x35);
    EXPECT_EQ(m.read32(W::message_list_end), 0x0010FF12u);
    EXPECT_EQ(m.read8(W::message_list_lock), 0);
    EXPECT_EQ(m.read8(W::start_hold_timer), 0) << "not part of this entry";
    EXPECT_EQ(m.pc(), NOTICE_FRAME_LOOP);
    EXPECT_EQ(sr(), 0x2000);
    expect_registers_and_stacks_kept(before, {0, 1, 2, 8});
    expect_added(start, 204, 16);
}

// The notice waits up to 300 frames; select 1 ends it after the frame it is seen in.
TEST(SysStateDispatch, SlotNoticeLastsUntilSelectOneOrItsTimerEnds) {
    struct Case {
        uint16_t press_at;  // call of sys_wait_frame after which select 1 reads pressed; 0 never
        uint16_t frames;
        uint16_t timer_left;
    };
    // The button is tested between the wait and the countdown, so the frame that sees the press
    // does not count down. A press at frame 5 follows four decrements and leaves 300 - 4 = 296; a
    // press at frame 300 leaves 1, and only a run without a press reaches 0.
    const Case cases[] = {{0, 300, 0}, {1, 1, 300}, {5, 5, 296}, {300, 300, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "select 1 at frame " << c.press_at);
        GameMachine m;
        patch_services(m);
        // Has to follow patch_services, which has just installed a frame wait that never presses.
        patch_frame_wait(m, c.press_at);
        enter_system(m);
        set_backup16(B::backup_slot_mode, 1);

        m.pc() = START_GAME;
        ASSERT_TRUE(m.run_until(ENTRY_TAIL, 100'000));

        EXPECT_EQ(m.read16(FRAME_CALLS), c.frames);
        EXPECT_EQ(m.read16(W::sys_frame_timer), c.timer_left);
        EXPECT_EQ(m.read8(W::start_hold_timer), 0x0A) << "the notice's $FF is replaced";
        EXPECT_EQ(m.d(0) & 0xFF, 2u);
        EXPECT_EQ(m.a(7), SYS_STACK);
    }
}

// The frame loop's branch back carries the budget test.
TEST(SysStateDispatch, SlotNoticeFrameLoopResumesAtItsHead) {
    GameMachine m;
    enter_system(m);
    // 2 is the smallest value that still loops: it drops to 1 and the branch back is taken. From 1
    // the timer would reach 0 and the notice would end.
    m.write16(W::sys_frame_timer, 2);
    const Counters start = counters();

    m.run_block(NOTICE_AFTER_WAIT, 0);

    EXPECT_EQ(m.pc(), NOTICE_FRAME_LOOP);
    EXPECT_EQ(m.read16(W::sys_frame_timer), 1);
    expect_added(start, 50, 4);
}

TEST(SysStateDispatch, EntryTailSendsTheSoundCommandAFrameAhead) {
    GameMachine m;
    enter_system(m);
    // The request is 3 here and so is the sound command, but the two are independent:
    // EachStartUpStepEntersTheGameAsPromised finds command 3 with requests 0, 1 and 2 as well.
    m.d(0) = 0x00000003;
    const Counters start = counters();

    const std::vector<AccessLogEntry> log = logged_block(m, ENTRY_TAIL);

    // The log also holds the push of the return address, high word at the lower address. The
    // command comes before it, so it is already out when the frame wait starts.
    expect_log(log, {{WR, 1, SOUND_COMMAND, 3},
                     {WR, 2, SYS_STACK - 4, ENTRY_AFTER_WAIT >> 16},
                     {WR, 2, SYS_STACK - 2, ENTRY_AFTER_WAIT & 0xFFFF}});
    EXPECT_EQ(sound_cpu.sound_cmd, 3);
    EXPECT_EQ(m.pc(), SYS_WAIT_FRAME);
    expect_added(start, 38, 2);

    // Opens the mask first, so that the SR of 0x2700 after the next block must come from that
    // block.
    set_sr(0x2000);
    m.pc() = ENTRY_AFTER_WAIT;
    m.run_block(ENTRY_AFTER_WAIT);
    EXPECT_EQ(sr(), 0x2700);
    EXPECT_EQ(m.pc(), ENTRY_MASKED);
    expect_added(start, 38 + 16, 3);
}

TEST(SysStateDispatch, EntryHandsTheGameItsRequestAndMode) {
    struct Case {
        uint8_t request, mode;
    };
    // The last mode already has bit 7 set and must stay $82, so the bit is ORed in; adding $80
    // would give $02.
    const Case cases[] = {{0, 0x00}, {1, 0x01}, {2, 0x02}, {3, 0x02}, {2, 0x82}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "request " << int(c.request) << ", D1.b " << int(c.mode));
        GameMachine m;
        mark_vector_sources(m);
        fill_registers(m);
        enter_system(m);
        m.d(0) = 0xABCDEF00u | c.request;
        m.d(1) = 0x12345600u | c.mode;
        // The hold, the vectors and the backup lock all start as the opposite of what the game
        // must find, so each check below needs a real change.
        m.write8(W::backup_lock_hold, 1);
        select_vectors(1);
        set_backup_lock(0);
        set_sr(0x2700);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();

        const std::vector<AccessLogEntry> log = logged_block(m, ENTRY_MASKED);

        const uint32_t mode = c.mode | 0x80u;
        // Request, mode and hold are stored before the vectors and the lock are switched. Both
        // switches receive the request byte, and they work for 0 as for 3: the address written to
        // decides, not the value.
        expect_log(log, {{WR, 2, VIDEO_CONTROL, 0x4000},
                         {WR, 1, W::sys_request, c.request},
                         {WR, 1, W::sys_mode, mode},
                         {WR, 1, W::backup_lock_hold, 0},
                         {WR, 1, VECTORS_FROM_CARTRIDGE, c.request},
                         {WR, 1, BACKUP_RAM_LOCK, c.request}});
        EXPECT_EQ(m.pc(), CART_ENTRY_REQUEST);
        EXPECT_EQ(m.d(1), 0x12345600u | mode);
        EXPECT_TRUE(vectors_from_cartridge(m));
        EXPECT_TRUE(backup_ram_locked());
        // Only the system byte is compared, since the condition codes just reflect the last
        // instruction that set them.
        EXPECT_EQ(sr() & 0xFF00, 0x2700);
        expect_registers_and_stacks_kept(before, {1});
        expect_added(start, 110, 8);
    }
}

// Every start-up step from the dispatch on, up to the game's entry, with the game's promised
// entry state.
TEST(SysStateDispatch, EachStartUpStepEntersTheGameAsPromised) {
    struct Case {
        const char* what;
        uint8_t state, logo_mode;
        uint16_t credits;
        uint8_t request, mode, phase;
    };
    const Case cases[] = {
        {"initialisation pass", 0, 0x02, 0x0000, 0, 0x80, 0},
        {"the game's own logo", 1, 0x01, 0x0000, 1, 0x81, 0},
        {"no logo", 1, 0x02, 0x0000, 2, 0x82, 1},
        {"game start", 2, 0x00, 0x0000, 2, 0x82, 1},
        {"game start with credits", 2, 0x00, 0x0200, 3, 0x82, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        mark_vector_sources(m);
        patch_services(m);
        set_logo_mode(m, c.logo_mode);
        m.a(5) = GAME_A5;
        m.write8(W::sys_state, c.state);
        // Bit 7 is already set, as after a running game. The dispatch clears it and the entry sets
        // it again, so the mode's low bits must come from the step that ran.
        m.write8(W::sys_mode, 0x82);
        m.write8(W::game_phase, 2);
        set_backup16(B::backup_credits, c.credits);
        select_vectors(1);
        video_state.auto_anim_speed = 0;
        sound_cpu.sound_cmd = 0;

        m.pc() = DISPATCH_STATE;
        ASSERT_TRUE(m.run_until(CART_ENTRY_REQUEST));

        EXPECT_EQ(m.a(5), SYS_STACK);
        EXPECT_EQ(m.a(7), SYS_STACK);
        EXPECT_EQ(sr() & 0xFF00, 0x2700) << "supervisor, all interrupts masked";
        EXPECT_EQ(m.d(0) & 0xFF, c.request);
        EXPECT_EQ(m.d(1) & 0xFF, c.mode);
        EXPECT_EQ(m.read8(W::sys_request), c.request);
        EXPECT_EQ(m.read8(W::sys_mode), c.mode);
        EXPECT_EQ(m.read8(W::game_phase), c.phase);
        EXPECT_EQ(m.read8(W::backup_lock_hold), 0);
        EXPECT_TRUE(vectors_from_cartridge(m));
        EXPECT_TRUE(backup_ram_locked());
        // The high byte of the $4000 that the entry writes to VIDEO_CONTROL; the test set it to 0
        // beforehand.
        EXPECT_EQ(video_state.auto_anim_speed, 0x40);
        EXPECT_EQ(sound_cpu.sound_cmd, 3);
        EXPECT_EQ(m.read16(FRAME_CALLS), 1) << "one frame between the sound command and the entry";
    }
}

// ---- sys_return_to_system ------------------------------------------------------------------------

// Entered with the game's A5: the first writes reach the system's variables absolutely.
TEST(SysStateDispatch, ReturnToSystemTakesControlBackUnderTheGamesA5) {
    GameMachine m;
    fill_registers(m);
    m.a(5) = GAME_A5;
    m.a(7) = GAME_STACK;
    // Shows which value kicks the watchdog: D0.b, whatever the game left there, hence the $C3 in
    // the log.
    m.d(0) = 0x000000C3;
    m.write8(W::sys_mode, 0x82);
    irq_pending = 7;
    set_sr(0x2700);
    const std::vector<uint32_t> before = registers();
    const Counters start = counters();

    const std::vector<AccessLogEntry> log = logged_block(m, RETURN_TO_SYSTEM);

    expect_log(log, {{WR, 1, W::start_hold_timer, 0xFF},
                     {WR, 2, VIDEO_CONTROL, 0x4000},
                     {RD, 1, W::sys_mode, 0x82},
                     {WR, 1, W::sys_mode, 0x02},
                     {WR, 1, WATCHDOG_KICK, 0xC3},
                     {WR, 2, IRQ_ACKNOWLEDGE, 7}});
    // The acknowledgement falls in the same block that opens the mask, so interrupts left over
    // from the game are gone when the system goes on with SR at 0x2000.
    EXPECT_EQ(irq_pending, 0);
    EXPECT_EQ(sr(), 0x2000);
    EXPECT_EQ(m.pc(), RETURN_AFTER_SR);
    // The empty list means that no register may change, A5 and A7 included. Up to this point the
    // code still runs on the game's stack; the system's stack is checked in the block after the
    // frame wait.
    expect_registers_and_stacks_kept(before, {});
    expect_added(start, 116, 6);
}

// Whichever palette bank is selected is cleared, in 32 passes that resume at the loop head.
TEST(SysStateDispatch, ReturnToSystemClearsTheSelectedPaletteBank) {
    for (int64_t budget : {INT64_MAX, int64_t{0}}) {
        SCOPED_TRACE(budget == 0 ? "cut at every pass" : "uncut");
        GameMachine m;
        mark_vector_sources(m);
        fill_registers(m);
        m.a(5) = GAME_A5;
        m.a(7) = GAME_STACK;
        // Bank 1 is selected last and so is the one to be cleared. The two banks get values that
        // differ in bit 4, and none is zero, so a word cleared or written in the wrong bank is
        // noticed.
        for (uint32_t bank_select : {PALETTE_BANK_0_SELECT, PALETTE_BANK_1_SELECT}) {
            m.write8(bank_select, 0);
            for (uint32_t i = 0; i < PALETTE_BANK_BYTES; i += 2)
                m.write16(PALETTE_RAM + i, static_cast<uint16_t>(0x1000 + i + (bank_select & 0x10)));
        }
        // Starts from the cartridge's vectors, so that finding the system's afterwards proves the
        // switch.
        select_vectors(0);
        const std::vector<uint32_t> before = registers();
        const Counters start = counters();

        m.run_block(RETURN_AFTER_WAIT, budget);
        int blocks = 1;
        // The limit of 100 only keeps a loop that does not end from hanging the test; the exact
        // number of blocks is checked below.
        while (m.pc() == PALETTE_CLEAR_LOOP && blocks < 100) {
            m.run_block(PALETTE_CLEAR_LOOP, budget);
            ++blocks;
        }

        EXPECT_EQ(blocks, budget == 0 ? 32 : 1);
        EXPECT_EQ(m.pc(), SYS_RESET_INPUT_BLOCKS);
        EXPECT_TRUE(vectors_from_system(m));
        for (int r = 0; r < 7; ++r) EXPECT_EQ(m.d(r), 0u) << "D" << r;
        EXPECT_EQ(m.a(0), 0u);
        // A loop counter that has run out: the word in D7 goes down to $FFFF and the upper half is
        // not touched.
        EXPECT_EQ(m.d(7), (before[7] & 0xFFFF0000u) | 0xFFFF);
        EXPECT_EQ(m.a(1), PALETTE_RAM);
        EXPECT_EQ(m.a(7), SYS_STACK - 4);
        EXPECT_EQ(m.read32(SYS_STACK - 4), RETURN_AFTER_INPUTS);
        // A5 is missing from the list on purpose: it must still be the game's here, and is
        // reloaded only after the input blocks are reset.
        expect_registers_and_stacks_kept(before, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 15});
        // 80 cycles of set-up, 31 full rounds of 586, and a last round of 608 that includes the
        // expired counter and the call. Each of the 32 rounds clears $2000 / 32 = 256 bytes.
        expect_added(start, 80 + 31 * 586 + 608, 12 + 31 * 9 + 10);

        bool bank_1_clear = true;
        for (uint32_t i = 0; i < PALETTE_BANK_BYTES; i += 2) bank_1_clear = bank_1_clear && m.read16(PALETTE_RAM + i) == 0;
        EXPECT_TRUE(bank_1_clear);
        // The palette window shows one bank at a time, so bank 1 has to be checked before this
        // write brings bank 0 into view.
        m.write8(PALETTE_BANK_0_SELECT, 0);
        bool bank_0_kept = true;
        for (uint32_t i = 0; i < PALETTE_BANK_BYTES; i += 2)
            bank_0_kept = bank_0_kept && m.read16(PALETTE_RAM + i) == static_cast<uint16_t>(0x1000 + i + 0x10);
        EXPECT_TRUE(bank_0_kept) << "the other bank is left alone";
    }
}

TEST(SysStateDispatch, ReturnToSystemEmptiesTheMessageList) {
    GameMachine m;
    m.a(5) = GAME_A5;
    m.a(7) = SYS_STACK;
    m.write8(W::message_list_lock, 3);
    m.write32(W::message_list_end, 0x0010FF20);
    const Counters start = counters();

    m.run_block(RETURN_AFTER_INPUTS);

    EXPECT_EQ(m.a(5), SYS_STACK);
    EXPECT_EQ(m.read8(W::message_list_lock), 0);
    // The end pointer is back at the start of the list, which makes it empty. The old entries need
    // not be wiped for that.
    EXPECT_EQ(m.read32(W::message_list_end), 0x0010FF00u);
    EXPECT_EQ(m.pc(), SYS_VRAM_CLEAR_RUN);
    EXPECT_EQ(m.read32(SYS_STACK - 4), RETURN_AFTER_TEXT);
    expect_added(start, 70, 4);

    // The first block left the return address of the text service on the stack. The service does
    // not run here, so its RTS is replaced by resetting A7.
    m.a(7) = SYS_STACK;
    m.run_block(RETURN_AFTER_TEXT);
    EXPECT_EQ(m.pc(), SYS_CLEAR_SPRITES);
    // The call sits right in front of the return dispatch, so the sprite service returns straight
    // into it and no further jump is needed.
    EXPECT_EQ(m.read32(SYS_STACK - 4), DISPATCH_RETURN_STATE);
}

// From the game's jump through the call table to the return handler: the handler finds only
// sys_dispatch_state's address on the system stack.
TEST(SysStateDispatch, ReturnHandlerStartsWithOnlyTheDispatchOnTheStack) {
    for (int state = 0; state < 7; ++state) {
        SCOPED_TRACE(testing::Message() << "state " << state);
        GameMachine m;
        patch_services(m);
        patch_return_table(m);
        m.a(5) = GAME_A5;
        m.a(7) = GAME_STACK;
        m.write8(W::sys_mode, 0x82);
        m.write8(W::sys_state, static_cast<uint8_t>(state));

        // Starts at the call-table slot, as the game does, and so covers the slot's jump as well
        // as the return path behind it.
        m.pc() = RETURN_SLOT;
        ASSERT_TRUE(m.run_until(handler_address(state)));

        EXPECT_EQ(m.a(7), SYS_STACK - 4);
        EXPECT_EQ(m.read32(SYS_STACK - 4), DISPATCH_STATE);
        EXPECT_EQ(m.a(5), SYS_STACK);
        EXPECT_EQ(m.read8(W::sys_mode), 0x02);
        // No start-up step has run yet, so the $FF from the first write of the return is still
        // there; the game start later replaces it with $0A.
        EXPECT_EQ(m.read8(W::start_hold_timer), 0xFF);
        EXPECT_EQ(m.read16(FRAME_CALLS), 1);
    }
}

// A whole round: the game returns, a handler sets the next state and returns into the dispatch,
// which starts the game again.
TEST(SysStateDispatch, GameReturnRunsTheHandlerThenTheNextStartUpStep) {
    GameMachine m;
    patch_services(m);
    patch_return_table(m);
    // The write is relative to A5, base + $0A81, so it reaches sys_state only because the return
    // path has reloaded A5; with the game's $108000 it would land at $108A81. The patch must
    // follow patch_return_table, which puts an RTS at the same place.
    m.patch_rom(handler_address(4), {0x1B7C, 0x0002, 0x0A81, RTS});  // sys_state := 2
    m.a(5) = GAME_A5;
    m.a(7) = GAME_STACK;
    m.write8(W::sys_mode, 0x82);
    m.write8(W::sys_state, 4);
    m.write8(W::game_phase, 2);

    m.pc() = RETURN_SLOT;
    // Passes through the return path, handler 4, the dispatch and the game start in a single run.
    // State 4 selects from the return table, and the 2 that the handler stores selects START_GAME
    // from the start-up table.
    ASSERT_TRUE(m.run_until(CART_ENTRY_REQUEST));

    EXPECT_EQ(m.read8(W::sys_state), 2);
    EXPECT_EQ(m.read8(W::sys_request), 2);
    EXPECT_EQ(m.read8(W::sys_mode), 0x82);
    EXPECT_EQ(m.read8(W::game_phase), 1);
    EXPECT_EQ(m.read8(W::start_hold_timer), 0x0A);
    EXPECT_EQ(m.a(7), SYS_STACK);
    EXPECT_EQ(m.read16(FRAME_CALLS), 2) << "one frame after the return, one before the entry";
}

}  // namespace
