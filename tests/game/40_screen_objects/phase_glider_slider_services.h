// Stand-ins for the palette-slot services that the sliders of the presentation screen call, on
// top of the common object services, a task fixture whose parent block carries the screen's
// phase word (+128), and what the left and right sliders' tests share.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace presentation_objects {

constexpr uint32_t CLAIM_PALETTE_SLOT = 0x072EFE, START_PALETTE_SEQUENCE = 0x072EBE;
constexpr uint32_t SCREEN = 0x100800;  // the screen parent's block
constexpr uint32_t PHASE = 128, PARENT = 10, DISPLAY_BYTE = 112, SOUND_CODE = 128;
constexpr uint32_t FIGHTER_NUMBER_1 = 0x10561C, FIGHTER_NUMBER_2 = 0x10561E;
constexpr uint32_t SOUND_TABLE = 0x021050;

struct PaletteCall {
    uint16_t key, target, number;  // D0.w (or D1.w for a claim), D2.w, D1.w
    bool operator==(const PaletteCall&) const = default;
};

struct ObjectRun {
    GameMachine m;
    stage_objects::Services s;
    std::vector<PaletteCall> claims, sequences;

    ObjectRun() {
        s.install(m);
        s.stand_in(CLAIM_PALETTE_SLOT, [this](services::ServiceContext& g) {
            claims.push_back({static_cast<uint16_t>(g.d(1)), static_cast<uint16_t>(g.d(2)), 0});
        });
        s.stand_in(START_PALETTE_SEQUENCE, [this](services::ServiceContext& g) {
            sequences.push_back(
                {static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(2)), static_cast<uint16_t>(g.d(1))});
        });
        m.write16(stage_objects::TASK + PARENT, static_cast<uint16_t>(SCREEN - 0x100000));
    }
    uint32_t handler() { return m.read32(stage_objects::TASK); }
    void start(uint32_t first_handler) { m.write32(stage_objects::TASK, first_handler); }
    void phase(uint16_t value) { m.write16(SCREEN + PHASE, value); }
    int16_t x() { return static_cast<int16_t>(m.read16(stage_objects::TASK + stage_objects::POS_X)); }
    void set_x(int16_t value) { m.write32(stage_objects::TASK + stage_objects::POS_X, static_cast<uint16_t>(value) << 16); }
    int16_t vel_word() { return static_cast<int16_t>(m.read16(stage_objects::TASK + stage_objects::VEL_X)); }
    // One turn of the task: its handler called once with A4 on its block.
    void pass() {
        m.a(4) = stage_objects::TASK;
        ASSERT_TRUE(m.call(handler()));
    }
    // The calls of the next turn only.
    std::vector<uint32_t> pass_calls() {
        s.forget_routines();
        pass();
        return s.routines();
    }
};

// A slider: its handlers, the palette slot it claims and the phase it waits for.
struct Slider {
    uint32_t init, wait, accelerate, arrived, rest;
    uint16_t slot, phase;
};

// A slider past its first handler, with `sounds` as the sound table's words.
inline ObjectRun& set_up_slider(ObjectRun& t, const Slider& s, std::initializer_list<uint16_t> sounds,
                                uint16_t fighter_1, uint16_t fighter_2) {
    t.m.patch_rom(SOUND_TABLE, std::vector<uint16_t>(sounds));
    t.m.write16(FIGHTER_NUMBER_1, fighter_1);
    t.m.write16(FIGHTER_NUMBER_2, fighter_2);
    t.start(s.init);
    t.pass();
    return t;
}

// The first handler: the object from `record`, the slot claimed, action 42 + `fighter` started
// with bit 6 set, then the wait, in which no other phase does anything.
inline void expect_first_handler(ObjectRun& t, const Slider& s, uint32_t record, uint16_t fighter,
                                 std::initializer_list<uint16_t> other_phases) {
    EXPECT_EQ(t.pass_calls(), (std::vector<uint32_t>{stage_objects::INIT_OBJECT, CLAIM_PALETTE_SLOT,
                                                     stage_objects::SET_ACTION}));
    EXPECT_EQ(t.s.records(), (std::vector<uint32_t>{record}));
    EXPECT_EQ(t.claims, (std::vector<PaletteCall>{{s.slot, s.slot, 0}}));
    EXPECT_EQ(t.s.actions(), (std::vector<uint16_t>{static_cast<uint16_t>(42 + fighter)}));
    EXPECT_FALSE(t.s.action_without_bit_6());
    EXPECT_EQ(t.handler(), s.wait);
    for (uint16_t phase : other_phases) {
        t.phase(phase);
        EXPECT_TRUE(t.pass_calls().empty()) << phase;
        EXPECT_EQ(t.handler(), s.wait);
    }
}

struct Slide {
    std::vector<int16_t> velocities, xs;  // after each frame
};

// The slide from `x` once the phase comes: the start frame sets the sound code and goes on to
// the accelerating handler (the velocity's fraction left alone); then frames until it arrives.
inline Slide slide_from(ObjectRun& t, const Slider& s, int16_t x, uint16_t sound) {
    t.set_x(x);
    t.phase(s.phase);
    EXPECT_EQ(t.pass_calls(), (std::vector<uint32_t>{stage_objects::UPDATE, stage_objects::DISPLAY}));
    EXPECT_EQ(t.m.read16(stage_objects::TASK + SOUND_CODE), sound);
    EXPECT_EQ(t.handler(), s.accelerate);
    EXPECT_EQ(t.m.read16(stage_objects::TASK + stage_objects::VEL_X + 2), 0);
    Slide slide{{t.vel_word()}, {t.x()}};
    while (t.handler() == s.accelerate && slide.xs.size() < 40) {
        t.pass();
        slide.velocities.push_back(t.vel_word());
        slide.xs.push_back(t.x());
    }
    return slide;
}

// The arrival frame: palette sequence 0 on the slot, the sound, the velocity cleared, drawn;
// the next frame sequence 5, then it rests at `x`, drawn every frame.
inline void expect_arrival_then_rest(ObjectRun& t, const Slider& s, uint16_t sound, int16_t x) {
    EXPECT_EQ(t.sequences, (std::vector<PaletteCall>{{s.slot, 0x0F, 0}}));
    EXPECT_EQ(t.s.sounds(), (std::vector<uint16_t>{sound}));
    EXPECT_EQ(t.m.read32(stage_objects::TASK + stage_objects::VEL_X), 0u);
    EXPECT_EQ(t.handler(), s.arrived);
    EXPECT_EQ(t.s.routines().back(), stage_objects::DISPLAY);
    EXPECT_EQ(t.pass_calls(), (std::vector<uint32_t>{START_PALETTE_SEQUENCE, stage_objects::UPDATE,
                                                     stage_objects::DISPLAY}));
    EXPECT_EQ(t.sequences.back(), (PaletteCall{s.slot, s.slot, 5}));
    EXPECT_EQ(t.handler(), s.rest);
    EXPECT_EQ(t.pass_calls(), (std::vector<uint32_t>{stage_objects::UPDATE, stage_objects::DISPLAY}));
    EXPECT_EQ(t.handler(), s.rest);
    EXPECT_EQ(t.x(), x);
}

}  // namespace presentation_objects
