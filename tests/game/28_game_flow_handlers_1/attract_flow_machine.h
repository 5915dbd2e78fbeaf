// A machine for the game-flow steps (the attract screens, mode 23 and others): A4 = the
// game-flow block, the services the steps call stood in and recorded with the registers that
// carry their arguments, and helpers that run one block or one main-loop pass of the game-flow
// handler.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "game_machine.h"

namespace attract_flow {

constexpr uint32_t flow_block = 0x100000;      // the game-flow block; its long +0 is the handler
constexpr uint32_t flow_handler = 0x100000;    // long
constexpr uint32_t flow_continuation = 0x10000C;  // long: TaskBlock.pending_handler
constexpr uint32_t flow_wait_count = 0x100014;    // byte
constexpr uint32_t flow_signal = 0x100020;     // word: $40 leaves for game mode 5
constexpr uint32_t flow_report = 0x100022;     // word: report codes of the children

constexpr uint32_t game_mode = 0x1041D0;             // word
constexpr uint32_t screen_state_request = 0x1041D8;  // byte
constexpr uint32_t screen_state = 0x1041D9;          // byte
constexpr uint32_t slow_motion_byte = 0x104193;      // byte: cleared before the screen's end
constexpr uint32_t scene_phase = 0x10567A;           // byte
constexpr uint32_t flow_frame_timer = 0x107FB0;      // word
constexpr uint32_t play_side_flags = 0x100920;       // byte
constexpr uint32_t region_code = 0x10FD83;           // byte

// Services the steps call.
constexpr uint32_t create_task = 0x00126E;
constexpr uint32_t set_task_handler = 0x0012E8;
constexpr uint32_t task_wait_frames = 0x0012FC;
constexpr uint32_t request_task_removal_by_priority = 0x001362;
constexpr uint32_t init_task_system = 0x0013B4;
constexpr uint32_t queue_text = 0x001686;
constexpr uint32_t queue_hex_number = 0x00187C;
constexpr uint32_t apply_system_game_settings = 0x00AD52;
constexpr uint32_t queue_notice_text = 0x00B14C;
constexpr uint32_t draw_title_text = 0x00B3B8;
constexpr uint32_t end_game_flow_screen = 0x00D38A;
constexpr uint32_t reset_raster_effects = 0x00E164;
constexpr uint32_t park_player_slot_tasks = 0x00E118;
constexpr uint32_t clear_sprite_vram = 0x00E93A;
constexpr uint32_t start_scene_texts_set_11 = 0x01F024;
constexpr uint32_t start_scene_set_4 = 0x02BDD6;
constexpr uint32_t queue_sound_command = 0x075302;
constexpr uint32_t sys_return_to_system = 0xC00444;

// Where the exit tail towards game mode 5 leaves the game flow.
constexpr uint32_t restart_task_system_step = 0x00B4A6;

constexpr uint32_t CALLER = 0x012344;  // a return address nothing else uses

// One call of a stood-in service: where it went, where it was to return to, and the argument
// registers.
struct ServiceCall {
    uint32_t target;
    uint32_t return_address;
    uint32_t d0, d1, d2, d3, a0;
    bool operator==(const ServiceCall&) const = default;
};

inline void PrintTo(const ServiceCall& c, std::ostream* os) {
    *os << std::hex << "{$" << c.target << " ret $" << c.return_address << " d0 $" << c.d0 << " d1 $"
        << c.d1 << " d2 $" << c.d2 << " d3 $" << c.d3 << " a0 $" << c.a0 << "}";
}

struct FlowMachine {
    GameMachine m;
    std::vector<ServiceCall> calls;

    explicit FlowMachine(std::initializer_list<uint32_t> services) {
        m.a(4) = flow_block;
        for (uint32_t service : services) stand_in(service);
    }

    void stand_in(uint32_t service) {
        m.stand_in(service, [this, service](GameMachine& g) {
            calls.push_back({service, g.read32(g.a(7)), g.d(0), g.d(1), g.d(2), g.d(3), g.a(0)});
        });
    }

    std::vector<uint32_t> targets() const {
        std::vector<uint32_t> t;
        for (const ServiceCall& c : calls) t.push_back(c.target);
        return t;
    }

    size_t count(uint32_t service) const {
        size_t n = 0;
        for (const ServiceCall& c : calls) n += c.target == service;
        return n;
    }

    // One block from entry, entered as a subroutine of CALLER.
    void run_one_block(uint32_t entry) {
        m.a(7) -= 4;
        m.write32(m.a(7), CALLER);
        m.run_block(entry);
    }

    // One main-loop pass: the handler named in the block, called with A4 = the block.
    uint32_t run_pass() {
        const uint32_t handler = m.read32(flow_handler);
        m.a(4) = flow_block;
        EXPECT_TRUE(m.call(handler)) << std::hex << "handler $" << handler;
        return handler;
    }
};

}  // namespace attract_flow
