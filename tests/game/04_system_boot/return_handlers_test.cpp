// The return handlers that finish each return of the game to the system, and the card-inserted
// notice. The backup, slot and frame services they call stand in here as recorders, so each
// test sees which service ran in what order and with what lock, state and slot in place.
// The board never reports a memory card, nor a setting switch on: those tests show the status
// and switch ports through a test page of their own.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

#include "04_system_boot/system_work_area.h"
#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"
#include "machine/gfx.h"
#include "machine/sound.h"
#include "machine/sound_state.h"

namespace {

using W = SystemWorkArea;
using B = SystemBackupFields;
using R = SystemRomVariables;

// Entry points of the code under test. A test passes one to run(), or to run_block when it wants
// to stop at the end of a block.
constexpr uint32_t HANDLER_STATE_0 = 0xC11396;
constexpr uint32_t HANDLER_RESTORE = 0xC11432;
constexpr uint32_t HANDLER_GAME_END = 0xC11452;
constexpr uint32_t HANDLER_NEXT_OR_CHOICE = 0xC1149A;
constexpr uint32_t HANDLER_NEXT = 0xC114C8;
constexpr uint32_t HANDLER_PREVIOUS = 0xC114E2;
constexpr uint32_t HANDLER_GAME_START = 0xC114FC;
constexpr uint32_t CARD_INSERTED_NOTICE = 0xC11504;
constexpr uint32_t TEST_MENU_JUMP = 0xC113EE;  // the instruction after the test-menu SR write

// Entry points of the services that HandlerBench replaces with recorders. TEST_MENU at the end of
// the group gets none: its test stops as soon as PC reaches it.
constexpr uint32_t SAVE_GAME_SETTINGS = 0xC122D8;
constexpr uint32_t SAVE_GAME_DATA = 0xC12322;
constexpr uint32_t SELECT_CARTRIDGE_SLOT = 0xC11F94;
constexpr uint32_t SWITCH_TO_NEXT_SLOT = 0xC123C4;
constexpr uint32_t SWITCH_TO_PREVIOUS_SLOT = 0xC12372;
constexpr uint32_t RESTORE_CURRENT_SLOT = 0xC123A8;
constexpr uint32_t PULSE_COIN_OUTPUT = 0xC1268A;
constexpr uint32_t FLUSH_BACKUP_COUNTER = 0xC12C24;
constexpr uint32_t SOUND_INIT_WAIT = 0xC11FB2;
constexpr uint32_t WAIT_FRAME = 0xC1870C;
constexpr uint32_t TEST_MENU = 0xC18F7E;

constexpr uint32_t SYS_STACK = 0x10F300;
constexpr uint32_t BACKUP_A4 = 0xD08000;
constexpr uint32_t INPUT_RESET_A4 = 0xC18402;  // what the input-block reset leaves in A4
constexpr uint32_t PALETTE_COLOUR_1 = 0x400002;
// Bit 7 marks that no slot is selected; the choice tests show that $FF counts as none as well.
constexpr uint8_t NO_SLOT = 0x80;

// The write-page entry is null while backup RAM is locked, so this reports the lock that is in
// force, not the hold flag in work RAM.
bool backup_unlocked() { return write_pages[BACKUP_RAM >> 16] != nullptr; }
// Cartridge vectors: page 0 is the program image's first page, which page 1 follows.
bool cartridge_vectors() { return read_pages[0] + 0x10000 == read_pages[1]; }

// Stores straight into the backing array instead of through the machine's write8. That is why a
// test can set backup fields although HandlerBench leaves backup RAM locked.
void set_backup8(uint32_t address, uint8_t value) { get_backup_ram()[address & 0xFFFF] = value; }
// High byte first, the order in which the machine reads a word: $3012 puts $30 at address and $12
// at address + 1.
void set_backup16(uint32_t address, uint16_t value) {
    set_backup8(address, static_cast<uint8_t>(value >> 8));
    set_backup8(address + 1, static_cast<uint8_t>(value));
}
uint8_t backup8(uint32_t address) { return get_backup_ram()[address & 0xFFFF]; }

// A service call as the stand-in saw it.
struct Call {
    uint32_t address;
    // The hold flag, kept apart from the real lock in unlocked: with the flag at 0, the counter
    // flush locks backup RAM on its way out.
    uint8_t lock_hold;
    uint8_t state;
    // Low byte of D5, which carries the slot number into the slot select and the coin-output
    // pulse.
    uint8_t d5;
    uint8_t mask;
    bool unlocked;
};

// The machine as sys_dispatch_return_state leaves it for a handler: system A5 and stack, the
// input-block reset's A4, backup RAM locked, the game's sources and vectors selected.
struct HandlerBench {
    GameMachine m;
    std::vector<Call> calls;
    uint8_t slot_after_switch = 0;  // backup_current_slot that a slot switch leaves
    std::function<void(GameMachine&, int)> on_frame;  // the n-th sys_wait_frame, from 1
    int frames = 0;

