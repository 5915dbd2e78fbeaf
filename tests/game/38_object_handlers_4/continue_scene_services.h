// Recording stand-ins for the palette-slot services, the palette-set load and the input read
// that the continue countdown scene and the converging-pair transition call, on top of the
// common object services.
#pragma once

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace continue_scene {

constexpr uint32_t CLAIM_PALETTE = 0x072EFE, START_SEQUENCE = 0x072EBE, RELEASE_PALETTE = 0x072F4C;
constexpr uint32_t LOAD_PALETTE_SET = 0x00FB44, READ_INPUT_ALT = 0x00A466;
constexpr uint32_t PALETTE_SET_NUMBER = 0x105698;

struct PaletteCall {
    uint32_t service;
    uint16_t d0, d1, d2;
    bool operator==(const PaletteCall&) const = default;
};

inline void PrintTo(const PaletteCall& c, std::ostream* os) {
    *os << std::hex << "{$" << c.service << " D0=$" << c.d0 << " D1=$" << c.d1 << " D2=$" << c.d2 << "}";
}

struct SceneServices : stage_objects::Services {
    std::vector<PaletteCall> palette;      // claims, sequences and releases in order
    std::vector<uint32_t> claim_d2;        // all of D2 at each claim_palette_slot
    std::vector<uint16_t> palette_sets;    // palette_set_number at each load_palette_set
    uint8_t buttons = 0;                   // D6.b that the input read hands out

    void install(GameMachine& m) {
        stage_objects::Services::install(m);
        auto record = [this](uint32_t service) {
            return [this, service](services::ServiceContext& g) {
                palette.push_back({service, static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(1)),
                                   static_cast<uint16_t>(g.d(2))});
            };
        };
        stand_in(CLAIM_PALETTE, [this, claim = record(CLAIM_PALETTE)](services::ServiceContext& g) {
            claim_d2.push_back(g.d(2));
            claim(g);
        });
        stand_in(START_SEQUENCE, record(START_SEQUENCE));
        stand_in(RELEASE_PALETTE, record(RELEASE_PALETTE));
        stand_in(LOAD_PALETTE_SET, [this](services::ServiceContext& g) {
            palette_sets.push_back(g.read16(PALETTE_SET_NUMBER));
        });
        stand_in(READ_INPUT_ALT, [this](services::ServiceContext& g) {
            g.d(4) = g.d(5) = g.d(7) = 0;
            g.d(6) = buttons;
        });
    }

    std::vector<PaletteCall> of(uint32_t service) const {
        std::vector<PaletteCall> out;
        for (const PaletteCall& c : palette)
            if (c.service == service) out.push_back(c);
        return out;
    }
};

}  // namespace continue_scene
