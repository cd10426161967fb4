#include "camera/CameraClock.h"

#include <gtest/gtest.h>

namespace qm::camera {
namespace {

TEST(CameraClock, FormatsByDateFormatPosition) {
    const ui::LocalTime t{2016, 1, 2, 3, 4, 5};
    EXPECT_EQ(formatClock(t, kYearFirst), "2016/01/02 03:04:05");
    EXPECT_EQ(formatClock(t, kMonthFirst), "01/02/2016 03:04:05");
    EXPECT_EQ(formatClock(t, kDayFirst), "02/01/2016 03:04:05");
    EXPECT_EQ(formatClock(t, -1), "");
}

TEST(CameraClock, ParsesInTheOrderOfTheFormatAndKeepsUnparsedParts) {
    const struct {
        const char* text;
        int format;
        ui::LocalTime want;
    } cases[] = {
        {"2017/3/4 5:06:07", kYearFirst, {2017, 3, 4, 5, 6, 7}},
        {"25/12/2016 08:05:00", kDayFirst, {2016, 12, 25, 8, 5, 0}},
        {"12/25/2016 08:05:00", kMonthFirst, {2016, 12, 25, 8, 5, 0}},
        {"2016/13/40 25:61:61", kYearFirst, {2016, 13, 40, 25, 61, 61}},  // taken as it is
        {"2020/6/7", 5, {2020, 6, 7, 9, 9, 9}},                            // time kept
        {"junk", kYearFirst, {1, 1, 1, 9, 9, 9}},
    };
    for (const auto& c : cases) {
        ui::LocalTime t{1, 1, 1, 9, 9, 9};
        parseClockText(c.text, c.format, t);
        EXPECT_EQ(std::tie(t.year, t.month, t.day, t.hour, t.minute, t.second),
                  std::tie(c.want.year, c.want.month, c.want.day, c.want.hour, c.want.minute,
                           c.want.second))
            << c.text;
    }
}

TEST(CameraClock, YearCodeClampsAndWritesBack) {
    const std::pair<int, int> cases[] = {{2035, 21}, {2031, 21}, {2016, 6}, {2010, 0}, {2005, 0}};
    for (const auto& [year, code] : cases) {
        ui::LocalTime t{year, 1, 1, 0, 0, 0};
        EXPECT_EQ(yearCode(t), code) << year;
        EXPECT_EQ(t.year, 2010 + code) << year;
    }
}

}  // namespace
}  // namespace qm::camera
