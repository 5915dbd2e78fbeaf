/*
 * Turns the CV_ variables into one settings value for the caller to store; a time that does not
 * parse becomes a warning and an empty field, so reading them never fails.
 */
#include "host/environment.h"

#include <cstdlib>

#include "core/shown_text.h"

// Until the driver assigns it, this holds the defaults: no fixed time and every switch off.
EnvironmentSettings run_environment;

bool environment_switch(const char* value) { return value != nullptr; }

namespace {

std::optional<CalendarTime> calendar_time(const char* value, std::string* warnings) {
    CalendarTime parsed;
    // Empty is unset (`CV_RTC= marrowgate` clears it for one run): the host's clock, unsaid.
    if (!value || !*value) return std::nullopt;
    if (calendar_parse(value, &parsed)) return parsed;
    *warnings += "warning: CV_RTC='" + shown_name(value) +
                 "' is not a time of the form YYYY-MM-DD hh:mm:ss (month 1-12, day 1-31; the time may be "
                 "left out); the calendar runs on the host's clock\n";
    // The same result as for an unset variable; only the warning tells the two apart.
    return std::nullopt;
}

bool switch_on(const char* name) { return environment_switch(std::getenv(name)); }

}  // namespace

EnvironmentSettings read_environment(std::string* warnings) {
    EnvironmentSettings settings;
    settings.calendar_time = calendar_time(std::getenv("CV_RTC"), warnings);
    settings.profile = switch_on("CV_PROFILE");
    settings.audio_trace = switch_on("CV_AUDIO_TRACE");
    settings.rom_check_trace = switch_on("CV_ROM_CHECK");
    settings.window_trace = switch_on("CV_WINDOW_TRACE");
    return settings;
}
