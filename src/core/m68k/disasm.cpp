// Text form of a decoded instruction (Motorola syntax) and m68k_disassemble.
#include <cstdarg>
#include <cstdio>

#include "core/m68k/decoder.h"
#include "core/m68k/m68k.h"

namespace {

// Appends printf-style text to a caller's buffer of size bytes. len counts the characters written
// without the NUL and stays at or below size - 1, so buf + len is where the next piece overwrites
// the terminator.
struct Text {
    char* buf;
    size_t size;
    size_t len;

    void add(const char* fmt, ...) __attribute__((format(printf, 2, 3))) {
        // With room left only for the terminator, further pieces are dropped.
        if (len + 1 >= size) return;
        va_list ap;
        va_start(ap, fmt);
        int n = vsnprintf(buf + len, size - len, fmt, ap);
        va_end(ap);
        // vsnprintf returns the length the whole text would have had, not what it stored. With
        // size 10, len 6 and a piece of 8, the sum 14 does not fit, so len becomes 9, the place of
        // the NUL.
        if (n > 0) len = len + static_cast<size_t>(n) < size ? len + static_cast<size_t>(n) : size - 1;
    }
};

const char* const cond_names[16] = {"t",  "f",  "hi", "ls", "cc", "cs", "ne", "eq",
                                    "vc", "vs", "pl", "mi", "ge", "lt", "gt", "le"};

// Whatever is neither byte nor word gives 'l', M68K_SIZE_NONE included, so callers ask sized()
// first.
char size_letter(uint8_t size) { return size == M68K_SIZE_BYTE ? 'b' : size == M68K_SIZE_WORD ? 'w' : 'l'; }

// A signed number as "$1f" or "-$1f".
void add_signed(Text* t, int32_t v) {
    // Widened to 64 bits before the negation, because the negative of the lowest int32_t does not
    // fit in 32 bits; it prints as "-$80000000".
    if (v < 0) t->add("-$%x", static_cast<unsigned>(-static_cast<int64_t>(v)));
    else t->add("$%x", static_cast<unsigned>(v));
}

// Writes runs of set bits as ranges joined by "/": mask $0307 gives "d0-d2/a0-a1".
void add_reglist(Text* t, uint32_t mask) {
    bool first = true;
    for (int i = 0; i < 16;) {
        if (!(mask & (1u << i))) {
            ++i;
            continue;
        }
        // j moves to the last register of the run. The division by 8 ends a run at d7, so mask
        // $0180 gives "d7/a0" and not a range across the two register files.
        int j = i;
        while (j + 1 < 16 && (j + 1) / 8 == i / 8 && (mask & (1u << (j + 1)))) ++j;
        t->add("%s%c%d", first ? "" : "/", i < 8 ? 'd' : 'a', i & 7);
        if (j > i) t->add("-%c%d", j < 8 ? 'd' : 'a', j & 7);
        first = false;
        i = j + 1;
    }
    // An empty list still needs an operand in the text.
    if (first) t->add("0");
}

void add_index(Text* t, const M68kOperand& o) {
    t->add("%c%d.%c", o.index_reg < 8 ? 'd' : 'a', o.index_reg & 7, o.index_long ? 'l' : 'w');
}

void add_operand(Text* t, const M68kOperand& o, uint8_t size) {
    switch (o.mode) {
    case M68K_EA_DREG: t->add("d%d", o.reg); break;
    case M68K_EA_AREG: t->add("a%d", o.reg); break;
    case M68K_EA_IND: t->add("(a%d)", o.reg); break;
    case M68K_EA_POSTINC: t->add("(a%d)+", o.reg); break;
    case M68K_EA_PREDEC: t->add("-(a%d)", o.reg); break;
    case M68K_EA_DISP:
        add_signed(t, o.disp);
        t->add("(a%d)", o.reg);
        break;
    case M68K_EA_INDEX:
        add_signed(t, o.disp);
        t->add("(a%d,", o.reg);
        add_index(t, o);
        t->add(")");
        break;
    // The value is sign-extended, so only its low word is printed: $FFFF8000 becomes "($8000).w".
    case M68K_EA_ABS_W: t->add("($%x).w", o.value & 0xFFFF); break;
    case M68K_EA_ABS_L: t->add("($%x).l", o.value); break;
    // value is already the effective address, so the text shows where the operand lies, not the
    // displacement. The indexed form below can only show its displacement, as the address depends
    // on a register at run time.
    case M68K_EA_PC_DISP: t->add("$%x(pc)", o.value & 0xFFFFFF); break;
    case M68K_EA_PC_INDEX:
        add_signed(t, o.disp);
        t->add("(pc,");
        add_index(t, o);
        t->add(")");
        break;
    case M68K_EA_IMM:
        t->add("#$%x", size == M68K_SIZE_BYTE ? o.value & 0xFF : size == M68K_SIZE_WORD ? o.value & 0xFFFF : o.value);
        break;
    // Signed decimal, so a MOVEQ value of $FFFFFFFF reads "#-1".
    case M68K_EA_QUICK: t->add("#%d", static_cast<int32_t>(o.value)); break;
    case M68K_EA_SR: t->add("sr"); break;
    case M68K_EA_CCR: t->add("ccr"); break;
    case M68K_EA_USP: t->add("usp"); break;
    case M68K_EA_REGLIST: add_reglist(t, o.value); break;
    default: break;
    }
}

// Tells whether the mnemonic gets a size suffix from size_letter(). The listed kinds go without
// one even when the decoder gave them a size; for BCC, BRA and BSR m68k_format_instr() builds its
// own.
bool sized(const M68kInstr* in) {
    switch (in->op) {
    case M68K_OP_BCC:
    case M68K_OP_BRA:
    case M68K_OP_BSR:
    case M68K_OP_DBCC:
    case M68K_OP_SCC:
    case M68K_OP_LEA:
    case M68K_OP_PEA:
    case M68K_OP_JMP:
    case M68K_OP_JSR:
    case M68K_OP_EXG:
    case M68K_OP_SWAP:
    case M68K_OP_MOVEQ:
    case M68K_OP_LINK:
    case M68K_OP_UNLK:
    case M68K_OP_TRAP:
    case M68K_OP_STOP:
    case M68K_OP_NBCD:
    case M68K_OP_ABCD:
    case M68K_OP_SBCD:
    case M68K_OP_TAS:
    case M68K_OP_CHK:
    case M68K_OP_MULS:
    case M68K_OP_MULU:
    case M68K_OP_DIVS:
    case M68K_OP_DIVU:
    case M68K_OP_MOVE_USP:
    case M68K_OP_MOVE_TO_CCR:
    case M68K_OP_MOVE_FROM_SR:
    case M68K_OP_MOVE_TO_SR:
    case M68K_OP_ORI_CCR:
    case M68K_OP_ANDI_CCR:
    case M68K_OP_EORI_CCR:
    case M68K_OP_ORI_SR:
    case M68K_OP_ANDI_SR:
    case M68K_OP_EORI_SR: return false;
    default: return in->size != M68K_SIZE_NONE;
    }
}

// The size with which an operand's immediate is printed.
uint8_t operand_size(const M68kInstr* in) {
    // Bit numbers and CCR masks are byte immediates whatever in->size says, so add_operand() cuts
    // them to 8 bits. Used for the source operand only.
    switch (in->op) {
    case M68K_OP_BTST:
    case M68K_OP_BCHG:
    case M68K_OP_BCLR:
    case M68K_OP_BSET:
    case M68K_OP_ORI_CCR:
    case M68K_OP_ANDI_CCR:
    case M68K_OP_EORI_CCR: return M68K_SIZE_BYTE;
    default: return in->size;
    }
}

// Adapts the disassembler's memory read to the M68kReadWord signature; the context is unused,
// which is why m68k_disassemble() can pass a null one.
uint16_t read_for_disassembly(void*, uint32_t address) {
    return static_cast<uint16_t>(m68k_read_disassembler_16(address));
}

}  // namespace