    HandlerBench() {
        m.a(5) = W::sys_a5_base;
        m.a(7) = SYS_STACK;
        m.a(4) = INPUT_RESET_A4;
        set_backup_lock(1);
        select_vectors(0);
        fix_select_board(GAME_FIX_ROM);
        sound_rom_select(GAME_SOUND_ROM);
        // Start with no command pending, so that a later sound_command_sent can report only what
        // the code under test sent.
        sound_cpu.sound_cmd = 0;
        sound_cpu.sound_cmd_pending = 0;
        sound_cpu.z80_nmi_enabled = 0;
        record(SAVE_GAME_SETTINGS, [](GameMachine& mm) { leave_backup_locked(mm); });
        record(SAVE_GAME_DATA, [](GameMachine& mm) { leave_backup_locked(mm); });
        record(RESTORE_CURRENT_SLOT, [](GameMachine& mm) { leave_backup_locked(mm); });
        record(SELECT_CARTRIDGE_SLOT, [](GameMachine& mm) {
            mm.write8(B::backup_current_slot, static_cast<uint8_t>(mm.d(5)));  // dropped while locked
            select_vectors(0);
        });
        for (uint32_t address : {SWITCH_TO_NEXT_SLOT, SWITCH_TO_PREVIOUS_SLOT}) {
            record(address, [this](GameMachine& mm) {
                // Written to the array directly, so the new slot takes effect whatever the lock
                // state; the tests check the hold flag at this call instead.
                set_backup8(B::backup_current_slot, slot_after_switch);
                leave_backup_locked(mm);
            });
        }
        // Inverts the low byte of D5, so a test can tell the slot passed in from what the call
        // leaves: 3 goes in and $FC comes out.
        record(PULSE_COIN_OUTPUT, [](GameMachine& mm) { mm.d(5) ^= 0xFF; });
        record(FLUSH_BACKUP_COUNTER, [](GameMachine& mm) {
            mm.a(4) = BACKUP_A4;
            if (mm.read8(W::backup_lock_hold) == 0) set_backup_lock(1);
        });
        record(SOUND_INIT_WAIT, nullptr);
        record(WAIT_FRAME, [this](GameMachine& mm) {
            // Counted before the hook runs, so the first wait is frame 1.
            ++frames;
            if (on_frame) on_frame(mm, frames);
        });
    }

    // The save, switch and restore routines leave A4 = $D08000 and lock backup RAM themselves.
    static void leave_backup_locked(GameMachine& mm) {
        mm.a(4) = BACKUP_A4;
        set_backup_lock(1);
    }

    void record(uint32_t address, std::function<void(GameMachine&)> effect) {
        m.stand_in(address, [this, address, effect](GameMachine& mm) {
            calls.push_back({address, mm.read8(W::backup_lock_hold), mm.read8(W::sys_state),
                             static_cast<uint8_t>(mm.d(5)), mm.flag(FLAG_MASK), backup_unlocked()});
            // An empty effect (nullptr) makes a call that is recorded and does nothing else.
            if (effect) effect(mm);
        });
    }

    // The addresses in call order, repeats included, so comparing with a list checks the order and
    // the number of calls together.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> out;
        for (const Call& c : calls) out.push_back(c.address);
        return out;
    }

    // Runs the handler to its return; it must come back with the stack as it found it.
    void run(uint32_t entry) {
        // A failed ASSERT here leaves run() but not the test that called it, so the caller's own
        // checks still execute.
        ASSERT_TRUE(m.call(entry));
        EXPECT_EQ(m.a(7), SYS_STACK);
    }
};

// A status or switch port block seen through a page of test bytes, so that the handlers can
// find a card in the slot or setting switch 1 on, which the board never reports.
class TestPortPage {
public:
    // Swaps the read pointer of one 64 KB page for a buffer of $FF, which reads as nothing active
    // on these active-low ports, with value at offset. The offset must be below $10000. Members
    // are initialised in declaration order, so index_ has to stay declared ahead of saved_, whose
    // initialiser uses it.
    TestPortPage(uint32_t block, uint32_t offset, uint8_t value)
        : page_(0x10000, 0xFF), index_(block >> 16), offset_(offset), saved_(read_pages[index_]) {
        page_[offset] = value;
        read_pages[index_] = page_.data();
    }
    // Runs before page_ is freed, so the page table is not left pointing at released memory. Two
    // pages over the same block must be destroyed in reverse order, or the older buffer's pointer
    // is put back.
    ~TestPortPage() { read_pages[index_] = saved_; }
    // A copy would hold a buffer that is not the installed one and would restore the saved pointer
    // a second time.
    TestPortPage(const TestPortPage&) = delete;
    TestPortPage& operator=(const TestPortPage&) = delete;
    // Changes the byte in the installed buffer, so the next read of the port sees it. This is how
    // a card is taken out in the middle of a run.
    void set(uint8_t value) { page_[offset_] = value; }

private:
    std::vector<uint8_t> page_;
    uint32_t index_;
    uint32_t offset_;
    uint8_t* saved_;
};

