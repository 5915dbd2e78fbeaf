#include "machine/io.h"

#include <cstring>

#include "core/processor_port.h"
#include "machine/addresses.h"
#include "machine/bus.h"
#include "machine/calendar.h"
#include "machine/gfx.h"
#include "machine/machine.h"
#include "machine/palette.h"
#include "machine/sound.h"

IoState io_state;

namespace {

// Each port block covers 128 KB and decodes only the lowest address bit (and a few more
// where noted).
constexpr uint32_t BLOCK_MASK = IO_BLOCK_MASK;
constexpr uint32_t P1_BLOCK = P1_INPUT;                // DIP switches, test button; watchdog kick
constexpr uint32_t SOUND_BLOCK = SOUND_COMMAND;        // sound reply and command; coin/calendar status
constexpr uint32_t P2_BLOCK = P2_INPUT;
constexpr uint32_t STATUS_BLOCK = START_SELECT_STATUS;  // output latches, calendar control
constexpr uint32_t LATCH_BLOCK = SYSTEM_LATCHES;
constexpr uint32_t TEST_BUTTON_BIT = 0x80;  // selects the test button over the DIP switches
constexpr uint32_t CALENDAR_CONTROL_LOW = CALENDAR_CONTROL & 0x7F;

inline uint8_t released_bit(uint8_t pressed, int bit) {
    return static_cast<uint8_t>((pressed ? 0 : 1) << bit);
}

uint8_t coin_calendar_status() {
    const InputState& in = io_state.input_state;
    return static_cast<uint8_t>(released_bit(in.coin1, 0) | released_bit(in.coin2, 1) |
                                released_bit(in.service, 2) | 0x38 |
                                calendar_status_bits(processor_now()));
}

// Bits 4-5 high: no memory card in the slot.
uint8_t start_select_status() {
    const InputState& in = io_state.input_state;
    return static_cast<uint8_t>(released_bit(in.start1, 0) | released_bit(in.select1, 1) |
                                released_bit(in.start2, 2) | released_bit(in.select2, 3) | 0x70 |
                                (io_state.board_is_arcade & 1) << 7);
}

// Latch L is set at $3A0001 + 2L and cleared at $3A0011 + 2L; the byte written is ignored.
void system_latch_write(uint32_t address) {
    int latch = (address >> 1) & 7;
    int set = (address & 0x10) ? 0 : 1;
    switch (latch) {
        case 1:
            select_vectors(set);
            break;
        case 5:
            fix_select_board(set);
            sound_rom_select(set);
            break;
        case 6:
            set_backup_lock(set);
            break;
        case 7:
            palette_select_bank(set);
            break;
        default:
            break;  // card locks and spare latches have nothing to switch here
    }
}

}  // namespace

uint8_t io_read8(uint32_t address) {
    bool odd = address & 1;
    switch (address & BLOCK_MASK) {
        case P1_BLOCK:
            if (!odd) return static_cast<uint8_t>(~io_state.input_state.p1);
            if (address & TEST_BUTTON_BIT) return io_state.input_state.test ? 0x3F : 0xBF;
            return 0xFF;  // DIP switches, all off
        case SOUND_BLOCK:
            return odd ? coin_calendar_status() : sound_reply_read();
        case P2_BLOCK:
            return odd ? 0xFF : static_cast<uint8_t>(~io_state.input_state.p2);
        case STATUS_BLOCK:
            return odd ? 0xFF : start_select_status();
        default:
            return 0xFF;
    }
}

void io_write8(uint32_t address, uint8_t value) {
    bool odd = address & 1;
    switch (address & BLOCK_MASK) {
        case P1_BLOCK:
            if (odd) watchdog_kick();
            break;
        case SOUND_BLOCK:
            if (!odd) sound_command_write(value);
            break;
        case STATUS_BLOCK:
            if ((address & 0x7F) == CALENDAR_CONTROL_LOW) calendar_control_write(value);
            break;
        case LATCH_BLOCK:
            if (odd) system_latch_write(address);
            break;
        default:
            break;
    }
}

void latch_inputs(const InputState& inputs) { io_state.input_state = inputs; }

void sysio_init(int board) {
    io_state.board_is_arcade = board;
    io_state.input_state = InputState{};
    calendar_init();
}
