// The actor's TaskBlock, its related objects and the recorded services of the actor tests of
// subsystem 71, with what the actor routines here add: the addresses of their own services, the
// motion longs in the order the resets clear them, and bytes patched into program ROM and into
// either bank of the banked window.
#pragma once

#include <cstdint>
#include <vector>

#include "71_actor_behaviour_routines/actor_services.h"
#include "game_machine.h"
#include "machine/bus.h"

namespace actor_routines {

using namespace actor;

constexpr uint32_t MOTION[] = {52, 56, 60, 76, 80, 68};
constexpr uint32_t SET_VELOCITY_X_TOWARD_A3 = 0x0641C8, SET_JUMP_FROM_TYPE_TABLES = 0x064190;
constexpr uint32_t PUT_OBJECT_ON_GROUND = 0x06420A, ACTOR_UPDATE_AND_DRAW = 0x06389A;
constexpr uint32_t TOGGLE_PHASE_BYTE = 0x06417C, CLEAR_ATTACK_STATE = 0x03116A;
constexpr uint32_t QUEUE_TYPE_SOUND_BY_PLAYER_STATE = 0x070AE0, QUEUE_STAGE_DEPENDENT_SOUND = 0x071B48;
constexpr uint32_t SPAWN_SMOKE_MANAGER = 0x069D62, DISPATCH_BY_TYPE_A = 0x06A0E8, DISPATCH_BY_TYPE_B = 0x06A08C;
constexpr uint32_t BANK_ID = 0x200002;  // ROM_BANK_SELECT from machine/bus.h

// Globals.
constexpr uint32_t STAGE_NUMBER = 0x105626, SIDE_HITS = 0x105668, ALTERNATIVE_COLUMNS = 0x10567E;
constexpr uint32_t LOOKUP_COPY = 0x1056A0, FRAME_PACING = 0x104193, SCROLL_BLOCK_COUNTER = 0x100A44;

inline std::vector<uint32_t> motion(const GameMachine& m, uint32_t block = ACTOR) {
    std::vector<uint32_t> out;
    for (uint32_t field : MOTION) out.push_back(m.read32(block + field));
    return out;
}
inline void fill_motion(GameMachine& m, uint32_t value, uint32_t block = ACTOR) {
    for (uint32_t field : MOTION) m.write32(block + field, value);
}

// Image offset of a window address in bank `bank` of program ROM 2.
constexpr uint32_t banked_image_offset(uint32_t address, uint32_t bank) {
    return 0x100000 * (bank + 1) + (address - 0x200000);
}

// One byte of program ROM 1, or of a bank of the window, replaced (the other byte of its word
// kept as the image has it).
inline void patch_byte(GameMachine& m, uint32_t address, uint8_t value, int bank = -1) {
    const uint32_t image = bank < 0 ? address : banked_image_offset(address, static_cast<uint32_t>(bank));
    const uint32_t even = image & ~1u;
    uint16_t word = 0;
    if (bank < 0) {
        word = m.read16(address & ~1u);
    } else {
        m.write16(ROM_BANK_SELECT, static_cast<uint16_t>(bank));
        word = m.read16(address & ~1u);
        m.write16(ROM_BANK_SELECT, 0);
    }
    word = (image & 1) ? static_cast<uint16_t>((word & 0xFF00) | value)
                       : static_cast<uint16_t>((word & 0x00FF) | (value << 8));
    m.patch_rom(even, {word});
}

// Each bank with its identification word, as the machine's banks carry it.
inline void give_banks_their_ids(GameMachine& m) {
    m.patch_rom(banked_image_offset(BANK_ID, 0), {0x0000});
    m.patch_rom(banked_image_offset(BANK_ID, 1), {0x0001});
}

}  // namespace actor_routines
