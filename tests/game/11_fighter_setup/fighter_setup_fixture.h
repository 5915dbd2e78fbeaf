// A machine ready for the fighter set-up: the globals it reads, small fighter tables laid into
// the program image, and stand-ins for the services it calls on the shared record.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game_checks.h"
#include "game_machine.h"
#include "game_services.h"

namespace fighter_setup {

constexpr uint32_t SIDE_1_HANDLER = 0x030CCE, SIDE_2_HANDLER = 0x030D3C;
constexpr uint32_t INIT_FIGHTER_OBJECT = 0x030DB0;
constexpr uint32_t FIGHTER_SCENE_WAIT_HANDLER = 0x031C3A;
constexpr uint32_t SHADOW_TASK = 0x0121F6;

constexpr uint32_t SET_FIGHTER_SIDE_FLAGS = 0x00FABA, CREATE_TASK = services::CREATE_TASK;
constexpr uint32_t START_ROUTINE_LIST = 0x043546, CLEAR_ATTACK_STATE = 0x03116A;
constexpr uint32_t ACTOR_INIT_BYTES = 0x062A60;

constexpr uint32_t PLAYER_OBJECT_1 = 0x100400, PLAYER_OBJECT_2 = 0x100500;

constexpr uint32_t SCENE_PHASE = 0x10567A, FIGHTER_FLAGS_INIT_1 = 0x105624, FIGHTER_FLAGS_INIT_2 = 0x105625;
constexpr uint32_t GAME_MODE = 0x1041D0, SELECTED_FIGHTER_1 = 0x10561C, SELECTED_FIGHTER_2 = 0x10561E;
constexpr uint32_t PLAYER_REQUEST_LATCH = 0x108A88, SCROLL_X = 0x100A20;
constexpr uint32_t MATCH_PLAYER_SIDES = 0x1041D6, FLOW_SELECTOR = 0x10562C;

constexpr uint32_t SIDE_SLOT_TABLE = 0x030F94, START_POSITION_1 = 0x030FAC, START_POSITION_2 = 0x030FB4;
constexpr uint32_t FLOW_TABLE = 0x030FBC, FLOW_TABLE_3 = 0x030FC2, RECORD_POINTERS = 0x030FC8;

// Fighter records lie in work RAM, 16 bytes apart; the pointer table in the image points there.
constexpr uint32_t RECORDS = 0x10C000;

// The side-slot table's row r holds $r1 $r2 $r3 $r4, so every byte tells where it came from;
// the flow tables hold $A0-$A5 and $B0-$B5 for the same reason.
inline uint8_t slot_byte(int row, int column) { return static_cast<uint8_t>(row << 4 | (column + 1)); }
inline uint8_t flow_byte(int selector) { return static_cast<uint8_t>(0xA0 + selector); }
inline uint8_t flow_byte_3(int selector) { return static_cast<uint8_t>(0xB0 + selector); }

struct StartPosition {
    uint32_t x_offset;  // 16.16, from scroll_x
    uint32_t y;
};
constexpr StartPosition START_1 = {0x00504000, 0x00B80000};
constexpr StartPosition START_2 = {0x01104000, 0x00B88000};

struct FighterRecord {
    uint16_t type;
    uint32_t speed_x;
    uint32_t long_176;
};
inline FighterRecord record_of(int fighter) {
    const auto n = static_cast<uint32_t>(fighter);
    return {static_cast<uint16_t>(0x20 + n), 0x00018000u + n, 0x0ABC0000u + n};
}

inline void patch_long(GameMachine& m, uint32_t at, uint32_t value) {
    m.patch_rom(at, {static_cast<uint16_t>(value >> 16), static_cast<uint16_t>(value)});
}

inline void lay_down_tables(GameMachine& m) {
    for (int row = 0; row < 6; ++row)
        m.patch_rom(SIDE_SLOT_TABLE + 4u * static_cast<uint32_t>(row),
                    {static_cast<uint16_t>(slot_byte(row, 0) << 8 | slot_byte(row, 1)),
                     static_cast<uint16_t>(slot_byte(row, 2) << 8 | slot_byte(row, 3))});
    patch_long(m, START_POSITION_1, START_1.x_offset);
    patch_long(m, START_POSITION_1 + 4, START_1.y);
    patch_long(m, START_POSITION_2, START_2.x_offset);
    patch_long(m, START_POSITION_2 + 4, START_2.y);
    // The flow tables' first ten bytes are placed code (entered as instructions elsewhere), read
    // here as data, and repeat in the ROM: bytes that tell each selector need test values, and no
    // case that lays the tables down runs them as code.
    for (int s = 0; s < 6; s += 2) {
        const uint32_t at = static_cast<uint32_t>(s);
        m.patch_placed_rom(FLOW_TABLE + at, {static_cast<uint16_t>(flow_byte(s) << 8 | flow_byte(s + 1))});
        m.patch_placed_rom(FLOW_TABLE_3 + at, {static_cast<uint16_t>(flow_byte_3(s) << 8 | flow_byte_3(s + 1))});
    }
    for (int f = 0; f < 8; ++f) {
        const uint32_t record = RECORDS + 16u * static_cast<uint32_t>(f);
        patch_long(m, RECORD_POINTERS + 4u * static_cast<uint32_t>(f), record);
        const FighterRecord r = record_of(f);
        m.write16(record, r.type);
        m.write32(record + 2, r.speed_x);
        m.write32(record + 6, r.long_176);
        m.write32(record + 10, 0xEEEEEEEE);  // past the record: never copied
    }
}

// A block whose byte i holds $80 | i, so that every byte the set-up leaves alone is recognisable.
inline uint8_t filler(uint32_t offset) { return static_cast<uint8_t>(0x80 | (offset & 0x7F)); }
inline void fill_block(GameMachine& m, uint32_t block) {
    for (uint32_t i = 0; i < 256; ++i) m.write8(block + i, filler(i));
}

// The globals of a match as the set-up finds them; tests change single ones.
struct Globals {
    uint8_t scene_phase = 0x11;
    uint16_t game_mode = 6;
    uint8_t flags_init_1 = 0x41, flags_init_2 = 0x42;
    uint16_t fighter_1 = 3, fighter_2 = 5;
    uint32_t scroll_x = 0x0012C000;
    uint16_t match_player_sides = 1;
    uint16_t flow_selector = 2;
};

inline void put_globals(GameMachine& m, const Globals& g) {
    m.write8(SCENE_PHASE, g.scene_phase);
    m.write16(GAME_MODE, g.game_mode);
    m.write8(FIGHTER_FLAGS_INIT_1, g.flags_init_1);
    m.write8(FIGHTER_FLAGS_INIT_2, g.flags_init_2);
    m.write16(SELECTED_FIGHTER_1, g.fighter_1);
    m.write16(SELECTED_FIGHTER_2, g.fighter_2);
    m.write32(SCROLL_X, g.scroll_x);
    m.write16(MATCH_PLAYER_SIDES, g.match_player_sides);
    m.write16(FLOW_SELECTOR, g.flow_selector);
    m.write8(PLAYER_REQUEST_LATCH, 0xFF);
    m.write8(PLAYER_REQUEST_LATCH + 1, 0xFF);
}

// The stand-ins' record (game_services.h): every call with its return address and registers,
// the block at A4 as start_routine_list found it.
struct Seen : services::GameServices {
    // The registers of the last create_task (0 without one).
    uint32_t create_a6() const { return last(CREATE_TASK).a(6); }
    uint32_t create_d7() const { return last(CREATE_TASK).d(7); }
    uint32_t create_d6() const { return last(CREATE_TASK).d(6); }
    // Byte +133 of A4 when start_routine_list was entered (0 without a call).
    uint8_t byte_133_at_routine_list() const {
        const services::ServiceCall c = last(START_ROUTINE_LIST);
        return c.memory.empty() ? 0 : c.memory8(133);
    }

private:
    services::ServiceCall last(uint32_t routine) const {
        const std::vector<services::ServiceCall> found = calls_to(routine);
        return found.empty() ? services::ServiceCall{} : found.back();
    }
};

// set_fighter_side_flags ORs $04 into +112 unless game_mode is 6; start_routine_list leaves
// `byte_182` in +182 and, like the real one may, changes D0 and A1.
inline void stand_in_services(GameMachine& m, Seen& seen, uint8_t byte_182 = 0) {
    seen.attach(m);
    seen.stand_in(SET_FIGHTER_SIDE_FLAGS, [](services::ServiceContext& g) {
        if (g.read16(GAME_MODE) != 6) g.write8(g.a(4) + 112, g.read8(g.a(4) + 112) | 0x04);
    });
    seen.stand_in(CREATE_TASK, [](services::ServiceContext& g) {
        g.d(7) = 0xFFFFFFFF;  // no free block: the caller does not look
    });
    seen.stand_in(START_ROUTINE_LIST, [byte_182](services::ServiceContext& g) {
        g.write8(g.a(4) + 182, byte_182);
        g.d(0) = 0x7777FFFF;
        g.a(1) = 0x00FFFFFE;
    }, 16, true);
    seen.stand_in(CLEAR_ATTACK_STATE);
    seen.stand_in(ACTOR_INIT_BYTES);
}

}  // namespace fighter_setup
