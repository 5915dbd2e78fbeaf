// A test-only device behind the bus's slow paths: while one is installed, every access to its
// address range that the page tables send to the slow paths (pages with no memory behind them)
// goes to the device instead of the machine's own devices. Accesses outside the range, and all
// accesses while none is installed, go on to the machine as before. test_game is linked with
// the four slow-path functions wrapped (tests/game/CMakeLists.txt) so that translated code, the
// interpreter and the tests' own reads and writes all reach it.
#pragma once

#include <cstdint>

struct SlowPathDevice {
    virtual ~SlowPathDevice() = default;
    virtual uint16_t read16(uint32_t address) = 0;  // address even
    virtual void write16(uint32_t address, uint16_t value) = 0;
    virtual void write8(uint32_t address, uint8_t value) = 0;
    // A byte read is the lane of the word that the address selects.
    uint8_t read8(uint32_t address) {
        const uint16_t word = read16(address & ~1u);
        return static_cast<uint8_t>((address & 1) ? word : word >> 8);
    }
};

// Serves first..last (24-bit addresses, inclusive) from device until the object is destroyed.
// One at a time.
class SlowPathHook {
public:
    SlowPathHook(uint32_t first, uint32_t last, SlowPathDevice& device);
    ~SlowPathHook();
    SlowPathHook(const SlowPathHook&) = delete;
    SlowPathHook& operator=(const SlowPathHook&) = delete;
};
