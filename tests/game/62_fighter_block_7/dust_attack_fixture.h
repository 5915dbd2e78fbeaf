// The block-7 fighter at $100400 on the stand-ins of block 9's fixture, for the steered attacks,
// the steering routines and the closing phases: read_object_slot_bytes answers the fighter's
// entry of object_slot_table as the game's does, and the steering tables that come from the ROM
// (the direction codes 0-13 and the two records) get contents that tell their rows apart.
#pragma once

#include <cstdint>
#include <vector>

#include "64_fighter_block_9/block_9_fixture.h"

namespace block7 {

using namespace block9;

constexpr uint32_t READ_SLOT_BYTES = 0x031E9A, SLOT_TABLE = 0x1041AA, RETURN_TO_NEUTRAL = 0x0456E6,
                   FINISH_THEN_NEUTRAL = 0x0458FE;
constexpr uint32_t LOAD_STEER_RECORD = 0x0506C8, STEER_DISPATCH = 0x0506D8, STEER_BRAKE = 0x050710,
                   STEER_PUSH_POSITIVE = 0x050750, STEER_PUSH_NEGATIVE = 0x050782, HALT_AND_RECOVER = 0x050642,
                   DIRECTION_TABLE = 0x0506F2, STEER_RECORDS = 0x0507B8;
constexpr uint32_t DUST_FIRST = 0x04065E, DUST_SECOND = 0x040712;
// Fields besides block 9's.
constexpr uint32_t SLOT_INDEX = 19, REPEATS = 164, RECORD_OFFSET = 167, BYTE_168 = 168, BYTE_169 = 169,
                   BYTE_175 = 175, STEER_STATE = 182, BYTE_183 = 183, DUST_TURN = 186, DUST_COUNT = 187;

// The direction codes the test table gives: 0 brakes, 1 pushes toward positive X, 2 toward
// negative X, and 3-13 repeat that pattern; 14 and 15 are the ROM's own (brake).
constexpr uint8_t BRAKE = 0, PUSH_POSITIVE = 1, PUSH_NEGATIVE = 2;

struct SteerRecord {
    int32_t acceleration, deceleration, top_speed;
};
constexpr SteerRecord RECORDS[2] = {{0x8000, 0x4000, 0x30000}, {0x10000, 0x6000, 0x50000}};

struct Block7 : Block9 {
    static constexpr uint8_t SLOT = 5;

    Block7() {
        s.stand_in(READ_SLOT_BYTES, [](services::ServiceContext& g) {
            const uint32_t offset = 4u * g.read8(g.a(4) + SLOT_INDEX);
            g.d(0) = offset;
            g.d(6) = g.read8(SLOT_TABLE + offset + 1);
            g.d(7) = g.read8(SLOT_TABLE + offset);
            g.a(0) = SLOT_TABLE + offset;
        });
        m.write8(P1 + SLOT_INDEX, SLOT);
        std::vector<uint16_t> codes;
        for (int code = 0; code < 14; code += 2)
            codes.push_back(static_cast<uint16_t>((code % 3) << 8 | ((code + 1) % 3)));
        m.patch_rom(DIRECTION_TABLE, codes);
        std::vector<uint16_t> records;
        for (const SteerRecord& r : RECORDS)
            for (int32_t v : {r.acceleration, r.deceleration, r.top_speed}) {
                records.push_back(static_cast<uint16_t>(static_cast<uint32_t>(v) >> 16));
                records.push_back(static_cast<uint16_t>(v));
            }
        m.patch_rom(STEER_RECORDS, records);
    }
    // The direction code the next steered frames read from the slot entry (high bits set, which
    // the dispatch drops).
    void steer(uint8_t code) { m.write8(SLOT_TABLE + 4 * SLOT, static_cast<uint8_t>(0xF0 | code)); }
    void end_animation() { m.write8(P1 + ANIM_FLAGS, 0x80); }
    int32_t vel_x() const { return static_cast<int32_t>(m.read32(P1 + VEL_X)); }
    // The hit code and bytes +168 and +169 as each set_object_action found them.
    std::vector<uint8_t> hit_codes() const { return s.block8(SET_OBJECT_ACTION, HIT_CODE); }
    bool marks_cleared_at_actions() const {
        for (const services::ServiceCall& c : s.calls_to(SET_OBJECT_ACTION))
            if (c.memory8(BYTE_168) != 0 || c.memory8(BYTE_169) != 0) return false;
        return true;
    }
    void set_marks() {
        m.write8(P1 + BYTE_168, 0xFF);
        m.write8(P1 + BYTE_169, 0xFF);
    }
    size_t count(uint32_t routine) const { return s.calls_to(routine).size(); }
};

}  // namespace block7
