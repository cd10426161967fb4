#include "camera/CameraClock.h"

#include <algorithm>
#include <cstdio>

namespace qm::camera {

void captureClock(ui::Host& host, ui::LocalTime& captured) {
    ui::LocalTime now = host.now();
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

void parseClockText(const std::string& text, int dateFormat, ui::LocalTime& clock) {
    int parts[6] = {};
    const int parsed = std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d", &parts[0], &parts[1],
                                   &parts[2], &parts[3], &parts[4], &parts[5]);
    int* targets[6] = {&clock.year, &clock.month, &clock.day,
                       &clock.hour, &clock.minute, &clock.second};
    if (dateFormat == kMonthFirst) {
        targets[0] = &clock.month;
        targets[1] = &clock.day;
        targets[2] = &clock.year;
    } else if (dateFormat == kDayFirst) {
        targets[0] = &clock.day;
        targets[1] = &clock.month;
        targets[2] = &clock.year;
    }
    for (int i = 0; i < parsed && i < 6; ++i) *targets[i] = parts[i];
}

int yearCode(ui::LocalTime& clock) {
    clock.year = std::clamp(clock.year, 2010, 2031);
    return clock.year - 2010;
}

}  // namespace qm::camera
