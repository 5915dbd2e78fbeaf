// Work RAM's first page served by a copy that notes, in order, which long field of the fighter's
// block each write goes to, so that a test can check the order of stores that no result shows.
// Install it after the machine is set up; it serves the page until it goes out of scope.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game_machine.h"
#include "machine/bus.h"
#include "page_override.h"
#include "slow_path_device.h"

namespace block2 {

class FieldWriteLog : public SlowPathDevice {
public:
    // The page is copied before the override takes it (the members are set up in their order).
    FieldWriteLog(const GameMachine& m, uint32_t block) : block_(block), ram_(copy_of_page(m)) {}
    uint16_t read16(uint32_t address) override {
        const uint32_t i = address & 0xFFFF;
        return static_cast<uint16_t>(ram_[i] << 8 | ram_[i + 1]);
    }
    void write16(uint32_t address, uint16_t value) override {
        note(address);
        ram_[address & 0xFFFF] = static_cast<uint8_t>(value >> 8);
        ram_[(address & 0xFFFF) + 1] = static_cast<uint8_t>(value);
    }
    void write8(uint32_t address, uint8_t value) override {
        note(address);
        ram_[address & 0xFFFF] = value;
    }
    // The first writes to these long fields of the block, in the order they came.
    std::vector<uint32_t> order_of(const std::vector<uint32_t>& fields) const {
        std::vector<uint32_t> order;
        for (uint32_t f : writes_)
            if (std::find(fields.begin(), fields.end(), f) != fields.end() &&
                std::find(order.begin(), order.end(), f) == order.end())
                order.push_back(f);
        return order;
    }

private:
    static std::vector<uint8_t> copy_of_page(const GameMachine& m) {
        std::vector<uint8_t> ram(0x10000);
        for (uint32_t i = 0; i < ram.size(); ++i) ram[i] = m.read8(0x100000 + i);
        return ram;
    }
    void note(uint32_t address) {
        if (address >= block_ && address < block_ + 256) writes_.push_back((address - block_) & ~3u);
    }
    uint32_t block_;
    std::vector<uint8_t> ram_;
    std::vector<uint32_t> writes_;  // long-aligned offsets in the block
    PageOverride page_{0x10, nullptr, nullptr};
    SlowPathHook hook_{0x100000, 0x10FFFF, *this};
};

}  // namespace block2
