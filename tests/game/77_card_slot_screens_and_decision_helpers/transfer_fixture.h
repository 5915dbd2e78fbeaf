// What the tests of the transfer tool's screens and copies share: the editor machine of the
// COM TOOL tests (the block at A4, the text services stood in, the inputs) with the transfer
// fields of the block, the tool's handlers and the services the screens call.
#pragma once

#include "76_card_slot_code/editor_fixture.h"

namespace transfer {

using namespace editor;

// Fields of the COM TOOL block.
constexpr uint32_t DIRECTION = 0x80, GROUP = 0x82, KIND_SET = 0x84;

// Handlers and routines.
constexpr uint32_t DIRECTION_MENU_START = 0x06F0BE, TITLE_START = 0x06F146, GROUP_MENU = 0x06F176,
                   KIND_SET_MENU = 0x06F1FE, CONFIRM_ENTER = 0x06F292, CONFIRM_HANDLER = 0x06F2B4,
                   MESSAGE_HANDLER = 0x06F356, START_ALL = 0x06F396, START_HANDLER = 0x06F39C,
                   DONE_HANDLER = 0x06F7EE, WAIT_HANDLER = 0x06F80A, TOOL_CURSOR_STEP = 0x06F822;
constexpr uint32_t QUEUE_ENCODED_STRING = 0x001A2C, CHARACTER_BUDGET = 0x10E050;

struct TransferMachine : EditorMachine {
    TransferMachine() { s.stand_in(QUEUE_ENCODED_STRING); }
    void start_buttons(uint8_t pressed) { m.write8(START_PRESSED, pressed); }
    struct Fill {
        uint16_t width, height, vram;
        uint32_t return_address;
        bool operator==(const Fill&) const = default;
    };
    std::vector<Fill> fills() const {
        std::vector<Fill> out;
        for (const auto& c : s.calls_to(QUEUE_FILL_BLANK))
            out.push_back({c.word(REG_D0 + 1), c.word(REG_D0 + 2), c.word(REG_D0 + 3), c.return_address});
        return out;
    }
};

inline void PrintTo(const TransferMachine::Fill& f, std::ostream* os) {
    *os << std::hex << "{w " << f.width << " h " << f.height << " at $" << f.vram << " ret $" << f.return_address << "}";
}

}  // namespace transfer
