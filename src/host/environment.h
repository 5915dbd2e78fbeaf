// What a run takes from its environment, read once at start-up as the options are, and handed
// to the machine, the core and the host's own parts.
#pragma once

#include <optional>
#include <string>

#include "machine/calendar.h"

struct EnvironmentSettings {
    std::optional<CalendarTime> calendar_time;  // CV_RTC: the calendar's fixed time
    bool profile = false;                       // CV_PROFILE: the interpreter profile at the end
    bool audio_trace = false;                   // CV_AUDIO_TRACE: the "[audio]" lines
    bool rom_check_trace = false;               // CV_ROM_CHECK: the "[rom-check]" lines
    bool window_trace = false;                  // CV_WINDOW_TRACE: the picture's place, once
};

// The settings from the process's environment; a warning line (with its line feed) is appended
// to `warnings` for each value that is set but not used (a CV_RTC that is no time).
EnvironmentSettings read_environment(std::string* warnings);

// An on/off variable (its value, null when unset): on whenever it is set, whatever its value,
// the empty one and "0" included, so that `CV_PROFILE= marrowgate ...` turns it on too.
bool environment_switch(const char* value);

// The settings of the run in progress (read_environment's, once the driver has read them).
extern EnvironmentSettings run_environment;