// START_SELECT_STATUS with nothing pressed: bits 4-5 clear while a card is in.
constexpr uint8_t STATUS_CARD_IN = 0xCF;
constexpr uint8_t STATUS_NO_CARD = 0xFF;
struct CardInSlot : TestPortPage {
    CardInSlot() : TestPortPage(0x380000, 0, STATUS_CARD_IN) {}
    void take_out() { set(STATUS_NO_CARD); }
};
// DIP_SWITCHES with setting switch 1 on (active low).
struct SettingSwitchOneOn : TestPortPage {
    // Offset 1 because the switches are read at the odd byte of the block; $FE has just bit 0
    // clear.
    SettingSwitchOneOn() : TestPortPage(0x300000, 1, 0xFE) {}
};

// Reading consumes the command: it clears the pending flag and the value, so a second call returns
// false until another command is sent. It does not tell how many were sent.
bool sound_command_sent(uint8_t command) {
    bool sent = sound_cpu.sound_cmd_pending != 0 && sound_cpu.sound_cmd == command;
    sound_cpu.sound_cmd_pending = 0;
    sound_cpu.sound_cmd = 0;
    return sent;
}

// ---- State 0: initialisation passes --------------------------------------------------------

TEST(SysReturnHandlers, InitialisationPassSavesTheSlotAndCountsIt) {
    // Slots below 7 leave the count short of 8 (6 becomes 7), so the handler returns after the
    // pass instead of going on to choose a slot.
    for (uint8_t slot : {0, 3, 6}) {
        SCOPED_TRACE(testing::Message() << "pass for slot " << int(slot));
        HandlerBench b;
        set_backup8(B::backup_work_slot, slot);
        b.m.write8(W::sys_state, 0);
        // Taken after the set-up, so that expect_added compares only the cycles and instructions
        // added by the run.
        const Counters start = counters();

        b.run(HANDLER_STATE_0);

        EXPECT_EQ(b.called(), (std::vector<uint32_t>{SAVE_GAME_SETTINGS, SAVE_GAME_DATA}));
        for (const Call& c : b.calls) EXPECT_EQ(c.lock_hold, 1) << "backup RAM held open";
        EXPECT_EQ(backup8(B::backup_work_slot), slot + 1);
        EXPECT_EQ(b.m.d(0) & 0xFF, slot + 1u);
        EXPECT_EQ(b.m.read8(W::sys_state), 0) << "the next pass starts";
        EXPECT_EQ(b.m.read8(W::backup_lock_hold), 0);
        EXPECT_FALSE(backup_unlocked());
        // 66 + 18 + 108 in three blocks and two stand-ins of 16.
        expect_added(start, 224, 15);
    }
}

// The eighth pass: the count reaches 8 and the same call goes on to pick what runs next.
TEST(SysReturnHandlers, LastPassGoesOnToSelectTheChosenSlot) {
    HandlerBench b;
    // Slot 7 is the last pass: 7 + 1 = 8 ends the initialisation.
    set_backup8(B::backup_work_slot, 7);
    set_backup8(B::backup_selected_slot, 1);
    set_backup8(B::backup_current_slot, 0);
    const Counters start = counters();

    b.run(HANDLER_STATE_0);

    ASSERT_EQ(b.called(), (std::vector<uint32_t>{SAVE_GAME_SETTINGS, SAVE_GAME_DATA, SELECT_CARTRIDGE_SLOT}));
    EXPECT_EQ(backup8(B::backup_work_slot), 8);
    // D5 holds the selected slot, 1, and not the current one, 0.
    EXPECT_EQ(b.calls[2].d5, 1);
    EXPECT_TRUE(b.calls[2].unlocked) << "the slot select records the slot";
    EXPECT_EQ(backup8(B::backup_current_slot), 1);
    EXPECT_TRUE(sound_command_sent(3));
    EXPECT_FALSE(backup_unlocked());
    EXPECT_EQ(b.m.read8(W::sys_state), 1) << "the start-up choice";
    EXPECT_EQ(b.m.read8(W::backup_lock_hold), 0);
    // The block after the data save runs on through the switch test to the select call.
    expect_added(start, 66 + 16 + 18 + 16 + 78 + 104 + 16 + 104, 5 + 1 + 7 + 9 + 7);
}

