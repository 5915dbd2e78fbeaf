// The bus accesses of a run as the access log recorded them, for tests that compare their order
// and values, without the return addresses that the run pushed and popped on the stack.
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "machine/bus.h"

struct LoggedAccess {
    bool write;
    uint32_t addr;
    uint32_t value;
    uint8_t size;
    bool operator==(const LoggedAccess&) const = default;
};

inline void PrintTo(const LoggedAccess& a, std::ostream* os) {
    *os << std::hex << "{$" << a.addr << (a.write ? " := $" : " -> $") << a.value << " (" << int(a.size) << ")}";
}

// Ends the log that access_log_begin() started and returns its accesses, leaving out those to
// the `stack_depth` bytes below `stack` (the A7 before the run).
inline std::vector<LoggedAccess> end_access_log(uint32_t stack, uint32_t stack_depth) {
    const AccessLogEntry* log = nullptr;
    const size_t count = access_log_end(&log);
    std::vector<LoggedAccess> out;
    for (size_t i = 0; i < count; ++i)
        if (!(log[i].addr >= stack - stack_depth && log[i].addr < stack))
            out.push_back({log[i].is_write != 0, log[i].addr, log[i].value, log[i].size});
    return out;
}

inline std::vector<LoggedAccess> writes_of(const std::vector<LoggedAccess>& accesses) {
    std::vector<LoggedAccess> out;
    for (const LoggedAccess& a : accesses)
        if (a.write) out.push_back(a);
    return out;
}
