// A fixture for the result scene's master and figures: the master block with its game-flow
// parent, a figure block below it, and stand-ins that record the palette and input services on
// top of the object services.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace result_scene {

using namespace stage_objects;

constexpr uint32_t MASTER = 0x100600, FLOW_TASK = 0x100200, FIGURE = TASK;
constexpr uint32_t PHASE = 128, REPORT = 130, CLOSING_REPORT = 132, PALETTE_LIST = 160, TAG = 24,
                   PARENT = 10, DONE_CODE = 34;
constexpr uint32_t LOAD_PALETTE_SET = 0x00FB44, CLAIM_PALETTE_SLOT = 0x072EFE,
                   START_PALETTE_SEQUENCE = 0x072EBE, READ_INPUT = 0x00A458,
                   ADD_FIGHTER_FADE = 0x0231D0, REGISTER_SCENE_FADE = 0x02322C,
                   FADE_OUT_TASK = 0x01B1E4, CLOSING_TASK = 0x023CFA;
constexpr uint32_t SCREEN_STATE = 0x1041D9, SCREEN_STATE_REQUEST = 0x1041D8, EXIT_CODE = 0x1056A6,
                   DISPLAY_SLOT_MASK = 0x1051E2, LATCHED = 0x1051E3, SCROLL_LONG = 0x100A30,
                   PALETTE_SET = 0x105698, MATCH_PLAYER_SIDES = 0x1041D6, GLOBALS_2C = 0x10002C,
                   GLOBALS_2D = 0x10002D, FLAG_107FC1 = 0x107FC1, OPPONENT_TYPE = 0x105662,
                   PLAYER_TYPE = 0x105664, FIGHTER_INDEX = 0x10569A, SECOND_INDEX = 0x10569C,
                   FIGHTER_FLAGS = 0x10569E, SECOND_FLAGS = 0x10569F, COLUMN_0 = 0x1056A0,
                   COLUMN_1 = 0x1056A1;

struct Sequence {
    uint16_t key, target, number;
    bool operator==(const Sequence&) const = default;
};

inline void PrintTo(const Sequence& s, std::ostream* os) {
    *os << std::hex << "{" << s.key << "," << s.target << "," << s.number << "}";
}

struct Scene {
    GameMachine m;
    Services s;
    std::vector<uint16_t> palette_sets;
    std::vector<Sequence> sequences;
    std::vector<uint32_t> claims;       // D1.w << 16 | D2.w
    std::vector<uint32_t> fade_calls;   // A6 of add_fighter_fade_entry, then of register_scene_fade
    std::deque<uint16_t> buttons;       // D6.w of each read_active_players_input, 0 when empty
    int input_reads = 0;

    Scene() {
        s.install(m);
        m.stand_in(LOAD_PALETTE_SET, [this](GameMachine& g) { palette_sets.push_back(g.read16(PALETTE_SET)); });
        m.stand_in(CLAIM_PALETTE_SLOT, [this](GameMachine& g) {
            claims.push_back((g.d(1) & 0xFFFF) << 16 | (g.d(2) & 0xFFFF));
        });
        m.stand_in(START_PALETTE_SEQUENCE, [this](GameMachine& g) {
            sequences.push_back({static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(2)),
                                 static_cast<uint16_t>(g.d(1))});
            g.d(0) = 0xDEADBEEF;  // the service's scratch registers
            g.d(2) = 0xDEADBEEF;
        });
        m.stand_in(READ_INPUT, [this](GameMachine& g) {
            ++input_reads;
            uint16_t value = 0;
            if (!buttons.empty()) {
                value = buttons.front();
                buttons.pop_front();
            }
            g.d(6) = 0x12340000u | value;
        });
        m.write16(MASTER + PARENT, static_cast<uint16_t>(FLOW_TASK - 0x100000));
        m.write16(FIGURE + PARENT, static_cast<uint16_t>(MASTER - 0x100000));
    }
    // One handler call of the task at block, as the task system makes it.
    void pass(uint32_t block = MASTER) {
        m.a(4) = block;
        m.a(5) = 0x108000;
        ASSERT_TRUE(m.call(m.read32(block)));
    }
    uint32_t handler(uint32_t block = MASTER) const { return m.read32(block); }
    uint16_t phase() const { return m.read16(MASTER + PHASE); }
    uint16_t countdown(uint32_t block = MASTER) const { return m.read16(block + COUNTDOWN); }
};


