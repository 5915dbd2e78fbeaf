// watch_mode_7_scene_end ($00BD10), the game flow's handler while the mode-7 scene plays: the
// codes $0084 and $1255 in word +32 go to game mode 17 with their handlers; $FFF9 in word +34
// records the sides in play and asks for the removal of the scene's tasks, then goes on with the
// one-side steps at $00BD5C or, for both sides, end_mode_7_two_sides at $00BDBC. The compares'
// branch targets for $0084 and $1255 are not known, so the handler carries out the steps' stated
// effects and charges up to its first call or return.
#include "core/handwritten_sources.h"
#include "translated/runtime/handwritten.h"

void tr_watch_mode_7_scene_end();

namespace {

// The compares at $00BD10-$00BD2F are not known; the steps of the code $FFF9 from $00BD30 to the
// call of request_task_removal_by_priority are, and so is the both-sides branch at $00BDA8.
std::vector<StoodForWord> known_steps() {
    std::vector<StoodForWord> form;
    add_known_words(form, 0x00BD30,
                    {0x426C, 0x0022, 0x426C, 0x0020, 0x102C, 0x0024, 0x0240, 0x0003, 0x3B40, 0xC1D6, 0x0C6D,
                     0x0003, 0xC1D6, 0x6700, 0x005C, 0x303C, 0x8000, 0x323C, 0x9FFF, 0x4EB9, 0x0000, 0x1362});
    add_known_words(form, 0x00BDA8,
                    {0x1B7C, 0x00FF, 0xD67D, 0x303C, 0x8000, 0x323C, 0x9FFF, 0x4EB9, 0x0000, 0x1362});
    return form;
}

[[maybe_unused]] const bool declared =
    declare_handwritten_source({tr_watch_mode_7_scene_end, "watch_mode_7_scene_end", {known_steps()}});

void set_word(uint32_t& reg, uint16_t value) { reg = (reg & 0xFFFF0000u) | value; }

// Game mode 17 for the codes $0084 (with scene phase $55) and $1255, and the next handler.
void enter_mode_17(uint32_t a4, bool scene_phase, uint32_t handler) {
    charge(26, 2);  // the taken branch and MOVE.W #$0011,game_mode
    write16(0x1041D0, 0x0011);
    charge(16, 1);
    write16(a4 + 32, 0);
    charge(16, 1);
    write16(a4 + 34, 0);
    charge(16, 1);
    write8(0x10418E, 0xFF);
    if (scene_phase) {
        charge(16, 1);
        write8(0x10567A, 0x55);  // scene_phase
    }
    charge(16, 1);
    write8(0x104198, 0);
    charge(20, 1);
    write32(a4, handler);
    logic_flags<32>(handler);
    do_return();
}

}  // namespace

void tr_watch_mode_7_scene_end() {
    const uint32_t pc = cpu.m68k_regs[REG_PC];
    if (pc != 0x00BD10) fatal_bad_entry(pc);
    const uint32_t a4 = cpu.m68k_regs[REG_A0 + 4];

    charge(16, 1);  // CMPI.W #$0084,32(A4)
    uint16_t signal = read16(a4 + 32);
    compare<16>(0x0084, signal);
    if (signal == 0x0084) return enter_mode_17(a4, true, 0x0000DCCA);  // show_text_then_next

    charge(28, 2);  // the untaken branch and CMPI.W #$1255,32(A4)
    signal = read16(a4 + 32);
    compare<16>(0x1255, signal);
    if (signal == 0x1255) return enter_mode_17(a4, false, 0x0000DE60);

    charge(28, 2);  // the untaken branch and CMPI.W #$FFF9,34(A4)
    const uint16_t report = read16(a4 + 34);
    compare<16>(0xFFF9, report);
    if (report != 0xFFF9) {
        charge(8, 1);  // BEQ.S not taken; the flags stay those of the compare
        return do_return();
    }

    charge(26, 2);  // the taken branch and CLR.W 34(A4)
    write16(a4 + 34, 0);
    charge(16, 1);
    write16(a4 + 32, 0);
    charge(12, 1);  // MOVE.B 36(A4),D0
    uint32_t& d0 = cpu.m68k_regs[REG_D0];
    d0 = (d0 & 0xFFFFFF00u) | read8(a4 + 36);
    charge(20, 2);  // ANDI.W #3,D0 and the store of match_player_sides
    set_word(d0, static_cast<uint16_t>(d0 & 3));
    write16(0x1041D6, static_cast<uint16_t>(d0));
    charge(16, 1);  // CMPI.W #3,match_player_sides
    const uint16_t sides = read16(0x1041D6);
    compare<16>(3, sides);
    if (sides == 3) {
        charge(26, 2);  // the taken branch and run_started := $FF
        write8(0x10567D, 0xFF);
        charge(36, 3);
        set_word(d0, 0x8000);
        set_word(cpu.m68k_regs[REG_D0 + 1], 0x9FFF);
        logic_flags<16>(0x9FFF);
        return call(0x001362, 0x00BDBC);  // request_task_removal_by_priority
    }
    charge(48, 4);  // the untaken branch, the two loads and the call
    set_word(d0, 0x8000);
    set_word(cpu.m68k_regs[REG_D0 + 1], 0x9FFF);
    logic_flags<16>(0x9FFF);
    call(0x001362, 0x00BD5C);  // request_task_removal_by_priority
}
