// 68000 instruction decoder and cycle table: the one description of every opcode that the
// interpreter, the disassembler and the 68000-to-C++ translator share, so that they never
// disagree on what an instruction is, how long it is or what it costs.
//
// Usage:
//     M68kInstr in;
//     unsigned length = m68k_decode(&in, pc, read_word, context);
// decodes the instruction at pc, reading the opcode and its extension words through read_word.
// m68k_decode_opcode() gives everything that the opcode word alone determines (on the 68000 that
// includes the length and the base cycle count) without reading any extension word.
//
// Pure functions: no state, no allocation, safe to call from any thread.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- Operation kinds --------------------------------------------------------------------------
// One value per 68000 mnemonic. Forms that differ only in their operands share a kind (ADD <ea>,Dn
// and ADD Dn,<ea> are both M68K_OP_ADD; the operands tell the direction). The order is part of the
// stable interface: new kinds are only ever appended before M68K_OP_COUNT.
enum M68kOp : uint8_t {
    M68K_OP_ILLEGAL,     // unassigned word or ILLEGAL ($4AFC): illegal-instruction exception (vector 4)
    M68K_OP_LINE_A,      // $Axxx: vector 10
    M68K_OP_LINE_F,      // $Fxxx: vector 11
    M68K_OP_ABCD,
    M68K_OP_ADD,
    M68K_OP_ADDA,
    M68K_OP_ADDI,
    M68K_OP_ADDQ,
    M68K_OP_ADDX,
    M68K_OP_AND,
    M68K_OP_ANDI,
    M68K_OP_ANDI_CCR,    // ANDI #imm,CCR
    M68K_OP_ANDI_SR,     // ANDI #imm,SR (privileged)
    M68K_OP_ASL,
    M68K_OP_ASR,
    M68K_OP_BCC,         // Bcc with cond 2-15
    M68K_OP_BRA,
    M68K_OP_BSR,
    M68K_OP_BCHG,
    M68K_OP_BCLR,
    M68K_OP_BSET,
    M68K_OP_BTST,
    M68K_OP_CHK,
    M68K_OP_CLR,
    M68K_OP_CMP,
    M68K_OP_CMPA,
    M68K_OP_CMPI,
    M68K_OP_CMPM,
    M68K_OP_DBCC,        // DBcc with any cond (DBT = cond 0, DBRA/DBF = cond 1)
    M68K_OP_DIVS,
    M68K_OP_DIVU,
    M68K_OP_EOR,
    M68K_OP_EORI,
    M68K_OP_EORI_CCR,
    M68K_OP_EORI_SR,     // privileged
    M68K_OP_EXG,
    M68K_OP_EXT,         // size WORD: byte to word; LONG: word to long
    M68K_OP_JMP,
    M68K_OP_JSR,
    M68K_OP_LEA,
    M68K_OP_LINK,
    M68K_OP_LSL,
    M68K_OP_LSR,
    M68K_OP_MOVE,
    M68K_OP_MOVEA,
    M68K_OP_MOVE_TO_CCR,
    M68K_OP_MOVE_FROM_SR,
    M68K_OP_MOVE_TO_SR,  // privileged
    M68K_OP_MOVE_USP,    // MOVE An,USP or MOVE USP,An (privileged); the operands tell the direction
    M68K_OP_MOVEM,       // the operands tell the direction: REGLIST source = registers to memory
    M68K_OP_MOVEP,
    M68K_OP_MOVEQ,
    M68K_OP_MULS,
    M68K_OP_MULU,
    M68K_OP_NBCD,
    M68K_OP_NEG,
    M68K_OP_NEGX,
    M68K_OP_NOP,
    M68K_OP_NOT,
    M68K_OP_OR,
    M68K_OP_ORI,
    M68K_OP_ORI_CCR,
    M68K_OP_ORI_SR,      // privileged
    M68K_OP_PEA,
    M68K_OP_RESET,       // privileged
    M68K_OP_ROL,
    M68K_OP_ROR,
    M68K_OP_ROXL,
    M68K_OP_ROXR,
    M68K_OP_RTE,         // privileged
    M68K_OP_RTR,
    M68K_OP_RTS,
    M68K_OP_SBCD,
    M68K_OP_SCC,
    M68K_OP_STOP,        // privileged
    M68K_OP_SUB,
    M68K_OP_SUBA,
    M68K_OP_SUBI,
    M68K_OP_SUBQ,
    M68K_OP_SUBX,
    M68K_OP_SWAP,
    M68K_OP_TAS,
    M68K_OP_TRAP,
    M68K_OP_TRAPV,
    M68K_OP_TST,
    M68K_OP_UNLK,
    M68K_OP_COUNT
};

