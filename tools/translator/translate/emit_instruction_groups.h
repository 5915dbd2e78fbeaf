// The groups of instructions emit_instruction hands an instruction to, by what their C++ does.
// Each writes the instruction's effect after its fixed cost is charged (an instruction with more
// than one cost charges itself) and returns false for an instruction not of its group.
#pragma once

#include "core/m68k/decoder.h"
#include "emit_context.h"

namespace tools {

// MOVE, MOVEA, MOVEQ, MOVEM, MOVEP, EXG, SWAP, LEA, PEA, LINK, UNLK.
bool emit_data_movement(EmitContext& emit, const M68kInstr& in);
// MOVEM alone: a block of registers to or from memory.
void emit_move_multiple(EmitContext& emit, const M68kInstr& in);
// ADD, SUB, AND, OR, EOR, CMP in all their forms, ADDX, SUBX, ABCD, SBCD, the one-operand
// operations (NEG, NEGX, NOT, NBCD, TAS, CLR, TST, EXT), MULU, MULS, DIVU, DIVS.
bool emit_arithmetic(EmitContext& emit, const M68kInstr& in);
// The shifts and rotations, BTST, BCHG, BCLR, BSET.
bool emit_shift_or_bit(EmitContext& emit, const M68kInstr& in);
// What reads or writes SR, CCR or USP.
bool emit_status_register(EmitContext& emit, const M68kInstr& in);
// What chooses a path by a condition or leaves the routine: Bcc, BRA, DBcc, Scc, BSR, JSR, JMP,
// RTS, RTR, RTE, and the traps (TRAP, TRAPV, CHK, ILLEGAL and the line A and F words).
bool emit_control_flow(EmitContext& emit, const M68kInstr& in);

}  // namespace tools
