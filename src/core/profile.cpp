// The profile's table: an open-addressing table of fallback start PCs with a multiplicative hash.
#include "core/profile.h"

#include <cstdio>
#include <cstring>

#include "core/m68k/m68k.h"

ProfileSlot profile_table[PROFILE_SLOTS];

namespace {
constexpr int PROFILE_LINES = 20;
}

void profile_reset() { std::memset(profile_table, 0, sizeof profile_table); }

void profile_add(uint32_t start_pc, uint64_t count) {
    // The mask is a modulo because 4096 slots is a power of two: start PC $000002 hashes to
    // 0x3C6EF362, whose low 12 bits give slot 0x362.
    uint32_t i = (start_pc * 0x9E3779B1u) & (PROFILE_SLOTS - 1);
    for (uint32_t probe = 0; probe < PROFILE_SLOTS; ++probe) {
        ProfileSlot& slot = profile_table[(i + probe) & (PROFILE_SLOTS - 1)];
        // A zero count ends the probe, so a PC's entry is looked for only up to the first free
        // slot.
        if (slot.count == 0) {
            slot.start_pc = start_pc;
            slot.count = count;
            return;
        }
        if (slot.start_pc == start_pc) {
            slot.count += count;
            return;
        }
    }
}

int print_profile() {
    int line = 0;
    for (; line < PROFILE_LINES; ++line) {
        ProfileSlot* best = nullptr;
        for (ProfileSlot& slot : profile_table)
            if (slot.count && (!best || slot.count > best->count)) best = &slot;
        if (!best) break;
        char text[256];
        m68k_disassemble(text, best->start_pc, M68K_CPU_TYPE_68000);
        std::fprintf(stderr, "[profile] %10llu interpreted from $%06X  %s\n",
                     static_cast<unsigned long long>(best->count), best->start_pc, text);
        // Taking the slot out of the search lets the next pass find the next largest count.
        best->count = 0;
    }
    return line;
}
