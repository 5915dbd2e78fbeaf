/*
 * Attaches a test's device to the bus for a hook's lifetime; one flag shared by all hooks reports
 * overlapping installs.
 */
#include "slow_path_device.h"

#include <gtest/gtest.h>

namespace {
bool installed = false;
}  // namespace

SlowPathHook::SlowPathHook(uint32_t first, uint32_t last, SlowPathDevice& device) {
    EXPECT_FALSE(installed) << "a slow-path device is already installed";
    installed = true;
    bus_attach_device(first, last, &device);
}

SlowPathHook::~SlowPathHook() {
    bus_attach_device(0, 0, nullptr);
    installed = false;
}
