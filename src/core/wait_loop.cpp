#include "core/wait_loop.h"

#include "core/cpu_state.h"
#include "core/m68k/decoder.h"
#include "core/memory.h"

namespace {

constexpr unsigned MAX_LOOP_WORDS = 5;  // TST.W abs.l and BNE.W

struct WaitLoop {
    uint32_t head = 1;  // odd: no PC is ever checked against it
    uint16_t words[MAX_LOOP_WORDS] = {};
    unsigned word_count = 0;
    bool is_wait = false;
    M68kOperand operand{};
    bool word = false;
    uint8_t cond = 0;      // the branch's: 6 NE, 7 EQ, 10 PL, 11 MI
    uint32_t branch_pc = 0;
    int test_cycles = 0;
    int branch_cycles = 0;  // taken
    uint64_t pass_reciprocal = 0;  // 2^64 / a pass's cycles, rounded up: see passes_before
};

WaitLoop cached;

uint16_t peek(void*, uint32_t address) { return bus_peek16(address & 0xFFFFFE); }

// The loop's words are still there (a bank switch or code in RAM may change them). A loop
// whose words lie in no mapped page, or across two, is looked at word by word.
bool same_words(const WaitLoop& loop) {
    uint32_t offset = loop.head & 0xFFFE;
    const uint8_t* page = read_pages[(loop.head >> 16) & 0xFF];
    if (page && offset + 2 * loop.word_count <= 0x10000) {
        const uint8_t* p = page + offset;
        for (unsigned i = 0; i < loop.word_count; ++i)
            if ((p[2 * i] << 8 | p[2 * i + 1]) != loop.words[i]) return false;
        return true;
    }
    for (unsigned i = 0; i < loop.word_count; ++i)
        if (peek(nullptr, loop.head + 2 * i) != loop.words[i]) return false;
    return true;
}

WaitLoop decode_wait_loop(uint32_t head) {
    WaitLoop loop;
    loop.head = head;
    M68kInstr test{}, branch{};
    unsigned test_length = m68k_decode(&test, head, peek, nullptr);
    unsigned length = test_length + m68k_decode(&branch, head + test_length, peek, nullptr);
    if (length > 2 * MAX_LOOP_WORDS) return loop;
    loop.word_count = length / 2;
    for (unsigned i = 0; i < loop.word_count; ++i) loop.words[i] = peek(nullptr, head + 2 * i);
    uint8_t mode = test.dst.mode;
    bool plain_operand = mode == M68K_EA_IND || mode == M68K_EA_DISP || mode == M68K_EA_ABS_W || mode == M68K_EA_ABS_L;
    bool on_value = branch.cond == 6 || branch.cond == 7 || branch.cond == 10 || branch.cond == 11;
    loop.is_wait = test.op == M68K_OP_TST && (test.size == M68K_SIZE_BYTE || test.size == M68K_SIZE_WORD) &&
                   plain_operand && branch.op == M68K_OP_BCC && branch.target == head && on_value;
    loop.operand = test.dst;
    loop.word = test.size == M68K_SIZE_WORD;
    loop.cond = branch.cond;
    loop.branch_pc = head + test_length;
    loop.test_cycles = test.cycles;
    loop.branch_cycles = m68k_cycles_for_path(&branch, true, false, 0);
    if (loop.is_wait) loop.pass_reciprocal = UINT64_MAX / static_cast<uint64_t>(loop.test_cycles + loop.branch_cycles) + 1;
    return loop;
}

// The whole passes that end before the budget, room cycles ahead (room > 0): a multiplication
// by the reciprocal, exact for a room below 2^32 (a slice is far shorter); a division else.
int64_t passes_before(const WaitLoop& loop, int64_t room) {
    uint64_t n = static_cast<uint64_t>(room - 1);
    if (n <= UINT32_MAX)
        return static_cast<int64_t>((static_cast<unsigned __int128>(loop.pass_reciprocal) * n) >> 64);
    return static_cast<int64_t>(n / static_cast<uint64_t>(loop.test_cycles + loop.branch_cycles));
}

bool branches_back(uint8_t cond, bool negative, bool zero) {
    switch (cond) {
    case 6: return !zero;
    case 7: return zero;
    case 10: return !negative;
    default: return negative;
    }
}

}  // namespace

bool skip_wait_loop(int64_t budget, uint64_t* instructions) {
    uint32_t pc = cpu.m68k_regs[REG_PC];
    bool at_branch = cached.is_wait && pc == cached.branch_pc;
    if (!at_branch && pc != cached.head) {
        // Cheap refusal first: no TST.B or TST.W here.
        if ((peek(nullptr, pc) & 0xFF80) != 0x4A00 || (pc & 1)) return false;
        cached = decode_wait_loop(pc);
    } else if (!same_words(cached)) {
        cached = decode_wait_loop(cached.head);
    }
    if (!cached.is_wait || cpu.cycles >= budget || (pc != cached.head && pc != cached.branch_pc)) return false;
    const M68kOperand& o = cached.operand;
    uint32_t address = o.mode == M68K_EA_IND    ? cpu.m68k_regs[REG_A0 + o.reg]
                       : o.mode == M68K_EA_DISP ? cpu.m68k_regs[REG_A0 + o.reg] + static_cast<uint32_t>(o.disp)
                                                : o.value;
    const uint8_t* page = read_pages[(address >> 16) & 0xFF];
    if (!page) return false;
    uint32_t value = cached.word ? static_cast<uint32_t>(page[address & 0xFFFE]) << 8 | page[(address & 0xFFFE) + 1]
                                 : page[address & 0xFFFF];
    bool negative = (value >> (cached.word ? 15 : 7)) & 1;
    if (!branches_back(cached.cond, negative, value == 0)) return false;
    // Entered at the branch, it goes by the flags of the test before it, which must agree.
    uint8_t* f = cpu.m68k_flags;
    if (pc == cached.branch_pc && !branches_back(cached.cond, f[FLAG_N], f[FLAG_Z])) return false;
    // Instruction ends from here: the first instruction's, then the pass's, every pass.
    int first = pc == cached.head ? cached.test_cycles : cached.branch_cycles;
    int pass = cached.test_cycles + cached.branch_cycles;
    int64_t room = budget - cpu.cycles;
    int64_t passes = passes_before(cached, room);
    int64_t done = passes * pass;
    if (done + first >= room) {
        cpu.cycles += done + first;
        cpu.m68k_regs[REG_PC] = pc == cached.head ? cached.branch_pc : cached.head;
        *instructions = static_cast<uint64_t>(passes) * 2 + 1;
    } else {
        cpu.cycles += done + pass;
        *instructions = static_cast<uint64_t>(passes) * 2 + 2;
    }
    f[FLAG_N] = negative;
    f[FLAG_Z] = value == 0;
    f[FLAG_V] = 0;
    f[FLAG_C] = 0;
    return true;
}
