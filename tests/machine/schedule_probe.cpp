/*
 * Runs one block over and over under the machine's frame schedule and logs what it sees in the
 * global schedule_probe. Power-on must come first: it sets up the bus and execution core, replaces
 * the log, sorts the planned writes and starts the machine. Running frames then fills the log,
 * which the query functions read afterwards. The log grows until the next power-on.
 */
#include "schedule_probe.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/exec.h"
#include "machine/addresses.h"
#include "machine/bus.h"
#include "machine/gfx.h"
#include "machine/machine.h"
#include "machine/palette.h"
#include "tile_encoding.h"
#include "translated/runtime/handwritten.h"

ScheduleProbe schedule_probe;

namespace {

constexpr uint32_t PROBE_PC = 0xC00400;  // the system ROM's reset vector
constexpr uint32_t TEXT_PALETTE_ENTRY = 16 * 1 + 1;

// Acknowledge bits by interrupt.
constexpr struct {
    uint8_t irq;
    uint16_t acknowledge;
} interrupt_lines[] = {{IRQ_VBLANK, 4}, {IRQ_TIMER, 2}, {IRQ_RESET, 1}};

void probe_block() {
    ScheduleProbe& p = schedule_probe;
    const int64_t now = cpu.cycles;
    for (const auto& line : interrupt_lines) {
        if (!(irq_pending & line.irq)) continue;
        p.events.push_back({now, line.irq});
        // Without this the same interrupt would still be pending at the next block and be logged
        // again.
        write16(IRQ_ACKNOWLEDGE, line.acknowledge);
    }
    // The shift drops the low seven bits, so a step of the animation counter, which shares the
    // register, is not logged as a change.
    const uint16_t counter = static_cast<uint16_t>(read16(VIDEO_CONTROL) >> 7);
    if (p.counter_changes.empty() || p.counter_changes.back().counter != counter)
        p.counter_changes.push_back({now, counter});
    // The writes follow the counter read, so that read shows the state before them. With blocks of
    // 100 cycles, a write for cycle 250 goes out in the block at 300; writes_done keeps it from
    // going out twice.
    for (; p.writes_done < p.writes.size() && p.writes[p.writes_done].cycle <= now; ++p.writes_done) {
        const ProbeWrite& w = p.writes[p.writes_done];
        if (w.byte)
            write8(w.address, w.value);
        else
            write16(w.address, w.value);
    }
    charge(p.block_cycles, 1);
}

void put_long(std::vector<uint8_t>& image, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) image[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

struct ProbeImages {
    std::vector<uint8_t> prog = std::vector<uint8_t>(0x100000);
    std::vector<uint8_t> sys = std::vector<uint8_t>(0x20000);
    ProbeImages() {
        for (std::vector<uint8_t>* image : {&prog, &sys}) {
            put_long(*image, 0, 0x0010F300);
            put_long(*image, 4, PROBE_PC);
        }
    }
};

const EntryRecord probe_table[] = {{PROBE_PC, probe_block}};

void convert_fixture_graphics() {
    std::vector<uint8_t> sprites;
    append_sprite_tile(sprites, [](int, int) { return 0; });
    std::vector<uint8_t> fix(FIX_TILE_BYTES);
    std::vector<uint8_t> board_fix(BOARD_FIX_ROM_BYTES);
    // Text tile 1 becomes 32 bytes of 0x11, while the other text tiles and the sprite tile stay 0.
    put_fix_tile(board_fix, 1, [](int, int) { return 1; });
    std::vector<uint8_t> zoom(ZOOM_ROM_BYTES);
    gfx_convert(sprites.data(), sprites.size(), fix.data(), fix.size(), board_fix.data(),
                zoom.data(), 0);
}

}  // namespace

void probe_machine_power_on(int64_t block_cycles, std::vector<ProbeWrite> writes) {
    // Static, so that the pointers in the config stay valid after this function returns.
    static ProbeImages images;
    BusConfig config{images.prog.data(), images.prog.size(), images.sys.data(), WITH_BACKUP_RAM, 0};
    ASSERT_TRUE(bus_init(config));
    exec_init(probe_table, std::size(probe_table), false);
    set_verify(false);
    convert_fixture_graphics();
    palette_select_bank(0);
    palette_write(PALETTE_RAM + 2 * BACKDROP_COLOUR, BACKDROP_BEFORE);
    palette_write(PALETTE_RAM + 2 * TEXT_PALETTE_ENTRY, TEXT_COLOUR);

    schedule_probe = ScheduleProbe{};
    schedule_probe.block_cycles = block_cycles;
    schedule_probe.writes = std::move(writes);
    // probe_block stops at the first write not yet due, so the list must be in order; the stable
    // sort keeps writes for the same cycle in the order given.
    std::stable_sort(schedule_probe.writes.begin(), schedule_probe.writes.end(),
                     [](const ProbeWrite& a, const ProbeWrite& b) { return a.cycle < b.cycle; });
    machine_power_on();
}

void run_frames(int frames) {
    for (int i = 0; i < frames; ++i) machine_run_frame();
}

std::vector<int64_t> probe_cycles_of(uint8_t irq) {
    std::vector<int64_t> cycles;
    for (const ProbeEvent& e : schedule_probe.events)
        if (e.irq == irq) cycles.push_back(e.cycle);
    return cycles;
}

uint16_t counter_read_at(int64_t cycle) {
    const ScheduleProbe& p = schedule_probe;
    EXPECT_EQ(cycle % p.block_cycles, 0) << "no block starts at cycle " << cycle;
    EXPECT_LT(cycle, cpu.cycles) << "cycle " << cycle << " has not run";
    // Finds the first change after the cycle; the one before it holds the value. With changes at 0
    // and 800, cycle 700 gives the one at 0 and cycle 800 its own.
    auto after = std::upper_bound(p.counter_changes.begin(), p.counter_changes.end(), cycle,
                                  [](int64_t c, const CounterChange& change) { return c < change.cycle; });
    if (after == p.counter_changes.begin()) {
        ADD_FAILURE() << "no read at or before cycle " << cycle;
        return 0;
    }
    return std::prev(after)->counter;
}
