// The verified block: native run with the bus recording, replay in the interpreter from the same
// start state, comparison. The native results are the ones that stand.
#include "core/verify.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/exec.h"
#include "core/interp_bridge.h"
#include "core/m68k/m68k.h"

// Holds a native run and an interpreter replay of the same instructions against each other.
// run_verified_block saves the CPU state, runs the routine with its accesses logged, rewinds the
// state and steps the interpreter. During the replay, replay_read and replay_write answer from the
// log without touching memory, so the block's bus effects happen once. They share verify_state
// with the report: replay_pos advances only on a match, and the first bus difference marks the
// whole block. As there is one such state, blocks can't be nested.
VerifyReplay verify_state;

namespace {

BlockEndState capture_state() {
    BlockEndState s;
    std::memcpy(s.regs, cpu.m68k_regs, sizeof s.regs);
    std::memcpy(s.flags, cpu.m68k_flags, sizeof s.flags);
    return s;
}

void restore_state(const BlockEndState& s) {
    std::memcpy(cpu.m68k_regs, s.regs, sizeof s.regs);
    std::memcpy(cpu.m68k_flags, s.flags, sizeof s.flags);
}

bool states_differ(const BlockEndState& a, const BlockEndState& b) {
    for (int i = 0; i < REG_PC; ++i)
        if (a.regs[i] != b.regs[i]) return true;
    // The 68000 has 24 address bits, so a PC of $FF001000 and one of $00001000 count as equal.
    if ((a.regs[REG_PC] ^ b.regs[REG_PC]) & 0xFFFFFF) return true;
    // The trace bit is carried but never acted on, so it is not compared.
    for (int i = 0; i < 8; ++i)
        if (i != FLAG_T && a.flags[i] != b.flags[i]) return true;
    return false;
}

// Only the first difference of a block is put into words.
[[gnu::format(printf, 1, 2)]] void note_bus_difference(const char* format, ...) {
    if (verify_state.replay_mismatch) return;
    verify_state.replay_mismatch = 1;
    va_list args;
    va_start(args, format);
    std::vsnprintf(verify_state.verify_bus_msg, sizeof verify_state.verify_bus_msg, format, args);
    va_end(args);
}

void note_interp_access(uint8_t is_write, uint8_t size, uint32_t address, uint32_t value) {
    // The count runs on past the log's last slot, so a reader has to clamp it before indexing.
    if (verify_state.replay_access_count < VERIFY_INTERP_LOG_SIZE)
        verify_state.replay_interp_log[verify_state.replay_access_count] =
            AccessLogEntry{is_write, size, address, value};
    verify_state.replay_access_count += 1;
}

const char* kind_name(const AccessLogEntry& e) { return e.is_write ? "write" : "read"; }

// Word accesses are logged at the even address the bus used.
uint32_t access_address(uint8_t size, uint32_t address) {
    // A word access at $100003 becomes $100002; the upper eight bits are dropped for both sizes.
    return address & (size == 2 ? 0xFFFFFEu : 0xFFFFFFu);
}

}  // namespace

void set_verify(bool enabled) { verify_state.verify_enabled = enabled; }

void verify_reset_counters() {
    verify_state.verify_blocks = 0;
    verify_state.verify_mismatches = 0;
}

uint32_t replay_read(uint8_t size, uint32_t address) {
    address = access_address(size, address);
    // The value is noted as 0 even when the read later matches, so the report shows 0 for the
    // interpreter's reads.
    note_interp_access(0, size, address, 0);
    if (verify_state.replay_pos >= verify_state.replay_len) {
        note_bus_difference("interpreter read%d $%06X after native's last access", size * 8,
                            address);
        return 0;
    }
    const AccessLogEntry& e = verify_state.replay_log[verify_state.replay_pos];
    if (!e.is_write && e.size == size && e.addr == address) {
        verify_state.replay_pos += 1;
        return e.value;
    }
    note_bus_difference("interpreter read%d $%06X where native did %s%d $%06X", size * 8, address,
                        kind_name(e), e.size * 8, e.addr);
    // replay_pos stays put after a difference, so the block's next access is held against the same
    // native entry.
    return 0;
}

