/*
 * Backs the core's memory callbacks with a flat 24-bit address space and gives the test runners
 * reset, peek and poke on the same bytes. A byte counts as written when its stamp equals the
 * current generation; otherwise a read falls back to the seed formula or to 0. Data writes by the
 * core go into a log, and its data reads and writes call the hook, while pokes, fetches,
 * PC-relative and disassembler reads do neither. test_memory_reset must run before any other
 * access, since it allocates the arrays and moves the generation off 0.
 */
#include "test_memory.h"

#include <cstdlib>

#include "core/m68k/m68k.h"

void (*test_memory_hook)(uint32_t, bool) = nullptr;

namespace {

constexpr uint32_t memory_size = 1u << 24;

// Written bytes are recognised by a generation stamp, so that a reset costs nothing.
struct FlatMemory {
    // data and stamp are parallel arrays indexed by the 24-bit address. Bytes of earlier
    // generations stay in data but are ignored, because their stamps no longer match.
    uint8_t* data = nullptr;
    uint32_t* stamp = nullptr;
    // 0 is reserved for "never written", the value calloc gives every stamp.
    uint32_t generation = 0;
    uint64_t seed = 0;
    bool seeded = false;
    std::vector<MemoryWrite> writes;
};

FlatMemory mem;

void ensure_allocated() {
    if (mem.data) return;
    mem.data = static_cast<uint8_t*>(calloc(memory_size, 1));
    mem.stamp = static_cast<uint32_t*>(calloc(memory_size, sizeof(uint32_t)));
    if (!mem.data || !mem.stamp) abort();
}

// Drops address bit 0, so $1001 reads the word at $1000, high byte first. With e even, e + 1 can't
// leave the array.
uint32_t read16(uint32_t a) {
    uint32_t e = a & 0xFFFFFE;
    return static_cast<uint32_t>(test_memory_peek(e)) << 8 | test_memory_peek(e + 1);
}

uint32_t read32(uint32_t a) {
    uint32_t e = a & 0xFFFFFE;
    // The second word wraps: a long read at $FFFFFE takes its low half from address 0.
    return read16(e) << 16 | read16((e + 2) & 0xFFFFFF);
}

void write32(uint32_t a, uint32_t v) {
    uint32_t e = a & 0xFFFFFE;
    test_memory_write16(e, static_cast<uint16_t>(v >> 16));
    test_memory_write16((e + 2) & 0xFFFFFF, static_cast<uint16_t>(v));
}

// Runs once per callback, so a 32-bit access is reported once and not as two words.
void data_access(uint32_t address, bool is_write) {
    if (test_memory_hook) test_memory_hook(address, is_write);
}

}  // namespace

// Must reproduce the test data's bytes exactly, so no constant or shift may change. The product
// wraps at 64 bits, so seeds that agree in their low 40 bits give the same memory.
uint8_t byte_of_seed(uint64_t seed, uint32_t address) {
    uint64_t z = seed * (uint64_t{1} << 24) + address + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint8_t>(z ^ (z >> 31));
}

void test_memory_reset(uint64_t seed, bool seeded) {
    ensure_allocated();
    // When the counter wraps to 0, old stamps could match reused generation numbers and revive
    // stale bytes, so all stamps are cleared and counting restarts at 1.
    if (++mem.generation == 0) {
        for (uint32_t i = 0; i < memory_size; ++i) mem.stamp[i] = 0;
        mem.generation = 1;
    }
    mem.seed = seed;
    mem.seeded = seeded;
    mem.writes.clear();
}

uint8_t test_memory_peek(uint32_t address) {
    address &= 0xFFFFFF;
    if (mem.stamp[address] == mem.generation) return mem.data[address];
    return mem.seeded ? byte_of_seed(mem.seed, address) : 0;
}

void test_memory_poke(uint32_t address, uint8_t value) {
    address &= 0xFFFFFF;
    mem.stamp[address] = mem.generation;
    mem.data[address] = value;
}

void test_memory_write16(uint32_t address, uint16_t value) {
    uint32_t e = address & 0xFFFFFE;
    test_memory_poke(e, static_cast<uint8_t>(value >> 8));
    test_memory_poke(e + 1, static_cast<uint8_t>(value));
}

const std::vector<MemoryWrite>& test_memory_writes() { return mem.writes; }

uint32_t m68k_read_memory_8(uint32_t address) {
    data_access(address, false);
    return test_memory_peek(address);
}
uint32_t m68k_read_memory_16(uint32_t address) {
    data_access(address, false);
    return read16(address);
}
uint32_t m68k_read_memory_32(uint32_t address) {
    data_access(address, false);
    return read32(address);
}
void m68k_write_memory_8(uint32_t address, uint32_t value) {
    // The log entry and the bytes are in place before the hook runs, so a hook sees the memory
    // after the write. On reads the hook runs first and can still change what is returned.
    mem.writes.push_back({1, address & 0xFFFFFF, value & 0xFF});
    test_memory_poke(address, static_cast<uint8_t>(value));
    data_access(address, true);
}
void m68k_write_memory_16(uint32_t address, uint32_t value) {
    // The log keeps address bit 0 although the bytes go to the even address: a word write to $1001
    // is logged at $1001 and stored at $1000.
    mem.writes.push_back({2, address & 0xFFFFFF, value & 0xFFFF});
    test_memory_write16(address, static_cast<uint16_t>(value));
    data_access(address, true);
}
void m68k_write_memory_32(uint32_t address, uint32_t value) {
    mem.writes.push_back({4, address & 0xFFFFFF, value});
    write32(address, value);
    data_access(address, true);
}
uint32_t m68k_read_immediate_16(uint32_t address) { return read16(address); }
uint32_t m68k_read_immediate_32(uint32_t address) { return read32(address); }
uint32_t m68k_read_pcrelative_8(uint32_t address) { return test_memory_peek(address); }
uint32_t m68k_read_pcrelative_16(uint32_t address) { return read16(address); }
uint32_t m68k_read_pcrelative_32(uint32_t address) { return read32(address); }
uint32_t m68k_read_disassembler_16(uint32_t address) { return read16(address); }
uint32_t m68k_read_disassembler_32(uint32_t address) { return read32(address); }
