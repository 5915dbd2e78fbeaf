// Recording stand-ins for the palette-slot, palette-set, text-queue, frame-wait and input
// services that scene sets 11 and 12 and the settings menu call, on top of the common object
// services.
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace scene_menu {

constexpr uint32_t CLAIM_PALETTE = 0x072EFE, START_SEQUENCE = 0x072EBE, LOAD_PALETTE_SET = 0x00FB44;
constexpr uint32_t QUEUE_TEXT = 0x001686, QUEUE_TEXT_FONT_B = 0x00174E, QUEUE_TEXT_FONT_C = 0x0017D2,
                   QUEUE_FILL_BLANK = 0x001A00;
constexpr uint32_t TASK_WAIT_FRAMES = 0x0012FC, READ_INPUT = 0x00A458;
constexpr uint32_t PALETTE_SET_NUMBER = 0x105698, SCREEN_STATE = 0x1041D9, BYTE_104198 = 0x104198;
constexpr uint32_t SLOT_MASK = 0x1051E2, SLOT_MASK_LATCHED = 0x1051E3;

struct PaletteCall {
    uint32_t service;
    uint16_t d0, d1, d2;
    bool operator==(const PaletteCall&) const = default;
};

inline void PrintTo(const PaletteCall& c, std::ostream* os) {
    *os << std::hex << "{$" << c.service << " D0=$" << c.d0 << " D1=$" << c.d1 << " D2=$" << c.d2 << "}";
}

struct TextCall {
    uint32_t service;
    uint16_t attribute, columns_less_1, rows_less_1, vram;
    uint32_t string;  // A0; the blank fill takes neither A0 nor D0, so both are kept 0 for it
    bool operator==(const TextCall&) const = default;
};

inline void PrintTo(const TextCall& c, std::ostream* os) {
    *os << std::hex << "{$" << c.service << " D0=$" << c.attribute << " D1=$" << c.columns_less_1
        << " D2=$" << c.rows_less_1 << " D3=$" << c.vram << " A0=$" << c.string << "}";
}

struct Wait {
    uint8_t count;
    uint32_t continuation;
    bool operator==(const Wait&) const = default;
};

struct Input {
    uint16_t starts = 0, repeat = 0, pressed = 0;  // D4, D5, D6 as the input read leaves them
};

struct SceneServices : stage_objects::Services {
    std::vector<PaletteCall> palette;      // claims and sequences in order
    std::vector<uint32_t> claim_d2;        // all of D2 at each claim_palette_slot
    std::vector<uint16_t> palette_sets;    // palette_set_number at each load_palette_set
    std::vector<TextCall> texts;           // every text and fill record queued
    std::vector<Wait> waits;               // each task_wait_frames
    std::vector<Input> inputs;             // handed out by successive input reads (then none)
    size_t next_input = 0;

    void install(GameMachine& m) {
        stage_objects::Services::install(m);
        auto palette_call = [this](uint32_t service) {
            return [this, service](services::ServiceContext& g) {
                palette.push_back({service, static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(1)),
                                   static_cast<uint16_t>(g.d(2))});
            };
        };
        stand_in(CLAIM_PALETTE, [this, claim = palette_call(CLAIM_PALETTE)](services::ServiceContext& g) {
            claim_d2.push_back(g.d(2));
            claim(g);
        });
        stand_in(START_SEQUENCE, palette_call(START_SEQUENCE));
        stand_in(LOAD_PALETTE_SET, [this](services::ServiceContext& g) {
            palette_sets.push_back(g.read16(PALETTE_SET_NUMBER));
        });
        auto text_call = [this](uint32_t service) {
            return [this, service](services::ServiceContext& g) {
                texts.push_back({service, service == QUEUE_FILL_BLANK ? uint16_t{0} : static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(1)),
                                 static_cast<uint16_t>(g.d(2)), static_cast<uint16_t>(g.d(3)),
                                 service == QUEUE_FILL_BLANK ? 0u : g.a(0)});
            };
        };
        for (uint32_t service : {QUEUE_TEXT, QUEUE_TEXT_FONT_B, QUEUE_TEXT_FONT_C, QUEUE_FILL_BLANK})
            stand_in(service, text_call(service));
        stand_in(TASK_WAIT_FRAMES, [this](services::ServiceContext& g) {
            waits.push_back({static_cast<uint8_t>(g.d(0)), g.a(0)});
            g.write32(g.a(4) + 12, g.a(0));
            g.write8(g.a(4) + 20, static_cast<uint8_t>(g.d(0)));
            g.write32(g.a(4), 0x001318);
        });
        stand_in(READ_INPUT, [this](services::ServiceContext& g) {
            const Input in = next_input < inputs.size() ? inputs[next_input++] : Input{};
            g.d(4) = in.starts;
            g.d(5) = in.repeat;
            g.d(6) = in.pressed;
            g.d(7) = 0;
        });
    }

    std::vector<PaletteCall> of(uint32_t service) const {
        std::vector<PaletteCall> out;
        for (const PaletteCall& c : palette)
            if (c.service == service) out.push_back(c);
        return out;
    }
};

}  // namespace scene_menu
