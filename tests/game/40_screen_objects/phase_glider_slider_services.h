// Stand-ins for the palette-slot services that the sliders of the presentation screen call, on
// top of the common object services, and a task fixture whose parent block carries the screen's
// phase word (+128).
#pragma once

#include <cstdint>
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

}  // namespace presentation_objects
