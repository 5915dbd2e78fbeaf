// Entries of the start-up range that land inside a ROM table, inside extension words or in front
// of a routine: what the words decode to from there (the registers and memory those instructions
// change, the flags that survive), which code they rejoin, and the exit with its cycles and
// instruction count. Each entry runs one block; the calls it ends in are not followed.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "04_system_boot/system_work_area.h"
#include "05_game_startup/game_globals.h"
#include "core/entry_lookup.h"
#include "core/interp_bridge.h"
#include "core/m68k/m68k.h"
#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"

namespace {

using namespace game_globals;
using Sys = SystemWorkArea;

constexpr uint32_t RET = 0x00ABCDEE;     // a return address pushed by the tests
constexpr uint32_t BLOCK = 0x100300;     // work RAM the decoded instructions point into
// High word $000F, low word $0000: the low half being zero, a swap of the two words would show up
// as a wrong PC in the test that plants this address in a vector.
constexpr uint32_t ILLEGAL_HANDLER = 0x0F0000;

// Routines the decoded code ends by calling. Their bodies are not run: a test only checks that the
// block leaves with PC at one of these addresses and the right return address on the stack.
constexpr uint32_t QUEUE_TEXT = 0x001686;
constexpr uint32_t QUEUE_FILL_BLANK = 0x001A00;
constexpr uint32_t QUEUE_SOUND_COMMAND = 0x075302;

// Differences of the CPU's running totals over one block, not the totals themselves.
struct Counted {
    int64_t cycles;
    uint64_t instructions;
};

// Samples the global counters just before and after the block and returns the differences, so
// whatever the counters held from setting up the machine cancels out. PC, registers and stack are
// left as the block left them, for the caller to check.
Counted run_counted(GameMachine& m, uint32_t entry) {
    const int64_t cycles = cpu.cycles;
    const uint64_t instructions = cpu.instr_count;
    m.run_block(entry);
    return {cpu.cycles - cycles, cpu.instr_count - instructions};
}

// Pushes RET as a caller's return address; returns the stack pointer the RTS leaves.
uint32_t push_return(GameMachine& m) {
    // Taken before the push: an RTS pops the four bytes again, so this is the A7 a balanced run
    // must end with.
    const uint32_t sp = m.a(7);
    m.a(7) -= 4;
    m.write32(m.a(7), RET);
    return sp;
}

// Checks that a block ended in a subroutine call: PC at the target and the return address as the
// only thing pushed since sp. The sp given must be A7 just before that call. Tests that first
// pushed RET therefore pass sp - 4, because RET is still on the stack when the routine calls on.
void expect_call(GameMachine& m, uint32_t sp, uint32_t target, uint32_t return_address) {
    EXPECT_EQ(m.pc(), target);
    EXPECT_EQ(m.a(7), sp - 4);
    EXPECT_EQ(m.read32(sp - 4), return_address);
}

// Counterpart of expect_call for blocks that end in an RTS: RET was popped into PC and A7 is back
// at the value push_return gave.
void expect_return(GameMachine& m, uint32_t sp) {
    EXPECT_EQ(m.pc(), RET);
    EXPECT_EQ(m.a(7), sp);
}

// The five condition codes as the 68000 packs them in the low byte of SR: X $10, N $08, Z $04, V
// $02, C $01. So $14 reads as X and Z set, $18 as X and N set.
uint8_t ccr() { return compose_sr(cpu.m68k_flags) & 0x1F; }

// The writes of a run outside the stack, in order.
std::vector<AccessLogEntry> writes_of(const AccessLogEntry* log, size_t count) {
    std::vector<AccessLogEntry> out;
    // Entries of $10EF00 to $10EFFF are dropped as stack traffic, which leaves the data writes
    // alone to be counted. A write to any variable in that range would be dropped too.
    for (size_t i = 0; i < count; ++i)
        if (log[i].is_write && !(log[i].addr >= 0x10EF00 && log[i].addr < 0x10F000)) out.push_back(log[i]);
    return out;
}

// ---- The run-in in front of clear_palette_copy_queue ----------------------------------------

struct LeadEntry {
    // Address where decoding starts, and how many ORI.B instructions run from there before the
    // clear and the RTS.
    uint32_t entry;
    int oris;
};
// An ORI.B with its immediate takes four bytes, so entries eight bytes apart differ by two ORIs.
// From $009A0E eight of them fill 32 bytes and end at $009A2E, where the clear begins.
constexpr LeadEntry LEAD_ENTRIES[] = {{0x009A0E, 8}, {0x009A16, 6}, {0x009A1E, 4}, {0x009A26, 2}};

// Every entry must give the same D2, whatever number of ORIs it runs, because the last two alone
// already supply all bits of $E7. Only the cycle and instruction counts tell the entries apart.
TEST(DecodeEntriesPaletteLead, SetBitsE7OfD2ThenEmptyTheQueueAndReturn) {
    struct Value {
        uint32_t d2, d2_after;
    };
    // $18 is the exact complement of $E7, so the second value fills the byte to $FF while $123456
    // above it stays. The third has a clear low byte under a full upper part, which shows that the
    // OR is byte-sized.
    const Value values[] = {{0x00000000, 0x000000E7}, {0x12345618, 0x123456FF}, {0xFFFFFF00, 0xFFFFFFE7}};
    for (const LeadEntry& e : LEAD_ENTRIES) {
        for (const Value& v : values) {
            SCOPED_TRACE(testing::Message() << std::hex << "entry $" << e.entry << ", D2 $" << v.d2);
            GameMachine m;
            m.d(2) = v.d2;
            // D0 is no operand of these instructions; a recognisable value shows that it is left
            // alone.
            m.d(0) = 0x01020304;
            m.write16(palette_copy_count, 3);
            set_sr(0x271B);  // X N V C set
            const uint32_t sp = push_return(m);

            access_log_begin();
            const Counted c = run_counted(m, e.entry);
            const AccessLogEntry* log = nullptr;
            const size_t count = access_log_end(&log);

            EXPECT_EQ(m.d(2), v.d2_after);
            EXPECT_EQ(m.d(0), 0x01020304u);
            EXPECT_EQ(m.read16(palette_copy_count), 0);
            const std::vector<AccessLogEntry> writes = writes_of(log, count);
            // Exactly one write, of word size: the count is cleared once and nothing else in
            // memory is touched.
            ASSERT_EQ(writes.size(), 1u);
            EXPECT_EQ(writes[0].addr, palette_copy_count);
            EXPECT_EQ(writes[0].size, 2);
            EXPECT_EQ(writes[0].value, 0u);
            EXPECT_EQ(ccr(), 0x14) << "N 0, Z 1, V C 0, X kept";
            expect_return(m, sp);
            // Eight cycles for each ORI.B to a data register, then 16 for the clear and 16 for the
            // RTS. From $009A0E that is 8 * 8 + 32 = 96, from $009A26 it is 2 * 8 + 32 = 48.
            EXPECT_EQ(c.cycles, 8 * e.oris + 32);
            EXPECT_EQ(c.instructions, static_cast<uint64_t>(e.oris + 2));
        }
    }
}

// The immediates are known only by what they OR together. The hand-written routines must leave
// what the interpreter leaves for every set of words that fits.
TEST(DecodeEntriesPaletteLead, MatchTheInterpreterOnEveryFittingSetOfImmediates) {
    // Each row must fit all four entries, so its last two bytes alone have to OR to $E7 and no
    // byte may bring a bit outside it. In the second row $E0 | $07 = $E7; in the last $66 | $81 =
    // $E7. A new row has to keep both conditions.
    const std::vector<std::vector<uint8_t>> immediates = {
        {0xE7, 0xE7, 0xE7, 0xE7, 0xE7, 0xE7, 0xE7, 0xE7},
        {0x01, 0x02, 0x04, 0x20, 0x40, 0x80, 0xE0, 0x07},
        {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE7},
        {0xE7, 0x00, 0xA5, 0x42, 0xC3, 0x24, 0x66, 0x81},
    };
    for (const std::vector<uint8_t>& imm : immediates) {
        std::vector<uint16_t> words;
        for (uint8_t i : imm) {
            // Opcode word and immediate word alternate, 16 words in all. A byte immediate sits in
            // the low half of its extension word, so the upper half stays zero.
            words.push_back(0x0002);  // ORI.B #imm,D2
            words.push_back(i);
        }
        for (const LeadEntry& e : LEAD_ENTRIES) {
            for (uint32_t d2 : {0x00000000u, 0x80000018u}) {
                SCOPED_TRACE(testing::Message() << std::hex << "entry $" << e.entry << ", immediates ending $"
                                                << int{imm[7]} << ", D2 $" << d2);
                // One set-up for both runs, so that any difference afterwards comes from the
                // execution. PC is set here for the interpreter's sake, which starts from the
                // machine state, while the native run is handed the entry address.
                auto prepare = [&](GameMachine& m) {
                    m.d(2) = d2;
                    m.write16(palette_copy_count, 9);
                    set_sr(0x2711);
                    push_return(m);
                    m.pc() = e.entry;
                };
                GameMachine native;
                prepare(native);
                const Counted c = run_counted(native, e.entry);
                // Both runs use the one global cpu, so the native registers, SR and memory word
                // are copied out before the second machine is built and prepared over them.
                const std::vector<uint32_t> native_regs(cpu.m68k_regs, cpu.m68k_regs + 18);
                const uint16_t native_sr = compose_sr(cpu.m68k_flags);
                const uint16_t native_count = native.read16(palette_copy_count);

                GameMachine interpreted;
                // Only the interpreter needs the opcode words in ROM, as it decodes them; the
                // native run takes place without them.
                for (size_t i = 0; i < words.size(); ++i)
                    interpreted.patch_rom(0x009A0E + 2 * static_cast<uint32_t>(i), {words[i]});
                prepare(interpreted);
                // The interpreter's state is loaded from cpu before stepping and stored back
                // afterwards. Without the store the comparisons below would read the registers as
                // prepare left them.
                interp_load_state();
                int64_t cycles = 0;
                // A budget of one cycle is used up by any instruction, so each call executes one.
                // The loop runs the ORIs, the clear and the RTS, and sums the cycles each call
                // reports.
                for (int i = 0; i < e.oris + 2; ++i) cycles += m68k_execute(1);
                interp_store_state();

                EXPECT_EQ(c.cycles, cycles);
                EXPECT_EQ(native_regs, std::vector<uint32_t>(cpu.m68k_regs, cpu.m68k_regs + 18));
                EXPECT_EQ(native_sr, compose_sr(cpu.m68k_flags));
                EXPECT_EQ(native_count, interpreted.read16(palette_copy_count));
            }
        }
    }
}

// A native routine checks PC against the entries it knows. Called with another address it must end
// the process with a message instead of running from the wrong place.
TEST(DecodeEntriesPaletteLeadDeathTest, StopTheRunWhenEnteredAtAnotherAddress) {
    // The threadsafe style starts the test program afresh for the dying child instead of
    // continuing from a bare fork, at the price of running the test again up to the death
    // statement.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const LeadEntry& e : LEAD_ENTRIES) {
        GameMachine m;
        NativeRoutine routine = lookup_entry(e.entry);
        ASSERT_NE(routine, nullptr);
        // One ORI further on: a valid instruction boundary of the run-in, but halfway between two
        // entries of the table.
        m.pc() = e.entry + 4;
        // The statement dies in a child process, so the loop goes on to the next entry. The
        // pattern is a regular expression, hence the escaped dollar sign.
        EXPECT_DEATH(routine(), "recompiled routine entered at \\$00");
    }
}

