/*
 * Links the ROM images to the instruction decoder and turns decoded instructions into assembler
 * text. decode_at fills an M68kInstr through a callback that reads image words; format_instruction
 * then builds the text from the mnemonic, a size suffix and the operands.
 * normalize_instruction_text brings such text and handwritten text to one form, so that the two
 * can be compared as strings. A change in how operands are printed therefore shows up in the
 * decode assertions.
 */
#include "code_reader.h"

#include <cctype>
#include <cstdio>

namespace tools {

namespace {

uint16_t read_image_word(void* context, uint32_t address) {
    return image_word(*static_cast<const RomImages*>(context), address);
}

// Prints no leading zeros: 0x1372 becomes "$1372".
std::string hex(uint32_t value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "$%X", value);
    return buffer;
}

std::string signed_hex(int32_t value) {
    // Widened to 64 bits before negation, because the lowest 32-bit value has no positive
    // counterpart in 32 bits. -8 becomes "-$8".
    if (value < 0) return "-" + hex(static_cast<uint32_t>(-static_cast<int64_t>(value)));
    return hex(static_cast<uint32_t>(value));
}

// Numbers 0 to 7 are data registers and 8 to 15 address registers, so 10 gives "A2". That is why
// operand adds 8 to the register of an address mode.
std::string reg_name(unsigned r) {
    return std::string(1, r < 8 ? 'D' : 'A') + static_cast<char>('0' + (r & 7));
}

uint32_t size_mask(uint8_t size) {
    return size == M68K_SIZE_BYTE ? 0xFF : size == M68K_SIZE_WORD ? 0xFFFF : 0xFFFFFFFF;
}

// Bit 0 stands for D0 and bit 15 for A7. Neighbouring bits join into a range, but a range stops
// between D7 and A0: mask 0x03C7 gives "D0-D2/D6-D7/A0-A1". An empty mask gives an empty string.
std::string reglist(uint32_t mask) {
    std::string out;
    for (int i = 0; i < 16;) {
        if (!(mask & (1u << i))) {
            ++i;
            continue;
        }
        int j = i;
        while (j + 1 < 16 && (mask & (1u << (j + 1))) && (j + 1) / 8 == i / 8) ++j;
        if (!out.empty()) out += "/";
        out += reg_name(static_cast<unsigned>(i));
        if (j > i) out += "-" + reg_name(static_cast<unsigned>(j));
        i = j + 1;
    }
    return out;
}

std::string operand(const M68kInstr& in, const M68kOperand& o, bool is_src) {
    switch (o.mode) {
    case M68K_EA_DREG: return reg_name(o.reg);
    case M68K_EA_AREG: return reg_name(o.reg + 8u);
    case M68K_EA_IND: return "(" + reg_name(o.reg + 8u) + ")";
    case M68K_EA_POSTINC: return "(" + reg_name(o.reg + 8u) + ")+";
    case M68K_EA_PREDEC: return "-(" + reg_name(o.reg + 8u) + ")";
    case M68K_EA_DISP: return signed_hex(o.disp) + "(" + reg_name(o.reg + 8u) + ")";
    case M68K_EA_INDEX:
        return signed_hex(o.disp) + "(" + reg_name(o.reg + 8u) + "," + reg_name(o.index_reg) +
               (o.index_long ? ".L)" : ".W)");
    // Cut to the 16 bits of a short address, so 0xFFFF8000 prints as "$8000.W".
    case M68K_EA_ABS_W: return hex(o.value & 0xFFFF) + ".W";
    case M68K_EA_ABS_L: return hex(o.value) + ".L";
    // Shows the displacement and not the address it leads to, unlike branches, whose target
    // format_instruction prints.
    case M68K_EA_PC_DISP: return signed_hex(o.disp) + "(PC)";
    case M68K_EA_PC_INDEX:
        return signed_hex(o.disp) + "(PC," + reg_name(o.index_reg) + (o.index_long ? ".L)" : ".W)");
    case M68K_EA_IMM: {
        uint8_t size = in.size;
        // Bit numbers and values for CCR print as bytes, whatever size the instruction itself
        // carries.
        if (in.op == M68K_OP_BTST || in.op == M68K_OP_BCHG || in.op == M68K_OP_BCLR ||
            in.op == M68K_OP_BSET || in.dst.mode == M68K_EA_CCR)
            size = M68K_SIZE_BYTE;
        // The frame size is signed: 0xFFF8 prints as "#-$8".
        if (in.op == M68K_OP_LINK) return "#" + signed_hex(static_cast<int16_t>(o.value));
        return "#" + hex(o.value & size_mask(size));
    }
    case M68K_EA_QUICK:
        // MOVEQ data is signed, so 0xFFFFFFFF prints as "#-1"; other quick values print unsigned.
        if (in.op == M68K_OP_MOVEQ) return "#" + std::to_string(static_cast<int32_t>(o.value));
        return "#" + std::to_string(o.value);
    case M68K_EA_SR: return "SR";
    case M68K_EA_CCR: return "CCR";
    case M68K_EA_USP: return "USP";
    case M68K_EA_REGLIST: return reglist(o.value);
    default: break;
    }
    (void)is_src;
    return {};
}

bool has_size_suffix(const M68kInstr& in) {
    // The operations listed print without a suffix even if the decoder gave them a size. Taking
    // one out of the list changes its text, and decode assertions written without the suffix would
    // then fail.
    switch (in.op) {
    case M68K_OP_ILLEGAL:
    case M68K_OP_LINE_A:
    case M68K_OP_LINE_F:
    case M68K_OP_ABCD:
    case M68K_OP_SBCD:
    case M68K_OP_NBCD:
    case M68K_OP_ANDI_CCR:
    case M68K_OP_ANDI_SR:
    case M68K_OP_ORI_CCR:
    case M68K_OP_ORI_SR:
    case M68K_OP_EORI_CCR:
    case M68K_OP_EORI_SR:
    case M68K_OP_BTST:
    case M68K_OP_BCHG:
    case M68K_OP_BCLR:
    case M68K_OP_BSET:
    case M68K_OP_DBCC:
    case M68K_OP_EXG:
    case M68K_OP_JMP:
    case M68K_OP_JSR:
    case M68K_OP_LEA:
    case M68K_OP_PEA:
    case M68K_OP_LINK:
    case M68K_OP_UNLK:
    case M68K_OP_MOVE_TO_CCR:
    case M68K_OP_MOVE_FROM_SR:
    case M68K_OP_MOVE_TO_SR:
    case M68K_OP_MOVE_USP:
    case M68K_OP_MOVEQ:
    case M68K_OP_NOP:
    case M68K_OP_RESET:
    case M68K_OP_RTE:
    case M68K_OP_RTR:
    case M68K_OP_RTS:
    case M68K_OP_SCC:
    case M68K_OP_STOP:
    case M68K_OP_SWAP:
    case M68K_OP_TAS:
    case M68K_OP_TRAP:
    case M68K_OP_TRAPV:
    case M68K_OP_CHK:
    case M68K_OP_MULS:
    case M68K_OP_MULU:
    case M68K_OP_DIVS:
    case M68K_OP_DIVU: return false;
    default: return in.size != M68K_SIZE_NONE;
    }
}

}  // namespace

