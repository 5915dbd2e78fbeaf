// What the tests of the hidden tools share: their globals and the TIMETOOL block, the stand-ins
// of the services they call, and a device behind the card slot, its status byte, the palette
// RAM and the card latches that records every access and can show a card.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "game_machine.h"
#include "game_services.h"
#include "slow_path_device.h"

namespace tools {

constexpr uint32_t TASK = 0x100600;  // the TIMETOOL block in these tests
constexpr uint32_t QUEUE_HEX_NUMBER = 0x00187C, QUEUE_ENCODED_STRING = 0x001A2C,
                   LOAD_OBJECT_ACTION_SCRIPT = 0x00EABE, UPDATE_OBJECT_IN_PLACE = 0x00EA0A;
constexpr uint32_t GAME_FLAGS = 0x10E000, GAME_PAUSED = 0x1041D2, TOOL_TASK_ACTIVE = 0x104192,
                   PAUSED_BANDS = 0x10418A, SCREEN_STATE = 0x1041D9, SCENE_MODE = 0x104198,
                   MAIN_LOOP_HOOK = 0x100000, SLOT_MASK = 0x1051E3, LIST_ENABLE = 0x1051E5,
                   SETTINGS_SELECTOR = 0x10E04F, CHAR_BUDGET = 0x10E050, RECORD_BUFFER = 0x108A24;
constexpr uint32_t P1_HELD = 0x10FD96, P1_PRESSED = 0x10FD97, P1_REPEAT = 0x10FD98, P2_HELD = 0x10FD9C,
                   P2_PRESSED = 0x10FD9D, START_PRESSED = 0x10FDAD;
// The game's own copies of the inputs that the no-card tool reads.
constexpr uint32_t REC_P1_HELD = 0x10419E, REC_P1_PRESSED = 0x10419F, REC_P2_HELD = 0x1041A2;
constexpr uint8_t UP = 0x01, DOWN = 0x02, LEFT = 0x04, RIGHT = 0x08, A = 0x10, B = 0x20, C = 0x40, D = 0x80;

struct BusAccess {
    uint32_t address;
    uint8_t size;  // 1 or 2
    uint16_t value;
    bool operator==(const BusAccess&) const = default;
};

inline void PrintTo(const BusAccess& w, std::ostream* os) {
    *os << std::hex << "{$" << w.address << " " << int(w.size) << " $" << w.value << "}";
}

// $380000-$BFFFFF: the start/select status byte (no card unless `status` says otherwise), the card
// latches, palette RAM and the card window, which reads `card` words or $FFFF.
struct ToolDevice : SlowPathDevice {
    uint8_t status = 0x70;
    std::map<uint32_t, uint16_t> card;
    std::vector<BusAccess> writes;
    std::vector<uint32_t> reads;
    uint16_t read16(uint32_t address) override {
        reads.push_back(address);
        if (address == 0x380000) return static_cast<uint16_t>(status << 8 | status);
        const auto it = card.find(address);
        return it == card.end() ? 0xFFFF : it->second;
    }
    void write16(uint32_t address, uint16_t value) override { writes.push_back({address, 2, value}); }
    void write8(uint32_t address, uint8_t value) override { writes.push_back({address, 1, value}); }
    // The writes into [first, last].
    std::vector<BusAccess> writes_in(uint32_t first, uint32_t last) const {
        std::vector<BusAccess> out;
        for (const BusAccess& w : writes)
            if (w.address >= first && w.address <= last) out.push_back(w);
        return out;
    }
};

// A machine with the tools' services stood in and the device in place; A4 = TASK.
struct ToolMachine {
    GameMachine m;
    services::GameServices s{m};
    ToolDevice dev;
    SlowPathHook hook{0x380000, 0xBFFFFF, dev};
    ToolMachine() {
        s.object_services().display_services().text_services();
        s.stand_in(QUEUE_HEX_NUMBER).stand_in(QUEUE_ENCODED_STRING);
        s.stand_in(LOAD_OBJECT_ACTION_SCRIPT, nullptr, 16, true).stand_in(UPDATE_OBJECT_IN_PLACE, nullptr, 16, true);
        m.a(4) = TASK;
    }
    // A card-detect state: 0 = a card in the slot.
    void card_present() { dev.status = 0x40; }
    std::vector<uint16_t> d3(uint32_t routine) const { return s.words(routine, REG_D0 + 3); }
};

}  // namespace tools
