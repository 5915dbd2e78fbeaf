// Recording stand-ins for the palette and text-layer services that the choice screen's
// controller calls, beside the object services of the shared header, and a controller task whose
// parent is a game-flow block, so a test runs its handlers pass by pass and compares the calls.
// The input is read by the game's own read_player_input_by_slot from the input records.
#pragma once

#include <cstdint>
#include <vector>

#include "35_object_handlers_1/stage_object_services.h"

namespace choice_screen {

using namespace stage_objects;

constexpr uint32_t LOAD_PALETTE_SET = 0x00FB44, CLAIM_SLOT = 0x072EFE, DRAW_NUMBER = 0x0018DC;
// Globals.
constexpr uint32_t PALETTE_SET_NUMBER = 0x105698, JOINED_BITS = 0x100024, SCREEN_STATE = 0x1041D9;
constexpr uint32_t SLOT_MASK = 0x1051E2, SLOT_MASK_LATCHED = 0x1051E3, ARCADE_MODE = 0x10FD82;
constexpr uint32_t INPUT_RECORDS = 0x10419A;  // 4 bytes a slot: +0 held, +1 newly pressed, +2 auto-repeat
// The controller's fields.
constexpr uint32_t SLOT_INDEX = 19, CURSOR = 128, PHASE = 130, SECONDS = 132, SECOND_FRAMES = 133;
constexpr uint32_t PARENT = 0x100600;
// The move table: one byte per cursor position; positions 0 and 1 are ROM data that the tests
// supply (down and right, up and right), positions 2 and 3 are down and left, up and left.
constexpr uint32_t MOVE_TABLE = 0x020054;
constexpr uint16_t MOVES_0_AND_1 = 0x0A09;
// Direction and button bits of an input byte.
constexpr uint8_t UP = 0x01, DOWN = 0x02, LEFT = 0x04, RIGHT = 0x08, BUTTON_A = 0x10, BUTTON_D = 0x80;

struct Claim {
    uint16_t key, word;
    bool operator==(const Claim&) const = default;
};

struct Digit {
    uint8_t value;
    uint16_t attr, digits, at;
    bool operator==(const Digit&) const = default;
};

struct ChoiceServices : Services {
    std::vector<Claim> claims;
    std::vector<uint16_t> sets_loaded;  // palette_set_number at each load_palette_set
    std::vector<Digit> digits;
    uint32_t create_result = 0;         // D7 that create_task hands back

    void install(GameMachine& m) {
        Services::install(m);
        stand_in(CREATE_TASK, [this](services::ServiceContext& g) {
            g.d(7) = create_result;
        });
        stand_in(CLAIM_SLOT, [this](services::ServiceContext& g) {
            claims.push_back({static_cast<uint16_t>(g.d(1)), static_cast<uint16_t>(g.d(2))});
        });
        stand_in(LOAD_PALETTE_SET, [this](services::ServiceContext& g) {
            sets_loaded.push_back(g.read16(PALETTE_SET_NUMBER));
        });
        stand_in(DRAW_NUMBER, [this](services::ServiceContext& g) {
            digits.push_back({static_cast<uint8_t>(g.d(7)), static_cast<uint16_t>(g.d(0)),
                              static_cast<uint16_t>(g.d(1)), static_cast<uint16_t>(g.d(3))});
        });
    }
};

// The controller at TASK, child of the game-flow block at PARENT, with the move table's first
// two bytes in the ROM image.
struct Controller {
    GameMachine m;
    ChoiceServices s;

    explicit Controller(uint32_t handler) {
        s.install(m);
        m.patch_rom(MOVE_TABLE, {MOVES_0_AND_1});
        start_child_task(m, handler, PARENT);
    }
    void pass() {
        ASSERT_TRUE(run_task_pass(m));
    }
    // The input record of a slot: held, newly pressed and auto-repeat bytes.
    void input(int slot, uint8_t held, uint8_t pressed, uint8_t repeat) {
        const uint32_t record = INPUT_RECORDS + 4 * static_cast<uint32_t>(slot);
        m.write8(record, held);
        m.write8(record + 1, pressed);
        m.write8(record + 2, repeat);
    }
    uint32_t handler() const { return m.read32(TASK + HANDLER); }
};

}  // namespace choice_screen
