// A machine whose whole program is one translated block, the probe, which the frame schedule
// runs as it runs the game's code. Every call of the probe is one block of a fixed number of
// cycles, so that block boundaries fall at the multiples of that number. At its first cycle the
// probe notes the interrupts pending (where the dispatcher would take them) and acknowledges
// them, reads the line counter from the bus, and makes the bus writes whose cycle has come.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct ProbeWrite {
    int64_t cycle;  // made by the first block starting at or after this cycle
    uint32_t address;
    uint16_t value;
    bool byte = false;
};

// One IRQ_* bit seen pending at the start of a block.
struct ProbeEvent {
    int64_t cycle;
    uint8_t irq;
};

// The line counter as read at `cycle` (bits 7-15), kept where it differs from the read before.
struct CounterChange {
    int64_t cycle;
    uint16_t counter;
};

struct ScheduleProbe {
    int64_t block_cycles = 1;
    std::vector<ProbeWrite> writes;  // in cycle order
    size_t writes_done = 0;
    std::vector<ProbeEvent> events;
    std::vector<CounterChange> counter_changes;
};

extern ScheduleProbe schedule_probe;

// Colours and text tile of the fixture: the backdrop starts as BACKDROP_BEFORE; text tile 1 of
// the system text ROM is solid in value 1, which text palette 1 shows as TEXT_COLOUR.
constexpr uint16_t BACKDROP_BEFORE = 0x0000;
constexpr uint16_t TEXT_COLOUR = 0x0F00;
constexpr uint16_t TEXT_ENTRY = 0x1001;  // palette 1, tile 1

// Builds the bus, the graphics and the execution core around the probe, with blocks of
// block_cycles, and powers the machine on (cycle 0).
void probe_machine_power_on(int64_t block_cycles, std::vector<ProbeWrite> writes);
// Runs whole frames of the schedule.
void run_frames(int frames);

// The cycles at which the probe saw `irq` pending, in order.
std::vector<int64_t> probe_cycles_of(uint8_t irq);
// The line counter (bits 7-15) the probe read at `cycle`, which must be a block boundary
// already run.
uint16_t counter_read_at(int64_t cycle);
