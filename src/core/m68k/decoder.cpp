// Opcode decoding of the 68000: which instruction a word is, its operands and its length.
// Cycle counts are assigned in cycle_table.cpp from the result.
#include "core/m68k/decoder.h"

#include "core/m68k/decoder_internal.h"

namespace {

// Effective-address categories of the 68000's addressing-mode tables.
enum : unsigned {
    // Each category has its own bit, so a class can demand two at once: data alterable needs bits
    // 1 and 8 both set.
    CAT_DATA = 1,      // everything but An
    CAT_MEMORY = 2,    // everything but Dn and An
    CAT_CONTROL = 4,   // no register, no (An)+, -(An), #imm
    CAT_ALTERABLE = 8  // no PC-relative, no #imm
};

// Which categories each mode belongs to, indexed by M68kEaMode.
constexpr unsigned mode_categories[] = {
    0,                                                // NONE
    CAT_DATA | CAT_ALTERABLE,                         // DREG
    CAT_ALTERABLE,                                    // AREG
    CAT_DATA | CAT_MEMORY | CAT_CONTROL | CAT_ALTERABLE,  // IND
    CAT_DATA | CAT_MEMORY | CAT_ALTERABLE,            // POSTINC
    CAT_DATA | CAT_MEMORY | CAT_ALTERABLE,            // PREDEC
    CAT_DATA | CAT_MEMORY | CAT_CONTROL | CAT_ALTERABLE,  // DISP
    CAT_DATA | CAT_MEMORY | CAT_CONTROL | CAT_ALTERABLE,  // INDEX
    CAT_DATA | CAT_MEMORY | CAT_CONTROL | CAT_ALTERABLE,  // ABS_W
    CAT_DATA | CAT_MEMORY | CAT_CONTROL | CAT_ALTERABLE,  // ABS_L
    CAT_DATA | CAT_MEMORY | CAT_CONTROL,              // PC_DISP
    CAT_DATA | CAT_MEMORY | CAT_CONTROL,              // PC_INDEX
    CAT_DATA | CAT_MEMORY,                            // IMM
};

// Allowed sets, as lists of required categories.
enum EaClass : unsigned {
    EA_ANY,             // every mode
    EA_DATA,            // data
    EA_DATA_ALT,        // data alterable
    EA_MEM_ALT,         // memory alterable
    EA_CONTROL,         // control
    EA_ALTERABLE,       // alterable
    EA_CONTROL_ALT,     // control alterable
    EA_MOVEM_TO_MEM,    // control alterable or -(An)
    EA_MOVEM_FROM_MEM,  // control or (An)+
    EA_DATA_NO_IMM,     // data except #imm (BTST #n,<ea>)
};

// The operand mode of the 6-bit field mode:reg, NONE for the reserved combinations.
M68kEaMode ea_mode_of(unsigned mode, unsigned reg) {
    // Modes 0-6 name the mode directly and reg is a register number. Mode 7 has no register, so
    // reg picks the mode instead, and its values 5-7 are reserved. The default also takes mode 7,
    // which relies on callers masking the field to three bits.
    switch (mode) {
    case 0: return M68K_EA_DREG;
    case 1: return M68K_EA_AREG;
    case 2: return M68K_EA_IND;
    case 3: return M68K_EA_POSTINC;
    case 4: return M68K_EA_PREDEC;
    case 5: return M68K_EA_DISP;
    case 6: return M68K_EA_INDEX;
    default:
        switch (reg) {
        case 0: return M68K_EA_ABS_W;
        case 1: return M68K_EA_ABS_L;
        case 2: return M68K_EA_PC_DISP;
        case 3: return M68K_EA_PC_INDEX;
        case 4: return M68K_EA_IMM;
        default: return M68K_EA_NONE;
        }
    }
}

// Tests a mode against one allowed set by looking up its categories, so the decoders below can
// state an operand rule as a single class name.
bool mode_in_class(M68kEaMode m, EaClass cls) {
    // Needed for EA_ANY, which accepts without looking at the categories and would otherwise let a
    // reserved encoding through.
    if (m == M68K_EA_NONE) return false;
    unsigned c = mode_categories[m];
    switch (cls) {
    case EA_ANY: return true;
    case EA_DATA: return c & CAT_DATA;
    case EA_DATA_ALT: return (c & CAT_DATA) && (c & CAT_ALTERABLE);
    case EA_MEM_ALT: return (c & CAT_MEMORY) && (c & CAT_ALTERABLE);
    case EA_CONTROL: return c & CAT_CONTROL;
    case EA_ALTERABLE: return c & CAT_ALTERABLE;
    case EA_CONTROL_ALT: return (c & CAT_CONTROL) && (c & CAT_ALTERABLE);
    // -(An) and (An)+ are not control modes, so no combination of categories gives the two MOVEM
    // sets. The extra mode is therefore compared by name here and in the next case.
    case EA_MOVEM_TO_MEM: return m == M68K_EA_PREDEC || ((c & CAT_CONTROL) && (c & CAT_ALTERABLE));
    case EA_MOVEM_FROM_MEM: return m == M68K_EA_POSTINC || (c & CAT_CONTROL);
    case EA_DATA_NO_IMM: return (c & CAT_DATA) && m != M68K_EA_IMM;
    }
    return false;
}

// Sets operand o from the low six bits of `field` (mode in bits 5-3, register in 2-0) when the
// mode is in cls. Returns false for a mode outside the class.
bool set_ea(M68kOperand* o, unsigned field, EaClass cls) {
    M68kEaMode m = ea_mode_of((field >> 3) & 7, field & 7);
    // The operand is left untouched on refusal, but a decoder may already have filled other
    // fields. m68k_decode_opcode throws those away when the decoder returns false.
    if (!mode_in_class(m, cls)) return false;
    o->mode = m;
    // For the mode 7 group this is the selector 0-4 and not a register number, so read mode before
    // using reg.
    o->reg = static_cast<uint8_t>(field & 7);
    return true;
}

// Masks the register itself, so callers can pass the opcode word unshifted for bits 2-0 or shifted
// by 9 for bits 11-9. No mode check is made here: the caller has already settled that the form is
// valid.
void set_reg(M68kOperand* o, M68kEaMode mode, unsigned reg) {
    o->mode = mode;
    o->reg = static_cast<uint8_t>(reg & 7);
}

// For values held in the opcode word itself. A quick operand counts no extension words and
// read_operand leaves it alone, so the value set here is final.
void set_quick(M68kOperand* o, uint32_t value) {
    o->mode = M68K_EA_QUICK;
    o->value = value;
}

// Marks the operand as immediate without a value. The value lies in the extension words, so it is
// filled in by read_operand and is absent when just the opcode has been decoded.
void set_imm(M68kOperand* o) { o->mode = M68K_EA_IMM; }

// Size field 00/01/10 of most instructions; 0 for 11.
uint8_t size_of_field(unsigned bits) {
    static constexpr uint8_t sizes[4] = {M68K_SIZE_BYTE, M68K_SIZE_WORD, M68K_SIZE_LONG, 0};
    return sizes[bits & 3];
}

// Helpers that fill an instruction and report success, so that the per-line decoders read as
// the opcode map.
bool make(M68kInstr* in, M68kOp op, uint8_t size) {
    in->op = op;
    in->size = size;
    return true;
}

// ---- Line 0: immediate operations, bit operations, MOVEP -------------------------------------
bool decode_line_0(M68kInstr* in, unsigned w) {
    unsigned ea = w & 0x3F;
    // Bit 8 set means MOVEP or a bit operation whose bit number is in a data register. Clear means
    // a form with an immediate source.
    if (w & 0x100) {
        unsigned dn = (w >> 9) & 7;
        // An is no valid target for a bit operation, and MOVEP occupies that encoding. It has to
        // be picked out before set_ea would refuse the mode.
        if (((w >> 3) & 7) == 1) {  // MOVEP
            make(in, M68K_OP_MOVEP, (w & 0x40) ? M68K_SIZE_LONG : M68K_SIZE_WORD);
            // Bit 7 gives the direction, register to memory when set. The memory side is d16(An)
            // although the mode bits say An, so it is set by hand and brings one extension word.
            if (w & 0x80) {
                set_reg(&in->src, M68K_EA_DREG, dn);
                set_reg(&in->dst, M68K_EA_DISP, w);
            } else {
                set_reg(&in->src, M68K_EA_DISP, w);
                set_reg(&in->dst, M68K_EA_DREG, dn);
            }
            return true;
        }
        static constexpr M68kOp bit_ops[4] = {M68K_OP_BTST, M68K_OP_BCHG, M68K_OP_BCLR, M68K_OP_BSET};
        M68kOp op = bit_ops[(w >> 6) & 3];
        set_reg(&in->src, M68K_EA_DREG, dn);
        // BTST just reads its operand, so PC-relative and immediate operands are accepted. The
        // other three write the result back and need an alterable one.
        if (!set_ea(&in->dst, ea, op == M68K_OP_BTST ? EA_DATA : EA_DATA_ALT)) return false;
        // The size follows from the operand: a bit operation works on all 32 bits of a data
        // register but on one byte of memory. 0x0101 (BTST D0,D1) gives long, 0x0110 (BTST
        // D0,(A0)) gives byte.
        return make(in, op, in->dst.mode == M68K_EA_DREG ? M68K_SIZE_LONG : M68K_SIZE_BYTE);
    }
    unsigned kind = (w >> 9) & 7;
    if (kind == 4) {  // static bit operations
        static constexpr M68kOp bit_ops[4] = {M68K_OP_BTST, M68K_OP_BCHG, M68K_OP_BCLR, M68K_OP_BSET};
        M68kOp op = bit_ops[(w >> 6) & 3];
        set_imm(&in->src);
        if (!set_ea(&in->dst, ea, op == M68K_OP_BTST ? EA_DATA_NO_IMM : EA_DATA_ALT)) return false;
        make(in, op, in->dst.mode == M68K_EA_DREG ? M68K_SIZE_LONG : M68K_SIZE_BYTE);
        return true;
    }
    // Also keeps kind within the seven entries of imm_ops below.
    if (kind == 7) return false;
    uint8_t size = size_of_field(w >> 6);
    if (size == 0) return false;
    // 0x3C is the encoding of #imm, which as a destination stands for CCR or SR here. It must be
    // caught before the EA_DATA_ALT test below, which refuses immediates. SUBI, ADDI and CMPI have
    // no such form and fall through to that refusal.
    if (ea == 0x3C && (kind == 0 || kind == 1 || kind == 5)) {  // to CCR / SR
        if (size == M68K_SIZE_LONG) return false;
        set_imm(&in->src);
        // The size chooses the register: byte is CCR, word is the whole SR. Writing SR is
        // privileged and can change the processor's mode and interrupt mask, hence the separate
        // flow.
        bool sr = size == M68K_SIZE_WORD;
        in->dst.mode = sr ? M68K_EA_SR : M68K_EA_CCR;
        static constexpr M68kOp ccr_ops[3] = {M68K_OP_ORI_CCR, M68K_OP_ANDI_CCR, M68K_OP_EORI_CCR};
        static constexpr M68kOp sr_ops[3] = {M68K_OP_ORI_SR, M68K_OP_ANDI_SR, M68K_OP_EORI_SR};
        // Packs kinds 0, 1 and 5 into table indexes 0, 1 and 2.
        unsigned i = kind == 5 ? 2 : kind;
        if (sr) {
            in->attrs |= M68K_ATTR_PRIVILEGED;
            in->flow = M68K_FLOW_SR_WRITE;
        }
        return make(in, sr ? sr_ops[i] : ccr_ops[i], size);
    }
    // Indexed by bits 11-9. Slot 4 just keeps the positions right: kind 4 has returned above as a
    // bit operation.
    static constexpr M68kOp imm_ops[7] = {M68K_OP_ORI,  M68K_OP_ANDI, M68K_OP_SUBI, M68K_OP_ADDI,
                                          M68K_OP_ILLEGAL, M68K_OP_EORI, M68K_OP_CMPI};
    set_imm(&in->src);
    if (!set_ea(&in->dst, ea, EA_DATA_ALT)) return false;
    return make(in, imm_ops[kind], size);
}

// ---- Lines 1-3: MOVE, MOVEA --------------------------------------------------------------------
bool decode_move(M68kInstr* in, unsigned w) {
    static constexpr uint8_t sizes[4] = {0, M68K_SIZE_BYTE, M68K_SIZE_LONG, M68K_SIZE_WORD};
    uint8_t size = sizes[w >> 12];
    if (!set_ea(&in->src, w & 0x3F, EA_ANY)) return false;
    if (size == M68K_SIZE_BYTE && in->src.mode == M68K_EA_AREG) return false;
    // The destination field is stored register first, in bits 11-9, with the mode in bits 8-6.
    // This swaps it into the usual mode:reg order. For 0x23FC the mode is 7 and the register 1,
    // giving 0x39, an absolute long address.
    unsigned dst_field = ((w >> 3) & 0x38) | ((w >> 9) & 7);
    // Must come before the set_ea below, since An is not data alterable and MOVEA would be
    // refused. Byte moves to an address register do not exist.
    if (((w >> 6) & 7) == 1) {
        if (size == M68K_SIZE_BYTE) return false;
        set_reg(&in->dst, M68K_EA_AREG, w >> 9);
        return make(in, M68K_OP_MOVEA, size);
    }
    if (!set_ea(&in->dst, dst_field, EA_DATA_ALT)) return false;
    return make(in, M68K_OP_MOVE, size);
}

// ---- Line 4: miscellaneous --------------------------------------------------------------------
bool decode_line_4(M68kInstr* in, unsigned w) {
    unsigned ea = w & 0x3F;
    unsigned reg = w & 7;
    if (w & 0x100) {
        unsigned an = (w >> 9) & 7;
        switch ((w >> 6) & 3) {
        case 2:  // CHK.W <ea>,Dn
            if (!set_ea(&in->src, ea, EA_DATA)) return false;
            set_reg(&in->dst, M68K_EA_DREG, an);
            // CHK normally goes on to the next instruction, so the possible trap is noted as an
            // attribute and flow is not changed.
            in->attrs |= M68K_ATTR_MAY_TRAP;
            return make(in, M68K_OP_CHK, M68K_SIZE_WORD);
        case 3:  // LEA <ea>,An
            if (!set_ea(&in->src, ea, EA_CONTROL)) return false;
            set_reg(&in->dst, M68K_EA_AREG, an);
            return make(in, M68K_OP_LEA, M68K_SIZE_LONG);
        default: return false;
        }
    }
    // Bit 8 is clear from here on, so sub is even. That is why the cases are even numbers and why
    // sub >> 1 indexes the four-entry table below without gaps.
    unsigned sub = (w >> 8) & 0xF;
    unsigned size_bits = (w >> 6) & 3;
    switch (sub) {
    case 0x0:  // NEGX / MOVE from SR
    case 0x2:  // CLR
    case 0x4:  // NEG / MOVE to CCR
    case 0x6:  // NOT / MOVE to SR
        // Size 11 is not a size here: it turns the group into moves to and from the status
        // register.
        if (size_bits == 3) {
            if (sub == 0x0) {
                in->src.mode = M68K_EA_SR;
                if (!set_ea(&in->dst, ea, EA_DATA_ALT)) return false;
                // No privileged mark here, unlike the move to SR: the 68000 lets user programs
                // read SR.
                return make(in, M68K_OP_MOVE_FROM_SR, M68K_SIZE_WORD);
            }
            if (sub == 0x2) return false;
            if (!set_ea(&in->src, ea, EA_DATA)) return false;
            if (sub == 0x4) {
                // The size is word even for CCR, because the source is read as a word although
                // just its low byte matters.
                in->dst.mode = M68K_EA_CCR;
                return make(in, M68K_OP_MOVE_TO_CCR, M68K_SIZE_WORD);
            }
            in->dst.mode = M68K_EA_SR;
            in->attrs |= M68K_ATTR_PRIVILEGED;
            in->flow = M68K_FLOW_SR_WRITE;
            return make(in, M68K_OP_MOVE_TO_SR, M68K_SIZE_WORD);
        } else {
            static constexpr M68kOp ops[4] = {M68K_OP_NEGX, M68K_OP_CLR, M68K_OP_NEG, M68K_OP_NOT};
            if (!set_ea(&in->dst, ea, EA_DATA_ALT)) return false;
            return make(in, ops[sub >> 1], size_of_field(size_bits));
        }
    case 0x8:
        switch (size_bits) {
        case 0:  // NBCD
            if (!set_ea(&in->dst, ea, EA_DATA_ALT)) return false;
            return make(in, M68K_OP_NBCD, M68K_SIZE_BYTE);
        case 1:  // SWAP / PEA
            // Dn is not a control mode, so PEA cannot use it and that encoding holds SWAP. EXT
            // shares the MOVEM encodings below in the same way.
            if ((ea >> 3) == 0) {
                set_reg(&in->dst, M68K_EA_DREG, reg);
                return make(in, M68K_OP_SWAP, M68K_SIZE_LONG);
            }
            if (!set_ea(&in->src, ea, EA_CONTROL)) return false;
            return make(in, M68K_OP_PEA, M68K_SIZE_LONG);
        default:  // EXT / MOVEM registers to memory
            if ((ea >> 3) == 0) {
                set_reg(&in->dst, M68K_EA_DREG, reg);
                // size_bits is 2 or 3 here, so its low bit alone tells word from long. This
                // differs from the usual size field, where 3 is no size, so size_of_field cannot
                // be used.
                return make(in, M68K_OP_EXT, size_bits == 2 ? M68K_SIZE_WORD : M68K_SIZE_LONG);
            }
            in->src.mode = M68K_EA_REGLIST;
            if (!set_ea(&in->dst, ea, EA_MOVEM_TO_MEM)) return false;
            return make(in, M68K_OP_MOVEM, size_bits == 2 ? M68K_SIZE_WORD : M68K_SIZE_LONG);
        }
    case 0xA:
        if (size_bits == 3) {
            if (w == 0x4AFC) return false;  // ILLEGAL
            if (!set_ea(&in->dst, ea, EA_DATA_ALT)) return false;
            return make(in, M68K_OP_TAS, M68K_SIZE_BYTE);
        }
        if (!set_ea(&in->dst, ea, EA_DATA_ALT)) return false;
        return make(in, M68K_OP_TST, size_of_field(size_bits));
    case 0xC:  // MOVEM memory to registers
        // Sizes 0 and 1 have no instruction in this group on the 68000. 2 and 3 are word and long,
        // as in the opposite direction above.
        if (size_bits < 2) return false;
        if (!set_ea(&in->src, ea, EA_MOVEM_FROM_MEM)) return false;
        in->dst.mode = M68K_EA_REGLIST;
        return make(in, M68K_OP_MOVEM, size_bits == 2 ? M68K_SIZE_WORD : M68K_SIZE_LONG);
    case 0xE:
        if (size_bits == 1) {
            switch ((w >> 3) & 7) {
            // The 4-bit trap number reaches into the mode field, so mode 0 covers traps 0-7 and
            // mode 1 covers 8-15. 0x4E4F is TRAP #15.
            case 0:
            case 1:  // TRAP #n
                set_quick(&in->src, w & 0xF);
                in->flow = M68K_FLOW_EXCEPTION;
                return make(in, M68K_OP_TRAP, M68K_SIZE_NONE);
            case 2:  // LINK An,#d16
                set_reg(&in->src, M68K_EA_AREG, reg);
                // The displacement is kept as an immediate destination. It is read as a plain
                // word, so value holds the 16 bits without sign extension.
                set_imm(&in->dst);
                return make(in, M68K_OP_LINK, M68K_SIZE_WORD);
            case 3:
                set_reg(&in->dst, M68K_EA_AREG, reg);
                return make(in, M68K_OP_UNLK, M68K_SIZE_NONE);
            case 4:  // MOVE An,USP
                set_reg(&in->src, M68K_EA_AREG, reg);
                in->dst.mode = M68K_EA_USP;
                in->attrs |= M68K_ATTR_PRIVILEGED;
                return make(in, M68K_OP_MOVE_USP, M68K_SIZE_LONG);
            case 5:  // MOVE USP,An
                in->src.mode = M68K_EA_USP;
                set_reg(&in->dst, M68K_EA_AREG, reg);
                in->attrs |= M68K_ATTR_PRIVILEGED;
                return make(in, M68K_OP_MOVE_USP, M68K_SIZE_LONG);
            case 6:
                // With mode 6 the register bits pick an instruction without register operands.
                // Value 4 has none on the 68000 and becomes illegal.
                switch (reg) {
                case 0:
                    in->attrs |= M68K_ATTR_PRIVILEGED;
                    return make(in, M68K_OP_RESET, M68K_SIZE_NONE);
                case 1: return make(in, M68K_OP_NOP, M68K_SIZE_NONE);
                case 2:
                    set_imm(&in->src);
                    in->attrs |= M68K_ATTR_PRIVILEGED;
                    in->flow = M68K_FLOW_STOP;
                    return make(in, M68K_OP_STOP, M68K_SIZE_WORD);
                case 3:
                    in->attrs |= M68K_ATTR_PRIVILEGED;
                    in->flow = M68K_FLOW_RETURN;
                    return make(in, M68K_OP_RTE, M68K_SIZE_NONE);
                case 5:
                    in->flow = M68K_FLOW_RETURN;
                    return make(in, M68K_OP_RTS, M68K_SIZE_NONE);
                case 6:
                    in->attrs |= M68K_ATTR_MAY_TRAP;
                    return make(in, M68K_OP_TRAPV, M68K_SIZE_NONE);
                case 7:
                    in->flow = M68K_FLOW_RETURN;
                    return make(in, M68K_OP_RTR, M68K_SIZE_NONE);
                default: return false;
                }
            default: return false;
            }
        }
        if (size_bits >= 2) {  // JSR / JMP
            // The target is an operand and not a fixed address, so out->target is not set for
            // these. The flow value ends in EA to tell them from BRA and BSR.
            if (!set_ea(&in->src, ea, EA_CONTROL)) return false;
            bool jsr = size_bits == 2;
            in->flow = jsr ? M68K_FLOW_CALL_EA : M68K_FLOW_JUMP_EA;
            return make(in, jsr ? M68K_OP_JSR : M68K_OP_JMP, M68K_SIZE_NONE);
        }
        return false;
    default: return false;
    }
}

// ---- Line 5: ADDQ, SUBQ, Scc, DBcc -------------------------------------------------------------
bool decode_line_5(M68kInstr* in, unsigned w) {
    unsigned size_bits = (w >> 6) & 3;
    if (size_bits == 3) {
        // Stored before the split because both Scc and DBcc carry the condition in these four
        // bits.
        in->cond = static_cast<uint8_t>((w >> 8) & 0xF);
        // Scc cannot write to An, so that mode encodes DBcc. Its register is the loop counter. The
        // displacement word is no operand: its length is added in m68k_decode_opcode and
        // m68k_decode turns it into target.
        if (((w >> 3) & 7) == 1) {
            set_reg(&in->src, M68K_EA_DREG, w);
            in->flow = M68K_FLOW_BRANCH;
            return make(in, M68K_OP_DBCC, M68K_SIZE_WORD);
        }
        if (!set_ea(&in->dst, w & 0x3F, EA_DATA_ALT)) return false;
        return make(in, M68K_OP_SCC, M68K_SIZE_BYTE);
    }
    uint8_t size = size_of_field(size_bits);
    unsigned q = (w >> 9) & 7;
    // Three bits hold the counts 1-8, with 0 standing for 8: 0x5040 is ADDQ.W #8,D0.
    set_quick(&in->src, q == 0 ? 8 : q);
    // ADDQ and SUBQ may also change an address register, which the data alterable class would
    // exclude. The next line takes back the byte size, which An does not have.
    if (!set_ea(&in->dst, w & 0x3F, EA_ALTERABLE)) return false;
    if (size == M68K_SIZE_BYTE && in->dst.mode == M68K_EA_AREG) return false;
    return make(in, (w & 0x100) ? M68K_OP_SUBQ : M68K_OP_ADDQ, size);
}

// ---- Line 6: Bcc, BRA, BSR -----------------------------------------------------------------------
bool decode_line_6(M68kInstr* in, unsigned w) {
    unsigned cond = (w >> 8) & 0xF;
    in->cond = static_cast<uint8_t>(cond);
    // Conditions 0 and 1, always and never, would be of no use for a branch, so their encodings
    // hold BRA and BSR. The remaining fourteen are conditional.
    in->flow = cond == 0 ? M68K_FLOW_JUMP : cond == 1 ? M68K_FLOW_CALL : M68K_FLOW_BRANCH;
    M68kOp op = cond == 0 ? M68K_OP_BRA : cond == 1 ? M68K_OP_BSR : M68K_OP_BCC;
    // A zero 8-bit displacement means a 16-bit one follows.
    return make(in, op, (w & 0xFF) == 0 ? M68K_SIZE_WORD : M68K_SIZE_BYTE);
}

// ---- Line 7: MOVEQ --------------------------------------------------------------------------
bool decode_line_7(M68kInstr* in, unsigned w) {
    if (w & 0x100) return false;
    // The 8-bit value is sign-extended to the full register: 0x70FF loads 0xFFFFFFFF into D0.
    set_quick(&in->src, static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(w & 0xFF))));
    set_reg(&in->dst, M68K_EA_DREG, w >> 9);
    return make(in, M68K_OP_MOVEQ, M68K_SIZE_LONG);
}

