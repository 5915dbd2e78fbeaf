// A fixture for the demonstration master: the master block with its owner, and stand-ins that
// record the palette sets, palette sequences, fade records and slot claims, and hand out inputs.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace demo_master_scene {

using namespace stage_objects;

constexpr uint32_t MASTER = TASK, OWNER = 0x100200;
// These offsets are in the master's block, except DONE_CODE, which the master writes into its
// owner's block.
constexpr uint32_t STATE = 128, REPLY = 130, FADE_RECORD = 160, TAG = 24, DONE_CODE = 34;
constexpr uint32_t START_SCENE = 0x021CDA, MASTER_TASK = 0x021D36, SETUP = 0x021D56,
                   LATCH_SLOTS = 0x021E1C, START_FADES = 0x021E36, OPENING_WAIT = 0x021E78,
                   CUE = 0x021E98, WAIT_WALK = 0x021EAC, SECOND_PHASE = 0x021ECE,
                   WAIT_DONE = 0x021EDA, CLOSING = 0x021F08, CLOSING_WAIT = 0x021F14,
                   END_WAIT = 0x021F64, IDLE = 0x021F84;
constexpr uint32_t LOAD_PALETTE_SET = 0x00FB44, CLAIM_PALETTE_SLOT = 0x072EFE,
                   REGISTER_SCENE_FADE = 0x02322C, START_PALETTE_SEQUENCE = 0x072EBE,
                   READ_INPUT = 0x00A458, CLOSING_TASK = 0x01B1E4;
constexpr uint32_t STAGE_NUMBER = 0x105626, FLOW_PROGRESS = 0x10562A, MATCH_PLAYER_SIDES = 0x1041D6,
                   FIGHTER_1 = 0x10561C, FIGHTER_2 = 0x10561E, PALETTE_SET = 0x105698,
                   SCENE_FIGHTER = 0x10569A, SCENE_SECOND = 0x10569C, SCREEN_STATE = 0x1041D9,
                   SCREEN_STATE_REQUEST = 0x1041D8, SKIP_REQUEST = 0x1056A6,
                   DISPLAY_SLOT_MASK = 0x1051E2, LATCHED = 0x1051E3, RASTER_SLOT_MASK = 0x1051E4,
                   DISPLAY_LIST_ENABLE = 0x1051E5, SCROLL_LONG = 0x100A30;

struct Sequence {
    uint16_t key, target, number;
    bool operator==(const Sequence&) const = default;
};

struct Demo {
    GameMachine m;
    Services s;
    std::vector<uint16_t> palette_sets;
    std::vector<Sequence> sequences;
    std::vector<uint32_t> fade_records;
    std::vector<uint32_t> claims;  // D1.w << 16 | D2.w
    std::deque<uint16_t> buttons;  // D6.w of each read_active_players_input, 0 when empty

    Demo() {
        s.install(m);
        // The routine takes its argument from memory, so the word is noted at the moment of the
        // call and later writes do not alter the record.
        m.stand_in(LOAD_PALETTE_SET, [this](GameMachine& g) { palette_sets.push_back(g.read16(PALETTE_SET)); });
        m.stand_in(CLAIM_PALETTE_SLOT, [this](GameMachine& g) {
            claims.push_back((g.d(1) & 0xFFFF) << 16 | (g.d(2) & 0xFFFF));
        });
        m.stand_in(REGISTER_SCENE_FADE, [this](GameMachine& g) { fade_records.push_back(g.a(6)); });
        m.stand_in(START_PALETTE_SEQUENCE, [this](GameMachine& g) {
            // The order is D0, D2, D1: a start with D0 = $7D, D2 = $0B45 and D1 = 4 is recorded as
            // {$7D, $0B45, 4}.
            sequences.push_back({static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(2)),
                                 static_cast<uint16_t>(g.d(1))});
        });
        m.stand_in(READ_INPUT, [this](GameMachine& g) {
            uint16_t value = 0;
            // Each read uses up one queued word, so a single entry is a press seen by one read,
            // and later reads find no button.
            if (!buttons.empty()) {
                value = buttons.front();
                buttons.pop_front();
            }
            // The high word is filled with $1234 so that a handler testing D6 as a long, and not
            // as a word, would see bits that are no input.
            g.d(6) = 0x12340000u | value;
        });
        m.write16(MASTER + 10, static_cast<uint16_t>(OWNER - 0x100000));
        m.write16(MASTER + FADE_RECORD, 0x8000);  // an empty fade record
    }
    // A fatal failure inside this helper ends the helper alone; the calling test carries on with
    // its next line.
    void pass() {
        m.a(4) = MASTER;
        ASSERT_TRUE(m.call(m.read32(MASTER)));
    }
    uint32_t handler() const { return m.read32(MASTER); }
    uint16_t state() const { return m.read16(MASTER + STATE); }
    // Checks the state common to every early or normal exit. The zero countdown matters because
    // END_WAIT holds until that word becomes non-zero. Only the last created task is compared, so
    // earlier ones are allowed, but the sound must be the only one queued since the Demo was
    // built.
    void expect_exit_block() {
        EXPECT_EQ(m.read8(SCREEN_STATE), 7);
        EXPECT_EQ(state(), 15);
        EXPECT_EQ(m.read16(SKIP_REQUEST), 0xFFFF);
        EXPECT_EQ(m.read16(MASTER + COUNTDOWN), 0);
        // back() on an empty vector is undefined, so the helper stops here if nothing was created.
        ASSERT_FALSE(s.created().empty());
        EXPECT_EQ(s.created().back(), (Created{CLOSING_TASK, 0x9000, MASTER}));
        EXPECT_EQ(s.sounds(), std::vector<uint16_t>{0x0A60});
        EXPECT_EQ(handler(), END_WAIT);
    }
};

}  // namespace demo_master_scene
