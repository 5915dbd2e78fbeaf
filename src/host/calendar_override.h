// The calendar time a user sets with CV_RTC, checked at start-up.
#pragma once

#include <string>

// The warning line (with its line feed) for a CV_RTC value that is set but that the calendar
// does not use, naming the form it takes; empty when value is null or empty or is used.
std::string calendar_override_warning(const char* value);