// ---- Lines 8, 9, B, C, D: two-operand arithmetic and logic ------------------------------------
// The shared pattern: bits 11-9 a data (or address) register, bit 8 the direction, bits 7-6 the size.
bool decode_x_register_form(M68kInstr* in, unsigned w, M68kOp op) {
    // ABCD/SBCD/ADDX/SUBX: Dy,Dx or -(Ay),-(Ax).
    if (w & 8) {
        // The low register is the source and bits 11-9 give the destination, the reverse of the
        // Dn,<ea> forms on the same lines.
        set_reg(&in->src, M68K_EA_PREDEC, w);
        set_reg(&in->dst, M68K_EA_PREDEC, w >> 9);
    } else {
        set_reg(&in->src, M68K_EA_DREG, w);
        set_reg(&in->dst, M68K_EA_DREG, w >> 9);
    }
    // Sets the op without make, because the caller has already stored the size and it must
    // survive.
    in->op = op;
    return true;
}

bool decode_line_8(M68kInstr* in, unsigned w) {  // OR, DIVU, DIVS, SBCD
    unsigned dn = (w >> 9) & 7;
    unsigned size_bits = (w >> 6) & 3;
    // Word is the size of the divisor read from <ea>. The dividend in Dn is 32 bits wide, which
    // the size does not show.
    if (size_bits == 3) {
        if (!set_ea(&in->src, w & 0x3F, EA_DATA)) return false;
        set_reg(&in->dst, M68K_EA_DREG, dn);
        in->attrs |= M68K_ATTR_MAY_TRAP;
        return make(in, (w & 0x100) ? M68K_OP_DIVS : M68K_OP_DIVU, M68K_SIZE_WORD);
    }
    uint8_t size = size_of_field(size_bits);
    if (w & 0x100) {
        // Bits 5-4 clear means mode Dn or An. Neither is a memory destination, so OR Dn,<ea>
        // leaves these encodings to SBCD, which exists in byte size alone.
        if ((w & 0x30) == 0) {
            if (size_bits != 0) return false;
            in->size = M68K_SIZE_BYTE;
            return decode_x_register_form(in, w, M68K_OP_SBCD);
        }
        set_reg(&in->src, M68K_EA_DREG, dn);
        if (!set_ea(&in->dst, w & 0x3F, EA_MEM_ALT)) return false;
        return make(in, M68K_OP_OR, size);
    }
    if (!set_ea(&in->src, w & 0x3F, EA_DATA)) return false;
    set_reg(&in->dst, M68K_EA_DREG, dn);
    return make(in, M68K_OP_OR, size);
}