// Lower-case mnemonic without size or condition ("add", "bcc", "move_usp" is "move", ...).
const char* m68k_op_name(M68kOp op);

// Operand size in bytes; M68K_SIZE_NONE for unsized instructions (LEA, Bcc, NOP, EXG, ...).
enum M68kSize : uint8_t { M68K_SIZE_NONE = 0, M68K_SIZE_BYTE = 1, M68K_SIZE_WORD = 2, M68K_SIZE_LONG = 4 };

// ---- Operands ---------------------------------------------------------------------------------
enum M68kEaMode : uint8_t {
    M68K_EA_NONE,      // no operand
    M68K_EA_DREG,      // Dn
    M68K_EA_AREG,      // An
    M68K_EA_IND,       // (An)
    M68K_EA_POSTINC,   // (An)+   (byte steps of A7 are 2)
    M68K_EA_PREDEC,    // -(An)   (byte steps of A7 are 2)
    M68K_EA_DISP,      // d16(An)
    M68K_EA_INDEX,     // d8(An,Xn.S)
    M68K_EA_ABS_W,     // (xxx).W
    M68K_EA_ABS_L,     // (xxx).L
    M68K_EA_PC_DISP,   // d16(PC)
    M68K_EA_PC_INDEX,  // d8(PC,Xn.S)
    M68K_EA_IMM,       // #imm held in extension words
    M68K_EA_QUICK,     // #imm held in the opcode: ADDQ/SUBQ 1-8, MOVEQ, shift count 1-8, TRAP vector
    M68K_EA_SR,        // the status register (xxxI #,SR, MOVE to/from SR)
    M68K_EA_CCR,       // the condition codes (xxxI #,CCR, MOVE to CCR)
    M68K_EA_USP,       // the user stack pointer (MOVE USP)
    M68K_EA_REGLIST,   // MOVEM register list
};

struct M68kOperand {
    uint8_t mode;        // M68kEaMode
    uint8_t reg;         // register number 0-7 of the Dn/An based modes
    uint8_t index_reg;   // INDEX/PC_INDEX: 0-7 = D0-D7, 8-15 = A0-A7
    uint8_t index_long;  // INDEX/PC_INDEX: 1 for Xn.L, 0 for Xn.W (sign-extended)
    int32_t disp;        // DISP/INDEX/PC_DISP/PC_INDEX: displacement, sign-extended (m68k_decode only)
    // ABS_W: the address (sign-extended to 32 bits); ABS_L: the address; IMM: the value (byte: low
    // 8 bits of its word, word: 16 bits, long: 32 bits); QUICK: the value (MOVEQ sign-extended to
    // 32 bits); REGLIST: the mask in register order, bit 0 = D0 ... bit 15 = A7 (already reversed
    // for -(An)). PC_DISP: the effective address ext_pc + disp. (m68k_decode only, except QUICK.)
    uint32_t value;
    // PC_DISP/PC_INDEX: address of the extension word, the base the displacement is added to.
    uint32_t ext_pc;
};

// ---- Control flow ---------------------------------------------------------------------------
enum M68kFlow : uint8_t {
    M68K_FLOW_NEXT,         // continues with the next instruction
    M68K_FLOW_BRANCH,       // Bcc, DBcc: to `target` or on
    M68K_FLOW_JUMP,         // BRA: to `target`
    M68K_FLOW_CALL,         // BSR: to `target`, pushing the next address
    M68K_FLOW_JUMP_EA,      // JMP <ea>: to the computed address of the source operand
    M68K_FLOW_CALL_EA,      // JSR <ea>
    M68K_FLOW_RETURN,       // RTS, RTR, RTE: from the stack
    M68K_FLOW_EXCEPTION,    // always raises an exception: TRAP, ILLEGAL, line A/F, unassigned words
    M68K_FLOW_STOP,         // STOP
    M68K_FLOW_SR_WRITE,     // writes S, T or the interrupt mask (MOVE/ANDI/ORI/EORI to SR)
};

// Attribute bits of an instruction.
enum : uint8_t {
    M68K_ATTR_PRIVILEGED = 1,  // in user state raises the privilege violation (vector 8)
    M68K_ATTR_MAY_TRAP = 2,    // raises an exception depending on data: CHK, DIVU, DIVS, TRAPV
};

