// Recording stand-ins for the services that the timed screen sequences call (task creation,
// palette slots and sequences, sounds, the raster reset, the removal request, the input read and
// the pair routines of the palette-set-40 screens), one ordered log of the calls with their
// register arguments, and a pass runner that calls a task's current handler once, as the
// scheduler does. The stand-ins are those of the shared record (services::GameServices), which
// also keeps every call with its return address and registers; the log here holds the
// arguments each service takes. The task system's own handler services (set_task_handler,
// task_wait_frames and its wait handler) run as translated.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "game_machine.h"
#include "game_services.h"

namespace timed_sequences {

constexpr uint32_t CREATE_TASK = services::CREATE_TASK, REMOVE_TASK = services::REMOVE_TASK,
                   REQUEST_REMOVAL = services::REQUEST_REMOVAL;
constexpr uint32_t READ_INPUT = 0x00A458, RESET_RASTER = 0x00E164, QUEUE_SOUND = services::QUEUE_SOUND_COMMAND;
constexpr uint32_t START_SEQUENCE = services::START_SEQUENCE, CLAIM_SLOT = services::CLAIM_SLOT;
constexpr uint32_t START_SCENE_SET_40 = 0x02B4EE, PAIR_SEQUENCE_OWN = 0x02B51A, PAIR_SEQUENCE_0E = 0x02B566;
constexpr uint32_t COUNTDOWN_HANDLER = 0x028AD8, TASK_WAIT_HANDLER = 0x001318;

constexpr uint32_t SCREEN_STATE_REQUEST = 0x1041D8, SCREEN_STATE = 0x1041D9;
constexpr uint32_t DISPLAY_SLOT_MASK = 0x1051E2, DISPLAY_SLOT_MASK_LATCHED = 0x1051E3;
constexpr uint32_t FLOW_ROUTE = 0x1056AB;

constexpr uint32_t GAME_FLOW = 0x100000, SEQUENCE_TASK = 0x100400, WATCHER_TASK = 0x100500;
constexpr uint32_t COUNTDOWN = 22, SKIP_FLAG = 250, RETURN_HANDLER = 252;

// One service call: create {handler A6, priority D7.w, parent D6}; claim {key D1.w, word D2.w};
// sequence {key D0.w, word D2.w, number D1.w}; sound {D0.w}; removal {D0.w, D1.w}; the others
// with no arguments.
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
inline Event raster_reset() { return {RESET_RASTER}; }
inline Event service(uint32_t address) { return {address}; }

struct SequenceServices {
    services::GameServices calls;  // every stood-in call, with its return address and registers
    std::vector<Event> events;
    std::deque<uint16_t> inputs;  // D6.w of each input read; 0 once none are left
    int input_reads = 0;

    // With `screen_routines` the set-40 start and the palette pairs are stood in too, for the
    // screens that call them.
    void install(GameMachine& m, bool screen_routines = true) {
        using services::ServiceContext;
        auto w = [](ServiceContext& g, int reg) { return static_cast<uint16_t>(g.d(reg)); };
        calls.attach(m);
        calls.stand_in(CREATE_TASK, [this, w](ServiceContext& g) {
            events.push_back(create(g.a(6), w(g, 7), g.d(6)));
            g.d(7) = 0;
        });
        calls.stand_in(CLAIM_SLOT, [this, w](ServiceContext& g) { events.push_back(claim(w(g, 1), w(g, 2))); });
        calls.stand_in(START_SEQUENCE, [this, w](ServiceContext& g) {
            events.push_back(sequence(w(g, 0), w(g, 2), w(g, 1)));
        });
        calls.stand_in(QUEUE_SOUND, [this, w](ServiceContext& g) { events.push_back(sound(w(g, 0))); });
        calls.stand_in(REQUEST_REMOVAL, [this, w](ServiceContext& g) { events.push_back(removal(w(g, 0), w(g, 1))); });
        calls.stand_in(RESET_RASTER, [this](ServiceContext&) { events.push_back(raster_reset()); });
        for (uint32_t routine : {START_SCENE_SET_40, PAIR_SEQUENCE_OWN, PAIR_SEQUENCE_0E}) {
            if (screen_routines) calls.stand_in(routine, [this, routine](ServiceContext&) { events.push_back(service(routine)); });
        }
        calls.stand_in(READ_INPUT, [this](ServiceContext& g) {
            ++input_reads;
            uint16_t v = 0;
            if (!inputs.empty()) {
                v = inputs.front();
                inputs.pop_front();
            }
            g.d(6) = 0x55550000u | v;
        });
    }

    // The object services, recorded as {routine, argument}: init_object_from_record with A0,
    // set_object_action with D0.w and bit 6 of the object's flags (+127) as found, update_object
    // with what `update` returns (0 without it; it may also move the object), and
    // add_object_to_display_list.
    void object_services(std::function<uint32_t(services::ServiceContext&)> update = nullptr) {
        using services::ServiceContext;
        calls.stand_in(services::INIT_OBJECT_FROM_RECORD, [this](ServiceContext& g) {
            events.push_back({services::INIT_OBJECT_FROM_RECORD, g.a(0)});
        });
        calls.stand_in(services::SET_OBJECT_ACTION, [this](ServiceContext& g) {
            events.push_back({services::SET_OBJECT_ACTION, g.d(0) & 0xFFFF, static_cast<uint32_t>(g.read8(g.a(4) + 127) >> 6 & 1)});
        });
        calls.stand_in(services::UPDATE_OBJECT, [this, update](ServiceContext& g) {
            events.push_back({services::UPDATE_OBJECT, update ? update(g) : 0});
        });
        calls.stand_in(services::ADD_TO_DISPLAY_LIST, [this](ServiceContext&) {
            events.push_back({services::ADD_TO_DISPLAY_LIST});
        });
    }

    // The events since the last take.
    std::vector<Event> take() {
        std::vector<Event> e;
        e.swap(events);
        return e;
    }
};

// One scheduler turn of the task at `block`: its current handler runs as a subroutine with A4 =
// the block and A5 = $108000. A handler at an odd address would stop the machine with an
// address error, so it fails the test.
inline void run_pass(GameMachine& m, uint32_t block) {
    m.a(4) = block;
    m.a(5) = 0x108000;
    const uint32_t handler = m.read32(block);
    ASSERT_EQ(handler & 1, 0u) << std::hex << "handler $" << handler;
    ASSERT_TRUE(m.call(handler)) << std::hex << "handler $" << handler;
}

// Runs passes of the task until its handler is `handler` (before a pass), at most `limit`;
// returns the number of passes run.
inline int passes_until(GameMachine& m, uint32_t block, uint32_t handler, int limit = 100000) {
    int n = 0;
    while (m.read32(block) != handler && n < limit) {
        run_pass(m, block);
        if (::testing::Test::HasFatalFailure()) return n;
        ++n;
    }
    return n;
}

}  // namespace timed_sequences
