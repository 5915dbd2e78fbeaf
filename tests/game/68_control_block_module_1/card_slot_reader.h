// The card slot as the control block reads it to tell a card with its own settings: the status
// byte's detect bits at $380000 (in both halves of the word) and the long at $800100.
#pragma once

#include <cstdint>

#include "slow_path_device.h"

struct CardSlotReader : SlowPathDevice {
    uint8_t status = 0x30;
    uint32_t id = 0xFFFFFFFF;
    uint16_t read16(uint32_t address) override {
        if (address == 0x380000) return static_cast<uint16_t>(status << 8 | status);
        if (address == 0x800100) return static_cast<uint16_t>(id >> 16);
        if (address == 0x800102) return static_cast<uint16_t>(id);
        return 0xFFFF;
    }
    void write16(uint32_t, uint16_t) override {}
    void write8(uint32_t, uint8_t) override {}
};
