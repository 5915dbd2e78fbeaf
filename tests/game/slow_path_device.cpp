#include "slow_path_device.h"

#include <gtest/gtest.h>

// The linker's --wrap sends every call of the machine's slow paths here (`__wrap_<symbol>`) and
// makes the machine's own functions reachable as `__real_<symbol>`.
uint8_t wrapped_bus_read8(uint32_t address) __asm__("__wrap__Z9bus_read8j");
uint16_t wrapped_bus_read16(uint32_t address) __asm__("__wrap__Z10bus_read16j");
void wrapped_bus_write8(uint32_t address, uint8_t value) __asm__("__wrap__Z10bus_write8jh");
void wrapped_bus_write16(uint32_t address, uint16_t value) __asm__("__wrap__Z11bus_write16jt");
uint8_t machine_bus_read8(uint32_t address) __asm__("__real__Z9bus_read8j");
uint16_t machine_bus_read16(uint32_t address) __asm__("__real__Z10bus_read16j");
void machine_bus_write8(uint32_t address, uint8_t value) __asm__("__real__Z10bus_write8jh");
void machine_bus_write16(uint32_t address, uint16_t value) __asm__("__real__Z11bus_write16jt");

namespace {

struct Installed {
    uint32_t first = 0, last = 0;
    SlowPathDevice* device = nullptr;
};
Installed installed;

SlowPathDevice* device_for(uint32_t address) {
    address &= 0xFFFFFF;
    return installed.device && address >= installed.first && address <= installed.last ? installed.device
                                                                                       : nullptr;
}

}  // namespace

SlowPathHook::SlowPathHook(uint32_t first, uint32_t last, SlowPathDevice& device) {
    EXPECT_EQ(installed.device, nullptr) << "a slow-path device is already installed";
    installed = Installed{first, last, &device};
}

SlowPathHook::~SlowPathHook() { installed = Installed{}; }

uint8_t wrapped_bus_read8(uint32_t address) {
    SlowPathDevice* device = device_for(address);
    return device ? device->read8(address & 0xFFFFFF) : machine_bus_read8(address);
}

uint16_t wrapped_bus_read16(uint32_t address) {
    SlowPathDevice* device = device_for(address);
    return device ? device->read16(address & 0xFFFFFE) : machine_bus_read16(address);
}

void wrapped_bus_write8(uint32_t address, uint8_t value) {
    if (SlowPathDevice* device = device_for(address)) device->write8(address & 0xFFFFFF, value);
    else machine_bus_write8(address, value);
}

void wrapped_bus_write16(uint32_t address, uint16_t value) {
    if (SlowPathDevice* device = device_for(address)) device->write16(address & 0xFFFFFE, value);
    else machine_bus_write16(address, value);
}
