// The order in which a run writes chosen fields, from the bus's access log.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "15_arcade_text_display_lists/logged_accesses.h"

// The offsets of `fields` in the order that the writes of `accesses` to `block` first reached them:
// each field counted once, at the first write to its first byte.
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

// The fields among `fields` (address, width) in the order the logged writes reached them: the two
// words of a long, and writes of one field in a row (a clear and then a bit set), count once.
inline std::vector<uint32_t> fields_in_write_order(const std::vector<LoggedAccess>& accesses,
                                                   const std::vector<std::pair<uint32_t, uint32_t>>& fields) {
    std::vector<uint32_t> out;
    for (const LoggedAccess& a : accesses) {
        if (!a.write) continue;
        for (const auto& [address, width] : fields) {
            if (a.addr < address || a.addr >= address + width) continue;
            if (out.empty() || out.back() != address) out.push_back(address);
            break;
        }
    }
    return out;
}
