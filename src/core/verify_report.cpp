// The --verify report of a block whose replay differed.
#include <algorithm>
#include <cstdio>

#include "core/m68k/m68k.h"
#include "core/verify.h"

namespace {

// Prints to standard error how a block's two runs differ: first the bus accesses side by side, if
// those differed, then the registers and SR that disagree, then the last instructions replayed.
// The end states come in as arguments, but the access logs and the PC ring are read from
// verify_state, so the report has to be printed before the next block's replay overwrites them.
constexpr size_t ACCESS_TEXT_SIZE = 40;

void format_access(char* out, const AccessLogEntry& e) {
    // A word write of $1234 at $100002 prints as W16 $100002=1234.
    std::snprintf(out, ACCESS_TEXT_SIZE, "%s%d $%06X=%X", e.is_write ? "W" : "R", e.size * 8,
                  e.addr, e.value);
}

void print_access_table() {
    uint64_t rows = std::max(verify_state.replay_len, verify_state.replay_access_count);
    rows = std::min<uint64_t>(rows, VERIFY_INTERP_LOG_SIZE);
    // The count may exceed what was stored: after 80 accesses only the first 64 can be read. The
    // shorter side's column stays blank.
    uint64_t interp_rows =
        std::min<uint64_t>(verify_state.replay_access_count, VERIFY_INTERP_LOG_SIZE);
    for (uint64_t j = 0; j < rows; ++j) {
        char native[ACCESS_TEXT_SIZE] = "";
        char interp[ACCESS_TEXT_SIZE] = "";
        if (j < verify_state.replay_len) format_access(native, verify_state.replay_log[j]);
        if (j < interp_rows) format_access(interp, verify_state.replay_interp_log[j]);
        std::fprintf(stderr, "    native %-24s interp %s\n", native, interp);
    }
}

void print_recent_instructions(uint64_t m) {
    // With m at 60 the oldest surviving entry is 12, and the walk runs through slots 12 to 47,
    // then 0 to 11.
    uint64_t first = m > VERIFY_PC_RING_SIZE ? m - VERIFY_PC_RING_SIZE : 0;
    for (uint64_t j = first; j < m; ++j) {
        uint32_t pc = verify_state.verify_pc_ring[j % VERIFY_PC_RING_SIZE];
        char text[256];
        m68k_disassemble(text, pc, M68K_CPU_TYPE_68000);
        std::fprintf(stderr, "    %06X  %s\n", pc, text);
    }
}

}  // namespace

void print_verify_report(uint32_t entry_pc, uint64_t n, uint64_t m, const BlockEndState& native,
                         const BlockEndState& interp) {
    std::fprintf(stderr, "[verify] MISMATCH in block entered at $%06X (%llu instructions)\n",
                 entry_pc, static_cast<unsigned long long>(n));
    // When only the end states differ there is no bus message, and the table is left out.
    if (verify_state.replay_mismatch) {
        std::fprintf(stderr, "  bus: %s\n", verify_state.verify_bus_msg);
        print_access_table();
    }
    for (int k = 0; k < 8; ++k) {
        if (native.regs[REG_D0 + k] != interp.regs[REG_D0 + k])
            std::fprintf(stderr, "  D%d native %08X interp %08X\n", k, native.regs[REG_D0 + k],
                         interp.regs[REG_D0 + k]);
        if (native.regs[REG_A0 + k] != interp.regs[REG_A0 + k])
            std::fprintf(stderr, "  A%d native %08X interp %08X\n", k, native.regs[REG_A0 + k],
                         interp.regs[REG_A0 + k]);
    }
    // All 32 bits are compared here, while states_differ ignores the top eight.
    if (native.regs[REG_PC] != interp.regs[REG_PC])
        std::fprintf(stderr, "  PC native %06X interp %06X\n", native.regs[REG_PC],
                     interp.regs[REG_PC]);
    if (native.regs[REG_OTHER_SP] != interp.regs[REG_OTHER_SP])
        std::fprintf(stderr, "  other SP native %08X interp %08X\n", native.regs[REG_OTHER_SP],
                     interp.regs[REG_OTHER_SP]);
    uint16_t native_sr = compose_sr(native.flags);
    uint16_t interp_sr = compose_sr(interp.flags);
    if (native_sr != interp_sr)
        std::fprintf(stderr, "  SR native %04X interp %04X (XNZVC)\n", native_sr, interp_sr);
    // Takes m, not n, because a replay that stopped early filled only m entries.
    print_recent_instructions(m);
}