// ---- The request table and the start requests -----------------------------------------------

// SUBX.W -(A2),-(A5) on the system's A5, ORI.B, then request 0 with the game's A5 up to the
// first bank write.
TEST(DecodeEntriesRequests, RequestTableWordsSubtractThenRunRequestZero) {
    struct Case {
        uint16_t dst, src;
        uint8_t x;
        uint16_t result;
        uint16_t system_word;  // $10FE80
        int64_t cycles;
        uint64_t instructions;
    };
    // SUBX subtracts the X flag as well: $1000 - $0234 = $0DCC, and $0DCB with X set. The last
    // case goes below zero to $FFFF, and its nonzero system word also costs one more instruction
    // and 18 more cycles.
    const Case cases[] = {
        {0x1000, 0x0234, 1, 0x0DCB, 0x0000, 182, 14},
        {0x1000, 0x0234, 0, 0x0DCC, 0x0000, 182, 14},
        {0x0000, 0x0001, 0, 0xFFFF, 0x0001, 200, 15},  // borrow; game_flags_2 := $80 on the way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "$" << c.dst << " - $" << c.src << " - " << int{c.x});
        GameMachine m;
        // Both operands are predecremented, so the registers start one word above the data: the
        // destination is the word below the system's A5 base, the source the word at BLOCK. A2
        // ends at BLOCK, while A5 is then loaded with the game's base.
        m.a(5) = Sys::sys_a5_base;
        m.write16(Sys::sys_a5_base - 2, c.dst);
        m.a(2) = BLOCK + 2;
        m.write16(BLOCK, c.src);
        // The high word marks that the try counter is loaded as a word: $ABCD must survive above
        // $2060.
        m.d(0) = 0xABCD0000;
        m.flag(FLAG_X) = c.x;
        m.write16(0x10FE80, c.system_word);
        // Seeded with a nonzero pattern so that a clear that did not happen is seen.
        for (uint32_t a : {game_flags, game_flags_2, game_flags_3, game_flags_4, card_state_byte}) m.write8(a, 0x5A);

        const Counted r = run_counted(m, 0x009ABA);

        EXPECT_EQ(m.read16(Sys::sys_a5_base - 2), c.result);
        EXPECT_EQ(m.a(2), BLOCK);
        EXPECT_EQ(m.a(5), base);
        EXPECT_EQ(m.d(0), 0xABCD2060u) << "the try counter after its first step";
        EXPECT_EQ(m.read8(game_flags), 0);
        EXPECT_EQ(m.read8(game_flags_2), c.system_word ? 0x80 : 0);
        EXPECT_EQ(m.read8(game_flags_3), 0);
        EXPECT_EQ(m.read8(game_flags_4), 0);
        EXPECT_EQ(m.read8(card_state_byte), 0);
        EXPECT_EQ(m.read16(saved_marker_word), 0xFFFF);
        EXPECT_EQ(m.pc(), 0x009B00u);
        EXPECT_EQ(r.cycles, c.cycles);
        EXPECT_EQ(r.instructions, c.instructions);
    }
}

