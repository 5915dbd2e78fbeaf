// A machine with the two main fighters in place for the fighter state code: each names the
// other in its related_object (+148), and stood-in services record the calls they receive on
// the shared record (game_services.h); `calls` lists where each went and returned to, and a test
// may add calls of its own stand-ins to it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "game_services.h"

namespace fighter {

constexpr uint32_t P1 = 0x100400, P2 = 0x100500;
constexpr uint32_t SCENE_PHASE = 0x10567A, SCENE_PHASE_B = 0x10567B;
constexpr uint32_t RELATED = 148, LINKED = 152;

struct Fighters {
    GameMachine m;
    services::GameServices recorder{m};  // every call with its registers
    std::vector<RecordedCall> calls;     // target and return address of each call, in order

    Fighters(const Fighters&) = delete;
    Fighters& operator=(const Fighters&) = delete;
    Fighters() {
        m.a(5) = 0x108000;
        m.write32(P1 + RELATED, P2);
        m.write32(P2 + RELATED, P1);
        m.a(4) = P1;
    }
    // A service that only records its call (target and return address) and returns.
    void record(uint32_t target, int64_t cycles = 16) {
        recorder.stand_in(target, [this](services::ServiceContext& g) { calls.push_back(g.call.recorded()); }, cycles);
    }
    void record(std::initializer_list<uint32_t> targets) {
        for (uint32_t t : targets) record(t);
    }
    // A recorded service with an effect of its own after the record.
    template <typename Effect>
    void record(uint32_t target, Effect effect) {
        recorder.stand_in(target, [this, effect](services::ServiceContext& g) {
            calls.push_back(g.call.recorded());
            effect(g.m);
        });
    }
    // Runs from `entry` as the middle of a routine that pushed `saved` (a long) after its caller's
    // return address, until the routine returns to that caller.
    bool run_with_pushed_long(uint32_t entry, uint32_t saved) {
        m.a(7) -= 4;
        m.write32(m.a(7), GameMachine::RETURN_SENTINEL);
        m.a(7) -= 4;
        m.write32(m.a(7), saved);
        m.pc() = entry;
        return m.run_until(GameMachine::RETURN_SENTINEL);
    }
    std::vector<uint32_t> targets() const {
        std::vector<uint32_t> t;
        for (const RecordedCall& c : calls) t.push_back(c.target);
        return t;
    }
};

// The actions started through a set_object_action stand-in, in order; $DEAD for a start made
// without bit 6 of +127 set, which every action start of a fighter's move sets first.
inline std::vector<uint16_t> actions_started(const services::GameServices& s) {
    std::vector<uint16_t> words;
    for (const services::ServiceCall& c : s.calls_to(services::SET_OBJECT_ACTION))
        words.push_back(c.memory8(127) & 0x40 ? c.word(REG_D0) : 0xDEAD);
    return words;
}

// Every task created through the create_task stand-in had priority $6000 and `owner` as parent.
inline bool tasks_owned_by(const services::GameServices& s, uint32_t owner) {
    for (const services::ServiceCall& c : s.calls_to(services::CREATE_TASK))
        if (c.word(REG_D0 + 7) != 0x6000 || c.d(6) != owner) return false;
    return true;
}

}  // namespace fighter
