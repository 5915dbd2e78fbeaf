// Recording stand-ins for the palette-slot, palette-set, removal and raster services that the
// sequence task calls at the end of stage 2 and the opening of stage 3, beside the object
// services of the shared header, so a test runs one pass and compares the calls in order.
#pragma once

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace mode1_services {

using namespace stage_objects;

constexpr uint32_t CLAIM_SLOT = 0x072EFE, START_SEQUENCE = 0x072EBE, RELEASE_SLOT = 0x072F4C;
constexpr uint32_t LOAD_PALETTE_SET = 0x00FB44, REQUEST_REMOVAL = 0x001362, RESET_RASTER = 0x00E164;

// Sequence task fields and globals.
constexpr uint32_t SEQ_STAGE = 128, SEQ_PHASE = 132, SEQ_SIGNAL = 134;
constexpr uint32_t SCREEN_STATE_REQUEST = 0x1041D8, SCREEN_STATE = 0x1041D9;
constexpr uint32_t PALETTE_SET_NUMBER = 0x105698;
constexpr uint32_t SLOT_MASK = 0x1051E2, SLOT_MASK_LATCHED = 0x1051E3, RASTER_SLOT_MASK = 0x1051E4,
                   LIST_ENABLE = 0x1051E5;
constexpr uint32_t SCROLL_A = 0x100A2C, SCROLL_RATE = 0x100A38;

// One palette-slot call: 'c' claim (key D1, word D2), 's' sequence (key D0, word D2, number D1),
// 'r' release (key D0).
struct PaletteCall {
    char kind;
    uint16_t key;
    uint16_t word = 0;
    uint16_t number = 0;
    bool operator==(const PaletteCall&) const = default;
};

inline void PrintTo(const PaletteCall& c, std::ostream* os) {
    *os << c.kind << std::hex << " key $" << c.key << " word $" << c.word << " number " << c.number;
}

struct Removal {
    uint16_t low, high;
    bool operator==(const Removal&) const = default;
};

struct SequenceServices : Services {
    std::vector<PaletteCall> palette;
    std::vector<Removal> removals;
    std::vector<uint16_t> sets_loaded;  // palette_set_number at each load_palette_set
    int raster_resets = 0;

    void install(GameMachine& m) {
        Services::install(m);
        // create_task as its callers see it: the priority register comes back 0.
        stand_in(CREATE_TASK, [this](services::ServiceContext& g) {
            g.d(7) = 0;
            g.a(2) = 0x100000;
        });
        stand_in(CLAIM_SLOT, [this](services::ServiceContext& g) {
            palette.push_back({'c', static_cast<uint16_t>(g.d(1)), static_cast<uint16_t>(g.d(2))});
        });
        stand_in(START_SEQUENCE, [this](services::ServiceContext& g) {
            palette.push_back({'s', static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(2)),
                               static_cast<uint16_t>(g.d(1))});
        });
        stand_in(RELEASE_SLOT, [this](services::ServiceContext& g) {
            palette.push_back({'r', static_cast<uint16_t>(g.d(0))});
        });
        stand_in(LOAD_PALETTE_SET, [this](services::ServiceContext& g) {
            sets_loaded.push_back(g.read16(PALETTE_SET_NUMBER));
        });
        stand_in(REQUEST_REMOVAL, [this](services::ServiceContext& g) {
            removals.push_back({static_cast<uint16_t>(g.d(0)), static_cast<uint16_t>(g.d(1))});
        });
        stand_in(RESET_RASTER, [this](services::ServiceContext&) {
            ++raster_resets;
        });
    }
};

// The sequence task with its handler set, the stand-ins in place.
struct SequenceTask {
    GameMachine m;
    SequenceServices s;
    explicit SequenceTask(uint32_t handler) {
        s.install(m);
        m.a(4) = TASK;
        m.write32(TASK + HANDLER, handler);
    }
    // One pass of the task: its current handler called with A4 on its block.
    void pass() {
        m.a(4) = TASK;
        ASSERT_TRUE(m.call(m.read32(TASK + HANDLER)));
    }
    // Passes until the handler changes; returns how many ran (0 if limit reached).
    int passes_until_handler_leaves(int limit) {
        const uint32_t handler = m.read32(TASK + HANDLER);
        for (int n = 1; n <= limit; ++n) {
            pass();
            if (m.read32(TASK + HANDLER) != handler) return n;
        }
        return 0;
    }
    uint16_t countdown() const { return m.read16(TASK + COUNTDOWN); }
};

}  // namespace mode1_services