bool decode_add_sub(M68kInstr* in, unsigned w, bool add) {  // lines 9 and D
    unsigned rn = (w >> 9) & 7;
    unsigned size_bits = (w >> 6) & 3;
    // Size 11 marks the address register forms, so the real size comes from bit 8. Any source is
    // allowed, An included.
    if (size_bits == 3) {
        if (!set_ea(&in->src, w & 0x3F, EA_ANY)) return false;
        set_reg(&in->dst, M68K_EA_AREG, rn);
        return make(in, add ? M68K_OP_ADDA : M68K_OP_SUBA,
                    (w & 0x100) ? M68K_SIZE_LONG : M68K_SIZE_WORD);
    }
    uint8_t size = size_of_field(size_bits);
    if (w & 0x100) {
        if ((w & 0x30) == 0) {
            in->size = size;
            return decode_x_register_form(in, w, add ? M68K_OP_ADDX : M68K_OP_SUBX);
        }
        set_reg(&in->src, M68K_EA_DREG, rn);
        if (!set_ea(&in->dst, w & 0x3F, EA_MEM_ALT)) return false;
        return make(in, add ? M68K_OP_ADD : M68K_OP_SUB, size);
    }
    // An is a legal source for word and long, so the class cannot rule it out. The byte case is
    // refused separately.
    if (!set_ea(&in->src, w & 0x3F, EA_ANY)) return false;
    if (size == M68K_SIZE_BYTE && in->src.mode == M68K_EA_AREG) return false;
    set_reg(&in->dst, M68K_EA_DREG, rn);
    return make(in, add ? M68K_OP_ADD : M68K_OP_SUB, size);
}

