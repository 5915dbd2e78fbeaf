// The end-of-run statistics of the execution core.
#include <cstdio>

#include "core/entry_lookup.h"
#include "core/exec.h"
#include "core/miss_list.h"
#include "core/profile.h"
#include "core/verify.h"

namespace {
bool profile_wanted;
}

void set_profile(bool enabled) { profile_wanted = enabled; }

void print_exec_stats() {
    if (verify_state.verify_enabled)
        std::fprintf(stderr, "[verify] %llu blocks checked, %llu mismatches\n",
                     static_cast<unsigned long long>(verify_state.verify_blocks),
                     static_cast<unsigned long long>(verify_state.verify_mismatches));
    // The profile is of the fallback runs beside translated code; with none, there are none.
    if (profile_wanted && print_profile() == 0 && interp_only)
        std::fprintf(stderr,
                     "[profile] interpreter only: all %llu instructions interpreted, no fallback runs "
                     "to profile\n",
                     static_cast<unsigned long long>(interp_instr_total));
    uint64_t total = native_instr_total + interp_instr_total;
    double share =
        total ? 100.0 * static_cast<double>(native_instr_total) / static_cast<double>(total) : 0.0;
    std::fprintf(stderr,
                 "[exec] native blocks %llu, native instructions %llu, interpreted instructions "
                 "%llu (%.2f%% native), %zu uncovered entry points\n",
                 static_cast<unsigned long long>(native_block_count),
                 static_cast<unsigned long long>(native_instr_total),
                 static_cast<unsigned long long>(interp_instr_total), share,
                 static_cast<size_t>(miss_log.miss_count));
    // Called natively but not translated: these count as interpreted, and this says how many.
    std::fprintf(stderr, "[exec] of the interpreted instructions, %llu run from ROM words for translated routines\n",
                 static_cast<unsigned long long>(rom_words_instr_total));
}
