// Recording stand-ins for the services that DEMOCHR1 and its tile pair call beyond the common
// object services: the placement record, the caption's start and steps, the palette slot, the
// frame wait and the text queue.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace demo_character_1 {

using namespace stage_objects;

constexpr uint32_t APPLY_PLACEMENT_RECORD = 0x022A22, START_DEMO_MESSAGE = 0x022A58,
                   STEP_SCREEN_MESSAGE = 0x022B1E, CLAIM_PALETTE_SLOT = 0x072EFE,
                   TASK_WAIT_FRAMES = 0x0012FC, QUEUE_TEXT = 0x001686;

struct MessageStep {
    uint16_t d7, d0;  // what step_screen_message hands back
};

struct DemoServices {
    std::vector<uint32_t> placements;      // A1 of each apply_placement_record
    std::vector<uint16_t> placement_rows;  // word +128 at that call
    std::vector<uint32_t> palette_claims;  // D1.l, then D2.w, of each claim_palette_slot
    std::vector<uint32_t> claim_words;
    std::vector<uint32_t> waits;           // D0.w << 24 | A0 of each task_wait_frames
    struct Text {
        uint16_t d0, d1, d2, d3;
        uint32_t a0;
        bool operator==(const Text&) const = default;
    };
    std::vector<Text> texts;
    // The message state that each step_screen_message call finds, and what it answers.
    struct StepSeen {
        uint16_t shown, request;
        uint8_t delay;
        bool operator==(const StepSeen&) const = default;
    };
    std::vector<StepSeen> steps_seen;
    std::deque<MessageStep> answers;  // {1, 0} when empty

    void install(GameMachine& m, Services& s) {
        s.install(m);
        s.stand_in(APPLY_PLACEMENT_RECORD, [this](services::ServiceContext& g) {
            placements.push_back(g.a(1));
            placement_rows.push_back(g.read16(g.a(4) + 128));
        });
        s.stand_in(START_DEMO_MESSAGE);
        s.stand_in(STEP_SCREEN_MESSAGE, [this](services::ServiceContext& g) {
            steps_seen.push_back({g.read16(0x1056A8), g.read16(0x1056A6), g.read8(0x1056AA)});
            MessageStep a{1, 0};
            if (!answers.empty()) {
                a = answers.front();
                answers.pop_front();
            }
            g.d(7) = 0x55550000u | a.d7;
            g.d(0) = 0x66660000u | a.d0;
        });
        s.stand_in(CLAIM_PALETTE_SLOT, [this](services::ServiceContext& g) {
            palette_claims.push_back(g.d(1));
            claim_words.push_back(g.d(2) & 0xFFFF);
        });
        s.stand_in(TASK_WAIT_FRAMES, [this](services::ServiceContext& g) {
            waits.push_back((g.d(0) & 0xFFFF) << 24 | g.a(0));
        });
        s.stand_in(QUEUE_TEXT, [this](services::ServiceContext& g) {
            texts.push_back({static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(1)),
                             static_cast<uint16_t>(g.d(2)), static_cast<uint16_t>(g.d(3)), g.a(0)});
        });
    }
};

}  // namespace demo_character_1