bool decode_line_b(M68kInstr* in, unsigned w) {  // CMP, CMPA, CMPM, EOR
    unsigned rn = (w >> 9) & 7;
    unsigned size_bits = (w >> 6) & 3;
    if (size_bits == 3) {
        if (!set_ea(&in->src, w & 0x3F, EA_ANY)) return false;
        set_reg(&in->dst, M68K_EA_AREG, rn);
        return make(in, M68K_OP_CMPA, (w & 0x100) ? M68K_SIZE_LONG : M68K_SIZE_WORD);
    }
    uint8_t size = size_of_field(size_bits);
    if (w & 0x100) {
        // Mode An is not a valid EOR destination and encodes CMPM, whose two operands are both
        // (An)+.
        if (((w >> 3) & 7) == 1) {
            set_reg(&in->src, M68K_EA_POSTINC, w);
            set_reg(&in->dst, M68K_EA_POSTINC, rn);
            return make(in, M68K_OP_CMPM, size);
        }
        set_reg(&in->src, M68K_EA_DREG, rn);
        // Unlike OR, AND and ADD, EOR accepts a data register here. The half of this line with bit
        // 8 clear belongs to CMP, so EOR between registers has no other encoding.
        if (!set_ea(&in->dst, w & 0x3F, EA_DATA_ALT)) return false;
        return make(in, M68K_OP_EOR, size);
    }
    if (!set_ea(&in->src, w & 0x3F, EA_ANY)) return false;
    if (size == M68K_SIZE_BYTE && in->src.mode == M68K_EA_AREG) return false;
    set_reg(&in->dst, M68K_EA_DREG, rn);
    return make(in, M68K_OP_CMP, size);
}

