// A memory card in the slot for one test: the card window ($800000-$81FFFF) becomes plain
// memory, and so does the start/select status page, whose even bytes read 0 (detect bits 4-5
// clear: a card) and whose odd bytes read $FF as the device's do. Writes to the status page
// (the card bank select at $380011) land in it, where a test can look at them.
#pragma once

#include <cstdint>
#include <vector>

#include "page_override.h"

class CardSlot {
public:
    CardSlot() {
        for (uint32_t i = 1; i < status_.size(); i += 2) status_[i] = 0xFF;
    }
    uint8_t* card() { return card_.data(); }
    uint8_t* status() { return status_.data(); }

private:
    std::vector<uint8_t> card_ = std::vector<uint8_t>(0x20000, 0);
    std::vector<uint8_t> status_ = std::vector<uint8_t>(0x10000, 0);
    PageOverride low_{0x80, card_.data(), card_.data()};
    PageOverride high_{0x81, card_.data() + 0x10000, card_.data() + 0x10000};
    PageOverride status_page_{0x38, status_.data(), status_.data()};
};
