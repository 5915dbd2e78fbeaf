// Checks the decoder's data against a timing record the way the translator uses it: the next PC
// (length, branch targets, computed jump addresses) and the cycles, derived only from the fully
// decoded instruction and the path the record took.
#include "decoder_check.h"

#include "core/m68k/decoder.h"
#include "test_memory.h"

namespace {

uint16_t read_test_word(void*, uint32_t address) {
    uint32_t e = address & 0xFFFFFE;
    return static_cast<uint16_t>(test_memory_peek(e) << 8 | test_memory_peek(e + 1));
}

uint32_t reg_value(const CpuSnapshot& s, unsigned r) {
    if (r < 8) return s.d[r];
    if (r < 15) return s.a[r - 8];
    return (s.sr & 0x2000) ? s.ssp : s.usp;
}

uint32_t index_term(const M68kOperand& o, const CpuSnapshot& s) {
    uint32_t x = reg_value(s, o.index_reg);
    if (!o.index_long) x = static_cast<uint32_t>(static_cast<int16_t>(x));
    return x + static_cast<uint32_t>(o.disp);
}

// The address a control operand names, from the state before the instruction.
bool control_address(const M68kOperand& o, const CpuSnapshot& s, uint32_t* out) {
    switch (o.mode) {
    case M68K_EA_IND: *out = reg_value(s, 8 + o.reg); return true;
    case M68K_EA_DISP: *out = reg_value(s, 8 + o.reg) + static_cast<uint32_t>(o.disp); return true;
    case M68K_EA_INDEX: *out = reg_value(s, 8 + o.reg) + index_term(o, s); return true;
    case M68K_EA_ABS_W:
    case M68K_EA_ABS_L:
    case M68K_EA_PC_DISP: *out = o.value; return true;
    case M68K_EA_PC_INDEX: *out = o.ext_pc + index_term(o, s); return true;
    default: return false;
    }
}

// Whether the record ended in an exception frame: a long then a word pushed at the final SSP.
bool frame_pushed(const CpuSnapshot& final_state, const std::vector<MemoryWrite>& writes) {
    size_t n = writes.size();
    if (n < 2 || !(final_state.sr & 0x2000)) return false;
    uint32_t sp = final_state.ssp & 0xFFFFFF;
    return writes[n - 1].size == 2 && writes[n - 1].address == sp && writes[n - 2].size == 4 &&
           writes[n - 2].address == ((sp + 2) & 0xFFFFFF);
}

}  // namespace

std::string check_decoder(const CpuSnapshot& initial, const CpuSnapshot& final_state,
                          const std::vector<MemoryWrite>& writes, int cycles) {
    M68kInstr in;
    unsigned length = m68k_decode(&in, initial.pc, read_test_word, nullptr);
    std::string diff;
    auto fail = [&](const std::string& what) { diff += " decoder: " + what + ";"; };

    bool can_trap = (in.attrs & (M68K_ATTR_PRIVILEGED | M68K_ATTR_MAY_TRAP)) || in.flow == M68K_FLOW_EXCEPTION;
    if (can_trap && frame_pushed(final_state, writes) &&
        (in.flow == M68K_FLOW_EXCEPTION || (in.attrs & M68K_ATTR_MAY_TRAP) || !(initial.sr & 0x2000))) {
        if (cycles != in.cycles_trap) fail("exception cycles " + std::to_string(in.cycles_trap));
        return diff;
    }
    if (in.flow == M68K_FLOW_EXCEPTION) {
        fail("an always-trapping instruction did not trap");
        return diff;
    }

    uint32_t next = initial.pc + length;
    bool taken = false, expired = false;
    uint32_t count = 0;
    switch (in.flow) {
    case M68K_FLOW_NEXT:
    case M68K_FLOW_SR_WRITE:
        if (final_state.pc != next) fail("length " + std::to_string(length));
        break;
    case M68K_FLOW_BRANCH:
        taken = final_state.pc == in.target;
        if (!taken && final_state.pc != next) fail("target or length");
        break;
    case M68K_FLOW_JUMP:
    case M68K_FLOW_CALL:
        if (final_state.pc != in.target) fail("target");
        break;
    case M68K_FLOW_JUMP_EA:
    case M68K_FLOW_CALL_EA: {
        uint32_t target;
        if (control_address(in.src, initial, &target) && final_state.pc != target) fail("jump address");
        break;
    }
    default: break;
    }
    if (in.op == M68K_OP_DBCC && !taken) {
        uint32_t before = initial.d[in.src.reg] & 0xFFFF, after = final_state.d[in.src.reg] & 0xFFFF;
        expired = before != after && after == 0xFFFF;
    }
    if (in.op == M68K_OP_SCC) {
        // The condition held when the byte written is $FF.
        if (in.dst.mode == M68K_EA_DREG) taken = (final_state.d[in.dst.reg] & 0xFF) == 0xFF;
    }
    if (in.timing == M68K_TIME_SHIFT_REG) count = initial.d[in.src.reg];
    int want = m68k_cycles_for_path(&in, taken, expired, count);
    if (want != cycles) fail("cycles " + std::to_string(want));
    return diff;
}
