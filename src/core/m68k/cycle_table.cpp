// The cycle table of the 68000: every instruction's time, effective-address time included, and
// the data of its path-dependent terms. The interpreter, the disassembler's users and the
// translator all take their counts from here.
//
// The times are those of the 68000 user's manual with this system's conventions: register-source
// long operations are not lengthened, bit operations on Dn cost their maximum, multiplies cost
// their table time whatever the operand, and an instruction that raises an exception costs its
// own time plus the exception's.
#include "core/m68k/decoder_internal.h"

namespace {

// Effective-address calculation time, byte/word or long.
int ea_time(uint8_t mode, bool is_long) {
    int t;
    switch (mode) {
    case M68K_EA_IND:
    case M68K_EA_POSTINC:
    case M68K_EA_IMM: t = 4; break;
    case M68K_EA_PREDEC: t = 6; break;
    case M68K_EA_DISP:
    case M68K_EA_ABS_W:
    case M68K_EA_PC_DISP: t = 8; break;
    case M68K_EA_INDEX:
    case M68K_EA_PC_INDEX: t = 10; break;
    case M68K_EA_ABS_L: t = 12; break;
    default: return 0;
    }
    return is_long ? t + 4 : t;
}

// Destination time of MOVE: like the EA time but -(An) costs no more than (An).
int move_dst_time(uint8_t mode, bool is_long) {
    return mode == M68K_EA_PREDEC ? ea_time(M68K_EA_IND, is_long) : ea_time(mode, is_long);
}

// Times of the control-mode instructions, indexed IND, DISP, INDEX, ABS_W, ABS_L, PC_DISP, PC_INDEX.
int control_time(uint8_t mode, const int (&t)[7]) {
    switch (mode) {
    case M68K_EA_IND: return t[0];
    case M68K_EA_DISP: return t[1];
    case M68K_EA_INDEX: return t[2];
    case M68K_EA_ABS_W: return t[3];
    case M68K_EA_ABS_L: return t[4];
    case M68K_EA_PC_DISP: return t[5];
    case M68K_EA_PC_INDEX: return t[6];
    default: return 0;
    }
}

// Line-F words whose table time is 4 rather than 0.
bool line_f_has_time(uint16_t w) {
    unsigned high = w >> 8;
    if (high == 0xF5) return w != 0xF518;
    return high == 0xF7 || high == 0xF9 || high == 0xFB || high == 0xFD || high == 0xFF;
}

// Binary ALU operations: ADD, SUB, AND, OR, EOR, CMP and their A forms. An immediate source of
// ADD, SUB, AND, OR, ADDA and SUBA costs 2 more than its EA time.
int alu_time(const M68kInstr* in) {
    bool l = in->size == M68K_SIZE_LONG;
    const M68kOperand& s = in->src;
    const M68kOperand& d = in->dst;
    int ea = ea_time(s.mode, l);
    bool slow_immediate = s.mode == M68K_EA_IMM && in->op != M68K_OP_CMP && in->op != M68K_OP_CMPA;
    if (slow_immediate) ea += 2;
    if (d.mode == M68K_EA_DREG && in->op != M68K_OP_EOR) return (l ? 6 : 4) + ea;  // <ea>,Dn
    if (d.mode == M68K_EA_AREG) {  // ADDA, SUBA, CMPA
        if (in->op == M68K_OP_CMPA) return 6 + ea;
        return (l ? 6 : 8) + ea;
    }
    if (d.mode == M68K_EA_DREG) return l ? 8 : 4;  // EOR Dn,Dn
    return (l ? 12 : 8) + ea_time(d.mode, l);       // Dn,<ea>
}

int immediate_time(const M68kInstr* in) {
    bool l = in->size == M68K_SIZE_LONG;
    bool to_reg = in->dst.mode == M68K_EA_DREG;
    switch (in->op) {
    case M68K_OP_CMPI:
        if (to_reg) return l ? 14 : 8;
        return (l ? 12 : 8) + ea_time(in->dst.mode, l);
    case M68K_OP_ANDI:
        if (to_reg) return l ? 14 : 8;
        return (l ? 20 : 12) + ea_time(in->dst.mode, l);
    default:  // ADDI, SUBI, ORI, EORI
        if (to_reg) return l ? 16 : 8;
        return (l ? 20 : 12) + ea_time(in->dst.mode, l);
    }
}

int quick_time(const M68kInstr* in) {  // ADDQ, SUBQ
    bool l = in->size == M68K_SIZE_LONG;
    if (in->dst.mode == M68K_EA_DREG) return l ? 8 : 4;
    // To An the whole register changes: ADDQ.W 4, SUBQ.W 8, both 8 for .L.
    if (in->dst.mode == M68K_EA_AREG) return l || in->op == M68K_OP_SUBQ ? 8 : 4;
    return (l ? 12 : 8) + ea_time(in->dst.mode, l);
}

int single_operand_time(const M68kInstr* in) {  // CLR, NEG, NEGX, NOT
    bool l = in->size == M68K_SIZE_LONG;
    if (in->dst.mode == M68K_EA_DREG) return l ? 6 : 4;
    return (l ? 12 : 8) + ea_time(in->dst.mode, l);
}

int bit_time(const M68kInstr* in) {
    bool dynamic = in->src.mode == M68K_EA_DREG;
    bool to_reg = in->dst.mode == M68K_EA_DREG;
    int ea = ea_time(in->dst.mode, false);
    if (in->op == M68K_OP_BTST) {
        if (to_reg) return dynamic ? 6 : 10;
        return (dynamic ? 4 : 8) + ea;
    }
    if (to_reg) {
        int t = in->op == M68K_OP_BCLR ? 10 : 8;
        return dynamic ? t : t + 4;
    }
    return (dynamic ? 8 : 12) + ea;
}

int shift_time(M68kInstr* in) {
    if (in->dst.mode != M68K_EA_DREG) return 8 + ea_time(in->dst.mode, false);
    int base = in->size == M68K_SIZE_LONG ? 8 : 6;
    if (in->src.mode == M68K_EA_QUICK) return base + 2 * static_cast<int>(in->src.value);
    in->timing = M68K_TIME_SHIFT_REG;
    in->per_count = 2;
    return base;
}

int movem_time(M68kInstr* in) {
    in->timing = M68K_TIME_MOVEM;
    in->per_count = in->size == M68K_SIZE_LONG ? 8 : 4;
    if (in->src.mode == M68K_EA_REGLIST) {  // registers to memory
        if (in->dst.mode == M68K_EA_PREDEC) return 8;
        static constexpr int t[7] = {8, 12, 14, 12, 16, 0, 0};
        return control_time(in->dst.mode, t);
    }
    if (in->src.mode == M68K_EA_POSTINC) return 12;
    static constexpr int t[7] = {12, 16, 18, 16, 20, 16, 18};
    return control_time(in->src.mode, t);
}

int instruction_time(M68kInstr* in) {
    bool l = in->size == M68K_SIZE_LONG;
    switch (in->op) {
    case M68K_OP_ILLEGAL: return in->opcode == 0x4AFC ? 4 : 0;
    case M68K_OP_LINE_A: return 4;
    case M68K_OP_LINE_F: return line_f_has_time(in->opcode) ? 4 : 0;
    case M68K_OP_MOVE:
        return 4 + ea_time(in->src.mode, l) + move_dst_time(in->dst.mode, l);
    case M68K_OP_MOVEA: return 4 + ea_time(in->src.mode, l);
    case M68K_OP_MOVEQ: return 4;
    case M68K_OP_ADD:
    case M68K_OP_SUB:
    case M68K_OP_AND:
    case M68K_OP_OR:
    case M68K_OP_EOR:
    case M68K_OP_CMP:
    case M68K_OP_ADDA:
    case M68K_OP_SUBA:
    case M68K_OP_CMPA: return alu_time(in);
    case M68K_OP_ADDI:
    case M68K_OP_SUBI:
    case M68K_OP_ORI:
    case M68K_OP_EORI:
    case M68K_OP_ANDI:
    case M68K_OP_CMPI: return immediate_time(in);
    case M68K_OP_ADDQ:
    case M68K_OP_SUBQ: return quick_time(in);
    case M68K_OP_ORI_CCR:
    case M68K_OP_ANDI_CCR:
    case M68K_OP_EORI_CCR:
    case M68K_OP_ORI_SR:
    case M68K_OP_ANDI_SR:
    case M68K_OP_EORI_SR: return 20;
    case M68K_OP_CLR:
    case M68K_OP_NEG:
    case M68K_OP_NEGX:
    case M68K_OP_NOT: return single_operand_time(in);
    case M68K_OP_NBCD: return in->dst.mode == M68K_EA_DREG ? 6 : 8 + ea_time(in->dst.mode, false);
    case M68K_OP_TST: return 4 + ea_time(in->dst.mode, l);
    case M68K_OP_TAS: return in->dst.mode == M68K_EA_DREG ? 4 : 14 + ea_time(in->dst.mode, false);
    case M68K_OP_SCC:
        if (in->dst.mode == M68K_EA_DREG) {
            in->timing = M68K_TIME_SCC;
            in->cycles_alt = 4;
            return 6;
        }
        return 8 + ea_time(in->dst.mode, false);
    case M68K_OP_ASL:
    case M68K_OP_ASR:
    case M68K_OP_LSL:
    case M68K_OP_LSR:
    case M68K_OP_ROL:
    case M68K_OP_ROR:
    case M68K_OP_ROXL:
    case M68K_OP_ROXR: return shift_time(in);
    case M68K_OP_BTST:
    case M68K_OP_BCHG:
    case M68K_OP_BCLR:
    case M68K_OP_BSET: return bit_time(in);
    case M68K_OP_MOVEP: return l ? 24 : 16;
    case M68K_OP_BCC:
        in->timing = M68K_TIME_BRANCH;
        in->cycles_alt = in->size == M68K_SIZE_WORD ? 12 : 8;
        return 10;
    case M68K_OP_BRA: return 10;
    case M68K_OP_BSR: return 18;
    case M68K_OP_DBCC:
        in->timing = M68K_TIME_DBCC;
        in->cycles_alt = 10;
        in->cycles_alt2 = 14;
        return 12;
    case M68K_OP_JMP: {
        static constexpr int t[7] = {8, 10, 14, 10, 12, 10, 14};
        return control_time(in->src.mode, t);
    }
    case M68K_OP_JSR: {
        static constexpr int t[7] = {16, 18, 22, 18, 20, 18, 22};
        return control_time(in->src.mode, t);
    }
    case M68K_OP_LEA: {
        static constexpr int t[7] = {4, 8, 12, 8, 12, 8, 12};
        return control_time(in->src.mode, t);
    }
    case M68K_OP_PEA: {
        static constexpr int t[7] = {12, 16, 20, 16, 20, 16, 20};
        return control_time(in->src.mode, t);
    }
    case M68K_OP_MOVEM: return movem_time(in);
    case M68K_OP_ADDX:
    case M68K_OP_SUBX:
        if (in->src.mode == M68K_EA_DREG) return l ? 8 : 4;
        return l ? 30 : 18;
    case M68K_OP_CMPM: return l ? 20 : 12;
    case M68K_OP_ABCD:
    case M68K_OP_SBCD: return in->src.mode == M68K_EA_DREG ? 6 : 18;
    case M68K_OP_CHK: return 10 + ea_time(in->src.mode, false);
    case M68K_OP_DIVU: return 140 + ea_time(in->src.mode, false);
    case M68K_OP_DIVS: return 158 + ea_time(in->src.mode, false);
    case M68K_OP_MULU:
    case M68K_OP_MULS: return 38 + ea_time(in->src.mode, false);
    case M68K_OP_EXG: return 6;
    case M68K_OP_EXT: return 4;
    case M68K_OP_SWAP: return 4;
    case M68K_OP_LINK: return 16;
    case M68K_OP_UNLK: return 12;
    case M68K_OP_MOVE_TO_CCR:
    case M68K_OP_MOVE_TO_SR: return 12 + ea_time(in->src.mode, false);
    case M68K_OP_MOVE_FROM_SR: return in->dst.mode == M68K_EA_DREG ? 6 : 8 + ea_time(in->dst.mode, false);
    case M68K_OP_MOVE_USP: return 4;
    case M68K_OP_NOP: return 4;
    case M68K_OP_RESET: return 132;
    case M68K_OP_RTE: return 20;
    case M68K_OP_RTR: return 20;
    case M68K_OP_RTS: return 16;
    case M68K_OP_STOP: return 4;
    case M68K_OP_TRAPV: return 4;
    case M68K_OP_TRAP: return 4;
    default: return 0;
    }
}

}  // namespace

void m68k_assign_cycles(M68kInstr* in) {
    in->timing = M68K_TIME_FIXED;
    in->per_count = 0;
    in->cycles_alt = 0;
    in->cycles_alt2 = 0;
    in->cycles = static_cast<uint16_t>(instruction_time(in));
    // The table time of RESET is 0; the 132 are the reset pulse, which a violation never reaches.
    int table_time = in->op == M68K_OP_RESET ? 0 : in->cycles;
    in->cycles_trap = static_cast<uint16_t>(table_time + M68K_EXCEPTION_CYCLES);
}
