// The order in which a run writes chosen fields of one block, from the bus's access log: each
// field counted at the first write to its first byte, so that a long stored as two words is one
// entry.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "15_arcade_text_display_lists/logged_accesses.h"

// The offsets of `fields` in the order that the writes of `accesses` to `block` first reached them.
inline std::vector<uint32_t> field_write_order(const std::vector<LoggedAccess>& accesses, uint32_t block,
                                               const std::vector<uint32_t>& fields) {
    std::vector<uint32_t> order;
    for (const LoggedAccess& a : writes_of(accesses)) {
        if (a.addr < block) continue;
        const uint32_t offset = a.addr - block;
        if (std::find(fields.begin(), fields.end(), offset) != fields.end() &&
            std::find(order.begin(), order.end(), offset) == order.end())
            order.push_back(offset);
    }
    return order;
}
