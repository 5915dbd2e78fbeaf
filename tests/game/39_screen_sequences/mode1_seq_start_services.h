// Recording stand-ins for the services that the mode-1 sequence task calls (task creation and
// removal, palette sets and slots, sounds, the raster reset), one ordered log of calls with their
// register arguments, and a pass runner that calls the task's current handler once.
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "35_object_handlers_1/stage_object_services.h"

namespace mode1_seq_start {

using namespace stage_objects;

constexpr uint32_t REQUEST_REMOVAL = 0x001362, RESET_RASTER = 0x00E164, LOAD_PALETTE_SET = 0x00FB44;
constexpr uint32_t START_SEQUENCE = 0x072EBE, CLAIM_SLOT = 0x072EFE, RELEASE_SLOT = 0x072F4C;

constexpr uint32_t SCREEN_STATE_REQUEST = 0x1041D8, SCREEN_STATE = 0x1041D9;
constexpr uint32_t PALETTE_SET_NUMBER = 0x105698, DISPLAY_SLOT_MASK = 0x1051E2,
                   DISPLAY_SLOT_MASK_LATCHED = 0x1051E3, RASTER_SLOT_MASK = 0x1051E4,
                   DISPLAY_LIST_ENABLE = 0x1051E5, REGION_CODE = 0x10FD83, RASTER_LONG = 0x100C30;

constexpr uint32_t SEQ_STAGE = 128, SEQ_PHASE = 132, SEQ_SIGNAL = 134;

// One service call: for create_task {handler, priority, parent}; claim {key D1, D2}; sequence
// {key D0, D2, sequence D1}; release {key D0}; sound {D0}; removal {D0, D1}; palette set load
// {palette_set_number}; raster reset {}.
struct Event {
    uint32_t service;
    uint32_t a = 0, b = 0, c = 0;
    bool operator==(const Event&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Event& e) {
    return os << std::hex << "{$" << e.service << " $" << e.a << " $" << e.b << " $" << e.c << "}";
}

inline Event create(uint32_t handler, uint16_t priority) { return {CREATE_TASK, handler, priority, TASK}; }
inline Event claim(uint16_t key, uint16_t word) { return {CLAIM_SLOT, key, word}; }
inline Event sequence(uint16_t key, uint16_t word, uint16_t number) { return {START_SEQUENCE, key, word, number}; }
inline Event release(uint16_t key) { return {RELEASE_SLOT, key}; }
inline Event sound(uint16_t command) { return {QUEUE_SOUND, command}; }
inline Event removal(uint16_t low, uint16_t high) { return {REQUEST_REMOVAL, low, high}; }
inline Event load_set(uint16_t number) { return {LOAD_PALETTE_SET, number}; }
inline Event raster_reset() { return {RESET_RASTER}; }

struct Mode1Services : Services {
    std::vector<Event> events;

    void install(GameMachine& m) {
        Services::install(m);
        auto w = [](auto& g, int reg) { return static_cast<uint16_t>(g.d(reg)); };
        stand_in(CREATE_TASK, [this, w](services::ServiceContext& g) {
            events.push_back({CREATE_TASK, g.a(6), w(g, 7), g.d(6)});
        });
        stand_in(QUEUE_SOUND, [this, w](services::ServiceContext& g) {
            events.push_back(sound(w(g, 0)));
        });
        m.stand_in(CLAIM_SLOT, [this, w](GameMachine& g) { events.push_back(claim(w(g, 1), w(g, 2))); });
        m.stand_in(START_SEQUENCE, [this, w](GameMachine& g) {
            events.push_back(sequence(w(g, 0), w(g, 2), w(g, 1)));
        });
        m.stand_in(RELEASE_SLOT, [this, w](GameMachine& g) { events.push_back(release(w(g, 0))); });
        m.stand_in(REQUEST_REMOVAL, [this, w](GameMachine& g) {
            events.push_back(removal(w(g, 0), w(g, 1)));
        });
        m.stand_in(LOAD_PALETTE_SET, [this](GameMachine& g) {
            events.push_back(load_set(g.read16(PALETTE_SET_NUMBER)));
        });
        m.stand_in(RESET_RASTER, [this](GameMachine&) { events.push_back(raster_reset()); });
    }

    // The events since the last take.
    std::vector<Event> take() {
        std::vector<Event> out;
        out.swap(events);
        return out;
    }
};

// The sequence task with the stand-ins in place and a chosen first handler.
struct SequenceTask {
    GameMachine m;
    Mode1Services s;
    explicit SequenceTask(uint32_t handler) {
        s.install(m);
        m.a(4) = TASK;
        m.write32(TASK + HANDLER, handler);
    }
    uint32_t handler() const { return m.read32(TASK + HANDLER); }
    uint16_t countdown() const { return m.read16(TASK + COUNTDOWN); }
    uint16_t phase() const { return m.read16(TASK + SEQ_PHASE); }
    // One pass of the task system over the sequence task: its handler called with A4 and A5.
    void pass() {
        m.a(4) = TASK;
        m.a(5) = 0x108000;
        ASSERT_TRUE(m.call(handler()));
    }
};

// A wait that ends only on the borrow of its count: with 1 and with the counts that have the sign
// bit set, one pass counts down and keeps the handler.
inline void expect_wait_goes_on_without_a_borrow(uint32_t handler) {
    for (uint16_t count : {uint16_t{1}, uint16_t{0x8000}, uint16_t{0x8001}, uint16_t{0xFFFF}}) {
        SCOPED_TRACE(testing::Message() << std::hex << handler << " count " << count);
        SequenceTask t(handler);
        t.m.write16(TASK + COUNTDOWN, count);
        t.pass();
        EXPECT_EQ(t.handler(), handler);
        EXPECT_EQ(t.countdown(), uint16_t(count - 1));
    }
}

// A pass in which the sequence task called a service or changed its handler, with what it
// left: the handler, seq_phase, screen_state, seq_signal and the calls of that pass.
struct Milestone {
    int pass;
    uint32_t handler;
    uint16_t phase;
    uint8_t screen_state;
    uint16_t signal;
    std::vector<Event> events;
    bool operator==(const Milestone&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Milestone& s) {
    os << std::dec << "pass " << s.pass << std::hex << ": handler $" << s.handler << " phase $" << s.phase
       << " state $" << unsigned{s.screen_state} << " signal $" << s.signal << " calls";
    for (const Event& e : s.events) os << " " << e;
    return os;
}

// Runs passes until the handler is `until` (at most max_passes) and keeps the milestones.
inline std::vector<Milestone> run_to(SequenceTask& t, uint32_t until, int max_passes = 2000) {
    std::vector<Milestone> out;
    for (int pass = 1; pass <= max_passes && t.handler() != until; ++pass) {
        const uint32_t before = t.handler();
        t.pass();
        std::vector<Event> events = t.s.take();
        if (events.empty() && t.handler() == before) continue;
        out.push_back({pass, t.handler(), t.phase(), t.m.read8(SCREEN_STATE), t.m.read16(TASK + SEQ_SIGNAL),
                       std::move(events)});
    }
    return out;
}

// The passes the task takes until its handler is `until`.
inline int passes_to(SequenceTask& t, uint32_t until, int max_passes = 2000) {
    int pass = 0;
    while (pass < max_passes && t.handler() != until) {
        t.pass();
        ++pass;
    }
    return pass;
}

}  // namespace mode1_seq_start
