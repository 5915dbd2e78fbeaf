// A memory card that carries backup-RAM images, for the signature check and the backup restore:
// the system ROM's signature table patched in with bytes of the test's own, then the card slot
// (mapped after the patch, which rebuilds the page tables) with a header and pages written into it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "../78_system_rom_coins_clock_and_screen_clears/card_slot.h"
#include "game_machine.h"

namespace card_backup {

constexpr uint32_t SIGNATURE_TABLE = 0xC1B6C4;
constexpr std::array<uint8_t, 8> SIGNATURE = {0x4D, 0x47, 0xA5, 0x01, 0x7E, 0xC3, 0x20, 0x99};

constexpr uint32_t CARD = 0x800000;
constexpr uint32_t TYPE_WORD = 0x10;      // card offsets
constexpr uint32_t SIGNATURE_WORDS = 0x40;
constexpr uint32_t HEADER_LONG = 0x70;
constexpr uint32_t PAGE_COUNT = 0x74;
constexpr uint32_t PAGES = 0x100;
constexpr uint32_t PAGE_SIZE = 0x2800;

constexpr uint32_t SLOT_WORDS = 0x12;     // page offsets: slot k's word at +$12 + 4k
constexpr uint32_t BLOCK_WORDS = 0x14;    // its block index in the low byte of +$14 + 4k
constexpr uint32_t NAMES = 0xF2;          // block i's 16-byte name at +$F2 + 16i

class SignedCard {
public:
    // A card that passes the check: signature in the low bytes (high bytes of the test's own),
    // type word $5A21, the given number of pages. The slot reads as holding a card.
    SignedCard(GameMachine& m, uint16_t pages) {
        m.patch_rom(SIGNATURE_TABLE, {word(0), word(2), word(4), word(6)});
        slot_ = std::make_unique<CardSlot>();
        for (uint32_t k = 0; k < SIGNATURE.size(); ++k) put16(SIGNATURE_WORDS + 4 * k, static_cast<uint16_t>(0xE000 + k * 0x100 + SIGNATURE[k]));
        put16(TYPE_WORD, 0x5A21);
        put16(PAGE_COUNT, pages);
    }

    uint8_t* bytes() { return slot_->card(); }
    void put8(uint32_t offset, uint8_t value) { bytes()[offset] = value; }
    void put16(uint32_t offset, uint16_t value) {
        bytes()[offset] = static_cast<uint8_t>(value >> 8);
        bytes()[offset + 1] = static_cast<uint8_t>(value);
    }
    void put32(uint32_t offset, uint32_t value) {
        put16(offset, static_cast<uint16_t>(value >> 16));
        put16(offset + 2, static_cast<uint16_t>(value));
    }
    static uint32_t page(uint32_t n) { return PAGES + n * PAGE_SIZE; }

    // Card-detect bits 4-5 of START_SELECT_STATUS: 0 with the card in, set to take it out.
    void set_detect(uint8_t bits) { slot_->status()[0] = bits; }

private:
    static uint16_t word(int i) { return static_cast<uint16_t>(SIGNATURE[i] << 8 | SIGNATURE[i + 1]); }
    std::unique_ptr<CardSlot> slot_;
};

}  // namespace card_backup