// Request 2's BSET operand: ORI.B #$80,(A0), then its last two clears and the main loop's first
// two moves, up to the frame wait.
TEST(DecodeEntriesRequests, AttractOperandSetsBitSevenAtA0ThenEntersTheMainLoop) {
    // $05 gains bit 7 and becomes $85; $80 has it already and must come out unchanged, as it would
    // not from a toggle or an add.
    for (uint8_t byte : {uint8_t{0x05}, uint8_t{0x80}}) {
        SCOPED_TRACE(int{byte});
        GameMachine m;
        m.a(0) = BLOCK;
        m.write8(BLOCK, byte);
        m.write8(coin_sound_request, 0x84);
        m.write8(status_display_enable, 0x01);
        m.write8(main_pass_active, 0xFF);
        // Read beforehand to compare with: the operand decoded as an instruction of its own writes
        // through A0, so the system's mode byte must keep whatever value it had.
        const uint8_t sys_mode = m.read8(Sys::sys_mode);

        const Counted r = run_counted(m, 0x009BBA);

        EXPECT_EQ(m.read8(BLOCK), byte | 0x80);
        EXPECT_EQ(m.read8(Sys::sys_mode), sys_mode) << "the BSET is not run";
        EXPECT_EQ(m.read8(coin_sound_request), 0);
        EXPECT_EQ(m.read8(status_display_enable), 0);
        EXPECT_EQ(m.read8(main_pass_active), 0);
        EXPECT_EQ(m.read8(palette_copy_request), 0xFF);
        EXPECT_EQ(m.pc(), 0x009C4Cu);
        EXPECT_EQ(r.cycles, 90);
        EXPECT_EQ(r.instructions, 6u);
    }
}

// Request 3's handler displacement $8000: OR.B D0,D0, the interrupt acknowledge, the unmask.
// The acknowledge's MOVE sets the flags again, so those of the OR do not last.
TEST(DecodeEntriesRequests, CreditsPresentDisplacementAcknowledgesAndUnmasks) {
    // The first value would leave N set after the OR, the second Z. Both must end with the same
    // SR, and D0 is unchanged because a value ORed with itself is itself.
    for (uint32_t d0 : {0x00000080u, 0x12345600u}) {
        SCOPED_TRACE(d0);
        GameMachine m;
        m.d(0) = d0;
        set_sr(0x2713);  // X V C set

        access_log_begin();
        const Counted r = run_counted(m, 0x009C24);
        const AccessLogEntry* log = nullptr;
        const size_t count = access_log_end(&log);

        const std::vector<AccessLogEntry> writes = writes_of(log, count);
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].addr, IRQ_ACKNOWLEDGE);
        EXPECT_EQ(writes[0].size, 2);
        EXPECT_EQ(writes[0].value, 7u);
        EXPECT_EQ(m.d(0), d0);
        EXPECT_EQ(compose_sr(cpu.m68k_flags), 0x2010) << "mask 0, X kept, N Z V C from the MOVE of 7";
        EXPECT_EQ(m.pc(), 0x009C32u);
        EXPECT_EQ(r.cycles, 44);
        EXPECT_EQ(r.instructions, 3u);
    }
}

