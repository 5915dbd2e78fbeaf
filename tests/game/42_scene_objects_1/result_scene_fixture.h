// A fixture for the result scene's master and figures: the master block with its game-flow
// parent, a figure block below it, and the palette and input services stood in on the shared
// record (game_services.h) beside the object services.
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
constexpr uint32_t LOAD_PALETTE_SET = services::LOAD_PALETTE_SET, CLAIM_PALETTE_SLOT = services::CLAIM_SLOT,
                   START_PALETTE_SEQUENCE = services::START_SEQUENCE, READ_INPUT = 0x00A458,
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

// The calls of `routine` from the index `from` of the record on.
inline std::vector<services::ServiceCall> calls_from(const services::GameServices& s, uint32_t routine,
                                                     size_t from) {
    std::vector<services::ServiceCall> found;
    for (size_t i = from; i < s.calls().size(); ++i)
        if (s.calls()[i].routine == routine) found.push_back(s.calls()[i]);
    return found;
}

struct Scene {
    GameMachine m;
    Services s;
    std::deque<uint16_t> buttons;       // D6.w of each read_active_players_input, 0 when empty

    Scene() {
        s.install(m);
        s.stand_in_watching(LOAD_PALETTE_SET, PALETTE_SET, 2);
        s.stand_in(CLAIM_PALETTE_SLOT);
        s.stand_in(START_PALETTE_SEQUENCE, [](services::ServiceContext& g) {
            g.d(0) = 0xDEADBEEF;  // the service's scratch registers
            g.d(2) = 0xDEADBEEF;
        });
        s.stand_in(READ_INPUT, [this](services::ServiceContext& g) {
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
    // The palette set (the global) at each load_palette_set.
    std::vector<uint16_t> palette_sets() const { return s.watched16(LOAD_PALETTE_SET, PALETTE_SET); }
    // D1.w << 16 | D2.w of each claim_palette_slot.
    std::vector<uint32_t> claims() const {
        std::vector<uint32_t> found;
        for (const services::ServiceCall& c : s.calls_to(CLAIM_PALETTE_SLOT))
            found.push_back(static_cast<uint32_t>(c.word(REG_D0 + 1)) << 16 | c.word(REG_D0 + 2));
        return found;
    }
    // Each start_palette_sequence since the last forget_sequences.
    std::vector<Sequence> sequences() const {
        std::vector<Sequence> found;
        for (const services::ServiceCall& c : calls_from(s, START_PALETTE_SEQUENCE, sequences_from_))
            found.push_back({c.word(REG_D0), c.word(REG_D0 + 2), c.word(REG_D0 + 1)});
        return found;
    }
    void forget_sequences() { sequences_from_ = s.calls().size(); }
    int input_reads() const { return s.count(READ_INPUT); }
    // D0.w << 16 | D1.w of each request_removal, where a test stands it in.
    std::vector<uint32_t> removals() const {
        std::vector<uint32_t> found;
        for (const services::ServiceCall& c : s.calls_to(services::REQUEST_REMOVAL))
            found.push_back(static_cast<uint32_t>(c.word(REG_D0)) << 16 | c.word(REG_D0 + 1));
        return found;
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

private:
    size_t sequences_from_ = 0;
};


// The screen-message and button services that the scene sets call, stood in on the scene's
// record: each step of the message hands out the next {D7, D0} of `steps` ({1, 0}, a page being
// typed, once they run out) and is recorded with the message globals it finds; starts read back
// as D6 << 16 | D7.w (and D7 whole); the button tests report a press in the turns listed in
// `pressed_turns` (the test counts `turn`).
struct SceneMessages {
    struct Step {
        uint16_t d7, d0;
    };
    std::deque<Step> steps;
    std::vector<int> pressed_turns;
    int turn = 0;

    static constexpr uint32_t START_MESSAGE = 0x022BCC, STEP_MESSAGE = 0x022B1E, POLL_BUTTONS = 0x0258C8,
                              HURRY = 0x0258D4, CUT_WAIT = 0x0258F4, QUEUE_FILL_BLANK = services::QUEUE_FILL_BLANK;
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
    void install(services::GameServices& s) {
        record_ = &s;
        s.stand_in(START_MESSAGE);
        // The step sees the exit code, the shown count and the delay (EXIT_CODE to DELAY).
        s.stand_in_watching(STEP_MESSAGE, EXIT_CODE, DELAY + 1 - EXIT_CODE, [this](services::ServiceContext& g) {
            Step step{1, 0};
            if (!steps.empty()) {
                step = steps.front();
                steps.pop_front();
            }
            g.d(7) = step.d7;
            g.d(0) = step.d0;
        });
        s.stand_in(POLL_BUTTONS, [this](services::ServiceContext& g) {
            g.d(6) = pressed() ? 0x20 : 0;
            set_ccr(g.m, pressed() ? 0x00 : 0x04);
        });
        s.stand_in(HURRY);
        s.stand_in(CUT_WAIT, [this](services::ServiceContext& g) {
            if (pressed()) g.write16(g.a(4) + COUNTDOWN, 0);
        });
        s.stand_in(QUEUE_FILL_BLANK);
    }

    // D6 << 16 | D7.w, and D7, of each start since the last forget_started.
    std::vector<uint32_t> started() const {
        std::vector<uint32_t> found;
        for (const services::ServiceCall& c : calls_from(*record_, START_MESSAGE, started_from_))
            found.push_back(c.d(6) << 16 | c.word(REG_D0 + 7));
        return found;
    }
    std::vector<uint32_t> started_d7() const {
        std::vector<uint32_t> found;
        for (const services::ServiceCall& c : calls_from(*record_, START_MESSAGE, started_from_))
            found.push_back(c.d(7));
        return found;
    }
    void forget_started() { started_from_ = record_->calls().size(); }
    // D3.w << 16 | D1.b << 8 | D2.b of each blank fill.
    std::vector<uint32_t> blanks() const {
        std::vector<uint32_t> found;
        for (const services::ServiceCall& c : record_->calls_to(QUEUE_FILL_BLANK))
            found.push_back(static_cast<uint32_t>(c.word(REG_D0 + 3)) << 16 | c.byte(REG_D0 + 1) << 8 | c.byte(REG_D0 + 2));
        return found;
    }
    int steps_taken() const { return record_->count(STEP_MESSAGE); }
    int hurries() const { return record_->count(HURRY); }
    // The message globals at the last step (their values before the first step: 0, $FF, $FFFF).
    uint16_t shown_at_step() const { return last_step() ? last_step()->watched16(SHOWN) : 0; }
    uint8_t delay_at_step() const { return last_step() ? last_step()->watched8(DELAY) : 0xFF; }
    uint16_t exit_at_step() const { return last_step() ? last_step()->watched16(EXIT_CODE) : 0xFFFF; }

private:
    const services::ServiceCall* last_step() const {
        for (auto c = record_->calls().rbegin(); c != record_->calls().rend(); ++c)
            if (c->routine == STEP_MESSAGE) return &*c;
        return nullptr;
    }
    const services::GameServices* record_ = nullptr;
    size_t started_from_ = 0;
};

// A scene master run turn by turn with the message and button services stood in.
struct SceneMaster : Scene {
    SceneMessages msg;
    SceneMaster() { msg.install(s); }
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
