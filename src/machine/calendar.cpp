/*
 * Emulates a serial clock chip driven by three control lines. Rising clock edges shift data into a
 * command nibble, and a rising strobe edge executes it: load the time, shift the time register out
 * or choose a pulse rate. The register is a snapshot of the fixed time or the host's clock and
 * does not advance between loads. The status bits are computed from the cycle count, so there is
 * no pulse counter to keep up to date.
 */
#include "machine/calendar.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <ctime>

#include "machine/timing.h"

CalendarState calendar_state;

namespace {

constexpr int64_t HALF_SECOND = CPU_CLOCK_HZ / 2;

enum : uint8_t {
    CALENDAR_SHIFT_OUT = 1,
    CALENDAR_READ_TIME = 3,
};

// Low 8 bits of the BCD form; values out of range are taken as they come.
uint8_t to_bcd(int64_t value) { return static_cast<uint8_t>(((value / 10) << 4) | (value % 10)); }

int64_t floor_mod(int64_t value, int64_t modulus) {
    int64_t r = value % modulus;
    return r < 0 ? r + modulus : r;
}

// Sakamoto's method. The Gregorian weekdays repeat every 400 years, so the year is taken
// modulo 400 (kept positive) and no year, however large or negative, can overflow.
int64_t weekday_of(int64_t year, int64_t month, int64_t day) {
    static constexpr int offsets[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // Adding 400 keeps y positive after the January/February step back. For 2000-01-01, y becomes
    // 399 and the sum 399 + 99 - 3 + 0 + 0 + 1 = 496 leaves 6, a Saturday.
    int64_t y = 400 + floor_mod(year, 400);
    if (month < 3) y -= 1;
    return floor_mod(y + y / 4 - y / 100 + y / 400 + offsets[month - 1] + day, 7);
}

// One "%d" field: blanks, an optional sign, at least one digit. Values beyond the range of
// an int saturate.
bool read_int(const char*& p, int64_t* out) {
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
    int64_t magnitude = 0;
    // One above INT32_MAX, so that a negative value can reach INT32_MIN. Capping after each digit
    // also keeps the multiplication far from the 64-bit limit.
    constexpr int64_t limit = static_cast<int64_t>(INT32_MAX) + 1;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        magnitude = std::min(magnitude * 10 + (*p++ - '0'), limit);
    }
    *out = negative ? -magnitude : std::min(magnitude, limit - 1);
    return true;
}

// Reads up to six fields of "%d-%d-%d %d:%d:%d" as scanf would; returns how many were read.
int scan_date_time(const char* text, int64_t fields[6]) {
    static constexpr char separators[6] = {0, '-', '-', ' ', ':', ':'};
    const char* p = text;
    for (int i = 0; i < 6; ++i) {
        // A blank in the format matches any run of white space, even an empty one; the other
        // separators must match exactly.
        if (separators[i] == ' ') {
            while (std::isspace(static_cast<unsigned char>(*p))) ++p;
        } else if (separators[i] != 0) {
            if (*p != separators[i]) return i;
            ++p;
        }
        if (!read_int(p, &fields[i])) return i;
    }
    return 6;
}

CalendarTime host_local_time() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return calendar_pack(CalendarFields{.year = local.tm_year + 1900,
                                        .month = local.tm_mon + 1,
                                        .day = local.tm_mday,
                                        .hour = local.tm_hour,
                                        .minute = local.tm_min,
                                        .second = local.tm_sec,
                                        .weekday = local.tm_wday});
}

}  // namespace

// The month is a plain binary nibble, not BCD: Thursday 1998-12-31 23:59:58 packs to
// 0x98C431235958, with C for December and 4 for the weekday.
CalendarTime calendar_pack(const CalendarFields& f) {
    // The year is brought into 0-99 first so that its BCD byte cannot spill.
    return static_cast<uint64_t>(to_bcd(f.second)) | static_cast<uint64_t>(to_bcd(f.minute)) << 8 |
           static_cast<uint64_t>(to_bcd(f.hour)) << 16 | static_cast<uint64_t>(to_bcd(f.day)) << 24 |
           static_cast<uint64_t>(f.weekday & 15) << 32 | static_cast<uint64_t>(f.month & 15) << 36 |
           static_cast<uint64_t>(to_bcd(floor_mod(f.year, 100))) << 40;
}

