/*
 * Builds the warning by trying calendar_parse() on the value; the parsed time is dropped, since
 * only whether it parses matters here.
 */
#include "host/calendar_override.h"

#include "core/shown_text.h"
#include "machine/calendar.h"

std::string calendar_override_warning(const char* value) {
    CalendarTime parsed;
    if (!value || !*value || calendar_parse(value, &parsed)) return "";
    return "warning: CV_RTC='" + shown_name(value) +
           "' is not a time of the form YYYY-MM-DD hh:mm:ss (month 1-12, day 1-31; the time may be "
           "left out); the calendar runs on the host's clock\n";
}
