// A bouncing effect of block 6 at $100700 whose creator is the fighter at $100400, with the
// fighter's links copied in (+152: the linked object $100600, +148: the target object $100500),
// over the split fixture. The block's own subroutines that the effect calls are stood in to
// record their calls (they are tested on their own); the nearness test answers `near` in Z.
// The ROM tables the effect reads are patched in with values that name their place: bounce
// table n at $04E708 + $20 n, the stop offsets, the height tables by effect number and type.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "split_fixture.h"

namespace bounce6 {

using namespace split6;

constexpr uint32_t EFFECT = CHILD, LINKED = SECOND, TARGET = P2;
constexpr uint32_t COPY_LINKS = 0x04E29A, PLACE_AT_LINKED = 0x04E2CC, LOAD_BOUNCE_ROW = 0x04E31A,
                   BOUNCE_TABLES = 0x04E35C, STOP_OFFSETS = 0x04E58E, HEIGHT_TABLES = 0x04E61A;
constexpr uint32_t FOLLOWER_STEP = 0x04EB12, NUMBERED_BIT = 0x04EAAA, STANCE_ACTION = 0x04E9E8,
                   TURN_TO_POINT = 0x04E964, NEARNESS = 0x04E97C;
constexpr uint32_t BOUNCE = 0x04E4FA, FLIGHT = 0x04E508, RISE = 0x04E5CC, COUNTDOWN_START = 0x04E69C,
                   COUNTDOWN = 0x04E6C6, LANDING_WAIT = 0x04E7D8, END = 0x04E806, END_WAIT = 0x04E832,
                   FALL_START = 0x04E852, FALL = 0x04E866, GROUND = 0x04E898, GROUND_WAIT = 0x04E8D6,
                   JUMP = 0x04E92A;
constexpr uint32_t STATE = 186, NUMBER = 182, ROW = 164, LINKED_ENDS = 140;

inline uint32_t bounce_table(uint32_t number) { return 0x04E708 + 0x20 * number; }

struct Bouncing : Split {
    bool near = false;

    Bouncing() {
        for (uint32_t r : {FOLLOWER_STEP, NUMBERED_BIT, TURN_TO_POINT, STANCE_ACTION}) s.stand_in(r);
        s.stand_in(NEARNESS, [this](services::ServiceContext& g) { g.flag(FLAG_Z) = near ? 1 : 0; });
        m.write32(EFFECT + SECOND_OBJECT, LINKED);
        m.write32(EFFECT + OPPONENT, TARGET);
        m.write16(TARGET + TYPE, 0);
        std::vector<uint16_t> tables;
        for (uint32_t n = 0; n < 4; ++n) {
            tables.push_back(static_cast<uint16_t>(bounce_table(n) >> 16));
            tables.push_back(static_cast<uint16_t>(bounce_table(n)));
        }
        m.patch_rom(BOUNCE_TABLES, tables);
        for (uint32_t n = 0; n < 4; ++n) bounce_rows(n, {{0x00001000 + n, 0x00020000 + n}, {0x00003000, 0x00040000}});
        m.patch_rom(STOP_OFFSETS, {0x0010, 0x0020, 0x0030, 0x0040});
        for (uint32_t n = 0; n < 4; ++n) heights(n, {0x7FFF, 0x7FFF});  // out of reach unless a test lowers them
    }
    // The rows of effect n's bounce table, {gravity, vertical speed} each, then a zero row.
    void bounce_rows(uint32_t number, const std::vector<std::pair<uint32_t, uint32_t>>& rows) {
        std::vector<uint16_t> words;
        for (auto [gravity, speed] : rows)
            for (uint32_t v : {gravity, speed}) {
                words.push_back(static_cast<uint16_t>(v >> 16));
                words.push_back(static_cast<uint16_t>(v));
            }
        for (int k = 0; k < 4; ++k) words.push_back(0);
        m.patch_rom(bounce_table(number), words);
    }
    // Effect n's height table at $04E62A + $10 n, indexed by the target object's type.
    void heights(uint32_t number, const std::vector<uint16_t>& words) {
        uint32_t table = 0x04E62A + 0x10 * number;
        m.patch_rom(HEIGHT_TABLES + 4 * number, {static_cast<uint16_t>(table >> 16), static_cast<uint16_t>(table)});
        m.patch_rom(table, words);
    }
    bool effect_pass(uint32_t entry) { return pass_in(EFFECT, entry); }
    void creator_state(uint8_t state) { m.write8(P1 + STATE, state); }
    std::vector<uint32_t> columns() const { return s.registers(STANCE_ACTION, REG_D0); }
};

}  // namespace bounce6
