// The run's settings from its environment: the on/off switches and the calendar's fixed time.
#include "host/environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// A null value removes the variable, so a case can tell "unset" from "set to an empty string". The
// overwrite argument of 1 replaces what the case before left there.
void set_or_unset(const char* name, const char* value) {
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

// Every switch follows one rule: set is on, whatever the value (the empty one and 0 too), with
// no warning.
TEST(Environment, SwitchesAreOnWhenSet) {
    struct Switch {
        const char* name;
        // A pointer to member ties each variable to its field, so one loop can read both the
        // switch under test and the others.
        bool EnvironmentSettings::*field;
    } switches[] = {{"CV_PROFILE", &EnvironmentSettings::profile},
                    {"CV_AUDIO_TRACE", &EnvironmentSettings::audio_trace},
                    {"CV_ROM_CHECK", &EnvironmentSettings::rom_check_trace},
                    {"CV_WINDOW_TRACE", &EnvironmentSettings::window_trace}};
    struct Case {
        const char* value;
        bool on;
    } cases[] = {{nullptr, false}, {"", true}, {"0", true}, {"1", true}, {"yes", true}, {"y\x1b", true}};
    for (const Switch& s : switches) {
        // Clears what the test process inherited, since the checks below expect the other fields
        // to be false.
        for (const Switch& other : switches) unsetenv(other.name);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(s.name) + "=" + (c.value ? c.value : "(unset)"));
            set_or_unset(s.name, c.value);
            std::string warnings;
            EnvironmentSettings settings = read_environment(&warnings);
            EXPECT_EQ(settings.*s.field, c.on);
            // Guards against a variable that turns on a second field: with CV_PROFILE set,
            // audio_trace, rom_check_trace and window_trace must stay false.
            for (const Switch& other : switches) {
                if (other.field != s.field) {
                    EXPECT_FALSE(settings.*other.field) << other.name;
                }
            }
            EXPECT_EQ(warnings, "");
        }
        unsetenv(s.name);
    }
}

// An empty value counts as unset and gives no warning, while text that is no full date, such as
// "2026-12", leaves the time unfixed and warns.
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
        // Fatal on a mismatch, because the optional is dereferenced below.
        ASSERT_EQ(settings.calendar_time.has_value(), c.fixed);
        if (c.fixed) {
            CalendarTime expected = 0;
            // The expected time comes from calendar_parse itself, so this checks that the setting
            // agrees with that parser, not that the parser is right.
            ASSERT_TRUE(calendar_parse(c.value, &expected));
            EXPECT_EQ(*settings.calendar_time, expected);
        }
        EXPECT_EQ(!warnings.empty(), c.warned) << warnings;
    }
    unsetenv("CV_RTC");
}

}  // namespace
