// two_sides_next_match ($00BDD4), the continuation after the palette reload when both sides
// played the mode-7 scene: a byte read of start_buttons_held that changes nothing, then
// game_mode_9_entry with the scene-set-8 start as its continuation through set_task_handler.
// Its instruction words are not known, so the step's effects and totals are carried out: the
// read [1/12], then the loads of D0 and D1 and the call [7/68].
#include "core/handwritten_sources.h"
#include "translated/runtime/handwritten.h"

void tr_two_sides_next_match();

namespace {

// No byte is known, so none can be compared: the routine is used with every ROM set.
[[maybe_unused]] const bool declared =
    declare_handwritten_source({tr_two_sides_next_match, "two_sides_next_match", {}});

}  // namespace

void tr_two_sides_next_match() {
    const uint32_t pc = cpu.m68k_regs[REG_PC];
    if (pc != 0x00BDD4) fatal_bad_entry(pc);

    charge(12, 1);
    (void)read8(0x10FDAC);  // start_buttons_held: read, not used
    charge(68, 7);
    cpu.m68k_regs[REG_D0] = 0x0000C40C;      // game_mode_9_entry
    cpu.m68k_regs[REG_D0 + 1] = 0x0000C6C2;  // then the scene-set-8 start
    logic_flags<32>(cpu.m68k_regs[REG_D0 + 1]);
    call(0x0012E8, 0x0000BDF6);  // set_task_handler
}
