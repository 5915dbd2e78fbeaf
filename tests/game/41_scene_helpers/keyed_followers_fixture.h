// A follower piece of the demonstration figures (random_pause_follower, cued_follower) at
// stage_objects::TASK whose parent link names a figure block, the figure's fields the pieces
// read, their action tables patched into the test image, and the object stand-ins plus one for
// queue_fill_blank, all recording what each pass calls; pass() runs the current handler once.
#pragma once

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "35_object_handlers_1/stage_object_services.h"

namespace keyed_followers {

using namespace stage_objects;

constexpr uint32_t FIGURE = 0x100800;
constexpr uint32_t PARENT = 10, FLAG_BYTE = 112, WORD_128 = 128, CUE = 130;
constexpr uint32_t QUEUE_FILL_BLANK = 0x001A00;
constexpr uint32_t SHARED_RECORD = 0x02254A;

struct Blank {
    uint16_t columns_minus_1, rows_minus_1, vram;
    bool operator==(const Blank&) const = default;
};

struct FollowerRun {
    GameMachine m;
    Services s;
    std::vector<Blank> blanks;

    FollowerRun() {
        s.install(m);
        s.stand_in(QUEUE_FILL_BLANK, [this](services::ServiceContext& g) {
            blanks.push_back({static_cast<uint16_t>(g.d(1)), static_cast<uint16_t>(g.d(2)),
                              static_cast<uint16_t>(g.d(3))});
        });
        m.write16(TASK + PARENT, static_cast<uint16_t>(FIGURE - 0x100000));
    }
    // The figure: X word, flag byte, display attribute and the table index.
    void figure(uint16_t x, uint8_t flags, uint16_t attr, uint16_t index) {
        m.write16(FIGURE + POS_X, x);
        m.write8(FIGURE + FLAG_BYTE, flags);
        m.write16(FIGURE + DISPLAY_ATTR, attr);
        m.write16(FIGURE + WORD_128, index);
    }
    // A table of 22 words with `action` in row `index` and distinct words elsewhere.
    void table(uint32_t at, uint16_t index, uint16_t action) {
        std::vector<uint16_t> words(22);
        for (uint16_t i = 0; i < 22; ++i) words[i] = static_cast<uint16_t>(0x0200 + i);
        words[index] = action;
        m.patch_rom(at, words);
    }
    uint32_t handler() { return m.read32(TASK + HANDLER); }
    void start(uint32_t handler) { m.write32(TASK + HANDLER, handler); }
    void pass() {
        s.clear();
        blanks.clear();
        m.a(4) = TASK;
        m.a(5) = 0x108000;
        ASSERT_TRUE(m.call(handler()));
    }
    bool drawn() const { return s.count(UPDATE) == 1 && s.count(DISPLAY) == 1; }
    bool untouched() const { return s.count(UPDATE) == 0 && s.count(DISPLAY) == 0; }
    void end_action() { m.write8(TASK + ANIM_FLAGS, 0x80); }
};

}  // namespace keyed_followers