// ---- The main loop ---------------------------------------------------------------------------

TEST(DecodeEntriesMainLoop, LatchTestDisplacementBranchesOntoAnIllegalWord) {
    GameMachine m;
    // Vector 4, the illegal instruction exception, is the long at address 4 * 4 = $10. It is
    // planted as two words, high half first.
    m.patch_rom(4 * 4, {ILLEGAL_HANDLER >> 16, ILLEGAL_HANDLER & 0xFFFF});
    // Supervisor mode, interrupt mask 4 and X, Z, C set: a mixture that shows the whole SR is both
    // stacked and kept.
    set_sr(0x2415);
    const uint32_t sp = m.a(7);

    const Counted r = run_counted(m, 0x009C5E);

    EXPECT_EQ(m.pc(), ILLEGAL_HANDLER);
    // The 68000 stacks six bytes for this exception: SR as a word at the new A7 and the PC as a
    // long above it. That is why the frame is read at sp - 6 and sp - 4.
    EXPECT_EQ(m.a(7), sp - 6);
    EXPECT_EQ(m.read16(sp - 6), 0x2415);
    EXPECT_EQ(m.read32(sp - 4), 0x009C62u) << "the illegal word's own address";
    EXPECT_EQ(compose_sr(cpu.m68k_flags), 0x2415) << "supervisor, mask and flags kept";
    // Ten cycles for the taken branch and 34 for the exception; the illegal word counts as an
    // instruction too.
    EXPECT_EQ(r.cycles, 10 + 34);
    EXPECT_EQ(r.instructions, 2u);
}

