/*
 * Checks languageIdFromLocale, which takes the LC_ALL, LC_MESSAGES and LANG values in that order.
 * It maps the first value that decides to an id: mainland Chinese and Liechtenstein German locales
 * get their own ids, and anything else, including all null, gets 1033.
 */
#include "app/SystemLanguage.h"

#include <gtest/gtest.h>

namespace qm::app {
namespace {

TEST(SystemLanguage, FromLocaleVariablesInPriorityOrder) {
    const struct {
        const char *all, *messages, *lang;
        int id;
    } cases[] = {
        {nullptr, nullptr, "zh_CN.UTF-8", 2052},
        {nullptr, nullptr, "de_LI.UTF-8", 5127},
        {nullptr, nullptr, "de_DE.UTF-8", 1033},
        {nullptr, nullptr, "zh_TW.UTF-8", 1033},
        {nullptr, nullptr, nullptr, 1033},
        {"", "zh_CN.GB18030", "en_US.UTF-8", 2052},
        {"en_GB.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8", 1033},
        {"de_LI@euro", nullptr, nullptr, 5127},
        {"C", nullptr, "zh_CN", 1033},
    };
    // An empty first value is passed over, while a set but unknown value such as "C" decides on
    // its own.
    for (const auto& c : cases)
        EXPECT_EQ(languageIdFromLocale(c.all, c.messages, c.lang), c.id)
            << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " "
            << (c.lang ? c.lang : "-");
}

}  // namespace
}  // namespace qm::app
