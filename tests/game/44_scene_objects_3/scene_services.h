// Recording stand-ins for what the scene controllers and objects of scenes 27, 34 and 38 call,
// kept as one ordered log of events with their register arguments, and a pass runner that calls
// a task's current handler once, as the scheduler does. The stand-ins are the shared record's
// (services::GameServices), which also keeps each call with its return address and registers.
// The message step answers from a queue of results; the message step with the typing sound runs
// as translated over it.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "game_machine.h"
#include "game_services.h"

namespace scene_objects_3 {

constexpr uint32_t CREATE_TASK = services::CREATE_TASK, REMOVE_TASK = services::REMOVE_TASK,
                   REQUEST_REMOVAL = services::REQUEST_REMOVAL, CLAIM_SLOT = services::CLAIM_SLOT,
                   START_SEQUENCE = services::START_SEQUENCE, QUEUE_SOUND = services::QUEUE_SOUND_COMMAND,
                   LOAD_PALETTE_SET = services::LOAD_PALETTE_SET, FILL_BLANK = services::QUEUE_FILL_BLANK,
                   INIT_OBJECT = services::INIT_OBJECT_FROM_RECORD, SET_ACTION = services::SET_OBJECT_ACTION,
                   UPDATE_OBJECT = services::UPDATE_OBJECT, DISPLAY = services::ADD_TO_DISPLAY_LIST,
                   SET_TASK_HANDLER = services::SET_TASK_HANDLER;
constexpr uint32_t START_MESSAGE = 0x022BCC, STEP_MESSAGE = 0x022B1E, READ_INPUTS = 0x028AA4,
                   READ_CLOCK = 0x028824, STEP_WITH_SOUND = 0x0287F0;
constexpr uint32_t PIECE_A = 0x022D1A, PIECE_B = 0x022D3C, PIECE_C = 0x022D5E, PIECE_D = 0x022D80;

constexpr uint32_t SCREEN_STATE_REQUEST = 0x1041D8, SCREEN_STATE = 0x1041D9, MATCH_PLAYER_SIDES = 0x1041D6;
constexpr uint32_t DISPLAY_SLOT_MASK = 0x1051E2, LATCHED = 0x1051E3;
constexpr uint32_t SIDE_1_TYPE = 0x10561C, SIDE_2_TYPE = 0x10561E, FLAGS_INIT_1 = 0x105624, FLAGS_INIT_2 = 0x105625;
constexpr uint32_t OPPONENT_TYPE = 0x105662, PALETTE_SET = 0x105698, FIGHTER_TYPE = 0x10569A,
                   FIGHTER_FLAGS = 0x10569E, SKIP_REQUEST = 0x1056A6, SCENE_VARIANT = 0x1056AB;
constexpr uint32_t ARCADE_MODE = 0x10FD82, GAME_SETTING_14 = 0x10E055;

// The game-flow task that starts a scene, the controller and an object, and their fields.
constexpr uint32_t FLOW_TASK = 0x100300, CONTROLLER = 0x100400, OBJECT = 0x100600, SECOND_OBJECT = 0x100700;
constexpr uint32_t HANDLER = 0, PENDING = 12, COUNTDOWN = 22, STEP = 128, SIGNAL = 130, KEY = 160, END_WORD = 34;

// One service call: create {A6, D7.w, D6}; claim {D1.w, D2.w}; sequence {D0.w, D2.w, D1.w};
// sound {D0.w}; removal {D0.w, D1.w}; message {D6, D7}; fill {D1.w, D2.w, D3.w}; palette set
// {palette_set_number}; init {A0}; action {D0.w, bit 6 of +127}; the others without arguments.
struct Event {
    uint32_t service;
    uint32_t a = 0, b = 0, c = 0;
    bool operator==(const Event&) const = default;
};

inline void PrintTo(const Event& e, std::ostream* os) {
    *os << std::hex << "{$" << e.service << " $" << e.a << " $" << e.b << " $" << e.c << "}";
}

inline Event create(uint32_t handler, uint16_t priority, uint32_t parent) { return {CREATE_TASK, handler, priority, parent}; }
inline Event claim(uint16_t key, uint16_t word) { return {CLAIM_SLOT, key, word}; }
inline Event sequence(uint16_t key, uint16_t word, uint16_t number) { return {START_SEQUENCE, key, word, number}; }
inline Event sound(uint16_t command) { return {QUEUE_SOUND, command}; }
inline Event removal(uint16_t low, uint16_t high) { return {REQUEST_REMOVAL, low, high}; }
inline Event message(uint32_t set, uint32_t number) { return {START_MESSAGE, set, number}; }
inline Event step() { return {STEP_MESSAGE}; }
inline Event fill(uint16_t width, uint16_t rows, uint16_t address) { return {FILL_BLANK, width, rows, address}; }
inline Event box_clear() { return fill(0x1F, 5, 0x7096); }
inline Event palette_set(uint16_t number) { return {LOAD_PALETTE_SET, number}; }
inline Event init(uint32_t record) { return {INIT_OBJECT, record}; }
inline Event action(uint16_t number) { return {SET_ACTION, number, 1}; }
inline Event service(uint32_t address) { return {address}; }
inline Event update() { return service(UPDATE_OBJECT); }
inline Event display() { return service(DISPLAY); }

// What one call of step_screen_message returns: D0, D1, D7.
struct StepResult {
    uint32_t d0, d1, d7;
};
constexpr StepResult TYPED{0, 0xFFFFFFFF, 1}, WAITING{0, 0, 1}, PAUSING{0, 0, 0xFFFE}, PAGE_DONE{1, 0, 0xFFFE},
                     TEXT_END{0xFFFFFFFF, 0, 0xFFFF};

struct SceneServices {
    GameMachine m;
    services::GameServices calls{m};  // every stood-in call, with its return address and registers
    std::vector<Event> events;
    std::deque<StepResult> steps;  // answers of step_screen_message; WAITING once none are left