void replay_write(uint8_t size, uint32_t address, uint32_t value) {
    address = access_address(size, address);
    note_interp_access(1, size, address, value);
    if (verify_state.replay_pos >= verify_state.replay_len) {
        note_bus_difference("interpreter write%d $%06X=%X after native's last access", size * 8,
                            address, value);
        return;
    }
    const AccessLogEntry& e = verify_state.replay_log[verify_state.replay_pos];
    // A write must agree in value too. Nothing is stored, since the native run has already done
    // it.
    if (e.is_write && e.size == size && e.addr == address && e.value == value) {
        verify_state.replay_pos += 1;
        return;
    }
    note_bus_difference("interpreter write%d $%06X=%X where native did %s%d $%06X=%X", size * 8,
                        address, value, kind_name(e), e.size * 8, e.addr, e.value);
}

void run_verified_block(NativeRoutine routine, uint32_t entry_pc) {
    uint64_t noted_instr = cpu.instr_count;
    BlockEndState before = capture_state();

    access_log_begin();
    routine();
    const AccessLogEntry* log = nullptr;
    // Only the pointer is kept, so the log must stay intact until the report has been printed.
    size_t log_len = access_log_end(&log);

    BlockEndState native = capture_state();
    uint8_t native_stopped = cpu.m68k_stopped;
    int64_t native_cycles = cpu.cycles;
    // The routine's own additions to instr_count decide how many instructions are replayed.
    uint64_t n = cpu.instr_count - noted_instr;

    restore_state(before);
    // The stop flag is not part of BlockEndState, so a native block that ended stopped would
    // otherwise leave it set for the replay.
    cpu.m68k_stopped = 0;
    interp_load_state();
    m68k_set_irq(0);  // the replay must not take an interrupt the native block did not

    verify_state.replay_log = log;
    verify_state.replay_len = log_len;
    verify_state.replay_pos = 0;
    verify_state.replay_mismatch = 0;
    verify_state.verify_bus_msg[0] = '\0';
    verify_state.replay_access_count = 0;
    verify_state.replay_active = 1;
    uint64_t m = 0;
    while (m < n && !interp_is_stopped()) {
        // The PC is noted before the instruction runs, since executing moves it. The ring wraps:
        // instruction 50 overwrites slot 2.
        verify_state.verify_pc_ring[m % VERIFY_PC_RING_SIZE] = interp_pc();
        m68k_execute(1);
        m += 1;
    }
    verify_state.replay_active = 0;
    interp_store_state();
    BlockEndState interp = capture_state();

    bool differs = verify_state.replay_mismatch != 0;
    // Catches the interpreter making fewer accesses than native, which no single access reveals:
    // three matched out of five logged leaves replay_pos at 3.
    if (!differs && verify_state.replay_pos != verify_state.replay_len) {
        std::snprintf(verify_state.verify_bus_msg, sizeof verify_state.verify_bus_msg,
                      "interpreter made %zu accesses, native %zu",
                      static_cast<size_t>(verify_state.replay_pos),
                      static_cast<size_t>(verify_state.replay_len));
        verify_state.replay_mismatch = 1;
        differs = true;
    }
    if (!differs) differs = states_differ(native, interp);
    if (differs) {
        // Mismatches past the report limit are still counted, just not printed.
        verify_state.verify_mismatches += 1;
        if (verify_state.verify_mismatches <= VERIFY_REPORT_LIMIT)
            print_verify_report(entry_pc, n, m, native, interp);
    }

    // cpu holds the interpreter's end state by now, so the native registers, flags, stop flag and
    // cycles are put back for the program to go on from.
    restore_state(native);
    cpu.m68k_stopped = native_stopped;
    cpu.cycles = native_cycles;
    verify_state.verify_blocks += 1;
}
