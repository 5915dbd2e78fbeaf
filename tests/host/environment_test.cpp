// The run's settings from its environment: the on/off switches and the calendar's fixed time.
#include "host/environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

void set_or_unset(const char* name, const char* value) {
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

// Every switch follows one rule, with a warning for a value it does not use.
TEST(Environment, SwitchesAreOnOnlyForOne) {
    struct Switch {
        const char* name;
        bool EnvironmentSettings::*field;
    } switches[] = {{"CV_PROFILE", &EnvironmentSettings::profile},
                    {"CV_AUDIO_TRACE", &EnvironmentSettings::audio_trace},
                    {"CV_ROM_CHECK", &EnvironmentSettings::rom_check_trace},
                    {"CV_WINDOW_TRACE", &EnvironmentSettings::window_trace}};
    struct Case {
        const char* value;
        bool on;
        bool warned;
    } cases[] = {{nullptr, false, false}, {"", false, false},    {"0", false, false},
                 {"1", true, false},      {"yes", false, true},  {"01", false, true}};
    for (const Switch& s : switches) {
        for (const Switch& other : switches) unsetenv(other.name);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(s.name) + "=" + (c.value ? c.value : "(unset)"));
            set_or_unset(s.name, c.value);
            std::string warnings;
            EnvironmentSettings settings = read_environment(&warnings);
            EXPECT_EQ(settings.*s.field, c.on);
            for (const Switch& other : switches) {
                if (other.field != s.field) {
                    EXPECT_FALSE(settings.*other.field) << other.name;
                }
            }
            EXPECT_EQ(warnings.rfind(std::string("warning: ") + s.name + "='", 0) == 0, c.warned) << warnings;
        }
        unsetenv(s.name);
    }
    setenv("CV_ROM_CHECK", "y\x1b", 1);
    std::string warnings;
    read_environment(&warnings);
    unsetenv("CV_ROM_CHECK");
    EXPECT_EQ(warnings, "warning: CV_ROM_CHECK='y\\x1B' is not 1, which lists the routines the ROM check "
                        "leaves to the interpreter; none is listed\n");
}

TEST(Environment, CalendarTimeIsFixedOnlyByADate) {
    struct Case {
        const char* value;
        bool fixed;
        bool warned;
    } cases[] = {{nullptr, false, false},       {"", false, false},          {"garbage", false, true},
                 {"2026-13-01", false, true},   {"2026-12", false, true},    {"2026-12-16", true, false},
                 {"2026-12-16 10:30:05", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        set_or_unset("CV_RTC", c.value);
        std::string warnings;
        EnvironmentSettings settings = read_environment(&warnings);
        ASSERT_EQ(settings.calendar_time.has_value(), c.fixed);
        if (c.fixed) {
            CalendarTime expected = 0;
            ASSERT_TRUE(calendar_parse(c.value, &expected));
            EXPECT_EQ(*settings.calendar_time, expected);
        }
        EXPECT_EQ(!warnings.empty(), c.warned) << warnings;
    }
    unsetenv("CV_RTC");
}

}  // namespace
