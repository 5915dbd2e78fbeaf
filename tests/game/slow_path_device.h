// A test-only device behind the bus's slow paths: while one is installed, every access to its
// address range that the page tables send to the slow paths (pages with no memory behind them)
// goes to the device instead of the machine's own devices, whether translated code, the
// interpreter or the test itself makes it. Accesses outside the range, and all accesses while
// none is installed, go on to the machine as before.
#pragma once

#include <cstdint>

#include "machine/bus.h"

using SlowPathDevice = BusDevice;

// Serves first..last (24-bit addresses, inclusive) from device until the object is destroyed.
// One at a time.
class SlowPathHook {
public:
    SlowPathHook(uint32_t first, uint32_t last, SlowPathDevice& device);
    ~SlowPathHook();
    SlowPathHook(const SlowPathHook&) = delete;
    SlowPathHook& operator=(const SlowPathHook&) = delete;
};
