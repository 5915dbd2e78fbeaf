// The calendar chip: a 4-bit command register and a 48-bit time register shifted over
// serial lines, a time pulse and a 1 Hz output.
#pragma once

#include <cstdint>
#include <optional>

// Bits 0-7 seconds, 8-15 minutes, 16-23 hours, 24-31 day (all BCD), 32-35 weekday
// (0 = Sunday), 36-39 month 1-12, 40-47 year modulo 100 (BCD).
using CalendarTime = uint64_t;

struct CalendarState {
    uint32_t rtc_data_in;          // data line of the last control write
    uint32_t rtc_clk_prev;         // clock line after the last write
    uint32_t rtc_stb_prev;         // strobe line after the last write
    uint8_t rtc_cmd_shift;         // command bits, shifted in least significant first
    uint8_t rtc_mode;              // the last command executed
    uint64_t rtc_shift;            // time register; shifts out bit 0 first in mode 1
    int64_t rtc_tp_half_period = 93750;  // half period of the time pulse, in 68000 cycles
};

extern CalendarState calendar_state;

// Fields as the calendar holds them.
struct CalendarFields {
    int64_t year, month, day, hour, minute, second, weekday;
};

CalendarTime calendar_pack(const CalendarFields& fields);
// Reads "Y-M-D h:m:s" (at least Y-M-D, month 1-12, day 1-31). False when the text does not
// qualify.
bool calendar_parse(const char* text, CalendarTime* out);
// The time every time read loads: a fixed one (the user's setting), or the host's local time
// at that moment (nullopt, the default).
void calendar_fix_time(std::optional<CalendarTime> time);
// The fixed time when there is one, else the host's local time.
CalendarTime rtc_now();

void calendar_init();
// A write of the control port: bit 0 data, bit 1 clock, bit 2 strobe.
void calendar_control_write(uint8_t value);
// Bits 6 (time pulse) and 7 (data out) of the coin/calendar status port at this cycle.
uint8_t calendar_status_bits(int64_t cycles);
