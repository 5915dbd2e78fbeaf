#include "host/environment.h"

#include <cstdlib>
#include <cstring>

#include "core/shown_text.h"

EnvironmentSettings run_environment;

bool environment_switch(const char* name, const char* value, const char* on_means, const char* off_means,
                        std::string* warning) {
    warning->clear();
    if (!value || !*value || std::strcmp(value, "0") == 0) return false;
    if (std::strcmp(value, "1") == 0) return true;
    *warning = std::string("warning: ") + name + "='" + shown_name(value) + "' is not 1, which " + on_means +
               "; " + off_means + "\n";
    return false;
}

namespace {

std::optional<CalendarTime> calendar_time(const char* value, std::string* warnings) {
    CalendarTime parsed;
    if (!value || !*value) return std::nullopt;
    if (calendar_parse(value, &parsed)) return parsed;
    *warnings += "warning: CV_RTC='" + shown_name(value) +
                 "' is not a time of the form YYYY-MM-DD hh:mm:ss (month 1-12, day 1-31; the time may be "
                 "left out); the calendar runs on the host's clock\n";
    return std::nullopt;
}

bool switch_on(const char* name, const char* on_means, const char* off_means, std::string* warnings) {
    std::string warning;
    bool on = environment_switch(name, std::getenv(name), on_means, off_means, &warning);
    *warnings += warning;
    return on;
}

}  // namespace

EnvironmentSettings read_environment(std::string* warnings) {
    EnvironmentSettings settings;
    settings.calendar_time = calendar_time(std::getenv("CV_RTC"), warnings);
    settings.profile = switch_on("CV_PROFILE", "prints the interpreter profile at the end",
                                 "no profile is printed", warnings);
    settings.audio_trace =
        switch_on("CV_AUDIO_TRACE", "prints the sound traces", "no sound trace is printed", warnings);
    settings.rom_check_trace =
        switch_on("CV_ROM_CHECK", "lists the routines the ROM check leaves to the interpreter",
                  "none is listed", warnings);
    settings.window_trace =
        switch_on("CV_WINDOW_TRACE", "prints the window traces", "no window trace is printed", warnings);
    return settings;
}