bool decode_line_c(M68kInstr* in, unsigned w) {  // AND, MULU, MULS, ABCD, EXG
    unsigned rn = (w >> 9) & 7;
    unsigned size_bits = (w >> 6) & 3;
    if (size_bits == 3) {
        if (!set_ea(&in->src, w & 0x3F, EA_DATA)) return false;
        set_reg(&in->dst, M68K_EA_DREG, rn);
        return make(in, (w & 0x100) ? M68K_OP_MULS : M68K_OP_MULU, M68K_SIZE_WORD);
    }
    uint8_t size = size_of_field(size_bits);
    if (w & 0x100) {
        if ((w & 0x30) == 0) {
            // Bits 7-3 hold size and mode together. Values 0 and 1 are ABCD in its register and
            // -(An) forms. The three EXG forms sit at sizes 1 and 2, where ABCD does not exist.
            switch ((w >> 3) & 0x1F) {
            case 0x00:
            case 0x01:
                in->size = M68K_SIZE_BYTE;
                return decode_x_register_form(in, w, M68K_OP_ABCD);
            case 0x08:  // EXG Dx,Dy
                set_reg(&in->src, M68K_EA_DREG, rn);
                set_reg(&in->dst, M68K_EA_DREG, w);
                return make(in, M68K_OP_EXG, M68K_SIZE_LONG);
            case 0x09:  // EXG Ax,Ay
                set_reg(&in->src, M68K_EA_AREG, rn);
                set_reg(&in->dst, M68K_EA_AREG, w);
                return make(in, M68K_OP_EXG, M68K_SIZE_LONG);
            case 0x11:  // EXG Dx,Ay
                set_reg(&in->src, M68K_EA_DREG, rn);
                set_reg(&in->dst, M68K_EA_AREG, w);
                return make(in, M68K_OP_EXG, M68K_SIZE_LONG);
            default: return false;
            }
        }
        set_reg(&in->src, M68K_EA_DREG, rn);
        if (!set_ea(&in->dst, w & 0x3F, EA_MEM_ALT)) return false;
        return make(in, M68K_OP_AND, size);
    }
    if (!set_ea(&in->src, w & 0x3F, EA_DATA)) return false;
    set_reg(&in->dst, M68K_EA_DREG, rn);
    return make(in, M68K_OP_AND, size);
}

