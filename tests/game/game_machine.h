// A machine for behaviour tests of the game's translated routines: the reconstructed program
// and system ROM images on the real bus, the built entry table, zeroed RAM, and helpers to put
// inputs in place, run a routine from one of its entries and read the results.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <source_location>
#include <vector>

#include "core/cpu_state.h"

class GameMachine {
public:
    // Loads the images (once per process) and resets the machine: work RAM and backup RAM
    // zero, palette RAM zero with bank 0 selected, video as after reset (VRAM zero, modulo 1,
    // timer off), inputs released, the watchdog just kicked, registers and cycles zero,
    // supervisor state with mask 7, A5 = $108000, A7 = $10F000, cartridge vectors selected,
    // bank 0, no device activity. The registers are the runtime's one processor state, which
    // translated code works on directly: keep one machine alive at a time.
    GameMachine();

    // Replaces words of the program or system ROM image before running (e.g. a test-only
    // return at the address of a service that is not built yet). Re-maps the bus, keeping the
    // selected bank of program ROM 2.
    // Below $C00000 the address is an offset into the 3 MB program image: ROM 1 at 0, then ROM 2,
    // whose bank 0 (what $200000-$2FFFFF shows after reset) is at $100000-$1FFFFF and bank 1 at
    // $200000-$2FFFFF. From $C00000 it is a system-ROM address.
    // Fails the test where it changes a byte that a reconstructed source places (writing the
    // source's own value is harmless): translated code keeps running there as if the ROM held the
    // source's bytes, so the patch would test a ROM no build has. Put test data on unplaced bytes
    // or feed it through the routine's inputs.
    void patch_rom(uint32_t address, std::initializer_list<uint16_t> words,
                   std::source_location caller = std::source_location::current());
    // The same for a whole table at once (one re-map of the bus).
    void patch_rom(uint32_t address, const std::vector<uint16_t>& words,
                   std::source_location caller = std::source_location::current());

    // Writes over placed bytes on purpose, where that is the point of the test: a user's ROM
    // whose bytes differ from the sources' (a routine that reads them as data, or a path the
    // interpreter runs). Every call says beside it why the placed bytes must change.
    void patch_placed_rom(uint32_t address, std::initializer_list<uint16_t> words);
    void patch_placed_rom(uint32_t address, const std::vector<uint16_t>& words);

    // A test-only stand-in for a subroutine at `address` (a service of a subsystem not built yet,
    // or one the test wants to observe): when run_until or call reaches that PC between blocks,
    // `effect` runs (if any), `cycles` are charged (16, a lone RTS, by default) and the routine
    // returns to the address on top of the stack. Works whether or not a translated routine
    // exists there, unlike patching the ROM.
    void stand_in(uint32_t address, std::function<void(GameMachine&)> effect = nullptr,
                  int64_t cycles = 16);

    // Calls the translated routine that the entry table gives for pc, once (one block), with
    // cpu.cycle_budget = budget. Fails the test when no routine exists at pc.
    void run_block(uint32_t pc, int64_t budget = INT64_MAX);

    // Runs pc as a subroutine: pushes a return address that nothing else uses, then runs the
    // dispatcher (translated blocks where they exist, the interpreter elsewhere) until the PC
    // comes back to it. Returns false when max_cycles pass first.
    bool call(uint32_t pc, int64_t max_cycles = 2'000'000);

    // Runs blocks through the dispatcher until the PC equals stop_pc (checked between blocks).
    bool run_until(uint32_t stop_pc, int64_t max_cycles = 2'000'000);

    // Memory through the bus, as the 68000 sees it.
    uint8_t read8(uint32_t address) const;
    uint16_t read16(uint32_t address) const;
    uint32_t read32(uint32_t address) const;
    void write8(uint32_t address, uint8_t value);
    void write16(uint32_t address, uint16_t value);
    void write32(uint32_t address, uint32_t value);

    // Registers: d(0..7), a(0..7), pc.
    uint32_t& d(int n) { return cpu.m68k_regs[REG_D0 + n]; }
    uint32_t& a(int n) { return cpu.m68k_regs[REG_A0 + n]; }
    uint32_t& pc() { return cpu.m68k_regs[REG_PC]; }
    uint8_t& flag(int index) { return cpu.m68k_flags[index]; }

    // The address that call() pushes as the return address.
    static constexpr uint32_t RETURN_SENTINEL = 0x0FFFF0;

private:
    struct StandIn {
        std::function<void(GameMachine&)> effect;
        int64_t cycles;
    };
    void write_rom_words(uint32_t address, const std::vector<uint16_t>& words);

    std::vector<uint8_t> prog_;
    std::vector<uint8_t> sys_;
    std::map<uint32_t, StandIn> stand_ins_;
};
