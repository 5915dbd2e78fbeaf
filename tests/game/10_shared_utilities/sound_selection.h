// A machine for the sound-selection routines: A4 at an object block whose type and step bytes a
// case sets, the program-ROM tables patched with the words a case needs, and queue_sound_command
// stood in, so that every request is recorded with its word and the address it returns to (the
// real queue would hide a repeated word).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "game_machine.h"

namespace sound_selection {

constexpr uint32_t QUEUE_SOUND_COMMAND = 0x075302;
constexpr uint32_t RANDOM_BYTE = 0x072E80;

constexpr uint32_t OBJECT = 0x100400;
constexpr uint32_t TYPE = OBJECT + 16;
constexpr uint32_t HIT_CODE = OBJECT + 180;
constexpr uint32_t MOVE_STEP = OBJECT + 182;
constexpr uint32_t MOVE_STEP_B = OBJECT + 186;

// One call of queue_sound_command: the word in D0.w and the return address it was called with.
struct Request {
    uint16_t word;
    uint32_t return_point;
    bool operator==(const Request&) const = default;
};

inline void PrintTo(const Request& r, std::ostream* os) {
    *os << std::hex << "{$" << r.word << " ret $" << r.return_point << "}";
}

// Not copyable: the stand-in keeps a pointer to `requests`.
struct SoundMachine {
    GameMachine m;
    std::vector<Request> requests;

    SoundMachine(uint16_t type, uint8_t move_step = 0, uint8_t move_step_b = 0) {
        m.a(4) = OBJECT;
        m.write16(TYPE, type);
        m.write8(MOVE_STEP, move_step);
        m.write8(MOVE_STEP_B, move_step_b);
        m.stand_in(QUEUE_SOUND_COMMAND, [this](GameMachine& g) {
            requests.push_back({static_cast<uint16_t>(g.d(0)), g.read32(g.a(7))});
        });
    }
    SoundMachine(const SoundMachine&) = delete;
    SoundMachine& operator=(const SoundMachine&) = delete;

    // Distinct values in D0-D7 and A0-A3, A6, so a test can see which registers a run changes.
    void mark_registers() {
        for (int r = 0; r < 8; ++r) m.d(r) = 0xD0D0D000u + 0x11u * static_cast<uint32_t>(r);
        for (int r = 0; r < 4; ++r) m.a(r) = 0xA0A0A000u + 0x11u * static_cast<uint32_t>(r);
        m.a(6) = 0xA6A6A6A6;
    }

    void run(uint32_t entry) { ASSERT_TRUE(m.call(entry)); }
};

}  // namespace sound_selection
