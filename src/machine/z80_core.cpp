/*
 * Adapts the z80ex library to a plain record of callbacks, a cycle count and interrupt requests.
 * z80ex hands the record's address back as user data, and the static callbacks use it to find that
 * record's own memory and port functions. The address must therefore stay the same between
 * z80_init and the last step. z80_step is the normal path; when z80_idle_in_halt holds,
 * z80_skip_halt can replace a run of steps.
 */
#include "machine/z80_core.h"

#include <z80ex/z80ex.h>

#include "core/fatal.h"

namespace {

Z80EX_CONTEXT* context_of(const Z80Core& z80) { return static_cast<Z80EX_CONTEXT*>(z80.context); }

Z80EX_BYTE on_memory_read(Z80EX_CONTEXT*, Z80EX_WORD address, int, void* user) {
    return static_cast<Z80Core*>(user)->read(address);
}

void on_memory_write(Z80EX_CONTEXT*, Z80EX_WORD address, Z80EX_BYTE value, void* user) {
    static_cast<Z80Core*>(user)->write(address, value);
}

Z80EX_BYTE on_port_read(Z80EX_CONTEXT*, Z80EX_WORD port, void* user) {
    return static_cast<Z80Core*>(user)->port_in(port);
}

void on_port_write(Z80EX_CONTEXT*, Z80EX_WORD port, Z80EX_BYTE value, void* user) {
    static_cast<Z80Core*>(user)->port_out(port, value);
}

// Nothing drives the data bus during the acknowledge: the pull-ups read $FF (RST 38 in mode 0).
Z80EX_BYTE on_interrupt_acknowledge(Z80EX_CONTEXT*, void*) { return 0xFF; }

}  // namespace

void z80_init(Z80Core& z80) {
    // Taken before the record is overwritten, or the old context would be lost and a second one
    // created. A new record must therefore start with a null context.
    Z80EX_CONTEXT* context = context_of(z80);
    z80 = Z80Core{};
    if (!context) {
        context = z80ex_create(on_memory_read, &z80, on_memory_write, &z80, on_port_read, &z80,
                               on_port_write, &z80, on_interrupt_acknowledge, nullptr);
        if (!context) fatal_out_of_memory("sound processor");
    } else {
        // The record's address is the callbacks' user data: point them at this one.
        z80ex_set_memread_callback(context, on_memory_read, &z80);
        z80ex_set_memwrite_callback(context, on_memory_write, &z80);
        z80ex_set_portread_callback(context, on_port_read, &z80);
        z80ex_set_portwrite_callback(context, on_port_write, &z80);
    }
    z80.context = context;
    z80ex_reset(context);
    static constexpr Z80_REG_T cleared[] = {regAF,  regBC,  regDE, regHL, regAF_, regBC_,
                                            regDE_, regHL_, regIX, regIY, regPC,  regSP,
                                            regI,   regR,   regR7, regIM, regIFF1, regIFF2};
    // Done after the reset so that these zeros replace whatever values it leaves.
    for (Z80_REG_T reg : cleared) z80ex_set_reg(context, reg, 0);
}

uint32_t z80_step(Z80Core& z80) {
    Z80EX_CONTEXT* context = context_of(z80);
    uint32_t tstates = 0;
    // z80ex_step counts a prefix byte as a step of its own, with a non-zero op type. Looping until
    // zero keeps interrupts from falling between prefix and opcode: LD IX,nn adds 4 and then 10,
    // 14 in all.
    do {
        tstates += static_cast<uint32_t>(z80ex_step(context));
    } while (z80ex_last_op_type(context) != 0);

    // A refused NMI stays pending for the next step, and the maskable line is not tried meanwhile.
    // irq_line is left as the owner set it.
    if (z80.nmi_pending) {
        int taken = z80ex_nmi(context);
        if (taken > 0) {
            z80.nmi_pending = 0;
            tstates += static_cast<uint32_t>(taken);
        }
    } else if (z80.irq_line) {
        tstates += static_cast<uint32_t>(z80ex_int(context));
    }
    z80.cycles += tstates;
    return tstates;
}

bool z80_idle_in_halt(const Z80Core& z80) {
    Z80EX_CONTEXT* context = context_of(z80);
    return z80ex_doing_halt(context) && !z80.nmi_pending &&
           !(z80.irq_line && z80ex_int_possible(context));
}

// Call only while z80_idle_in_halt is true, as neither HALT nor interrupts are checked here. With
// refresh at $7E, 3 steps wrap it to $01 and add 12 T-states.
uint64_t z80_skip_halt(Z80Core& z80, uint64_t steps) {
    constexpr uint64_t HALT_STEP_TSTATES = 4;
    Z80EX_CONTEXT* context = context_of(z80);
    // Only the low seven bits of the refresh counter are visible; bit 7 is kept apart.
    uint64_t refresh = z80ex_get_reg(context, regR) + steps;
    z80ex_set_reg(context, regR, static_cast<Z80EX_WORD>(refresh & 0x7F));
    uint64_t tstates = steps * HALT_STEP_TSTATES;
    z80.cycles += tstates;
    return tstates;
}

void z80_release(Z80Core& z80) {
    if (z80.context) z80ex_destroy(context_of(z80));
    z80.context = nullptr;
}

// A single flag, so pulses arriving before the NMI is taken merge into one.
void z80_pulse_nmi(Z80Core& z80) { z80.nmi_pending = 1; }

uint16_t z80_pc(const Z80Core& z80) { return z80ex_get_reg(context_of(z80), regPC); }

uint8_t z80_reg_a(const Z80Core& z80) {
    return static_cast<uint8_t>(z80ex_get_reg(context_of(z80), regAF) >> 8);
}

uint8_t z80_reg_b(const Z80Core& z80) {
    return static_cast<uint8_t>(z80ex_get_reg(context_of(z80), regBC) >> 8);
}
