// A memory card in the slot for the tests of the format, load and delete commands: the card
// window ($800000-$81FFFF), the start/select status page and the watchdog's page become plain
// memory for one test,
// and the machine is set up as the card command service leaves it for a handler.
#pragma once

#include <cstdint>
#include <vector>

#include "game_machine.h"
#include "machine/addresses.h"
#include "machine/bus.h"
#include "page_override.h"

namespace card_slot {

constexpr uint32_t CARD = 0x800000;
constexpr uint32_t SYS_A5 = 0x10F300;

constexpr uint32_t CARD_DIR_START = 0x10FD04;
constexpr uint32_t CARD_LAST_ENTRY = 0x10FD08;
constexpr uint32_t CARD_FAT_START = 0x10FD0A;
constexpr uint32_t CARD_FAT_SIZE = 0x10FD0E;
constexpr uint32_t CARD_AREA3_START = 0x10FD10;
constexpr uint32_t CARD_ACCESS_MODE = 0x10FD14;
constexpr uint32_t CARD_CAPACITY = 0x10FD16;
constexpr uint32_t CARD_ANSWER = 0x10FDC6;
constexpr uint32_t CARD_BUFFER = 0x10FDC8;
constexpr uint32_t CARD_SIZE = 0x10FDCC;
constexpr uint32_t CARD_GAME_ID = 0x10FDCE;
constexpr uint32_t CARD_FILE_NUMBER = 0x10FDD0;

enum Mode : uint16_t { ODD_LANE = 0x0000, WORD = 0x0001, MIRRORED = 0x0080 };

class Slot {
public:
    Slot() = default;
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

private:
    std::vector<uint8_t> card_ = std::vector<uint8_t>(0x20000, 0);
    std::vector<uint8_t> status_ = std::vector<uint8_t>(0x10000, 0);
    // The watchdog's page as plain memory, so that a test sees which byte a kick wrote.
    std::vector<uint8_t> watchdog_ = std::vector<uint8_t>(0x10000, 0xEE);
    PageOverride card_low_{0x80, card_.data(), card_.data()};
    PageOverride card_high_{0x81, card_.data() + 0x10000, card_.data() + 0x10000};
    PageOverride status_page_{0x38, status_.data(), status_.data()};
    PageOverride watchdog_page_{0x30, watchdog_.data(), watchdog_.data()};
};

// The registers and stack as the command service hands over to a handler.
inline void enter_handler(GameMachine& m) {
    m.flag(5) = 1;
    m.flag(7) = 7;
    m.a(7) = 0x10F200;
    m.a(5) = SYS_A5;
    m.a(6) = CARD;
}

// Fills window bytes [from, to) with a pattern, so that untouched bytes show.
inline void fill(GameMachine& m, uint32_t from, uint32_t to, uint8_t value) {
    for (uint32_t a = from; a < to; ++a) m.write8(a, value);
}

}  // namespace card_slot