// The screen-message and button services that the scene sets call, stood in: each step of the
// message hands out the next {D7, D0} of `steps` ({1, 0}, a page being typed, once they run out)
// and notes the message globals it finds; starts are noted as D6 << 16 | D7.w (and D7 whole);
// the button tests report a press in the turns listed in `pressed_turns` (the test counts `turn`).
struct SceneMessages {
    struct Step {
        uint16_t d7, d0;
    };
    std::deque<Step> steps;
    std::vector<int> pressed_turns;
    int turn = 0, hurries = 0, steps_taken = 0;
    std::vector<uint32_t> started, started_d7, blanks;  // blanks: D3.w << 16 | D1.b << 8 | D2.b
    uint16_t shown_at_step = 0, delay_at_step = 0xFF, exit_at_step = 0xFFFF;

    static constexpr uint32_t START_MESSAGE = 0x022BCC, STEP_MESSAGE = 0x022B1E, POLL_BUTTONS = 0x0258C8,
                              HURRY = 0x0258D4, CUT_WAIT = 0x0258F4, QUEUE_FILL_BLANK = 0x001A00;
    static constexpr uint32_t SHOWN = 0x1056A8, DELAY = 0x1056AA;

    bool pressed() const {
        for (int t : pressed_turns)
            if (t == turn) return true;
        return false;
    }
    // Steps that type for `typed` steps and end the message in the next one.
    void message_ending_after(int typed) {
        steps.assign(typed, Step{1, 0});
        steps.push_back({0xFFFF, 0xFFFF});
    }
    void install(GameMachine& m) {
        m.stand_in(START_MESSAGE, [this](GameMachine& g) {
            started.push_back(g.d(6) << 16 | (g.d(7) & 0xFFFF));
            started_d7.push_back(g.d(7));
        });
        m.stand_in(STEP_MESSAGE, [this](GameMachine& g) {
            ++steps_taken;
            shown_at_step = g.read16(SHOWN);
            delay_at_step = g.read8(DELAY);
            exit_at_step = g.read16(EXIT_CODE);
            Step s{1, 0};
            if (!steps.empty()) {
                s = steps.front();
                steps.pop_front();
            }
            g.d(7) = s.d7;
            g.d(0) = s.d0;
        });
        m.stand_in(POLL_BUTTONS, [this](GameMachine& g) {
            g.d(6) = pressed() ? 0x20 : 0;
            set_ccr(g, pressed() ? 0x00 : 0x04);
        });
        m.stand_in(HURRY, [this](GameMachine&) { ++hurries; });
        m.stand_in(CUT_WAIT, [this](GameMachine& g) {
            if (pressed()) g.write16(g.a(4) + COUNTDOWN, 0);
        });
        m.stand_in(QUEUE_FILL_BLANK, [this](GameMachine& g) {
            blanks.push_back((g.d(3) & 0xFFFF) << 16 | (g.d(1) & 0xFF) << 8 | (g.d(2) & 0xFF));
        });
    }
};

// A scene master run turn by turn with the message and button services stood in.
struct SceneMaster : Scene {
    SceneMessages msg;
    SceneMaster() { msg.install(m); }
    void turn_pass() {
        ++msg.turn;
        pass();
    }
    // Runs turns until the handler is `until`; returns the turn, or -1 after `limit`.
    int run_to(uint32_t until, int limit = 2000) {
        while (msg.turn < limit) {
            turn_pass();
            if (handler() == until) return msg.turn;
        }
        return -1;
    }
};

}  // namespace result_scene
