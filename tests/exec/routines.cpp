/*
 * Plays short 68000 blocks on the shared cpu state, each routine starting from the PC it finds and
 * leaving the next address there. The sum program is split at its calls: the loop calls out with
 * SUM_RETURN as the return address, the routine for that address stores D0 and calls the tail. The
 * two loops can also stop when the cycle budget is spent and be entered again at their heads.
 * Globals select the faults and collect the calls; nothing here resets them.
 */
#include "routines.h"

#include "translated/runtime/handwritten.h"
#include "exec_fixture.h"

// A loop that stops on its budget and is entered again counts once per entry.
int routine_calls;
CheckFault check_fault = CheckFault::none;
bool check_raises_vblank;
bool fill_fault;
std::vector<ProbeCall> probe_calls;

namespace {

// Aliases of the live cpu arrays, not copies. Dn is indexed as REG_D0 + n and An as REG_A0 + n.
uint32_t* const r = cpu.m68k_regs;
uint8_t* const fl = cpu.m68k_flags;

void set_low_word(int reg, uint32_t value) { r[reg] = (r[reg] & 0xFFFF0000u) | (value & 0xFFFF); }

// DBF Dn: true while the loop goes on (10 cycles), false once the count expires (14).
bool dbf(int reg) {
    // Only the low word counts, and a count of 0 wraps to $FFFF and ends the loop, so a start
    // value of n gives n + 1 passes.
    uint32_t count = (r[reg] - 1) & 0xFFFF;
    set_low_word(reg, count);
    if (count != 0xFFFF) {
        charge(10, 1);
        return true;
    }
    charge(14, 1);
    return false;
}

void probe(int id) {
    routine_calls += 1;
    // Recorded before the charge, so the cycles are those at entry.
    probe_calls.push_back({id, r[REG_PC], irq_pending, cpu.cycles});
    charge(4, 1);
    r[REG_PC] = block::IDLE;
}

}  // namespace

// Entry at SUM_LOOP skips the setup and goes on with A0, D0 and D1 as they stand. From SUM, the
// ten passes write the words 9 down to 0 from $100000, add 45 to the low word of D0 and leave A0
// at $100014.
void sum_routine() {
    routine_calls += 1;
    uint32_t pc = r[REG_PC];
    if (pc == block::SUM) {
        charge(12, 1);  // lea $100000,a0
        r[REG_A0] = 0x100000;
        charge(4, 1);  // moveq #9,d1
        r[REG_D0 + 1] = 9;
        logic_flags<32>(9);
    } else if (pc != block::SUM_LOOP) {
        fatal_bad_entry(pc);
    }
    do {
        charge(8, 1);  // move.w d1,(a0)+
        write16(r[REG_A0], r[REG_D0 + 1]);
        r[REG_A0] += 2;
        logic_flags<16>(r[REG_D0 + 1]);
        charge(4, 1);  // add.w d1,d0
        set_low_word(REG_D0, add<16>(r[REG_D0 + 1], r[REG_D0]));
        if (!dbf(REG_D0 + 1)) break;
        // Tested only after a taken branch, when the registers hold all the loop's state. An
        // expired count goes on to the call even with the budget spent.
        if (cpu.cycles >= cpu.cycle_budget) {
            r[REG_PC] = block::SUM_LOOP;
            return;
        }
    } while (true);
    charge(18, 1);  // jsr sum_sub
    call(block::SUM_SUB, block::SUM_RETURN);
}

void sum_return_routine() {
    routine_calls += 1;
    if (r[REG_PC] != block::SUM_RETURN) fatal_bad_entry(r[REG_PC]);
    charge(20, 1);  // move.l d0,$100100
    write32(0x100100, r[REG_D0]);
    logic_flags<32>(r[REG_D0]);
    charge(18, 1);  // bsr.w sum_tail
    call(block::SUM_TAIL, block::SUM_EXIT);
}

void sum_tail_routine() {
    routine_calls += 1;
    if (r[REG_PC] != block::SUM_TAIL) fatal_bad_entry(r[REG_PC]);
    charge(4, 1);  // swap d0
    // Exchanges the halves: $0000002D becomes $002D0000, and D3 then gets $0000 as its low word.
    r[REG_D0] = r[REG_D0] << 16 | r[REG_D0] >> 16;
    logic_flags<32>(r[REG_D0]);
    charge(4, 1);  // move.w d0,d3
    set_low_word(REG_D0 + 3, r[REG_D0]);
    logic_flags<16>(r[REG_D0]);
    do_return();
}

void jump_to_idle_routine() {
    routine_calls += 1;
    if (r[REG_PC] != block::JUMP_TO_IDLE) fatal_bad_entry(r[REG_PC]);
    charge(10, 1);  // jmp idle
    r[REG_PC] = block::IDLE;
}