void m68k_format_instr(const M68kInstr* in, char* buffer, size_t size) {
    if (size == 0) return;
    buffer[0] = '\0';
    Text t{buffer, size, 0};
    // These have no operands to show, so they leave before the mnemonic is built: $A123 becomes
    // "dc.w    $a123".
    if (in->op == M68K_OP_ILLEGAL || in->op == M68K_OP_LINE_A || in->op == M68K_OP_LINE_F) {
        if (in->opcode == 0x4AFC) t.add("illegal");
        else t.add("dc.w    $%04x", in->opcode);
        return;
    }
    char mnemonic[16];
    const char* name = m68k_op_name(static_cast<M68kOp>(in->op));
    switch (in->op) {
    case M68K_OP_BCC:
    case M68K_OP_BRA:
    case M68K_OP_BSR:
        snprintf(mnemonic, sizeof mnemonic, "%s%s.%c", in->op == M68K_OP_BCC ? "b" : name,
                 in->op == M68K_OP_BCC ? cond_names[in->cond] : "", in->size == M68K_SIZE_BYTE ? 's' : 'w');
        break;
    case M68K_OP_DBCC: snprintf(mnemonic, sizeof mnemonic, "%s", in->cond == 1 ? "dbra" : "db"); break;
    case M68K_OP_SCC: snprintf(mnemonic, sizeof mnemonic, "s%s", cond_names[in->cond]); break;
    default:
        if (sized(in)) snprintf(mnemonic, sizeof mnemonic, "%s.%c", name, size_letter(in->size));
        else snprintf(mnemonic, sizeof mnemonic, "%s", name);
        break;
    }
    // Completes the "db" chosen above with the condition: cond 6 gives "dbne", while cond 1 keeps
    // "dbra".
    if (in->op == M68K_OP_DBCC && in->cond != 1) snprintf(mnemonic, sizeof mnemonic, "db%s", cond_names[in->cond]);
    // Pads to eight columns so that operands line up; the loop at the end strips the padding again
    // when none follow.
    t.add("%-8s", mnemonic);
    bool any = false;
    auto separator = [&] {
        if (any) t.add(", ");
        any = true;
    };
    if (in->src.mode != M68K_EA_NONE) {
        separator();
        add_operand(&t, in->src, operand_size(in));
    }
    // The displacement of LINK is shown signed, unlike other immediates: a low word of $FFF8
    // prints as "#-$8".
    if (in->op == M68K_OP_LINK) {
        separator();
        t.add("#");
        add_signed(&t, static_cast<int16_t>(in->dst.value));
    } else if (in->dst.mode != M68K_EA_NONE) {
        separator();
        add_operand(&t, in->dst, in->size);
    }
    // The branch target is a field of its own, not an operand, so it comes last: a DBcc prints its
    // counter register, then the address cut to 24 bits.
    if (in->flow == M68K_FLOW_BRANCH || in->flow == M68K_FLOW_JUMP || in->flow == M68K_FLOW_CALL) {
        separator();
        t.add("$%06x", in->target & 0xFFFFFF);
    }
    // Trailing blanks of a mnemonic without operands.
    while (t.len > 0 && buffer[t.len - 1] == ' ') buffer[--t.len] = '\0';
}

// buffer must hold 136 bytes, the size passed on below. The returned length lets a caller step to
// the next instruction.
unsigned m68k_disassemble(char* buffer, uint32_t pc, unsigned) {
    M68kInstr in;
    unsigned length = m68k_decode(&in, pc, read_for_disassembly, nullptr);
    m68k_format_instr(&in, buffer, 136);
    return length;
}