// All passes done before the handler runs: no save, straight to the choice. A4 is $D08000 as
// the block assignment of the start-up step leaves it.
TEST(SysReturnHandlers, ChoiceAfterThePassesSelectsOrSwitchesToTheNextSlot) {
    struct Case {
        const char* name;
        uint8_t selected;
        uint16_t slot_mode;
        bool selects;
    };
    // A slot is selected only if bit 7 of the selection is clear and the whole slot-mode word is
    // zero. The $FF row rules out a comparison with exactly $80, and the $0100 row rules out a
    // test of the low byte alone.
    const Case cases[] = {
        {"slot 1 selected", 1, 0, true},
        {"no slot selected ($80)", NO_SLOT, 0, false},
        {"no slot selected ($FF)", 0xFF, 0, false},
        {"slot mode on: no selection", 2, 1, false},
        {"slot mode high byte on", 2, 0x0100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandlerBench b;
        b.m.a(4) = BACKUP_A4;
        // A count of 8 means no passes are left, so neither save may appear in the calls.
        set_backup8(B::backup_work_slot, 8);
        set_backup8(B::backup_selected_slot, c.selected);
        set_backup16(B::backup_slot_mode, c.slot_mode);
        set_backup8(B::backup_current_slot, 0);
        // Slot 3 differs from the starting slot 0 and from each selection in the table, so a 3 in
        // D5 at the pulse can only be the slot switched to.
        b.slot_after_switch = 3;

        b.run(HANDLER_STATE_0);

        EXPECT_EQ(backup8(B::backup_work_slot), 8) << "no pass counted";
        EXPECT_EQ(b.m.read8(W::backup_lock_hold), 0);
        EXPECT_FALSE(backup_unlocked());
        if (c.selects) {
            ASSERT_EQ(b.called(), (std::vector<uint32_t>{SELECT_CARTRIDGE_SLOT}));
            EXPECT_EQ(b.calls[0].d5, c.selected);
            EXPECT_TRUE(b.calls[0].unlocked);
            EXPECT_EQ(b.calls[0].lock_hold, 1);
            EXPECT_EQ(backup8(B::backup_current_slot), c.selected);
            EXPECT_TRUE(sound_command_sent(3));
            EXPECT_EQ(b.m.read8(W::sys_state), 1);
        } else {
            ASSERT_EQ(b.called(), (std::vector<uint32_t>{SWITCH_TO_NEXT_SLOT, PULSE_COIN_OUTPUT}));
            EXPECT_EQ(b.calls[0].state, 2) << "state set before the switch";
            EXPECT_EQ(b.calls[0].lock_hold, 1);
            EXPECT_EQ(b.calls[1].d5, 3) << "the slot switched to, shown on the outputs";
            EXPECT_EQ(b.calls[1].lock_hold, 0) << "released before the pulse";
            EXPECT_EQ(b.m.d(5) & 0xFF, 0xFCu);
            EXPECT_FALSE(sound_command_sent(3));
            EXPECT_EQ(b.m.read8(W::sys_state), 2);
        }
    }
}

TEST(SysReturnHandlers, SettingSwitchOneOnEntersTheTestMenu) {
    HandlerBench b;
    // Declared after the bench, so it is destroyed first and the switch port is back in place
    // before the machine goes.
    SettingSwitchOneOn switch_on;
    b.m.a(4) = BACKUP_A4;
    set_backup8(B::backup_work_slot, 8);
    // Starts with interrupts let in, so that a mask of 7 afterwards proves the handler's SR write.
    b.m.flag(FLAG_MASK) = 0;
    b.m.write8(W::sys_state, 0);
    // A full longword of junk shows that all 32 bits are replaced: MOVEQ leaves 1, and ANDing with
    // the switch byte $FE gives 0.
    b.m.d(0) = 0x12345678;
    Counters start = counters();

    // Run block by block, since this path jumps to the test menu and does not come back to a
    // caller.
    b.m.run_block(HANDLER_STATE_0);

    EXPECT_EQ(b.m.pc(), TEST_MENU_JUMP) << "the SR write ends the block";
    EXPECT_EQ(b.m.flag(FLAG_MASK), 7);
    EXPECT_EQ(b.m.flag(FLAG_S), 1);
    EXPECT_EQ(b.m.a(5), W::sys_a5_base);
    EXPECT_EQ(b.m.d(0), 0u) << "MOVEQ #1 and the switch byte";
    expect_added(start, 50 + 56, 9);

    start = counters();
    b.m.run_block(TEST_MENU_JUMP);
    EXPECT_EQ(b.m.pc(), TEST_MENU);
    expect_added(start, 10, 1);
    EXPECT_TRUE(b.calls.empty());
    EXPECT_EQ(b.m.read8(W::sys_state), 0);
    EXPECT_EQ(b.m.read8(W::backup_lock_hold), 1) << "left to the test menu";
}

// Both backward branches of the state-0 handler test the budget and resume at their heads.
TEST(SysReturnHandlers, BranchesBackResumeAtTheirHeads) {
    HandlerBench b;
    // run_block does not push a return address as call() does, so the sentinel is placed by hand
    // for the last block's return to pop.
    b.m.a(7) -= 4;
    b.m.write32(b.m.a(7), GameMachine::RETURN_SENTINEL);
    // The state in which the slot select leaves backup RAM, so that the lock found after the first
    // block is the handler's own.
    set_backup_lock(0);
    Counters start = counters();

    // With a budget of 0 the run stops at each backward branch. With budget left, the three pieces
    // run as the one closing block of LastPassGoesOnToSelectTheChosenSlot: 46 + 26 + 32 = 104
    // cycles and 3 + 2 + 2 = 7 instructions.
    b.m.run_block(0xC11408, 0);  // after the slot select
    EXPECT_EQ(b.m.pc(), 0xC113D2u);
    EXPECT_TRUE(sound_command_sent(3));
    EXPECT_FALSE(backup_unlocked());
    expect_added(start, 46, 3);

    start = counters();
    b.m.run_block(0xC113D2, 0);
    EXPECT_EQ(b.m.pc(), 0xC113CCu);
    EXPECT_EQ(b.m.read8(W::sys_state), 1);
    expect_added(start, 26, 2);

    // Set first so that the release of the hold is visible.
    b.m.write8(W::backup_lock_hold, 1);
    start = counters();
    b.m.run_block(0xC113CC, 0);
    EXPECT_EQ(b.m.pc(), GameMachine::RETURN_SENTINEL);
    EXPECT_EQ(b.m.read8(W::backup_lock_hold), 0);
    expect_added(start, 32, 2);
}

// ---- The other handlers ---------------------------------------------------------------------

TEST(SysReturnHandlers, RestoreHandlerShowsTheSlotAndRestoresIt) {
    HandlerBench b;
    set_backup8(B::backup_current_slot, 3);
    b.m.write8(W::sys_state, 1);
    const Counters start = counters();

    b.run(HANDLER_RESTORE);

    ASSERT_EQ(b.called(), (std::vector<uint32_t>{PULSE_COIN_OUTPUT, RESTORE_CURRENT_SLOT}));
    EXPECT_EQ(b.calls[0].d5, 3);
    EXPECT_EQ(b.calls[0].state, 2);
    // The hold is taken after the pulse and covers the restore alone. State 2 is already written
    // by the first call.
    EXPECT_EQ(b.calls[0].lock_hold, 0);
    EXPECT_EQ(b.calls[1].lock_hold, 1);
    EXPECT_EQ(b.m.read8(W::sys_state), 2);
    EXPECT_EQ(b.m.read8(W::backup_lock_hold), 0);
    expect_added(start, 50 + 16 + 34 + 16 + 32, 7);
}

TEST(SysReturnHandlers, GameEndSavesRestartsTheCountdownAndShowsTheCardNotice) {
    struct Case {
        const char* name;
        uint8_t countdown_off;
        uint16_t credits;
        bool card_in;
        bool countdown_restarted;
        int64_t cycles;
        uint64_t instructions;
    };
    const Case cases[] = {
        {"credits, no card", 0, 0x0100, false, true, 34 + 16 + 50 + 16 + 142, 15},
        {"one credit in the low byte, card in", 0, 0x0001, true, true, 34 + 16 + 50 + 16 + 142 + 16 + 16, 16},
        {"countdown off", 1, 0x0100, false, false, 34 + 16 + 50 + 16 + 92, 12},
        {"no credits, card in", 0, 0, true, false, 34 + 16 + 50 + 16 + 116 + 16 + 16, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandlerBench b;
        CardInSlot card;
        if (!c.card_in) card.take_out();
        // The notice is recorded rather than run, which keeps its frames and device writes out of
        // the totals; its own tests call it directly.
        b.record(CARD_INSERTED_NOTICE, nullptr);
        b.m.write8(W::demo_end_credit_seen, 1);
        b.m.write8(W::sys_state, 5);
        // A marker unlike the backup value $3012, so that a countdown left alone can be told from
        // one reloaded.
        b.m.write16(W::start_countdown, 0x0505);
        set_backup8(B::backup_countdown_off, c.countdown_off);
        set_backup16(B::backup_credits, c.credits);
        set_backup16(B::backup_start_countdown, 0x3012);
        const Counters start = counters();

        b.run(HANDLER_GAME_END);

        std::vector<uint32_t> expected{FLUSH_BACKUP_COUNTER, SAVE_GAME_DATA};
        if (c.card_in) expected.push_back(CARD_INSERTED_NOTICE);
        ASSERT_EQ(b.called(), expected);
        // The flush runs before the hold is taken and may lock backup RAM behind it; the data save
        // that follows runs with the hold at 1.
        EXPECT_EQ(b.calls[0].lock_hold, 0);
        EXPECT_EQ(b.calls[1].lock_hold, 1);
        EXPECT_EQ(b.calls[1].state, 2);
        if (c.card_in) {
            // The hold is released before the notice, which can last for 258 frame waits.
            EXPECT_EQ(b.calls[2].lock_hold, 0);
        }
        EXPECT_EQ(b.m.read8(W::demo_end_credit_seen), 0);
        EXPECT_EQ(b.m.read16(W::start_countdown), c.countdown_restarted ? 0x3012 : 0x0505);
        EXPECT_EQ(b.m.read8(W::sys_state), 2);
        EXPECT_EQ(b.m.read8(W::backup_lock_hold), 0);
        expect_added(start, c.cycles, c.instructions);
    }
}

TEST(SysReturnHandlers, SlotSwitchHandlersSaveAndMove) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint32_t switch_routine;
        uint8_t selected;
        uint8_t slot_after_switch;
        uint8_t state;
    };
    // The first and fourth rows use the same slots and differ in the state left. Only the
    // next-or-choice handler compares the new slot with the selected one, and it returns to state
    // 1 when they match.
    const Case cases[] = {
        {"next, back at the selected slot", HANDLER_NEXT_OR_CHOICE, SWITCH_TO_NEXT_SLOT, 1, 1, 1},
        {"next, another slot", HANDLER_NEXT_OR_CHOICE, SWITCH_TO_NEXT_SLOT, 1, 0, 2},
        {"next, no slot selected", HANDLER_NEXT_OR_CHOICE, SWITCH_TO_NEXT_SLOT, NO_SLOT, 0, 2},
        {"next only", HANDLER_NEXT, SWITCH_TO_NEXT_SLOT, 1, 1, 2},
        {"previous only", HANDLER_PREVIOUS, SWITCH_TO_PREVIOUS_SLOT, 1, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandlerBench b;
        b.m.write8(W::sys_state, 4);
        set_backup8(B::backup_selected_slot, c.selected);
        set_backup8(B::backup_current_slot, 0);
        b.slot_after_switch = c.slot_after_switch;

        b.run(c.entry);

        ASSERT_EQ(b.called(), (std::vector<uint32_t>{SAVE_GAME_DATA, c.switch_routine}));
        for (const Call& call : b.calls) {
            EXPECT_EQ(call.lock_hold, 1);
            // State 2 is in place for the save and the switch alike, so the 1 of the first row is
            // written after the switch.
            EXPECT_EQ(call.state, 2);
        }
        EXPECT_EQ(b.m.read8(W::sys_state), c.state);
        EXPECT_EQ(b.m.read8(W::backup_lock_hold), 0);
    }
}

TEST(SysReturnHandlers, GameStartHandlerOnlySetsTheState) {
    HandlerBench b;
    b.m.write8(W::sys_state, 6);
    // Preset to 1 so that the last check shows this handler leaves the hold alone, unlike the
    // others, which finish with it at 0.
    b.m.write8(W::backup_lock_hold, 1);
    const Counters start = counters();

    b.run(HANDLER_GAME_START);

    EXPECT_TRUE(b.calls.empty());
    EXPECT_EQ(b.m.read8(W::sys_state), 2);
    EXPECT_EQ(b.m.read8(W::backup_lock_hold), 1);
    expect_added(start, 32, 2);
}

// ---- The card-inserted notice ----------------------------------------------------------------

// What each frame wait of the notice found.
struct Frame {
    // Interrupt mask at the time of the wait.
    uint8_t mask;
    uint8_t coin_sound_blocked;
    uint8_t coin_sound_by_system;
    // True only if both the text ROM and the sound program are the board's.
    bool system_sources;
    bool system_vectors;
    // Colour 1 as the wait finds it, which is what the pass before it wrote.
    uint16_t colour_1;
};

struct NoticeBench : HandlerBench {
    std::vector<Frame> seen;
    NoticeBench() {
        // $0BAD is neither of the notice's colours, $0EEE and 0, so finding it means that nothing
        // has been written since.
        m.write16(PALETTE_COLOUR_1, 0x0BAD);
        // The list already holds two 4-byte entries, so the notice's record has to be added at
        // offset 8 and not at the start.
        m.write32(W::message_list_end, W::message_list + 8);
        on_frame = [this](GameMachine& mm, int) {
            const Frame f{mm.flag(FLAG_MASK), mm.read8(W::coin_sound_blocked),
                          mm.read8(W::coin_sound_by_system),
                          gfx_cache.fix_use_board_rom != 0 && sound_cpu.sound_rom_is_board != 0,
                          !cartridge_vectors(), mm.read16(PALETTE_COLOUR_1)};
            // Stored before the marker is written back, so the frame keeps the colour left by the
            // pass. A test that wraps this hook copies it first and calls it from its own.
            seen.push_back(f);
            // In the blink loop, so that every colour write of the next pass shows.
            if (f.coin_sound_by_system == 0xFF && f.coin_sound_blocked == 0) mm.write16(PALETTE_COLOUR_1, 0x0BAD);
        };
    }
};

// The colour a pass writes for the counter value it leaves: 22 frames bright, 10 dark.
uint16_t blink_colour(int counter) { return (counter & 0x1F) < 0x16 ? 0x0EEE : 0x0000; }

// Use it once after a run: the sound check at the end consumes the pending command.
void expect_switched_back(NoticeBench& b) {
    EXPECT_EQ(b.m.read16(PALETTE_COLOUR_1), 0) << "colour 1 off";
    EXPECT_EQ(gfx_cache.fix_use_board_rom, 0) << "the game's text ROM";
    EXPECT_EQ(sound_cpu.sound_rom_is_board, 0u) << "the game's sound program";
    EXPECT_TRUE(cartridge_vectors());
    EXPECT_EQ(b.m.read8(W::coin_sound_by_system), 0);
    EXPECT_EQ(b.m.read8(W::coin_sound_blocked), 0);
    EXPECT_TRUE(sound_command_sent(3));
}

TEST(SysCardInsertedNotice, CardThatStaysInKeepsTheNoticeFor256Frames) {
    NoticeBench b;
    CardInSlot card;

    b.run(CARD_INSERTED_NOTICE);

    // One frame after each switch of the sources, 256 in the loop.
    ASSERT_EQ(b.seen.size(), 258u);
    // The first wait comes before the loop, so the loop's waits are entries 1 to 256. Pass n
    // follows the wait in entry n, and its colour shows in entry n + 1.
    for (int pass = 1; pass <= 255; ++pass) {
        SCOPED_TRACE(testing::Message() << "after pass " << pass);
        const Frame& f = b.seen[static_cast<size_t>(pass) + 1];
        // The counter falls from 256. Passes 1 to 10 leave 255 to 246, whose low five bits are 31
        // to 22: dark. Pass 11 leaves 245, low bits 21, and starts 22 bright frames that last
        // until pass 32 leaves 224.
        EXPECT_EQ(f.colour_1, blink_colour(256 - pass));
        EXPECT_EQ(f.mask, 0);
        EXPECT_EQ(f.coin_sound_by_system, 0xFF);
        EXPECT_EQ(f.coin_sound_blocked, 0);
        EXPECT_TRUE(f.system_sources);
        EXPECT_TRUE(f.system_vectors);
    }
    EXPECT_EQ(b.seen[1].colour_1, 0x0BAD) << "nothing written before the first loop frame";
    // Entry 257 is the wait after the loop. The hook had put the marker back at entry 256, so the
    // 0 comes from pass 256.
    EXPECT_EQ(b.seen[257].colour_1, 0) << "the last pass only clears colour 1";
    EXPECT_EQ(b.m.read16(W::sys_frame_timer_2), 0);
    expect_switched_back(b);
}

TEST(SysCardInsertedNotice, CardTakenOutEndsTheNoticeAtTheNextFrame) {
    // Frame 2 is the first wait inside the loop, the earliest at which the card test can find the
    // card gone.
    for (int out_at_frame : {2, 5, 40}) {
        SCOPED_TRACE(testing::Message() << "taken out during frame wait " << out_at_frame);
        NoticeBench b;
        CardInSlot card;
        auto record = b.on_frame;
        b.on_frame = [&](GameMachine& mm, int frame) {
            // The frame is recorded first; the card then goes while the wait is still running, so
            // the notice finds it gone as soon as the wait returns.
            record(mm, frame);
            if (frame == out_at_frame) card.take_out();
        };

        b.run(CARD_INSERTED_NOTICE);

        EXPECT_EQ(b.seen.size(), static_cast<size_t>(out_at_frame) + 1);
        // With the card out at frame 5, the waits 2, 3 and 4 each count a pass and the fifth does
        // not: 256 - 3 = 253.
        EXPECT_EQ(b.m.read16(W::sys_frame_timer_2), 256 - (out_at_frame - 2)) << "one pass per earlier frame";
        expect_switched_back(b);
    }
}

TEST(SysCardInsertedNotice, FrameLoopResumesAtItsHead) {
    NoticeBench b;
    CardInSlot card;
    // One pass takes 10 to 9, and 9 is below 22, so this pass writes the bright colour.
    b.m.write16(W::sys_frame_timer_2, 10);
    const Counters start = counters();

    b.m.run_block(0xC11562, 0);

    EXPECT_EQ(b.m.pc(), 0xC1155Eu) << "budget spent: out at the loop head";
    EXPECT_EQ(b.m.read16(W::sys_frame_timer_2), 9);
    EXPECT_EQ(b.m.read16(PALETTE_COLOUR_1), 0x0EEE);
    EXPECT_EQ(b.m.d(1), 0x0EEEu);
    expect_added(start, 142, 14);
}

TEST(SysCardInsertedNotice, SoundProgramSwitchesWaitWithInterruptsHeldOff) {
    NoticeBench b;  // no card: one loop frame
    // Neither 0 nor 7, so the final mask of 0 shows that the notice lets interrupts in outright
    // and does not restore the caller's level.
    b.m.flag(FLAG_MASK) = 3;
    b.m.write8(W::coin_sound_blocked, 0);

    b.run(CARD_INSERTED_NOTICE);

    ASSERT_EQ(b.called(), (std::vector<uint32_t>{SOUND_INIT_WAIT, WAIT_FRAME, WAIT_FRAME, SOUND_INIT_WAIT,
                                                 WAIT_FRAME}));
    // Calls 0 and 3 are the two sound waits, one for the switch to the system's program and one
    // for the switch back.
    EXPECT_EQ(b.calls[0].mask, 7);
    EXPECT_EQ(b.calls[3].mask, 7);
    ASSERT_EQ(b.seen.size(), 3u);
    // The frame after each sound wait: interrupts let in, coin sounds still held off, and the
    // sources not yet switched.
    EXPECT_EQ(b.seen[0].mask, 0);
    EXPECT_EQ(b.seen[0].coin_sound_blocked, 1);
    EXPECT_FALSE(b.seen[0].system_sources);
    EXPECT_EQ(b.seen[1].coin_sound_blocked, 0);
    EXPECT_TRUE(b.seen[1].system_sources);
    EXPECT_EQ(b.seen[2].mask, 0);
    EXPECT_EQ(b.seen[2].coin_sound_blocked, 1);
    EXPECT_TRUE(b.seen[2].system_sources) << "switched back only after the frame";
    EXPECT_EQ(b.m.flag(FLAG_MASK), 0);
    expect_switched_back(b);
}

TEST(SysCardInsertedNotice, MessageRecordByRegion) {
    struct Case {
        uint8_t region;
        uint8_t lock;
        uint32_t record;
    };
    // Regions 1 and 2 share a record; region 0 has its own. The last row starts with the list
    // locked, and the record is still added.
    const Case cases[] = {
        {0, 0, R::card_notice_record_region_0},
        {1, 0, R::card_notice_record_other_regions},
        {2, 0, R::card_notice_record_other_regions},
        {0, 1, R::card_notice_record_region_0},  // the list was locked already: stays locked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "region " << int(c.region) << ", lock " << int(c.lock));
        NoticeBench b;
        b.m.write8(W::region_code, c.region);
        b.m.write8(W::message_list_lock, c.lock);
        std::vector<uint8_t> lock_in_frames;
        auto record = b.on_frame;
        b.on_frame = [&](GameMachine& mm, int frame) {
            record(mm, frame);
            lock_in_frames.push_back(mm.read8(W::message_list_lock));
        };

        b.run(CARD_INSERTED_NOTICE);

        EXPECT_EQ(b.m.read32(W::message_list + 8), c.record);
        // The end pointer moves on by one 4-byte entry, from offset 8 to 12.
        EXPECT_EQ(b.m.read32(W::message_list_end), W::message_list + 12);
        EXPECT_EQ(b.m.read8(W::message_list_lock), c.lock);
        // Without a card there are three waits. The lock has its starting value in each, so the
        // notice does not keep the list locked across a frame.
        EXPECT_EQ(lock_in_frames, std::vector<uint8_t>(3, c.lock));
    }
}

struct Write {
    uint32_t addr;
    uint32_t value;
    // Lets EXPECT_EQ compare whole vectors of writes, address and value together.
    bool operator==(const Write&) const = default;
};
// GoogleTest finds this by argument lookup, so a mismatch prints as addresses and values in hex
// instead of raw bytes.
void PrintTo(const Write& w, std::ostream* os) { *os << std::hex << "$" << w.addr << " := $" << w.value; }

// Without a card the notice runs one frame; every device write in order, and the totals of
// every block.
TEST(SysCardInsertedNotice, NoCardDeviceWritesInOrder) {
    NoticeBench b;
    // The first two switch writes store whatever D0.b holds, so a known byte makes them
    // predictable. The card test then leaves $30 there, bits 4-5 set for no card, and the two
    // writes back carry that value.
    b.m.d(0) = 0x5A;
    const Counters start = counters();

    access_log_begin();
    b.run(CARD_INSERTED_NOTICE);
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);

    std::vector<Write> writes;
    for (size_t i = 0; i < count; ++i) {
        const AccessLogEntry& e = log[i];
        // Keeps device and palette addresses and drops work RAM and backup RAM. Colour 1 is
        // handled apart because the frame hook writes its marker there too, and those writes are
        // in the log beside the notice's own.
        if (e.is_write && e.addr >= 0x300000 && e.addr < 0x800000 && e.addr != PALETTE_COLOUR_1)
            writes.push_back({e.addr, e.value});
        if (e.is_write && e.addr == PALETTE_COLOUR_1 && e.value != 0x0BAD) writes.push_back({e.addr, e.value});
    }
    const std::vector<Write> expected{
        {0x3A0003, 0x5A},            // VECTORS_FROM_SYSTEM
        {0x3A000B, 0x5A},            // SOURCES_FROM_SYSTEM
        {SOUND_COMMAND, 3},
        {PALETTE_COLOUR_1, 0},       // the card is out at the first look
        {0x3A001B, 0x30},            // SOURCES_FROM_CARTRIDGE, D0.b from the card test
        {0x3A0013, 0x30},            // VECTORS_FROM_CARTRIDGE
        {SOUND_COMMAND, 3},
    };
    EXPECT_EQ(writes, expected);
    // The counter was loaded with 256, but the card test ended the loop before it could be
    // decremented.
    EXPECT_EQ(b.m.read16(W::sys_frame_timer_2), 256) << "no pass counted";
    // 16 + 18 + 32 + 18 + 224 + 70 + 18 + 32 + 18 + 100 in blocks, five stand-ins of 16.
    expect_added(start, 626, 35);
    expect_switched_back(b);
}

}  // namespace
