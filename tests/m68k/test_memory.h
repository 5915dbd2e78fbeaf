// A flat 16 MB test memory behind the core's callbacks, with a log of the writes the core made.
// Bytes never written read as a function of a seed (the test data's memory formula) or as zero.
#pragma once

#include <cstdint>
#include <vector>

struct MemoryWrite {
    uint8_t size;  // 1, 2 or 4 (a 32-bit callback)
    uint32_t address;
    uint32_t value;
};

// Starts a fresh memory: unwritten bytes read as byte_of_seed(seed, a) when seeded, else 0.
void test_memory_reset(uint64_t seed, bool seeded);
uint8_t test_memory_peek(uint32_t address);
void test_memory_poke(uint32_t address, uint8_t value);
void test_memory_write16(uint32_t address, uint16_t value);
// Initial byte of the test data's memory formula.
uint8_t byte_of_seed(uint64_t seed, uint32_t address);

// Writes made through the core's callbacks since the last reset, in order.
const std::vector<MemoryWrite>& test_memory_writes();

// Called on every data access the core makes (not on fetches), when set.
extern void (*test_memory_hook)(uint32_t address, bool is_write);
