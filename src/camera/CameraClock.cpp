/*
 * Handles the clock that camera pages write into a record. It captures the host's local time
 * within 2010..2031, shows it in one of three date orders, and parses a typed clock back. A small
 * tokenizer reads each number with its separator, and the result is checked against real calendar
 * dates. yearCode turns the year into the 0..21 code the record holds.
 */
#include "camera/CameraClock.h"

#include <algorithm>
#include <cstdio>

namespace qm::camera {

void captureClock(ui::Host& host, ui::LocalTime& captured) {
    ui::LocalTime now = host.now();
    // Both limits hold after this, so yearCode later leaves a captured year as it is.
    if (now.year > 2031) now.year = 2031;
    if (now.year < 2010) now.year = 2011;
    captured = now;
}

std::string formatClock(const ui::LocalTime& c, int dateFormat) {
    char text[96];
    switch (dateFormat) {
        case kYearFirst:
            std::snprintf(text, sizeof text, "%d/%02d/%02d %02d:%02d:%02d", c.year, c.month, c.day,
                          c.hour, c.minute, c.second);
            break;
        case kMonthFirst:
            std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", c.month, c.day,
                          c.year, c.hour, c.minute, c.second);
            break;
        case kDayFirst:
            std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", c.day, c.month,
                          c.year, c.hour, c.minute, c.second);
            break;
        default:
            return {};
    }
    return text;
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// One number with blanks around it, then `separator` (or the end of the text for '\0'; a
// blank for ' ', which the blanks around the numbers already take).
bool readNumber(const std::string& text, std::size_t& at, char separator, int& out) {
    while (at < text.size() && isBlank(text[at])) ++at;
    // More than four digits fails at once, so a long run of digits can never overflow value; for
    // example, "12345" is rejected at its fifth digit.
    std::size_t digits = 0;
    long value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        if (++digits > 4) return false;  // no part of a clock has more than four digits
        value = value * 10 + (text[at++] - '0');
    }
    if (digits == 0) return false;
    out = static_cast<int>(value);
    const std::size_t afterDigits = at;
    while (at < text.size() && isBlank(text[at])) ++at;
    if (separator == '\0') return at == text.size();
    // A space separator needs at least one blank after the number and more text after it. So
    // "2016/01/02 03:04:05" splits date from time, while "2016/01/0203" fails.
    if (separator == ' ') return at > afterDigits && at < text.size();
    if (at < text.size() && text[at] == separator) {
        ++at;
        return true;
    }
    return false;
}

bool isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must be 1..12 here; the caller's && chain checks the month before this is reached. For
    // example, 2016 gives February 29 days and 2017 gives 28.
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

std::optional<ui::LocalTime> parseClockText(const std::string& text, int dateFormat) {
    int parts[6] = {};
    std::size_t at = 0;
    const char separators[6] = {'/', '/', ' ', ':', ':', '\0'};
    for (int i = 0; i < 6; ++i)
        if (!readNumber(text, at, separators[i], parts[i])) return std::nullopt;

    // The parts are first taken in year-first order, and only the two other formats reorder the
    // first three. So any unknown format position parses as year first.
    ui::LocalTime t{parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]};
    if (dateFormat == kMonthFirst) {
        t.month = parts[0];
        t.day = parts[1];
        t.year = parts[2];
    } else if (dateFormat == kDayFirst) {
        t.day = parts[0];
        t.month = parts[1];
        t.year = parts[2];
    }
    // hour, minute and second cannot be negative, since readNumber only takes digits, so only the
    // upper limits need checking.
    const bool valid = t.year >= 2010 && t.year <= 2031 && t.month >= 1 && t.month <= 12 &&
                       t.day >= 1 && t.day <= daysInMonth(t.year, t.month) && t.hour <= 23 &&
                       t.minute <= 59 && t.second <= 59;
    if (!valid) return std::nullopt;
    return t;
}

const char* clockPattern(int dateFormat) {
    switch (dateFormat) {
        case kMonthFirst: return "MM/DD/YYYY hh:mm:ss";
        case kDayFirst: return "DD/MM/YYYY hh:mm:ss";
        default: return "YYYY/MM/DD hh:mm:ss";
    }
}

int yearCode(ui::LocalTime& clock) {
    // The clamped year is written back into the caller's clock; for example, 2035 becomes 2031 and
    // gives code 21.
    clock.year = std::clamp(clock.year, 2010, 2031);
    return clock.year - 2010;
}

}  // namespace qm::camera
