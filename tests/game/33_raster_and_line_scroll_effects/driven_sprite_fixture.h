// A driven sprite in a task block with the raster-split block as its parent, and stand-ins for
// the services whose effects its handlers are judged by: the record load, action starts,
// sounds, the object step (which moves the height by vel_height and can end the animation),
// the display list and the task creation. set_task_handler, gravity_step and the multiply
// helpers run as the game has them; the sine words the tests need are laid into the ROM.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_machine.h"

namespace driven_sprite {

constexpr uint32_t SPRITE = 0x100C00;      // A4
constexpr uint32_t SPLIT = 0x100A00;       // scroll_block, the raster-split effect
constexpr uint16_t SPLIT_OFFSET = 0x0A00;

constexpr uint32_t START = 0x0114F4;
constexpr uint32_t WAIT = 0x01150C;
constexpr uint32_t RISE_START = 0x01152A;
constexpr uint32_t RISE = 0x01155A;
constexpr uint32_t BRAKE_WAIT = 0x01158C;
constexpr uint32_t BRAKE = 0x0115C2;
constexpr uint32_t REHOVER_START = 0x01162A;
constexpr uint32_t HOVER = 0x01165C;
constexpr uint32_t ACT_START = 0x01167E;
constexpr uint32_t ACT_WAIT = 0x011694;
constexpr uint32_t REPEAT_STEP = 0x0116BA;
constexpr uint32_t REPEAT = 0x0116D8;
constexpr uint32_t ACT_END = 0x01170E;
constexpr uint32_t DEPART_START = 0x01172E;
constexpr uint32_t DEPART = 0x011772;
constexpr uint32_t FALL = 0x0117C2;
constexpr uint32_t SHRINK = 0x0117DA;
constexpr uint32_t HIDDEN = 0x01181C;
constexpr uint32_t PASS = 0x01185E;
constexpr uint32_t REARM = 0x011888;
constexpr uint32_t BOB = 0x0118A6;
constexpr uint32_t POSITION = 0x0118DE;
constexpr uint32_t FOLLOWER_START = 0x011914;
constexpr uint32_t FOLLOWER = 0x011934;
constexpr uint32_t RECORD = 0x01196E;

constexpr uint32_t INIT_OBJECT_FROM_RECORD = 0x0121C0;
constexpr uint32_t SET_OBJECT_ACTION = 0x00E9DC;
constexpr uint32_t UPDATE_OBJECT = 0x00E9F8;
constexpr uint32_t ADD_TO_DISPLAY_LIST = 0x0024EE;
constexpr uint32_t QUEUE_SOUND = 0x075302;
constexpr uint32_t CREATE_TASK = 0x00126E;
constexpr uint32_t REMOVE_TASK = 0x001326;
constexpr uint32_t SINE_TABLE = 0xC04000;

struct Trace {
    std::vector<uint32_t> records;     // A0 at each init_object_from_record
    std::vector<uint16_t> actions;     // D0.w at each set_object_action
    std::vector<uint8_t> flags_at_action;  // object_flags (+127) seen by each action start
    std::vector<uint16_t> sounds;
    std::vector<uint32_t> created;     // A6 of each create_task
    uint16_t created_priority = 0;
    uint32_t created_owner = 0;
    int updates = 0;
    int draws = 0;
    bool end_animation = false;        // the next object step ends the current animation
};

// Stands in the services for the block at `block` (the follower uses its own block).
inline void stand_in_services(GameMachine& m, Trace& t) {
    m.stand_in(INIT_OBJECT_FROM_RECORD, [&t](GameMachine& g) {
        t.records.push_back(g.a(0));
        g.a(0) += 14;
    });
    m.stand_in(SET_OBJECT_ACTION, [&t](GameMachine& g) {
        const uint32_t b = g.a(4);
        t.actions.push_back(static_cast<uint16_t>(g.d(0)));
        t.flags_at_action.push_back(g.read8(b + 127));
        g.write16(b + 96, static_cast<uint16_t>(g.d(0)));
        g.write8(b + 126, 0);
    });
    m.stand_in(UPDATE_OBJECT, [&t](GameMachine& g) {
        const uint32_t b = g.a(4);
        ++t.updates;
        g.write32(b + 40, g.read32(b + 40) + g.read32(b + 60));
        if (t.end_animation) g.write8(b + 126, g.read8(b + 126) | 0x80);
    });
    m.stand_in(ADD_TO_DISPLAY_LIST, [&t](GameMachine&) { ++t.draws; });
    m.stand_in(QUEUE_SOUND, [&t](GameMachine& g) { t.sounds.push_back(static_cast<uint16_t>(g.d(0))); });
    m.stand_in(CREATE_TASK, [&t](GameMachine& g) {
        t.created.push_back(g.a(6));
        t.created_priority = static_cast<uint16_t>(g.d(7));
        t.created_owner = g.d(6);
        g.d(7) = 0xFFFFFFFF;  // no free block: the caller goes on regardless
    });
}

// A sine word for one angle (the table is system-ROM data).
inline void sine_word(GameMachine& m, uint8_t angle, uint16_t word) { m.patch_rom(SINE_TABLE + 2u * angle, {word}); }

// Every action start marks the object first (bit 6 of object_flags).
inline void expect_each_action_marked(const Trace& t) {
    for (uint8_t flags : t.flags_at_action) EXPECT_EQ(flags & 0x40, 0x40);
}

// Every sine word the same (0: the bob stays on its centre).
inline void flat_sine(GameMachine& m, uint16_t word) { m.patch_rom(SINE_TABLE, std::vector<uint16_t>(256, word)); }

// A machine with the sprite in place: parent the split block, A4 the sprite.
inline void place_sprite(GameMachine& m, uint32_t handler) {
    m.a(4) = SPRITE;
    m.write32(SPRITE, handler);
    m.write16(SPRITE + 10, SPLIT_OFFSET);
}

// One task turn: the handler in +0 runs as run_tasks would call it.
inline void turn(GameMachine& m, uint32_t block = SPRITE) {
    m.a(4) = block;
    m.a(5) = 0x108000;
    ASSERT_TRUE(m.call(m.read32(block)));
}

}  // namespace driven_sprite
