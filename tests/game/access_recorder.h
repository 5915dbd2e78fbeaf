// Bus accesses as the access log records them, for tests that compare the order and values of
// a run's accesses: one record type that tables of expected accesses are written in, a recording
// that lasts as long as an object, and the check of a whole log against a table.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <vector>

#include "machine/bus.h"

// {is_write, size, addr, value}: 0 read / 1 write, 1 byte / 2 word, the 24-bit address, the
// byte or word.
struct Access {
    uint8_t is_write;
    uint8_t size;
    uint32_t addr;
    uint32_t value;
    bool operator==(const Access&) const = default;
};

inline void PrintTo(const Access& a, std::ostream* os) {
    *os << std::hex << (a.is_write ? "W" : "R") << int{a.size} << " $" << a.addr << " = $" << a.value;
}

inline Access access_of(const AccessLogEntry& e) { return {e.is_write, e.size, e.addr, e.value}; }

// Records every bus access from construction until entries() or destruction.
class AccessRecording {
public:
    AccessRecording() { access_log_begin(); }
    ~AccessRecording() { stop(); }
    AccessRecording(const AccessRecording&) = delete;
    AccessRecording& operator=(const AccessRecording&) = delete;
    const std::vector<AccessLogEntry>& entries() {
        stop();
        return entries_;
    }

private:
    void stop() {
        if (!active_) return;
        const AccessLogEntry* log = nullptr;
        size_t count = access_log_end(&log);
        entries_.assign(log, log + count);
        active_ = false;
    }
    bool active_ = true;
    std::vector<AccessLogEntry> entries_;
};

// The log holds exactly `expected` (a table of Access or of AccessLogEntry records), in order.
template <typename Table>
inline void expect_log(const AccessLogEntry* log, size_t count, const Table& expected) {
    ASSERT_EQ(count, std::size(expected));
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log[i].is_write, expected[i].is_write);
        EXPECT_EQ(log[i].size, expected[i].size);
        EXPECT_EQ(log[i].addr, expected[i].addr);
        EXPECT_EQ(log[i].value, expected[i].value);
    }
}
inline void expect_log(const AccessLogEntry* log, size_t count, const std::vector<Access>& expected) {
    expect_log<std::vector<Access>>(log, count, expected);
}
