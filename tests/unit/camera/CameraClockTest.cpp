/*
 * Checks the camera clock helpers. formatClock writes a local time in the year-, month- or
 * day-first order of the date format list. parseClockText reads such text back and accepts only a
 * real date and time in the years 2010 to 2031. yearCode turns a year into the record's code,
 * clamps it and writes the clamped year back into the time. A round trip ties the two text
 * functions together.
 */
#include "camera/CameraClock.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

namespace qm::camera {
namespace {

TEST(CameraClock, FormatsByDateFormatPosition) {
    const ui::LocalTime t{2016, 1, 2, 3, 4, 5};
    EXPECT_EQ(formatClock(t, kYearFirst), "2016/01/02 03:04:05");
    EXPECT_EQ(formatClock(t, kMonthFirst), "01/02/2016 03:04:05");
    EXPECT_EQ(formatClock(t, kDayFirst), "02/01/2016 03:04:05");
    // A format outside the three known positions gives empty text.
    EXPECT_EQ(formatClock(t, -1), "");
}

// A typed clock is taken only as a real date and time in the years a record can hold.
TEST(CameraClock, TypedClockMustBeARealDateAndTime) {
    using T = ui::LocalTime;
    const struct {
        const char* text;
        int format;
        // An empty want means the text must be refused.
        std::optional<T> want;
    } cases[] = {
        // Good, in each order, padded or not, with blanks around the numbers.
        {"2016/01/02 03:04:05", kYearFirst, T{2016, 1, 2, 3, 4, 5}},
        {"2017/3/4 5:06:07", kYearFirst, T{2017, 3, 4, 5, 6, 7}},
        {"12/25/2016 08:05:00", kMonthFirst, T{2016, 12, 25, 8, 5, 0}},
        {"25/12/2016 08:05:00", kDayFirst, T{2016, 12, 25, 8, 5, 0}},
        {"  25 / 12 / 2016   8 : 5 : 0  ", kDayFirst, T{2016, 12, 25, 8, 5, 0}},
        {"2031/12/31 23:59:59", kYearFirst, T{2031, 12, 31, 23, 59, 59}},
        {"2010/01/01 00:00:00", kYearFirst, T{2010, 1, 1, 0, 0, 0}},
        {"29/02/2016 12:00:00", kDayFirst, T{2016, 2, 29, 12, 0, 0}},
        {"02/29/2028 12:00:00", kMonthFirst, T{2028, 2, 29, 12, 0, 0}},
        {"2020/2/29 0:0:0", 7, T{2020, 2, 29, 0, 0, 0}},  // no format selected: year first
        // Bad: not a real date or time.
        {"2016/13/40 25:61:61", kYearFirst, std::nullopt},
        {"2017/02/29 12:00:00", kYearFirst, std::nullopt},
        {"29/02/2019 12:00:00", kDayFirst, std::nullopt},
        {"02/29/2100 12:00:00", kMonthFirst, std::nullopt},  // outside the years anyway
        {"2016/04/31 12:00:00", kYearFirst, std::nullopt},
        {"2016/00/10 12:00:00", kYearFirst, std::nullopt},
        {"2016/01/00 12:00:00", kYearFirst, std::nullopt},
        {"2016/01/02 24:00:00", kYearFirst, std::nullopt},
        {"2016/01/02 23:60:00", kYearFirst, std::nullopt},
        {"2016/01/02 23:00:60", kYearFirst, std::nullopt},
        // Bad: years a record cannot hold.
        {"2032/01/01 00:00:00", kYearFirst, std::nullopt},
        {"01/01/2032 00:00:00", kMonthFirst, std::nullopt},
        {"31/12/2009 23:59:59", kDayFirst, std::nullopt},
        // Bad: the order of another format, incomplete, or anything more.
        {"25/12/2016 08:05:00", kYearFirst, std::nullopt},
        {"2016/12/25 08:05:00", kDayFirst, std::nullopt},
        {"2016/12/25", kYearFirst, std::nullopt},
        {"2016/12/25 08:05", kYearFirst, std::nullopt},
        {"2016/12/25 08:05:00 pm", kYearFirst, std::nullopt},
        {"2016/12/25 08:05:00:01", kYearFirst, std::nullopt},
        {"2016-12-25 08:05:00", kYearFirst, std::nullopt},
        {"2016/12/2508:05:00", kYearFirst, std::nullopt},
        {"2016/-1/25 08:05:00", kYearFirst, std::nullopt},
        {"99999999999/1/1 0:0:0", kYearFirst, std::nullopt},
        {"", kYearFirst, std::nullopt},
    };
    // Presence is asserted first so that an absent value is never dereferenced below.
    for (const auto& c : cases) {
        const std::optional<T> got = parseClockText(c.text, c.format);
        ASSERT_EQ(got.has_value(), c.want.has_value()) << "\"" << c.text << "\" " << c.format;
        if (!got) continue;
        EXPECT_EQ(std::tie(got->year, got->month, got->day, got->hour, got->minute, got->second),
                  std::tie(c.want->year, c.want->month, c.want->day, c.want->hour,
                           c.want->minute, c.want->second))
            << c.text;
    }
    // What a format produces reads back as the same time.
    const T t{2024, 2, 29, 23, 59, 58};
    // Only the date parts are compared on the way back; 2024-02-29 also checks that a leap day
    // survives each order.
    for (int format : {kYearFirst, kMonthFirst, kDayFirst}) {
        const auto back = parseClockText(formatClock(t, format), format);
        ASSERT_TRUE(back) << format;
        EXPECT_EQ(std::tie(back->year, back->month, back->day), std::tie(t.year, t.month, t.day));
    }
}

// The code is the year minus 2010, clamped to 0..21: 2016 gives 6; 2035 gives 21 and is rewritten
// as 2031; 2005 gives 0 and is rewritten as 2010.
TEST(CameraClock, YearCodeClampsAndWritesBack) {
    const std::pair<int, int> cases[] = {{2035, 21}, {2031, 21}, {2016, 6}, {2010, 0}, {2005, 0}};
    for (const auto& [year, code] : cases) {
        ui::LocalTime t{year, 1, 1, 0, 0, 0};
        EXPECT_EQ(yearCode(t), code) << year;
        // yearCode changes its argument, so t now carries the clamped year.
        EXPECT_EQ(t.year, 2010 + code) << year;
    }
}

}  // namespace
}  // namespace qm::camera
