// A memory card in the window, wired in one of the three ways the card probe tells apart, with
// the faults its size test and passes look for. The window's offset o (from $800000) reaches
// the card as follows:
// - odd lane: only the low byte of each word is wired; o / 2 selects a card byte, a word read
//   gives `high_lane` (what the unwired lane floats at) over the byte, and the high byte of a
//   write is lost;
// - whole words: o / 2 selects a card word;
// - mirrored: the card ignores window address bit 1, so o / 4 selects a card word and offsets
//   0 and 2 show the same word.
// The card's address lines reach `span` window bytes: past that it either shows its start
// again (wraps) or is not there at all (reads $FFFF, keeps nothing). One cell may have bits
// stuck at 1 or 0. Every write is recorded by window offset.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "machine/bus.h"
#include "slow_path_device.h"

enum class CardWiring { OddLane, WholeWords, Mirrored };

struct CardFault {
    uint32_t offset = 0;  // a window offset of the faulty cell
    uint16_t stuck_at_1 = 0;
    uint16_t stuck_at_0 = 0;
};

struct CardWrite {
    uint32_t offset;
    uint16_t value;  // a byte write: the byte
};

class WiredCard : public SlowPathDevice {
public:
    WiredCard(CardWiring wiring, uint32_t span, bool wraps, uint8_t high_lane = 0xFF,
              std::optional<CardFault> fault = std::nullopt)
        : wiring_(wiring), span_(span), wraps_(wraps), high_lane_(high_lane),
          cells_(span / bytes_per_cell(wiring), 0) {
        if (fault) {
            fault_cell_ = cell(fault->offset);
            fault_ = *fault;
        }
    }

    uint16_t read16(uint32_t address) override {
        const std::optional<uint32_t> index = cell(address - MEMORY_CARD_WINDOW);
        if (!index) return 0xFFFF;
        uint16_t value = cells_[*index];
        if (index == fault_cell_) value = static_cast<uint16_t>((value | fault_.stuck_at_1) & ~fault_.stuck_at_0);
        if (wiring_ == CardWiring::OddLane) value = static_cast<uint16_t>(high_lane_ << 8 | (value & 0xFF));
        return value;
    }
    void write16(uint32_t address, uint16_t value) override {
        writes_.push_back({address - MEMORY_CARD_WINDOW, value});
        const std::optional<uint32_t> index = cell(address - MEMORY_CARD_WINDOW);
        if (index) cells_[*index] = wiring_ == CardWiring::OddLane ? value & 0xFF : value;
    }
    void write8(uint32_t address, uint8_t value) override {
        writes_.push_back({address - MEMORY_CARD_WINDOW, value});
        const std::optional<uint32_t> index = cell(address - MEMORY_CARD_WINDOW);
        if (!index) return;
        const bool low = address & 1;
        uint16_t& word = cells_[*index];
        if (wiring_ == CardWiring::OddLane) {
            if (low) word = value;
        } else {
            word = low ? static_cast<uint16_t>((word & 0xFF00) | value)
                       : static_cast<uint16_t>((word & 0x00FF) | value << 8);
        }
    }

    // The card's own cells: bytes in odd-lane wiring, words otherwise.
    const std::vector<uint16_t>& cells() const { return cells_; }
    const std::vector<CardWrite>& writes() const { return writes_; }

    static uint32_t bytes_per_cell(CardWiring wiring) { return wiring == CardWiring::Mirrored ? 4 : 2; }

private:
    std::optional<uint32_t> cell(uint32_t offset) const {
        if (offset >= span_) {
            if (!wraps_) return std::nullopt;
            offset %= span_;
        }
        return offset / bytes_per_cell(wiring_);
    }

    CardWiring wiring_;
    uint32_t span_;
    bool wraps_;
    uint8_t high_lane_;
    std::vector<uint16_t> cells_;
    std::optional<uint32_t> fault_cell_;
    CardFault fault_;
    std::vector<CardWrite> writes_;
};

// The whole card window, where the card is served from.
constexpr uint32_t CARD_WINDOW_LAST = 0xBFFFFF;
