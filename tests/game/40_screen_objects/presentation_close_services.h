// Recording stand-ins for the input, palette and sound services that the presentation screen's
// later waits, its closing and its palette key lists call, beside the object services of the
// shared header, and the screen task with its game-flow parent, so a test runs passes and
// compares the calls.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace presentation {

using namespace stage_objects;

constexpr uint32_t READ_INPUT = 0x00A458, CLAIM_SLOT = 0x072EFE, START_SEQUENCE = 0x072EBE;
constexpr uint32_t CLAIM_SLOTS_FROM_LIST = 0x020AC2, START_SEQUENCES_FROM_LIST = 0x020BA6;
constexpr uint32_t LIST_TABLE = 0x020AF4;

// Globals.
constexpr uint32_t SCREEN_STATE_REQUEST = 0x1041D8, SCREEN_STATE = 0x1041D9;

// Screen task fields; the game-flow parent and its done word.
constexpr uint32_t SCREEN_STEP = 128, KEYS_SIDE_1 = 132, KEYS_SIDE_2 = 142;
constexpr uint32_t PARENT = 0x100600, PARENT_DONE = 34;
constexpr uint16_t MATCHUP_DONE_CODE = 0xFFF6;

struct Claim {
    uint16_t key, word;
    bool operator==(const Claim&) const = default;
};
struct Sequence {
    uint16_t key, number, word;
    bool operator==(const Sequence&) const = default;
};

struct PresentationServices : Services {
    std::vector<Claim> claims;
    std::vector<Sequence> sequences;
    std::vector<uint32_t> sequence_d1_high;  // upper word of D1 at each start_palette_sequence
    std::deque<uint16_t> inputs;             // D6.w of each read_active_players_input (0 when empty)
    uint32_t claim_result = 0;               // D7 that claim_palette_slot leaves (0 or -1)

    void install(GameMachine& m) {
        Services::install(m);
        stand_in(READ_INPUT, [this](services::ServiceContext& g) {
            uint16_t bits = 0;
            if (!inputs.empty()) {
                bits = inputs.front();
                inputs.pop_front();
            }
            g.d(6) = (g.d(6) & 0xFFFF0000u) | bits;
        });
        // Both palette services change the registers they are said to change.
        stand_in(CLAIM_SLOT, [this](services::ServiceContext& g) {
            claims.push_back({static_cast<uint16_t>(g.d(1)), static_cast<uint16_t>(g.d(2))});
            g.a(0) = 0x100F00;
            g.d(0) = 0xDEAD0000;
            g.d(3) = 0xDEAD0003;
            g.d(4) = 0xDEAD0004;
            g.d(7) = claim_result;
        });
        stand_in(START_SEQUENCE, [this](services::ServiceContext& g) {
            sequences.push_back({static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(1)),
                                 static_cast<uint16_t>(g.d(2))});
            sequence_d1_high.push_back(g.d(1) >> 16);
            g.a(0) = 0x100F00;
            g.d(4) = 0xDEAD0004;
            g.d(7) = 0;
        });
    }
};

// The screen task at TASK whose parent word names the game-flow block at PARENT.
struct ScreenTask {
    GameMachine m;
    PresentationServices s;
    explicit ScreenTask(uint32_t handler) {
        s.install(m);
        start_child_task(m, handler, PARENT);
    }
    void pass() {
        ASSERT_TRUE(run_task_pass(m));
    }
    uint32_t handler() const { return m.read32(TASK + HANDLER); }
    uint16_t step() const { return m.read16(TASK + SCREEN_STEP); }
    uint16_t countdown() const { return m.read16(TASK + COUNTDOWN); }
};

}  // namespace presentation