const char* condition_name(unsigned cond) {
    static const char* const names[16] = {"T",  "F",  "HI", "LS", "CC", "CS", "NE", "EQ",
                                          "VC", "VS", "PL", "MI", "GE", "LT", "GT", "LE"};
    // The order is that of the processor's condition codes, 0 to 15; the mask keeps the index
    // within the table.
    return names[cond & 15];
}

void decode_at(const RomImages& images, uint32_t address, M68kInstr& out) {
    // The decoder takes its context as a plain void pointer, hence the const_cast. read_image_word
    // turns it back into a pointer to const, so the images are not changed.
    m68k_decode(&out, address, read_image_word, const_cast<RomImages*>(&images));
}

bool instruction_placed(const RomImages& images, const M68kInstr& in) {
    // Every byte counts, extension words included: an instruction whose opcode alone is placed
    // does not pass.
    for (uint32_t i = 0; i < in.length; ++i)
        if (!is_placed(images, in.pc + i)) return false;
    return true;
}

std::string format_instruction(const M68kInstr& in) {
    std::string name;
    switch (in.op) {
    case M68K_OP_ILLEGAL: return "ILLEGAL";
    case M68K_OP_LINE_A: return "LINE-A " + hex(in.opcode);
    case M68K_OP_LINE_F: return "LINE-F " + hex(in.opcode);
    case M68K_OP_BCC: name = std::string("B") + condition_name(in.cond); break;
    case M68K_OP_DBCC: name = std::string("DB") + condition_name(in.cond); break;
    case M68K_OP_SCC: name = std::string("S") + condition_name(in.cond); break;
    default:
        for (const char* p = m68k_op_name(static_cast<M68kOp>(in.op)); *p; ++p)
            name += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
        break;
    }
    // Branches return early, since they show a target in place of operands and their short form is
    // ".S", which the general suffix code would write as ".B". The target is cut to 24 bits and
    // padded to six digits.
    if (in.op == M68K_OP_BCC || in.op == M68K_OP_BRA || in.op == M68K_OP_BSR) {
        char target[16];
        std::snprintf(target, sizeof target, " $%06X", in.target & 0xFFFFFF);
        return name + (in.size == M68K_SIZE_WORD ? ".W" : ".S") + target;
    }
    if (has_size_suffix(in))
        name += in.size == M68K_SIZE_BYTE ? ".B" : in.size == M68K_SIZE_WORD ? ".W" : ".L";
    // The target is not among the operands, so it is added by hand, as in "DBF D0,$001000".
    if (in.op == M68K_OP_DBCC) {
        char target[16];
        std::snprintf(target, sizeof target, ",$%06X", in.target & 0xFFFFFF);
        return name + " " + operand(in, in.src, true) + target;
    }
    std::string a = in.src.mode != M68K_EA_NONE ? operand(in, in.src, true) : std::string();
    std::string b = in.dst.mode != M68K_EA_NONE ? operand(in, in.dst, false) : std::string();
    if (a.empty() && b.empty()) return name;
    // One of the two is empty here, so joining them gives the single operand without a comma.
    if (a.empty() || b.empty()) return name + " " + a + b;
    return name + " " + a + "," + b;
}

