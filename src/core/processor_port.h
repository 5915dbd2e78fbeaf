// What the machine's devices may ask of the processor, and all they may: the time, to give
// control back by a cycle, and to look again at the interrupt lines (irq_pending's IRQ_* bits,
// core/cpu_state.h). Devices include this header, never the dispatcher's (core/exec.h).
#pragma once

#include <cstdint>

#include "core/cpu_state.h"

// The machine's time: 68000 cycles since power-on.
inline int64_t processor_now() { return cpu.cycles; }

// Makes a running processor hand control back to the machine's schedule by the cycle at the
// latest (a device's deadline moved closer); a cycle at or after the current stop changes nothing.
void processor_stop_by(int64_t cycle);

// irq_pending changed while the processor runs (the program acknowledged an interrupt): a running
// interpreter takes the new level at once. Changes made between runs need no call; the
// dispatcher reads irq_pending before every block.
void processor_interrupts_changed();
