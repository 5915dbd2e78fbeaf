// What the tests of the sound-choice routines share: an object at A4 (and the object it reacts
// to), sound lists and byte tables in work RAM, the routines' ROM tables laid into the unplaced
// ROM words by the test, random_byte handing out the test's values and queue_sound_command
// recording the words it is given.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "game_services.h"

namespace sound {

constexpr uint32_t OBJECT = 0x100400, OTHER = 0x100500;
constexpr uint32_t TYPE = 16, ACTION = 96, PLAYER_1_OBJECT = 148, HIT_CODE = 180;
// Work RAM for the tables the ROM tables point at.
constexpr uint32_t BYTE_TABLE = 0x10A000, LIST_TABLE = 0x10A200, LIST = 0x10A400;

struct SoundMachine {
    GameMachine m;
    services::GameServices s{m};

    SoundMachine() {
        s.sound_services().random_services();
        m.a(4) = OBJECT;
    }

    void randoms(std::initializer_list<uint32_t> values) { s.random_values = values; }
    void type(uint16_t t) { m.write16(OBJECT + TYPE, t); }
    // A RandomSoundList: count, mask, then the words.
    void list(uint32_t at, uint8_t count, uint8_t mask, const std::vector<uint16_t>& words) {
        m.write8(at, count);
        m.write8(at + 1, mask);
        for (size_t i = 0; i < words.size(); ++i) m.write16(at + 2 + 2 * static_cast<uint32_t>(i), words[i]);
    }
    void rom_long(uint32_t address, uint32_t value) {
        m.patch_rom(address, {static_cast<uint16_t>(value >> 16), static_cast<uint16_t>(value)});
    }
    std::vector<uint16_t> queued() const { return s.words(services::QUEUE_SOUND_COMMAND, REG_D0); }
    int random_calls() const { return s.count(services::RANDOM_BYTE); }
};

}  // namespace sound