// ---- Line E: shifts and rotates -----------------------------------------------------------------
bool decode_line_e(M68kInstr* in, unsigned w) {
    static constexpr M68kOp right_ops[4] = {M68K_OP_ASR, M68K_OP_LSR, M68K_OP_ROXR, M68K_OP_ROR};
    static constexpr M68kOp left_ops[4] = {M68K_OP_ASL, M68K_OP_LSL, M68K_OP_ROXL, M68K_OP_ROL};
    bool left = w & 0x100;
    unsigned size_bits = (w >> 6) & 3;
    // Size 11 is the memory form: it shifts a word by one place, takes the kind from bits 10-9 and
    // has no source operand. Bit 11 must be clear.
    if (size_bits == 3) {  // memory, by one bit
        if (w & 0x800) return false;
        if (!set_ea(&in->dst, w & 0x3F, EA_MEM_ALT)) return false;
        unsigned kind = (w >> 9) & 3;
        return make(in, left ? left_ops[kind] : right_ops[kind], M68K_SIZE_WORD);
    }
    unsigned kind = (w >> 3) & 3;
    unsigned count = (w >> 9) & 7;
    // Bit 5 tells whether bits 11-9 name a count register or hold the count, where 0 stands for 8.
    // 0xE248 has bit 5 clear, count 1 and kind 1, so it is LSR.W #1,D0.
    if (w & 0x20) set_reg(&in->src, M68K_EA_DREG, count);
    else set_quick(&in->src, count == 0 ? 8 : count);
    set_reg(&in->dst, M68K_EA_DREG, w);
    return make(in, left ? left_ops[kind] : right_ops[kind], size_of_field(size_bits));
}