// ---- Cycles -----------------------------------------------------------------------------------
// An instruction costs `cycles` (the 68000 table time with the effective-address time included)
// plus the path-dependent term that `timing` names. When it raises an exception instead (TRAP,
// TRAPV taken, CHK out of bounds, division by zero, privilege violation in user state, illegal,
// line A/F) it costs `cycles_trap` in all: its table time + M68K_EXCEPTION_CYCLES. For most
// instructions that is cycles + 34; RESET differs (its table time is 0, executing it costs 132).
constexpr int M68K_EXCEPTION_CYCLES = 34;
// An autovectored interrupt entry, charged on its own, outside any instruction.
constexpr int M68K_INTERRUPT_CYCLES = 44;

enum M68kTiming : uint8_t {
    M68K_TIME_FIXED,      // cycles
    M68K_TIME_BRANCH,     // Bcc: cycles when taken, cycles_alt when not taken
    M68K_TIME_DBCC,       // cycles when the condition is true (falls through); cycles_alt when the
                          // counter is decremented and the loop branches; cycles_alt2 when the
                          // counter expires (becomes $FFFF) and it falls through
    M68K_TIME_SCC,        // cycles when the condition is true, cycles_alt when false
    M68K_TIME_SHIFT_REG,  // cycles + per_count * (Dx & 63), Dx the count register
    M68K_TIME_MOVEM,      // cycles + per_count * (registers in the list); m68k_decode() folds the
                          // count in, so `cycles` of a fully decoded MOVEM is already the total
};

struct M68kInstr {
    uint32_t pc;        // address of the opcode word (m68k_decode only)
    uint16_t opcode;
    uint8_t op;         // M68kOp
    uint8_t size;       // M68kSize
    uint8_t cond;       // BCC/DBCC/SCC: condition 0-15 (0 T, 1 F, 2 HI, 3 LS, 4 CC, 5 CS, 6 NE, 7 EQ,
                        // 8 VC, 9 VS, 10 PL, 11 MI, 12 GE, 13 LT, 14 GT, 15 LE); BRA 0, BSR 1
    uint8_t length;     // bytes, opcode word included: 2-10
    uint8_t flow;       // M68kFlow
    uint8_t attrs;      // M68K_ATTR_* bits
    M68kOperand src;    // first operand in assembler order (e.g. ADD D0,(A1): src D0, dst (A1))
    M68kOperand dst;    // second operand; single-operand instructions use dst (CLR, NEG, Scc, TST,
                        // JMP/JSR/PEA use src: they read an address, not a destination)
    uint32_t target;    // BCC/BRA/BSR/DBCC: branch target, pc + 2 + displacement (m68k_decode only)
    uint16_t cycles;    // see above
    uint8_t timing;     // M68kTiming
    uint8_t per_count;  // SHIFT_REG: 2; MOVEM: 4 (word) or 8 (long)
    uint16_t cycles_alt;
    uint16_t cycles_alt2;
    uint16_t cycles_trap;  // the whole cost when the instruction raises an exception (see above)
};

// Reads the 16-bit word at a 68000 address (the callee masks the address to 24 bits and ignores
// bit 0). context is passed through unchanged.
using M68kReadWord = uint16_t (*)(void* context, uint32_t address);

// Decodes what the opcode word alone determines: op, size, cond, operand modes and registers
// (QUICK values included), flow, attrs, length and all cycle fields (MOVEM: base and per_count,
// the list is not known). pc, target and the extension-word fields of the operands are zero.
// Returns the length in bytes. Every word decodes: unassigned words give M68K_OP_ILLEGAL.
unsigned m68k_decode_opcode(M68kInstr* out, uint16_t opcode);

// Decodes the instruction at pc completely, reading the opcode at pc and extension words at
// pc + 2 onwards through read_word. Returns the length in bytes (== out->length).
unsigned m68k_decode(M68kInstr* out, uint32_t pc, M68kReadWord read_word, void* context);

// The cycles an instruction costs on the paths the timing field describes. `taken`: Bcc taken,
// DBcc branches, Scc condition true; `expired`: DBcc counter expired; `count`: the shift count
// register's value (reduced modulo 64 here) or the MOVEM register count of an opcode-only decode.
int m68k_cycles_for_path(const M68kInstr* in, bool taken, bool expired, uint32_t count);

// Writes the instruction in Motorola syntax ("move.w  (a0)+, d1", "bne.s   $001234") into buffer
// (at most size bytes, NUL-terminated; 136 bytes always suffice).
void m68k_format_instr(const M68kInstr* in, char* buffer, size_t size);
