// Hand-written translated routines for the blocks of rom1.s, under the contract of generated
// code: entry check, cycles and instructions charged before each access, exits by storing the PC.
// Some take a deliberate fault so that --verify has something to find.
#pragma once

#include <cstdint>
#include <vector>

#include "core/entry_table.h"

// Calls of any routine below.
extern int routine_calls;

void sum_routine();           // $1000 and its loop head $1008
void sum_return_routine();    // $1014
void sum_tail_routine();      // $1140
void jump_to_idle_routine();  // $1A00
void line_reads_routine();    // $2200

enum class CheckFault {
    none,
    wrong_d0,          // D0 off by $100
    wrong_a1,          // A1 off by 4
    wrong_z,           // Z inverted
    wrong_pc,          // leaves at $1F02
    pc_high_byte,      // leaves at $01001F00
    trace_bit,         // sets t
    wrong_other_sp,    // other SP off by 2
    wrong_write,       // writes 6 instead of D0 at $100010
    read_other,        // reads $100014 instead of $100012
    extra_read,        // reads $100030 after the long write
    no_long_write,     // leaves the long write out
    first_write_only,  // stops touching the bus after its first write
};
extern CheckFault check_fault;
// Raises the vertical-blank interrupt in the middle of the block, as a device would.
extern bool check_raises_vblank;
void check_routine();  // $2000

extern bool fill_fault;  // the last long written is off by one
void fill_routine();     // $2300 and its loop head $2308

// Probes: accept any PC, record the call, charge one 4-cycle instruction and go to idle.
struct ProbeCall {
    int probe;
    uint32_t pc;
    uint8_t irq_pending;
    int64_t cycles;
};
extern std::vector<ProbeCall> probe_calls;
void probe_a();
void probe_b();
void probe_c();

// The routines of the program at $1000 and of the jump at $1A00.
std::vector<EntryRecord> sum_table();