// Picks the decoder from the top four bits. False means an illegal instruction. Lines A and F
// succeed with ops of their own, since the 68000 gives them separate exception vectors.
bool decode_fields(M68kInstr* in, unsigned w) {
    switch (w >> 12) {
    case 0x0: return decode_line_0(in, w);
    case 0x1:
    case 0x2:
    case 0x3: return decode_move(in, w);
    case 0x4: return decode_line_4(in, w);
    case 0x5: return decode_line_5(in, w);
    case 0x6: return decode_line_6(in, w);
    case 0x7: return decode_line_7(in, w);
    case 0x8: return decode_line_8(in, w);
    case 0x9: return decode_add_sub(in, w, false);
    case 0xA: return make(in, M68K_OP_LINE_A, M68K_SIZE_NONE);
    case 0xB: return decode_line_b(in, w);
    case 0xC: return decode_line_c(in, w);
    case 0xD: return decode_add_sub(in, w, true);
    case 0xE: return decode_line_e(in, w);
    default: return make(in, M68K_OP_LINE_F, M68K_SIZE_NONE);
    }
}

// Extension words an operand takes.
unsigned operand_words(const M68kOperand& o, uint8_t size) {
    // These counts must agree with what read_operand consumes, or the length will not match the
    // words read. The register list counts one word for the MOVEM mask, which m68k_decode reads
    // itself.
    switch (o.mode) {
    case M68K_EA_DISP:
    case M68K_EA_INDEX:
    case M68K_EA_ABS_W:
    case M68K_EA_PC_DISP:
    case M68K_EA_PC_INDEX:
    case M68K_EA_REGLIST: return 1;
    case M68K_EA_ABS_L: return 2;
    case M68K_EA_IMM: return size == M68K_SIZE_LONG ? 2 : 1;
    default: return 0;
    }
}

// The size an immediate source operand is read with: bit numbers and CCR values are bytes in a
// word; everything else uses the instruction's size.
uint8_t immediate_size(const M68kInstr* in) {
    switch (in->op) {
    case M68K_OP_BTST:
    case M68K_OP_BCHG:
    case M68K_OP_BCLR:
    case M68K_OP_BSET: return M68K_SIZE_BYTE;
    default: return in->size;
    }
}

}  // namespace

// Works from the opcode word alone and needs no memory access. It settles op, operand modes,
// length and cycles. Displacements, addresses, immediates and branch targets stay unset until
// m68k_decode reads the extension words. Returns the length in bytes.
unsigned m68k_decode_opcode(M68kInstr* out, uint16_t opcode) {
    *out = M68kInstr{};
    out->opcode = opcode;
    if (!decode_fields(out, opcode)) {
        // Starts again from an empty record, so operands or attributes set before the decoder gave
        // up do not leak out. An illegal instruction keeps just its opcode and is one word long.
        M68kInstr illegal{};
        illegal.opcode = opcode;
        illegal.op = M68K_OP_ILLEGAL;
        *out = illegal;
    }
    if (out->op == M68K_OP_ILLEGAL || out->op == M68K_OP_LINE_A || out->op == M68K_OP_LINE_F)
        out->flow = M68K_FLOW_EXCEPTION;
    unsigned words = 1;
    // Branch displacements are not stored as operands, so their word is counted by hand. A size of
    // word means that a displacement word follows; a byte one is inside the opcode.
    if (out->op == M68K_OP_BCC || out->op == M68K_OP_BRA || out->op == M68K_OP_BSR) {
        words += out->size == M68K_SIZE_WORD ? 1 : 0;
    } else if (out->op == M68K_OP_DBCC) {
        words += 1;
    } else {
        // The source uses immediate_size because BTST #3,D0 has size long while its bit number
        // takes one word: the length is 4 bytes, not 6.
        words += operand_words(out->src, immediate_size(out));
        // The instruction's own size fits here: the immediate destinations are the LINK
        // displacement, a word, and BTST Dn,#imm, a byte held in one word.
        words += operand_words(out->dst, out->size);
    }
    out->length = static_cast<uint8_t>(words * 2);
    // Comes after op, size, operands, flow and length have been filled in.
    m68k_assign_cycles(out);
    return out->length;
}

namespace {

// Reads consecutive instruction words through the caller's callback. address is that of the next
// unread word, which the PC-relative modes depend on.
struct WordStream {
    M68kReadWord read;
    void* context;
    uint32_t address;

    uint16_t next() {
        uint16_t w = read(context, address);
        address += 2;
        return w;
    }
};

// Consumes an operand's extension words. Operands must be read in instruction order, source before
// destination, because they share one stream.
void read_operand(M68kOperand* o, uint8_t size, WordStream* s) {
    switch (o->mode) {
    case M68K_EA_DISP: o->disp = static_cast<int16_t>(s->next()); break;
    case M68K_EA_PC_DISP:
        // PC-relative addresses count from the extension word itself, so its address is taken
        // before next() moves on. In BTST #n,d16(PC) the bit number comes first, so the base is pc
        // + 4 and not pc + 2.
        o->ext_pc = s->address;
        o->disp = static_cast<int16_t>(s->next());
        o->value = o->ext_pc + static_cast<uint32_t>(o->disp);
        break;
    case M68K_EA_PC_INDEX:
    case M68K_EA_INDEX: {
        // The final address depends on a register at run time, so just the base is kept, and value
        // is not set. For the An form the base is a register too and ext_pc is 0.
        o->ext_pc = o->mode == M68K_EA_PC_INDEX ? s->address : 0;
        // Brief extension word: D/A, register, W/L, 8-bit displacement; the 68000 ignores bits 10-8.
        uint16_t ext = s->next();
        // The D/A bit stays on top of the register number, so 0-7 are D0-D7 and 8-15 are A0-A7.
        o->index_reg = static_cast<uint8_t>((ext >> 12) & 15);
        o->index_long = (ext >> 11) & 1;
        o->disp = static_cast<int8_t>(ext & 0xFF);
        break;
    }
    // Short absolute addresses are sign-extended and reach both ends of the address space: 0x8000
    // becomes 0xFFFF8000.
    case M68K_EA_ABS_W: o->value = static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(s->next()))); break;
    case M68K_EA_ABS_L: {
        // The high word is read in a statement of its own. C++ does not fix the order in which the
        // two sides of | are evaluated, so two next() calls in one expression could swap the
        // halves.
        uint32_t high = s->next();
        o->value = high << 16 | s->next();
        break;
    }
    case M68K_EA_IMM:
        if (size == M68K_SIZE_LONG) {
            uint32_t high = s->next();
            o->value = high << 16 | s->next();
        } else {
            o->value = s->next();
            // A byte immediate occupies a full word, of which the low half counts.
            if (size == M68K_SIZE_BYTE) o->value &= 0xFF;
        }
        break;
    default: break;
    }
}

