// Recording stand-ins for the palette, text-layer and input services that the fighter selection
// scene task and its code-entry task call, beside the object services of the shared header, and
// a scene task whose parent is a game-flow block, so a test runs passes and compares the calls.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace fighter_select {

using namespace stage_objects;

constexpr uint32_t CLAIM_SLOT = 0x072EFE, START_CYCLE = 0x072EDE, LOAD_PALETTE_SET = 0x00FB44;
constexpr uint32_t DRAW_NUMBER = 0x0018DC, FILL_BLANK = 0x001A00, READ_INPUT = 0x00A458;

// Globals.
constexpr uint32_t SCREEN_STATE_REQUEST = 0x1041D8, SCREEN_STATE = 0x1041D9, GAME_MODE = 0x1041D0;
constexpr uint32_t PALETTE_SET_NUMBER = 0x105698, TEXT_CLEAR_FLAG = 0x104198;
constexpr uint32_t SLOT_MASK = 0x1051E2, SLOT_MASK_LATCHED = 0x1051E3;
constexpr uint32_t ARCADE_MODE = 0x10FD82, UNLOCK_STATE = 0x1056AD, JOINED_BITS = 0x100024;

// Scene task fields; the game-flow parent's words; the code-entry task's step.
constexpr uint32_t CHOSEN_SIDES = 128, MOVE_TABLE = 130, CURSOR_1 = 134, CURSOR_2 = 136,
                   TIMER_DIGIT = 138, TIMER_FRAMES = 139, JOINED_LATCH = 140, CODE_RESULT = 141;
constexpr uint32_t PARENT = 0x100600, PARENT_RESULT = 32, PARENT_DONE = 34, PARENT_EXPECTED = 36,
                   PARENT_COLLECTED = 38;
constexpr uint32_t CODE_STEP = 128;
constexpr uint32_t CODE_TABLE = 0x01F730;

struct Claim {
    uint16_t key, word;
    bool operator==(const Claim&) const = default;
};
struct Cycle {
    uint16_t key, d1, d2;
    bool operator==(const Cycle&) const = default;
};
struct Digit {
    uint8_t value;
    uint16_t attr, d1, at;
    bool operator==(const Digit&) const = default;
};
struct Blank {
    uint16_t columns, rows, at;
    bool operator==(const Blank&) const = default;
};

struct SelectServices : Services {
    std::vector<Claim> claims;
    std::vector<uint8_t> screen_states_at_claims;  // screen_state as each claim finds it
    std::vector<Cycle> cycles;
    std::vector<uint16_t> sets_loaded;  // palette_set_number at each load_palette_set
    std::vector<Digit> digits;
    std::vector<Blank> blanks;
    std::deque<uint16_t> inputs;  // D6 of each read_active_players_input (0 when empty)

    void install(GameMachine& m) {
        Services::install(m);
        stand_in(CREATE_TASK, [this](services::ServiceContext& g) {
            g.d(7) = 0;
        });
        stand_in(CLAIM_SLOT, [this](services::ServiceContext& g) {
            claims.push_back({static_cast<uint16_t>(g.d(1)), static_cast<uint16_t>(g.d(2))});
            screen_states_at_claims.push_back(g.read8(SCREEN_STATE));
        });
        stand_in(START_CYCLE, [this](services::ServiceContext& g) {
            cycles.push_back({static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(1)),
                              static_cast<uint16_t>(g.d(2))});
        });
        stand_in(LOAD_PALETTE_SET, [this](services::ServiceContext& g) {
            sets_loaded.push_back(g.read16(PALETTE_SET_NUMBER));
        });
        stand_in(DRAW_NUMBER, [this](services::ServiceContext& g) {
            digits.push_back({static_cast<uint8_t>(g.d(7)), static_cast<uint16_t>(g.d(0)),
                              static_cast<uint16_t>(g.d(1)), static_cast<uint16_t>(g.d(3))});
        });
        stand_in(FILL_BLANK, [this](services::ServiceContext& g) {
            blanks.push_back({static_cast<uint16_t>(g.d(1)), static_cast<uint16_t>(g.d(2)),
                              static_cast<uint16_t>(g.d(3))});
        });
        stand_in(READ_INPUT, [this](services::ServiceContext& g) {
            uint16_t bits = 0;
            if (!inputs.empty()) {
                bits = inputs.front();
                inputs.pop_front();
            }
            g.d(6) = (g.d(6) & 0xFFFF0000u) | bits;
        });
    }
};

// A task at TASK whose parent word names the game-flow block at PARENT.
struct SelectTask {
    GameMachine m;
    SelectServices s;
    explicit SelectTask(uint32_t handler) {
        s.install(m);
        start_child_task(m, handler, PARENT);
    }
    void pass() {
        ASSERT_TRUE(run_task_pass(m));
    }
    uint32_t handler() const { return m.read32(TASK + HANDLER); }
};

}  // namespace fighter_select