    SceneServices() {
        using services::ServiceContext;
        auto w = [](ServiceContext& g, int reg) { return static_cast<uint16_t>(g.d(reg)); };
        auto log = [this](uint32_t routine, auto args) {
            calls.stand_in(routine, [this, args](ServiceContext& g) { events.push_back(args(g)); });
        };
        calls.stand_in(CREATE_TASK, [this, w](ServiceContext& g) {
            events.push_back(create(g.a(6), w(g, 7), g.d(6)));
            g.d(7) = 0;
        });
        log(CLAIM_SLOT, [w](ServiceContext& g) { return claim(w(g, 1), w(g, 2)); });
        log(START_SEQUENCE, [w](ServiceContext& g) { return sequence(w(g, 0), w(g, 2), w(g, 1)); });
        log(QUEUE_SOUND, [w](ServiceContext& g) { return sound(w(g, 0)); });
        log(REQUEST_REMOVAL, [w](ServiceContext& g) { return removal(w(g, 0), w(g, 1)); });
        log(START_MESSAGE, [](ServiceContext& g) { return message(g.d(6), g.d(7)); });
        log(FILL_BLANK, [w](ServiceContext& g) { return fill(w(g, 1), w(g, 2), w(g, 3)); });
        log(LOAD_PALETTE_SET, [](ServiceContext& g) { return palette_set(g.read16(PALETTE_SET)); });
        log(READ_INPUTS, [](ServiceContext&) { return service(READ_INPUTS); });
        log(READ_CLOCK, [](ServiceContext&) { return service(READ_CLOCK); });
        log(INIT_OBJECT, [](ServiceContext& g) { return init(g.a(0)); });
        log(SET_ACTION, [w](ServiceContext& g) {
            return Event{SET_ACTION, w(g, 0), static_cast<uint32_t>(g.read8(g.a(4) + 127) >> 6 & 1)};
        });
        log(UPDATE_OBJECT, [](ServiceContext&) { return update(); });
        log(DISPLAY, [](ServiceContext&) { return display(); });
        calls.stand_in(STEP_MESSAGE, [this](ServiceContext& g) {
            StepResult r = WAITING;
            if (!steps.empty()) {
                r = steps.front();
                steps.pop_front();
            }
            g.d(0) = r.d0;
            g.d(1) = r.d1;
            g.d(7) = r.d7;
            events.push_back(step());
        });
        m.write16(CONTROLLER + 10, static_cast<uint16_t>(FLOW_TASK));
    }

    // The events since the last take.
    std::vector<Event> take() {
        std::vector<Event> e;
        e.swap(events);
        return e;
    }

    // One scheduler turn of the task at `block`: its current handler as a subroutine with A4 =
    // the block and A5 = $108000.
    void pass(uint32_t block = CONTROLLER) {
        m.a(4) = block;
        m.a(5) = 0x108000;
        const uint32_t h = m.read32(block);
        ASSERT_EQ(h & 1, 0u) << std::hex << "handler $" << h;
        ASSERT_TRUE(m.call(h)) << std::hex << "handler $" << h;
    }
    // Installs `handler` in the block and runs one pass.
    void start(uint32_t handler, uint32_t block = CONTROLLER) {
        m.write32(block + HANDLER, handler);
        pass(block);
    }
    // Passes until the block's handler is `handler` (checked before each pass), at most `limit`;
    // the number of passes run.
    int passes_until(uint32_t handler, uint32_t block = CONTROLLER, int limit = 10000) {
        int n = 0;
        while (m.read32(block) != handler && n < limit) {
            pass(block);
            if (::testing::Test::HasFatalFailure()) return n;
            ++n;
        }
        return n;
    }
    uint32_t handler(uint32_t block = CONTROLLER) { return m.read32(block + HANDLER); }
    uint16_t step_word(uint32_t block = CONTROLLER) { return m.read16(block + STEP); }
};

// Runs each entry once as --verify does, with the address registers on work RAM, and expects
// the replay to agree: the entries inside instructions and data, which no code of the game
// reaches.
inline void expect_entries_verified(SceneServices& t, std::initializer_list<uint32_t> entries) {
    for (uint32_t entry : entries) {
        for (int n = 0; n < 8; ++n) t.m.d(n) = 0x01230000u + 0x1111u * n;
        for (int n : {0, 1, 2, 3, 6}) t.m.a(n) = 0x100900u + 0x40u * n;
        t.m.a(4) = CONTROLLER;
        t.m.a(5) = 0x108000;
        SCOPED_TRACE(::testing::Message() << std::hex << "entry $" << entry);
        expect_verified_block(t.m, entry);
    }
}

// A byte of the program ROM image replaced, for the tables the routines read.
inline void patch_byte(GameMachine& m, uint32_t address, uint8_t value) {
    const uint32_t even = address & ~1u;
    uint16_t w = m.read16(even);
    w = (address & 1) ? static_cast<uint16_t>((w & 0xFF00) | value) : static_cast<uint16_t>((w & 0x00FF) | value << 8);
    m.patch_rom(even, {w});
}

}  // namespace scene_objects_3