// The MOVEM mask as written in the instruction is reversed (bit 0 = A7) for -(An).
uint32_t movem_list(uint16_t mask, bool predecrement) {
    // After this function bit 0 is D0 and bit 15 is A7 for every addressing mode. A predecrement
    // mask of 0xC000 becomes 0x0003, which is D0 and D1.
    if (!predecrement) return mask;
    uint32_t r = 0;
    for (int i = 0; i < 16; ++i)
        if (mask & (1u << i)) r |= 1u << (15 - i);
    return r;
}

}  // namespace

// Decodes a complete instruction at pc. The opcode is decoded first, then the extension words are
// read in the order they are stored. Returns the length in bytes, so pc plus the result is the
// next instruction.
unsigned m68k_decode(M68kInstr* out, uint32_t pc, M68kReadWord read_word, void* context) {
    WordStream s{read_word, context, pc};
    m68k_decode_opcode(out, s.next());
    out->pc = pc;
    switch (out->op) {
    case M68K_OP_BCC:
    case M68K_OP_BRA:
    case M68K_OP_BSR: {
        // The size set by decode_line_6 tells where the displacement is. Both kinds are signed.
        int32_t disp = out->size == M68K_SIZE_WORD ? static_cast<int16_t>(s.next())
                                                    : static_cast<int8_t>(out->opcode & 0xFF);
        // Displacements count from the word after the opcode, whichever size they have. 0x60FE at
        // 0x1000 has displacement -2 and targets itself. The unsigned sum wraps at 32 bits.
        out->target = pc + 2 + static_cast<uint32_t>(disp);
        break;
    }
    case M68K_OP_DBCC: out->target = pc + 2 + static_cast<uint32_t>(static_cast<int16_t>(s.next())); break;
    case M68K_OP_MOVEM: {
        // The mask directly follows the opcode, ahead of any address words, even when the list is
        // the destination. Reading the operands in the usual source, destination order would mix
        // them up.
        uint16_t mask = s.next();
        M68kOperand* list = out->src.mode == M68K_EA_REGLIST ? &out->src : &out->dst;
        M68kOperand* ea = out->src.mode == M68K_EA_REGLIST ? &out->dst : &out->src;
        list->value = movem_list(mask, ea->mode == M68K_EA_PREDEC);
        read_operand(ea, out->size, &s);
        // The register count is now known, so its cost is folded in: a mask of 0x00FF adds eight
        // times per_count. Bit order does not affect the count, so the raw mask serves. Timing
        // then becomes fixed and per_count zero, so that m68k_cycles_for_path does not add it
        // again.
        out->cycles = static_cast<uint16_t>(out->cycles + out->per_count * __builtin_popcount(mask));
        out->timing = M68K_TIME_FIXED;
        out->per_count = 0;
        break;
    }
    default:
        // Operands without extension words read nothing, so this also covers illegal, line A and
        // line F opcodes.
        read_operand(&out->src, immediate_size(out), &s);
        read_operand(&out->dst, out->size, &s);
        break;
    }
    return out->length;
}

// Gives the cycles for what actually happened at run time. Arguments that do not concern the
// instruction's timing kind are ignored; expired, for one, matters for DBcc alone, and there just
// when taken is false.
int m68k_cycles_for_path(const M68kInstr* in, bool taken, bool expired, uint32_t count) {
    switch (in->timing) {
    case M68K_TIME_BRANCH:
    case M68K_TIME_SCC: return taken ? in->cycles : in->cycles_alt;
    case M68K_TIME_DBCC: return taken ? in->cycles_alt : expired ? in->cycles_alt2 : in->cycles;
    // The processor uses a register shift count modulo 64, so a count of 65 costs the same as 1.
    case M68K_TIME_SHIFT_REG: return in->cycles + in->per_count * static_cast<int>(count & 63);
    // Here count is the number of registers moved. Records from m68k_decode do not need it, since
    // their MOVEM timing is already fixed; it serves those decoded from the opcode alone.
    case M68K_TIME_MOVEM: return in->cycles + in->per_count * static_cast<int>(count);
    default: return in->cycles;
    }
}

const char* m68k_op_name(M68kOp op) {
    // Indexed by M68kOp, so the order must follow that enum exactly. Some names repeat because the
    // CCR, SR and USP forms share a mnemonic. "b", "db" and "s" are stems that lack the condition
    // held in cond.
    static const char* const names[M68K_OP_COUNT] = {
        "illegal", "linea", "linef", "abcd",  "add",   "adda",  "addi",  "addq",  "addx",  "and",
        "andi",    "andi",  "andi",  "asl",   "asr",   "b",     "bra",   "bsr",   "bchg",  "bclr",
        "bset",    "btst",  "chk",   "clr",   "cmp",   "cmpa",  "cmpi",  "cmpm",  "db",    "divs",
        "divu",    "eor",   "eori",  "eori",  "eori",  "exg",   "ext",   "jmp",   "jsr",   "lea",
        "link",    "lsl",   "lsr",   "move",  "movea", "move",  "move",  "move",  "move",  "movem",
        "movep",   "moveq", "muls",  "mulu",  "nbcd",  "neg",   "negx",  "nop",   "not",   "or",
        "ori",     "ori",   "ori",   "pea",   "reset", "rol",   "ror",   "roxl",  "roxr",  "rte",
        "rtr",     "rts",   "sbcd",  "s",     "stop",  "sub",   "suba",  "subi",  "subq",  "subx",
        "swap",    "tas",   "trap",  "trapv", "tst",   "unlk"};
    // Values at or past the end of the table give "?" instead of reading beyond it.
    return op < M68K_OP_COUNT ? names[op] : "?";
}
