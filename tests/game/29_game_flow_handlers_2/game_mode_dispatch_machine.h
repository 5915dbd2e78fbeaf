// A machine for the game-mode dispatcher: A4 = the game-flow block, A5 = $108000, the addresses the
// dispatcher reads and writes, and a helper that runs one block as a subroutine of CALLER.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "game_machine.h"

namespace game_mode_dispatch {

constexpr uint32_t flow_block = 0x100000;
constexpr uint32_t flow_handler = 0x100000;    // long
constexpr uint32_t flow_countdown = 0x100016;  // word +22
constexpr uint32_t flow_signal = 0x100022;     // word +34
constexpr uint32_t side_code = 0x10002C;       // byte +44
constexpr uint32_t first_side = 0x10002D;      // byte +45
constexpr uint32_t second_side = 0x10002E;     // byte +46

constexpr uint32_t game_mode = 0x1041D0;
constexpr uint32_t match_player_sides = 0x1041D6;
constexpr uint32_t flow_selector = 0x10562C;
constexpr uint32_t opponent_fighter_type = 0x105662;
constexpr uint32_t player_fighter_type = 0x105664;
constexpr uint32_t side_1_counter = 0x105666;
constexpr uint32_t side_2_counter = 0x105667;
constexpr uint32_t scene_phase = 0x10567A;
constexpr uint32_t side_word_source = 0x105682;
constexpr uint32_t side_words_1 = 0x105684;
constexpr uint32_t side_words_2 = 0x105688;
constexpr uint32_t match_type_1 = 0x10561C;
constexpr uint32_t match_type_2 = 0x10561E;
constexpr uint32_t player_object_1_byte_18 = 0x100412;
constexpr uint32_t player_object_2_byte_18 = 0x100512;

constexpr uint32_t create_task = 0x00126E;
constexpr uint32_t player_side_objects_handler = 0x01A84E;

// Handler states and branch targets.
constexpr uint32_t dispatch_start = 0x00CCB0;
constexpr uint32_t dispatch_per_pass = 0x00CCBC;
constexpr uint32_t side_objects_start_step = 0x00CDD4;
constexpr uint32_t side_objects_wait_step = 0x00CDEC;
constexpr uint32_t caption_block = 0x00CF5E;
constexpr uint32_t equal_counters_block = 0x00D082;
constexpr uint32_t side_choice_block = 0x00D088;
constexpr uint32_t screen_end_block = 0x00D04A;
constexpr uint32_t trailing_result_branch = 0x00CF1C;
constexpr uint32_t clear_score_timer_step = 0x00D156;
constexpr uint32_t start_side_choice_b = 0x00D180;
constexpr uint32_t start_caption_d = 0x00CEFE;
constexpr uint32_t clear_then_leave = 0x00D2A2;
constexpr uint32_t wait_60_then_leave = 0x00D264;
constexpr uint32_t leave_countdown_60 = 0x00D270;         // chain B's wait, after its first pass
constexpr uint32_t leave_wait_screen_clear_c = 0x00D2AE;  // chain C's wait for the clear
constexpr uint32_t await_side_objects = 0x00CEEC;
constexpr uint32_t spawn_side_presenters = 0x01A9C2;
constexpr uint32_t text_caption_handler_d = 0x01AD3A;
constexpr uint32_t side_choice_handler_b = 0x01AAEC;
constexpr uint32_t queue_sound_command = 0x075302;
constexpr uint32_t await_caption_signal = 0x00D19C;
constexpr uint32_t match_score = 0x105674;
constexpr uint32_t grade_deduction = 0x107FBA;
constexpr uint32_t flow_progress = 0x10562A;
constexpr uint32_t score_total = 0x107FBE;

constexpr uint32_t CALLER = 0x012344;  // a return address nothing else uses

struct DispatchMachine {
    GameMachine m;

    DispatchMachine() { m.a(4) = flow_block; }

    // Where the block ended, with the start of side choice A named by the block that led to it:
    // $00D082 stores 1 in equal_counters_flag on its way into $00D088. (Test stands: every path
    // into the sound call here runs through clear_score_timer_step.)
    uint32_t settled_pc() {
        if (m.pc() == create_task && m.a(6) == 0x01AA48)
            return m.read16(0x10567E) == 1 ? equal_counters_block : side_choice_block;
        if (m.pc() == create_task && m.a(6) == side_choice_handler_b) return start_side_choice_b;
        if (m.pc() == queue_sound_command && m.read32(m.a(7)) == 0x00D1C0) return clear_score_timer_step;
        // The screen-leave chains run inline up to their first return: chain B's first pass has
        // left its pass count, chain C's its clear request.
        if (m.pc() == CALLER && m.read32(flow_handler) == leave_countdown_60) return wait_60_then_leave;
        if (m.pc() == CALLER && m.read32(flow_handler) == leave_wait_screen_clear_c) return clear_then_leave;
        return m.pc();
    }

    // One block from entry, entered as a subroutine of CALLER.
    void run_one_block(uint32_t entry) {
        m.a(7) -= 4;
        m.write32(m.a(7), CALLER);
        m.run_block(entry);
    }
};

}  // namespace game_mode_dispatch
