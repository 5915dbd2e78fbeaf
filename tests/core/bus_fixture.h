// A machine with a synthetic 3 MB program image and a 128 KB system ROM, whose bytes tell where
// they came from: byte i of the program image is (i >> 16) ^ i, of the system ROM $A5 ^ i.
#pragma once

#include <cstring>
#include <vector>

#include "core/cpu_state.h"
#include "machine/bus.h"

struct BusFixture {
    std::vector<uint8_t> prog;
    std::vector<uint8_t> sys;

    explicit BusFixture(size_t prog_size = 0x300000, uint32_t bank_reg = 0)
        : prog(prog_size), sys(0x20000) {
        for (size_t i = 0; i < prog.size(); ++i) prog[i] = static_cast<uint8_t>((i >> 16) ^ i);
        for (size_t i = 0; i < sys.size(); ++i) sys[i] = static_cast<uint8_t>(0xA5 ^ i);
        BusConfig config{prog.data(), prog.size(), sys.data(), WITH_BACKUP_RAM, bank_reg};
        bus_init(config);
        std::memset(get_work_ram(), 0, 0x10000);
        std::memset(get_backup_ram(), 0, 0x10000);
        cpu = CpuState{};
        irq_pending = 0;
    }

    uint8_t prog_byte(uint32_t offset) const { return prog[offset]; }
    uint16_t prog_word(uint32_t offset) const {
        return static_cast<uint16_t>(prog[offset] << 8 | prog[offset + 1]);
    }
    uint16_t sys_word(uint32_t offset) const {
        return static_cast<uint16_t>(sys[offset] << 8 | sys[offset + 1]);
    }
};