void line_reads_routine() {
    routine_calls += 1;
    if (r[REG_PC] != block::LINE_READS) fatal_bad_entry(r[REG_PC]);
    charge(16, 1);  // move.w $3C0006,d0
    set_low_word(REG_D0, read16(0x3C0006));
    logic_flags<16>(r[REG_D0]);
    // The second read of the same address is a bus access of its own, charged separately, so it
    // must not be merged with the first.
    charge(16, 1);  // move.w $3C0006,d1
    set_low_word(REG_D0 + 1, read16(0x3C0006));
    logic_flags<16>(r[REG_D0 + 1]);
    charge(10, 1);  // jmp idle
    r[REG_PC] = block::IDLE;
}

void check_routine() {
    routine_calls += 1;
    if (r[REG_PC] != block::CHECK) fatal_bad_entry(r[REG_PC]);
    CheckFault fault = check_fault;
    charge(4, 1);  // moveq #5,d0
    r[REG_D0] = 5;
    logic_flags<32>(5);
    charge(16, 1);  // move.w d0,$100010
    write16(0x100010, fault == CheckFault::wrong_write ? 6 : r[REG_D0]);
    // Raised between the write and the read, so the request becomes pending while the block still
    // has instructions to run.
    if (check_raises_vblank) irq_pending |= IRQ_VBLANK;
    logic_flags<16>(r[REG_D0]);
    charge(16, 1);  // move.w $100012,d1
    // Without the read D1 keeps its old low word, which the flags and the sum below then use.
    if (fault != CheckFault::first_write_only)
        set_low_word(REG_D0 + 1, read16(fault == CheckFault::read_other ? 0x100014 : 0x100012));
    logic_flags<16>(r[REG_D0 + 1]);
    charge(4, 1);  // add.w d1,d0
    set_low_word(REG_D0, add<16>(r[REG_D0 + 1], r[REG_D0]));
    charge(12, 1);  // lea $100020,a1
    r[REG_A0 + 1] = 0x100020;
    charge(12, 1);  // move.l d0,(a1)
    if (fault != CheckFault::no_long_write && fault != CheckFault::first_write_only)
        write32(r[REG_A0 + 1], r[REG_D0]);
    logic_flags<32>(r[REG_D0]);
    if (fault == CheckFault::extra_read) read16(0x100030);
    charge(10, 1);  // jmp idle
    r[REG_PC] = block::IDLE;

    // These faults come after the normal exit, so the PC ones are not overwritten and wrong_d0
    // leaves the long in memory correct. Faults of bus accesses have already acted and take the
    // default.
    switch (fault) {
        case CheckFault::wrong_d0: r[REG_D0] += 0x100; break;
        case CheckFault::wrong_a1: r[REG_A0 + 1] += 4; break;
        case CheckFault::wrong_z: fl[FLAG_Z] ^= 1; break;
        case CheckFault::wrong_pc: r[REG_PC] = block::IDLE + 2; break;
        case CheckFault::pc_high_byte: r[REG_PC] = 0x01000000 | block::IDLE; break;
        case CheckFault::trace_bit: fl[FLAG_T] = 1; break;
        case CheckFault::wrong_other_sp: r[REG_OTHER_SP] += 2; break;
        default: break;
    }
}

void fill_routine() {
    routine_calls += 1;
    uint32_t pc = r[REG_PC];
    if (pc == block::FILL) {
        charge(12, 1);  // lea $100100,a0
        r[REG_A0] = 0x100100;
        charge(4, 1);  // moveq #34,d1
        r[REG_D0 + 1] = 34;
        logic_flags<32>(34);
    } else if (pc != block::FILL_LOOP) {
        fatal_bad_entry(pc);
    }
    do {
        charge(12, 1);  // move.l d0,(a0)+
        // Taken from D1 before dbf lowers it, so it also holds after a resume. A full run writes
        // 35 longs, the last at $100188.
        bool last = (r[REG_D0 + 1] & 0xFFFF) == 0;
        write32(r[REG_A0], fill_fault && last ? r[REG_D0] ^ 1 : r[REG_D0]);
        r[REG_A0] += 4;
        logic_flags<32>(r[REG_D0]);
        if (!dbf(REG_D0 + 1)) break;
        if (cpu.cycles >= cpu.cycle_budget) {
            r[REG_PC] = block::FILL_LOOP;
            return;
        }
    } while (true);
    charge(10, 1);  // jmp idle
    r[REG_PC] = block::IDLE;
}

void probe_a() { probe(0); }
void probe_b() { probe(1); }
void probe_c() { probe(2); }

// Both entries of the sum loop lead to one function, which tells them apart by the PC.
std::vector<EntryRecord> sum_table() {
    return {
        {block::SUM, sum_routine},
        {block::SUM_LOOP, sum_routine},
        {block::SUM_RETURN, sum_return_routine},
        {block::SUM_TAIL, sum_tail_routine},
        {block::JUMP_TO_IDLE, jump_to_idle_routine},
    };
}
