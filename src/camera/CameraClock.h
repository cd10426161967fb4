#pragma once
// The clock the camera pages write: capture, the three display formats and reading it back
// from a clock text.

#include <optional>
#include <string>

#include "ui/Host.h"

namespace qm::camera {

// Positions of the date-format list.
inline constexpr int kYearFirst = 0, kMonthFirst = 1, kDayFirst = 2;

// Reads the local time into `captured`. A year above 2031 becomes 2031, one below 2010
// becomes 2011 (the cameras count years from 2010 in 0..21).
void captureClock(ui::Host& host, ui::LocalTime& captured);

// Year first "2016/01/02 03:04:05", month first "01/02/2016 03:04:05", day first
// "02/01/2016 03:04:05"; empty for any other format position.
std::string formatClock(const ui::LocalTime& clock, int dateFormat);

// Reads a typed clock "date time": three numbers separated by "/" in the order of the format
// position (any position but month first and day first reads year first), then three numbers
// separated by ":" for hour, minute and second. Blanks may stand around every number; nothing
// else may follow. The result must be a real date and time in the years a record can hold
// (2010..2031); anything else gives nullopt, so a typo never reaches a camera.
std::optional<ui::LocalTime> parseClockText(const std::string& text, int dateFormat);

// The pattern a typed clock must follow in a format position, e.g. "YYYY/MM/DD hh:mm:ss".
const char* clockPattern(int dateFormat);

// Clamps the year to 2010..2031 (written back) and returns it minus 2010.
int yearCode(ui::LocalTime& clock);

}  // namespace qm::camera