// The pause branch's displacement and the credit call's words: ORI.W #$6100,-(A4), CMPI.W,
// ORI.B #$FE,D0, then step 8 without the mode hook, and on to the task-pass decisions.
TEST(DecodeEntriesMainLoop, PauseDisplacementJoinsTheMainFlowStep) {
    struct Case {
        const char* what;
        uint8_t bands, skip, slow, counter;
        uint32_t target, return_address;
        uint32_t a4_after, d0_after;
        uint8_t held_after;
        int64_t cycles;
        uint64_t instructions;
    };
    // The five ways out of the task-pass decisions, in the order they are tested. In the fourth
    // case counter 4 is a multiple of 4, so the pass is marked held with $FF. In the last the odd
    // counter 5 lets it run and the mark is cleared. The cases that never reach slow motion must
    // leave the $5A seed alone.
    const Case cases[] = {
        {"band 0 running: the main-flow routine", 0x00, 0x00, 0x00, 0x00, 0x00ACA8, 0x009C98, 0x100000, 0x123400FF,
         0x5A, 98, 8},
        {"band 0 paused, task_pass_skip", 0x01, 0xFF, 0x00, 0x00, 0x00361C, 0x009CE4, BLOCK - 2, 0x123400FF, 0x5A,
         102, 8},
        {"no slow motion: the task pass", 0x01, 0x00, 0x00, 0x00, 0x00248C, 0x009CD0, BLOCK - 2, 0x00000003, 0x5A,
         162, 13},
        {"$FF on a multiple of 4: held", 0x01, 0x00, 0xFF, 0x04, 0x009D44, 0x009CDE, BLOCK - 2, 0x00000000, 0xFF, 170,
         14},
        {"$FE on an odd count: the task pass", 0x01, 0x00, 0xFE, 0x05, 0x00248C, 0x009CD0, BLOCK - 2, 0x00000001,
         0x00, 224, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        // The ORI.W predecrements A4, so the word changed is the one at BLOCK - 2: $0011 | $6100 =
        // $6111. In the first case A4 is loaded with $100000 later on, hence its different final
        // value.
        m.a(4) = BLOCK;
        m.write16(BLOCK - 2, 0x0011);
        // ORI.B #$FE turns the low byte $01 into $FF and leaves $1234 above it. Cases that end
        // before the slow-motion test or the task call still show $123400FF.
        m.d(0) = 0x12340001;
        m.write32(main_flow_handler, 0x0000ACA8);
        // The byte at offset 1 carries band 0 in its bit 0: clear, the routine in
        // main_flow_handler is called; set, that call is passed over.
        m.write8(task_paused_bands + 1, c.bands);
        m.write8(task_pass_skip, c.skip);
        m.write8(slow_motion_mode, c.slow);
        m.write8(main_pass_counter, c.counter);
        m.write8(task_pass_held, 0x5A);
        const uint32_t sp = m.a(7);

        const Counted r = run_counted(m, 0x009C7A);

        EXPECT_EQ(m.read16(BLOCK - 2), 0x6111);
        EXPECT_EQ(m.a(4), c.a4_after);
        EXPECT_EQ(m.d(0), c.d0_after);
        EXPECT_EQ(m.read8(task_pass_held), c.held_after);
        EXPECT_EQ(m.read8(main_pass_counter), c.counter);
        expect_call(m, sp, c.target, c.return_address);
        EXPECT_EQ(r.cycles, c.cycles);
        EXPECT_EQ(r.instructions, c.instructions);
    }
}

// Entered at the operand word of the counter's ADDQ, the code decodes as AND.L D0,(A6) followed by
// the next call. $F0F0FFFF & $0FF0F00F = $00F0F00F in memory, and the counter is not advanced. The
// 38 cycles are 20 for the AND and 18 for the BSR.
TEST(DecodeEntriesMainLoop, CounterOperandAndsD0IntoTheLongAtA6) {
    GameMachine m;
    m.a(6) = BLOCK;
    m.write32(BLOCK, 0xF0F0FFFF);
    m.d(0) = 0x0FF0F00F;
    m.write8(main_pass_counter, 0x41);
    const uint32_t sp = m.a(7);

    const Counted r = run_counted(m, 0x009CE6);

    EXPECT_EQ(m.read32(BLOCK), 0x00F0F00Fu);
    EXPECT_EQ(m.read8(main_pass_counter), 0x41) << "the ADDQ is not run";
    expect_call(m, sp, 0x009D8A, 0x009CEC);
    EXPECT_EQ(r.cycles, 38);
    EXPECT_EQ(r.instructions, 2u);
}

// The home-credit call's displacement: ORI.L #$61000156,-(A0), then the coin sound and the
// flag steps from step 14 (the level notice is not called).
TEST(DecodeEntriesMainLoop, TextCallDisplacementJoinsTheCoinSound) {
    struct Case {
        const char* what;
        uint8_t coin, flags_2, flags;
        uint32_t target, return_address;
        int64_t cycles;
        uint64_t instructions;
    };
    // Each case ends at the first call whose condition holds. Only $84 is a coin request: it is
    // cleared once taken, while $83 in the last case falls through and stays in memory. Bit 7 of
    // game_flags_2 and bit 5 of game_flags select the two middle calls.
    const Case cases[] = {
        {"a coin: sound command $7F", 0x84, 0x00, 0x00, QUEUE_SOUND_COMMAND, 0x009D08, 102, 6},
        {"the card-slot status", 0x00, 0x80, 0x00, 0x02FCAA, 0x009D18, 104, 6},
        {"the four-button check", 0x00, 0x00, 0x20, 0x00A224, 0x009D34, 154, 10},
        {"nothing set: the status display", 0x83, 0x00, 0x00, 0x00A922, 0x009D38, 152, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        // Predecrement of a long: A0 starts four bytes above the data and ends at BLOCK, where
        // $00000001 | $61000156 = $61000157.
        m.a(0) = BLOCK + 4;
        m.write32(BLOCK, 0x00000001);
        m.d(0) = 0x55550000;
        m.write8(coin_sound_request, c.coin);
        m.write8(game_flags_2, c.flags_2);
        m.write8(game_flags, c.flags);
        const uint32_t sp = m.a(7);

        const Counted r = run_counted(m, 0x009CEA);

        EXPECT_EQ(m.a(0), BLOCK);
        EXPECT_EQ(m.read32(BLOCK), 0x61000157u);
        EXPECT_EQ(m.read8(coin_sound_request), c.coin == 0x84 ? 0 : c.coin);
        // The sound command is moved as a word, so $5555 stays in the high half; without a coin D0
        // is not written at all.
        EXPECT_EQ(m.d(0), c.coin == 0x84 ? 0x5555007Fu : 0x55550000u);
        expect_call(m, sp, c.target, c.return_address);
        EXPECT_EQ(r.cycles, c.cycles);
        EXPECT_EQ(r.instructions, c.instructions);
    }
}

// ---- The palette-bank step and the home credits -------------------------------------------

TEST(DecodeEntriesStatus, PaletteStepOperandAndsD0IntoTheLongAtA4AndReturns) {
    struct Case {
        uint32_t d0, after;
        uint8_t ccr_after;
    };
    // $FFFF0000 in memory keeps only D0's high word. $8000 there leaves a negative long, so X and
    // N give $18; zero there gives X and Z, $14. The $FFFF in the low half must not reach the
    // result.
    for (const Case& c : {Case{0x8000FFFF, 0x80000000, 0x18}, Case{0x0000FFFF, 0x00000000, 0x14}}) {
        SCOPED_TRACE(c.d0);
        GameMachine m;
        m.a(4) = BLOCK;
        m.write32(BLOCK, 0xFFFF0000);
        m.d(0) = c.d0;
        set_sr(0x2713);
        m.write16(palette_update_counter, 7);
        const uint32_t sp = push_return(m);

        const Counted r = run_counted(m, 0x009D62);

        EXPECT_EQ(m.read32(BLOCK), c.after);
        EXPECT_EQ(ccr(), c.ccr_after) << "N Z from the long, V C 0, X kept";
        // The entry lies past the opcode that would use the counter, so the seeded 7 must remain.
        EXPECT_EQ(m.read16(palette_update_counter), 7);
        expect_return(m, sp);
        EXPECT_EQ(r.cycles, 36);
        EXPECT_EQ(r.instructions, 2u);
    }
}

// The game-mode branch's displacement: ORI.L #$0C6D0016,-(A0) and MULS.W on the word it leaves,
// then step 2 without step 1's operation and screen tests.
TEST(DecodeEntriesStatus, HomeCreditsModeDisplacementMultipliesAndBranchesOnTheProduct) {
    struct Case {
        const char* what;
        uint32_t d0;
        uint8_t credits_p1;
        bool returns;
        uint32_t d0_after, a0_after;
        int64_t cycles;
        uint64_t instructions;
    };
    // The multiplier is the high word of the long just written, $0C6D. 2 * $0C6D = $18DA; $FFFF
    // counts as -1 and gives -$0C6D. In the last case the product's sign extension remains as
    // $FFFF above the $0E00 moved in afterwards. In the first only the low word enters the
    // product, so $FFFF0000 still gives 0.
    const Case cases[] = {
        {"D0.W 0: product 0, the RTS", 0xFFFF0000, 1, true, 0x00000000, BLOCK, 98, 4},
        {"product $18DA, one credit: the singular label", 0x00000002, 1, false, 0x00000E00, 0x00A69C, 168, 11},
        {"product -$0C6D, two credits: the plural label", 0x0000FFFF, 2, false, 0xFFFF0E00, 0x00A6A4, 182, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.a(0) = BLOCK + 4;
        m.write32(BLOCK, 0x00000000);
        m.d(0) = c.d0;
        // Set to show that the entry lies behind the test that would have left the routine here:
        // two of the cases go on to queue a text.
        m.write8(Sys::arcade_mode, 1);  // step 1 would have returned at once
        m.write8(home_credits_p1, c.credits_p1);
        const uint32_t sp = push_return(m);

        const Counted r = run_counted(m, 0x009DA2);

        EXPECT_EQ(m.read32(BLOCK), 0x0C6D0016u);
        EXPECT_EQ(m.d(0), c.d0_after);
        EXPECT_EQ(m.a(0), c.a0_after);
        if (c.returns) {
            expect_return(m, sp);
        } else {
            // The test's own RET is still on the stack under this call, so the level before the
            // call is sp - 4.
            expect_call(m, sp - 4, QUEUE_TEXT, 0x009DD6);
            EXPECT_EQ(m.d(1) & 0xFFFF, 6u);
            EXPECT_EQ(m.d(2) & 0xFFFF, 0u);
            EXPECT_EQ(m.d(3) & 0xFFFF, 0x707Du);
        }
        EXPECT_EQ(r.cycles, c.cycles);
        EXPECT_EQ(r.instructions, c.instructions);
    }
}

// The digit move's displacement: BRA.S past the LEA, so A0 keeps its value and gets D1 added.
TEST(DecodeEntriesStatus, HomeCreditsDigitDisplacementSkipsTheRowAddress) {
    struct Case {
        uint32_t a0, d1, a0_after;
    };
    // A0 stands in for the address the LEA would have loaded. Adding 3 gives $A693, and adding
    // $FFFFFFFF steps one back to $A692, so D1 works as a signed offset.
    for (const Case& c : {Case{0x0000A690, 0x00000003, 0x0000A693}, Case{0x0000A693, 0xFFFFFFFF, 0x0000A692}}) {
        SCOPED_TRACE(c.d1);
        GameMachine m;
        m.a(0) = c.a0;
        m.d(1) = c.d1;
        m.d(0) = 0x55550000;
        m.write8(home_credits_p1, 9);
        const uint32_t sp = m.a(7);

        const Counted r = run_counted(m, 0x009E02);

        EXPECT_EQ(m.a(0), c.a0_after);
        EXPECT_EQ(m.d(0), 0x55550E00u);
        // D1 is cleared after its use as the offset, since the text call takes a parameter of its
        // own in it.
        EXPECT_EQ(m.d(1) & 0xFFFF, 0u);
        EXPECT_EQ(m.d(2) & 0xFFFF, 0u);
        EXPECT_EQ(m.d(3) & 0xFFFF, 0x715Du);
        expect_call(m, sp, QUEUE_TEXT, 0x009E20);
        EXPECT_EQ(r.cycles, 68);
        EXPECT_EQ(r.instructions, 7u);
    }
}

// The call's operand word decodes as an OR.B into D0, after which the routine returns instead of
// calling. The low byte goes from $01 to $87 and the upper three bytes stay.
TEST(DecodeEntriesStatus, HomeCreditsCallOperandOrsD0AndReturns) {
    GameMachine m;
    m.d(0) = 0x12345601;
    // X, Z, V and C set, N clear: every flag but X has to change, as the result has bit 7 set and
    // is not zero.
    set_sr(0x2717);
    const uint32_t sp = push_return(m);

    const Counted r = run_counted(m, 0x009E3E);

    EXPECT_EQ(m.d(0), 0x12345687u);
    EXPECT_EQ(ccr(), 0x18) << "N 1, Z V C 0, X kept";
    expect_return(m, sp);
    EXPECT_EQ(r.cycles, 24);
    EXPECT_EQ(r.instructions, 2u);
}

// ---- update_pause ----------------------------------------------------------------------------

// The players_in_game_bits operand: OR.B -(A4),D0 stands for player 1's select test, so any bit
// of D0.B or of the byte counts; bit 0 gives the pause the mark $FF, which only this entry can
// match again.
TEST(DecodeEntriesPause, SelectOperandOrsTheByteBelowA4IntoD0) {
    struct Case {
        const char* what;
        uint32_t d0;
        uint8_t byte;
        uint8_t players, paused, owner;
        uint32_t target, return_address;  // 0: RTS
        uint8_t paused_after, owner_after;
        int64_t cycles;
        uint64_t instructions;
    };
    // The ORed byte takes the place of a button test. In the second and third cases bit 0 comes
    // once from memory and once from D0, with the same effect. The mark is stored in pause_owner
    // when the pause begins, and a resume needs the same mark: $FF matches $FF and clears both
    // bytes, $FE does not and the pause stays.
    const Case cases[] = {
        {"nothing, player 2 out: running, Z set", 0x00000000, 0x00, 0x01, 0x00, 0x00, 0, 0, 0x00, 0x00, 120, 12},
        {"bit 0 from the byte: paused with the mark $FF", 0x00000000, 0x01, 0x02, 0x00, 0x00, QUEUE_SOUND_COMMAND,
         0x009F56, 0xFF, 0xFF, 196, 18},
        {"bit 0 from D0 while paused with $FF: resumed", 0x00000001, 0x00, 0x02, 0xFF, 0xFF, QUEUE_FILL_BLANK,
         0x009F8A, 0x00, 0x00, 240, 23},
        {"paused with $FE: the mark differs, still paused", 0x00000001, 0x00, 0x02, 0xFF, 0xFE, 0, 0, 0xFF, 0xFE,
         180, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        // A byte predecrement moves A4 by one, so it starts just above the byte it reads.
        m.a(4) = BLOCK + 1;
        m.write8(BLOCK, c.byte);
        m.d(0) = c.d0;
        m.write8(players_in_game_bits, c.players);
        m.write8(Sys::start_buttons_pressed, 0x00);
        m.write8(pause_flag, c.paused);
        m.write8(pause_owner, c.owner);
        m.write8(task_pass_held, 0x5A);
        const uint32_t sp = push_return(m);

        const Counted r = run_counted(m, 0x009F00);

        EXPECT_EQ(m.a(4), BLOCK);
        EXPECT_EQ(m.read8(pause_flag), c.paused_after);
        EXPECT_EQ(m.read8(pause_owner), c.owner_after);
        EXPECT_EQ(m.read8(task_pass_held), 0x5A) << "the CLR.B at the start is not run";
        if (c.target) {
            expect_call(m, sp - 4, c.target, c.return_address);
        } else {
            expect_return(m, sp);
            // The routine answers its caller in the Z flag: set while running, clear while paused.
            EXPECT_EQ(m.flag(FLAG_Z) != 0, c.paused_after == 0);
        }
        EXPECT_EQ(r.cycles, c.cycles);
        EXPECT_EQ(r.instructions, c.instructions);
    }
}

// The second path's branch displacement: ORI #$2D,CCR and MULS.W (A2),D0; the product stands for
// the toggled pause_flag, which is not touched.
TEST(DecodeEntriesPause, ToggleDisplacementChoosesByTheProduct) {
    struct Case {
        const char* what;
        uint16_t d0, word;
        uint8_t flags;
        uint32_t target, return_address;
        uint16_t d1, d2, d3;
        int64_t cycles;
        uint64_t instructions;
    };
    // The signed product decides as the toggled flag would have: 0 * 5 and 3 * 0 take the resume
    // side, 3 * 5 = 15 the pause side. On the resume side bit 3 of game_flags adds a wide blank
    // before the pause-text blank. The zeros in the last row are not compared, as that case ends
    // in the sound call.
    const Case cases[] = {
        {"product 0: the pause-text blank", 0x0000, 0x0005, 0x00, QUEUE_FILL_BLANK, 0x00A04A, 5, 1, 0x7239, 142, 9},
        {"product 0, bit 3: the wide blank first", 0x0003, 0x0000, 0x08, QUEUE_FILL_BLANK, 0x00A038, 7, 1, 0x7210,
         144, 9},
        {"product 15: sound command $61", 0x0003, 0x0005, 0x08, QUEUE_SOUND_COMMAND, 0x009FBC, 0, 0, 0, 102, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameMachine m;
        m.a(2) = BLOCK;
        m.write16(BLOCK, c.word);
        // MULS reads the low words only and replaces all of D0. The $FFFF above must therefore
        // vanish, as the expected $00000061 shows.
        m.d(0) = 0xFFFF0000u | c.d0;
        m.write8(game_flags, c.flags);
        m.write8(pause_flag, 0xFF);
        m.write8(task_pass_held, 0x5A);
        const uint32_t sp = m.a(7);

        const Counted r = run_counted(m, 0x009FA8);

        EXPECT_EQ(m.read8(pause_flag), 0xFF);
        EXPECT_EQ(m.read8(task_pass_held), 0x5A);
        expect_call(m, sp, c.target, c.return_address);
        if (c.target == QUEUE_SOUND_COMMAND) {
            EXPECT_EQ(m.d(0), 0x00000061u) << "the product's long, then the command word";
        } else {
            EXPECT_EQ(m.d(1) & 0xFFFF, c.d1);
            EXPECT_EQ(m.d(2) & 0xFFFF, c.d2);
            EXPECT_EQ(m.d(3) & 0xFFFF, c.d3);
        }
        EXPECT_EQ(r.cycles, c.cycles);
        EXPECT_EQ(r.instructions, c.instructions);
    }
}

// Three effects before the return: the byte at A4 gains bits 0, 2, 3 and 5 ($40 becomes $6D), A6
// takes the D0 of entry, and D0 is then cleared. Z is set on return and task_pass_held is $FF,
// although task_pass_skip is zero.
TEST(DecodeEntriesPause, SkipTestOperandOrsTheByteAtA4AndHoldsThePass) {
    GameMachine m;
    m.a(4) = BLOCK;
    m.write8(BLOCK, 0x40);
    m.d(0) = 0x12345678;
    m.a(6) = 0x00ABCDEF;
    m.write8(task_pass_skip, 0x00);  // its test is not run
    const uint32_t sp = push_return(m);

    const Counted r = run_counted(m, 0x009FEA);

    EXPECT_EQ(m.read8(BLOCK), 0x6D);
    EXPECT_EQ(m.a(6), 0x12345678u);
    EXPECT_EQ(m.d(0), 0u);
    EXPECT_EQ(m.read8(task_pass_held), 0xFF);
    EXPECT_EQ(m.flag(FLAG_Z), 1);
    expect_return(m, sp);
    EXPECT_EQ(r.cycles, 70);
    EXPECT_EQ(r.instructions, 6u);
}

// Inside the held move: AND.L D0,(A1), then player 2's single pass without the $FF store.
TEST(DecodeEntriesPause, HeldMoveOperandAndsIntoTheLongAtA1ThenTestsPlayerTwo) {
    struct Case {
        uint8_t pressed;
        uint8_t held_after;
        uint32_t d0_after;
        uint8_t z;
        int64_t cycles;
        uint64_t instructions;
    };
    // Bit 3 of the pressed buttons decides. With $08 the held byte is cleared and D0's low word
    // ends as 0 with Z set. With $02 it ends as 8 with Z clear, and the $5A stays because the
    // store of $FF lies before this entry.
    for (const Case& c : {Case{0x08, 0x00, 0x0F0F0000, 1, 90, 7}, Case{0x02, 0x5A, 0x0F0F0008, 0, 72, 6}}) {
        SCOPED_TRACE(int{c.pressed});
        GameMachine m;
        m.a(1) = BLOCK;
        // $FFFF00FF & $0F0F0F0F = $0F0F000F. D0 is the source here, so its high word $0F0F is
        // still there at the end.
        m.write32(BLOCK, 0xFFFF00FF);
        m.d(0) = 0x0F0F0F0F;
        m.write8(Sys::start_buttons_pressed, c.pressed);
        m.write8(task_pass_held, 0x5A);
        const uint32_t sp = push_return(m);

        const Counted r = run_counted(m, 0x00A002);

        EXPECT_EQ(m.read32(BLOCK), 0x0F0F000Fu);
        EXPECT_EQ(m.read8(task_pass_held), c.held_after);
        EXPECT_EQ(m.d(0), c.d0_after);
        EXPECT_EQ(m.flag(FLAG_Z), c.z);
        expect_return(m, sp);
        EXPECT_EQ(r.cycles, c.cycles);
        EXPECT_EQ(r.instructions, c.instructions);
    }
}

// The BTST's displacement $6000 with the BEQ.W's opcode: BRA.W into the display-slot code, which
// places the slot at A4 and calls the Y placement.
TEST(DecodeEntriesPause, BlankTestDisplacementBranchesIntoTheSlotPlacement) {
    struct Case {
        uint32_t d1, d2, scroll, x;
        uint8_t ccr_after;
    };
    // D2's low word replaces D1's, the long is shifted right by four with its sign and the scroll
    // is added: $1234ABCD becomes $01234ABC, plus $1000 is $01235ABC. In the second case $F0000010
    // becomes $FF000001, and adding $FFFFFFFF gives $FF000000 with a carry.
    const Case cases[] = {
        {0x12345678, 0x0000ABCD, 0x00001000, 0x01235ABC, 0x00},
        {0xF0000000, 0xFFFF0010, 0xFFFFFFFF, 0xFF000000, 0x18},  // the sum carries: X kept from the ADD
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d1);
        GameMachine m;
        m.d(1) = c.d1;
        m.d(2) = c.d2;
        m.a(4) = BLOCK;
        m.write32(slot_scroll_x, c.scroll);
        const uint32_t sp = m.a(7);

        const Counted r = run_counted(m, 0x00A020);

        EXPECT_EQ(m.d(1), c.x);
        EXPECT_EQ(m.d(2), c.d2);
        // The sum is also stored as a long at offset 32 of the slot, and that move clears V and C
        // but leaves X from the addition.
        EXPECT_EQ(m.read32(BLOCK + 32), c.x);
        EXPECT_EQ(ccr(), c.ccr_after);
        expect_call(m, sp, 0x01079C, 0x00010732);
        EXPECT_EQ(r.cycles, 82);
        EXPECT_EQ(r.instructions, 6u);
    }
}

// The resume blanks' parameter words decoded from their middles: the ORIs change the byte at A4,
// D7 and D1, MOVEQ #16 replaces D1; D2 and D3 stay as found. From $00A036 the JSR's last word is
// MOVE.B D0,D5 and the pause-text blank follows.
TEST(DecodeEntriesPause, ResumeBlankWordsFromTheirMiddles) {
    struct Case {
        uint32_t entry;
        uint8_t byte_after;
        uint32_t d1, d2, d3, d5, d7;
        uint32_t return_address;
        int64_t cycles;
        uint64_t instructions;
    };
    // The later the entry, the fewer ORIs run: from $00A028 the byte at A4 keeps its $01, from
    // $00A036 D7 keeps its $43 as well. MOVEQ writes a full long, so D1 becomes $00000010, whereas
    // the pause-text blank loads words and leaves the high halves of D1 to D3.
    const Case cases[] = {
        {0x00A024, 0x3D, 0x00000010, 0x22222222, 0x33333333, 0x55555555, 0x7777777F, 0x00A038, 56, 5},
        {0x00A028, 0x01, 0x00000010, 0x22222222, 0x33333333, 0x55555555, 0x7777777F, 0x00A038, 40, 4},
        {0x00A036, 0x01, 0x22220005, 0x22220001, 0x33337239, 0x555555C0, 0x77777743, 0x00A04A, 48, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        GameMachine m;
        m.a(4) = BLOCK;
        m.write8(BLOCK, 0x01);
        // Only the low byte, $C0, is copied by the MOVE.B, which turns D5 into $555555C0 in the
        // last case.
        m.d(0) = 0x000000C0;
        m.d(1) = 0x22222222;
        m.d(2) = 0x22222222;
        m.d(3) = 0x33333333;
        m.d(5) = 0x55555555;
        m.d(7) = 0x77777743;
        const uint32_t sp = m.a(7);

        const Counted r = run_counted(m, c.entry);

        EXPECT_EQ(m.read8(BLOCK), c.byte_after);
        EXPECT_EQ(m.d(1), c.d1);
        EXPECT_EQ(m.d(2), c.d2);
        EXPECT_EQ(m.d(3), c.d3);
        EXPECT_EQ(m.d(5), c.d5);
        EXPECT_EQ(m.d(7), c.d7);
        // All three entries end in the same routine; the return address tells which blank was
        // queued, $00A038 for the first and $00A04A for the pause text.
        expect_call(m, sp, QUEUE_FILL_BLANK, c.return_address);
        EXPECT_EQ(r.cycles, c.cycles);
        EXPECT_EQ(r.instructions, c.instructions);
    }
}

}  // namespace
