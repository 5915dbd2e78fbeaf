// A machine for the reaction-sound routines: the current object at A4 relates to a second
// object through +148 and a third through +156, whose fields a case sets; random_byte and
// queue_sound_command are stood in, so that each draw and each request is recorded with the
// address it returns to. Sound numbers become command words through reaction_sound_codes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "10_shared_utilities/sound_selection.h"
#include "game_machine.h"

namespace reaction_sounds {

using namespace sound_selection;

constexpr uint32_t RELATED = 0x100500;  // the object at +148 of A4
constexpr uint32_t OTHER = 0x100600;    // the object at +156 of A4
constexpr uint32_t REACTION_SOUND_CODES = 0x06F938;  // a word a sound number

// Related-object fields.
constexpr uint32_t R_TYPE = 16;
constexpr uint32_t R_FLAGS = 106;  // the flag byte at the top of frame_data_ptr
constexpr uint32_t R_HIT_CODE = 180;
constexpr uint32_t R_ACTION_INDEX = 188;
constexpr uint32_t R_ATTACK_EXTENT = 194;
constexpr uint32_t R_ATTACK_DATA = 198;

// The command word that test tables give sound number n: never zero, and telling n.
constexpr uint16_t code_of(unsigned n) { return static_cast<uint16_t>(0x5000 + n); }

struct ReactionMachine : SoundMachine {
    std::vector<uint32_t> random_calls;

    // The current object's own type is not read; 0x7777 shows it if it were.
    ReactionMachine(uint16_t related_type, uint8_t hit_code, uint8_t random) : SoundMachine(0x7777) {
        m.write32(OBJECT + 148, RELATED);
        m.write32(OBJECT + 156, OTHER);
        m.write16(RELATED + R_TYPE, related_type);
        m.write8(RELATED + R_HIT_CODE, hit_code);
        m.stand_in(RANDOM_BYTE, [this, random](GameMachine& g) {
            random_calls.push_back(g.read32(g.a(7)));
            g.d(0) = random;  // bits 8-31 clear, as the real one leaves them
        });
    }

    void patch_byte(uint32_t address, uint8_t value) {
        const uint32_t even = address & ~1u;
        const uint16_t word = m.read16(even);
        const uint16_t patched = (address & 1) ? static_cast<uint16_t>((word & 0xFF00) | value)
                                               : static_cast<uint16_t>((word & 0x00FF) | value << 8);
        m.patch_rom(even, {patched});
    }
    void patch_long(uint32_t address, uint32_t value) {
        m.patch_rom(address, {static_cast<uint16_t>(value >> 16), static_cast<uint16_t>(value)});
    }
    // Numbers $8B-$DF index the code table into placed code, read here as data: the cases need a
    // code of their own for every number they name, more than the unplaced words hold.
    void set_code(unsigned number, uint16_t word) { m.patch_placed_rom(REACTION_SOUND_CODES + 2 * number, {word}); }

    // A byte list at `address` whose byte i is sound number first + i, each with code_of().
    void patch_numbered_list(uint32_t address, unsigned first, unsigned length) {
        for (unsigned i = 0; i < length; i += 2) {
            m.patch_rom(address + i, {static_cast<uint16_t>((first + i) << 8 | (first + i + 1))});
        }
        for (unsigned i = 0; i < length; ++i) set_code(first + i, code_of(first + i));
    }
};

}  // namespace reaction_sounds
