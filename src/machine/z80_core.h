// The sound processor's Z80: a thin adapter over the z80ex core that runs whole instructions,
// keeps a 64-bit T-state count and takes interrupts between instructions.
#pragma once

#include <cstdint>

struct Z80Core {
    void* context;      // the z80ex context, created by the first z80_init and kept afterwards
    uint64_t cycles;    // T-states run since z80_init, interrupt entries included
    uint8_t irq_line;   // maskable interrupt requested; a level the owner sets before each step
    uint8_t nmi_pending;  // an NMI edge not yet taken
    uint8_t (*read)(uint16_t address);
    void (*write)(uint16_t address, uint8_t value);
    // The whole 16-bit port address as the Z80 puts it on the bus.
    uint8_t (*port_in)(uint16_t port);
    void (*port_out)(uint16_t port, uint8_t value);
};

// Clears the record: registers, T-state count, interrupt state and callbacks. The callbacks must
// be installed before the first step.
void z80_init(Z80Core& z80);
// Runs one whole instruction (prefixes included), or one idle step while halted; then takes a
// pending NMI at $0066, else the maskable interrupt in mode 1 at $0038 when the line is set and
// the core accepts it. Returns the T-states spent, which are also added to `cycles`.
uint32_t z80_step(Z80Core& z80);
// True while the core sits in HALT and its next step can only be another HALT step: no NMI is
// pending and no maskable interrupt would be accepted.
bool z80_idle_in_halt(const Z80Core& z80);
// Runs `steps` idle HALT steps at once, as z80_step would one by one (4 T-states each, the
// refresh counter advancing once per step). Returns the T-states, also added to `cycles`.
uint64_t z80_skip_halt(Z80Core& z80, uint64_t steps);
// Frees the core's context (the record can be initialised again afterwards).
void z80_release(Z80Core& z80);
// Marks an NMI to be taken after the current instruction.
void z80_pulse_nmi(Z80Core& z80);

uint16_t z80_pc(const Z80Core& z80);
uint8_t z80_reg_a(const Z80Core& z80);
uint8_t z80_reg_b(const Z80Core& z80);