bool calendar_parse(const char* text, CalendarTime* out) {
    // Fields that the text leaves out stay 0, so a bare date means midnight. Nothing is stored in
    // *out unless the date qualifies.
    int64_t v[6] = {0, 0, 0, 0, 0, 0};
    if (scan_date_time(text, v) < 3) return false;
    int64_t year = v[0], month = v[1], day = v[2];
    if (month < 1 || month > 12 || day < 1 || day > 31) return false;
    *out = calendar_pack(CalendarFields{.year = year,
                                        .month = month,
                                        .day = day,
                                        .hour = v[3],
                                        .minute = v[4],
                                        .second = v[5],
                                        .weekday = weekday_of(year, month, day)});
    return true;
}

namespace {
std::optional<CalendarTime> fixed_time;  // none: the host's clock
}  // namespace

// The time register is not touched here: the new setting shows after the next read-time command or
// calendar_init.
void calendar_fix_time(std::optional<CalendarTime> time) { fixed_time = time; }

CalendarTime rtc_now() { return fixed_time ? *fixed_time : host_local_time(); }

void calendar_init() {
    CalendarState& c = calendar_state;
    c.rtc_data_in = 0;
    c.rtc_clk_prev = 0;
    c.rtc_stb_prev = 0;
    c.rtc_cmd_shift = 0;
    c.rtc_mode = 0;
    c.rtc_tp_half_period = CPU_CLOCK_HZ / 64 / 2;
    c.rtc_shift = rtc_now();
}

void calendar_control_write(uint8_t value) {
    CalendarState& c = calendar_state;
    uint32_t data = value & 1;
    uint32_t clock = (value >> 1) & 1;
    uint32_t strobe = (value >> 2) & 1;
    c.rtc_data_in = data;
    // The clock is handled before the strobe, so a write that raises both shifts its bit in before
    // the command runs. Bits 1, 1, 0, 0 take a cleared nibble through 8, 12 and 6 to 3, the
    // read-time command.
    if (clock && !c.rtc_clk_prev) {
        c.rtc_cmd_shift = static_cast<uint8_t>((c.rtc_cmd_shift >> 1) | data << 3);
        // The data line refills the register from bit 47 as bit 0 leaves, so 48 clocks replace its
        // whole content.
        if (c.rtc_mode == CALENDAR_SHIFT_OUT) c.rtc_shift = (c.rtc_shift >> 1) | uint64_t{data} << 47;
    }
    if (strobe && !c.rtc_stb_prev) {
        c.rtc_mode = c.rtc_cmd_shift & 15;
        static constexpr int64_t pulse_hz[4] = {64, 256, 2048, 4096};
        // These are full periods: mode 9 selects 10 seconds, stored as 10 half seconds, or 5
        // seconds per level.
        static constexpr int64_t pulse_seconds[4] = {1, 10, 30, 60};
        if (c.rtc_mode == CALENDAR_READ_TIME)
            c.rtc_shift = rtc_now();
        else if (c.rtc_mode >= 4 && c.rtc_mode <= 7)
            c.rtc_tp_half_period = CPU_CLOCK_HZ / pulse_hz[c.rtc_mode - 4] / 2;
        else if (c.rtc_mode >= 8 && c.rtc_mode <= 11)
            c.rtc_tp_half_period = pulse_seconds[c.rtc_mode - 8] * HALF_SECOND;
    }
    c.rtc_clk_prev = clock;
    c.rtc_stb_prev = strobe;
}

uint8_t calendar_status_bits(int64_t cycles) {
    const CalendarState& c = calendar_state;
    uint32_t pulse = static_cast<uint32_t>((cycles / c.rtc_tp_half_period) & 1);
    // Bit 0 is visible as soon as mode 1 is entered, before any clock; each clock then brings up
    // the next bit. Other modes show the 1 Hz square wave.
    uint32_t data = c.rtc_mode == CALENDAR_SHIFT_OUT ? static_cast<uint32_t>(c.rtc_shift & 1)
                                                     : static_cast<uint32_t>((cycles / HALF_SECOND) & 1);
    return static_cast<uint8_t>(pulse << 6 | data << 7);
}