// Works in two passes. The first upper-cases the text and drops blanks apart from the one after
// the mnemonic; the second rewrites numbers in decimal. "jsr  $1372.w" becomes "JSR $1372.W" and
// then "JSR 4978.W".
std::string normalize_instruction_text(const std::string& text) {
    // The mnemonic keeps one blank after it, so that a first operand that starts with a
    // number ("MOVE.B 5(A2),D0", "JSR $1372.W") is read as a number and not as part of the
    // size suffix.
    std::string compact;
    // Leading blanks are skipped first, or the first of them would be taken for the end of the
    // mnemonic.
    size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    bool in_mnemonic = true;
    for (size_t k = start; k < text.size(); ++k) {
        char c = text[k];
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (in_mnemonic) compact += ' ';
            in_mnemonic = false;
            continue;
        }
        compact += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    while (!compact.empty() && compact.back() == ' ') compact.pop_back();
    std::string out;
    size_t i = 0;
    while (i < compact.size()) {
        char c = compact[i];
        char prev = out.empty() ? ' ' : out.back();
        // A digit after a letter, a digit or a dot belongs to a name, so "D0" and "A2" stay as
        // they are.
        bool after_word = std::isalnum(static_cast<unsigned char>(prev)) || prev == '.';
        // A minus sign belongs to a number just when "$" or a digit follows. The one in "-(A0)" or
        // "D0-D2" is copied unchanged.
        bool negative = c == '-' && i + 1 < compact.size() &&
                        (compact[i + 1] == '$' || std::isdigit(static_cast<unsigned char>(compact[i + 1])));
        if (!after_word && (c == '$' || std::isdigit(static_cast<unsigned char>(c)) || negative)) {
            size_t j = i + (negative ? 1 : 0);
            int64_t value = 0;
            if (compact[j] == '$') {
                ++j;
                while (j < compact.size() && std::isxdigit(static_cast<unsigned char>(compact[j]))) {
                    char d = compact[j++];
                    // Counting from 'A' is enough because the first pass made the letters upper
                    // case: 'D' gives 13.
                    value = value * 16 + (std::isdigit(static_cast<unsigned char>(d)) ? d - '0' : d - 'A' + 10);
                }
            } else {
                while (j < compact.size() && std::isdigit(static_cast<unsigned char>(compact[j])))
                    value = value * 10 + (compact[j++] - '0');
            }
            out += std::to_string(negative ? -value : value);
            i = j;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace tools
