/*
 * Tests the lookup rules in Translation.h and Languages.h. Row cells are numbered from 1 and fall
 * back to English. Per-language arrays are indexed from 0. Template cells read as null. findLabel
 * searches by id, and only the first entry of the language list depends on the native flag.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "lang/Languages.h"
#include "lang/Translation.h"

namespace qm::lang {
namespace {

// Every cell names its own column, so a wrong index shows up as a wrong number.
constexpr Translation kNumbered =
    row("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13");

TEST(Translation, PickReturnsTheLanguagesColumn) {
    for (int language = 1; language <= kLanguageCount; ++language) {
        // Since kNumbered holds "1" to "13", this loop also shows that kLanguageCount is 13.
        EXPECT_EQ(std::string(pick(kNumbered, language)), std::to_string(language));
    }
}

TEST(Translation, UnlistedLanguageValuesPickEnglish) {
    for (int language : {0, -1, 14, 100, INT_MIN, INT_MAX}) {
        // Any value outside 1 to 13, including the int extremes, returns column 2, the English
        // cell.
        EXPECT_STREQ(pick(kNumbered, language), "2") << "language " << language;
    }
}

TEST(Translation, KeepTemplateCellsPickNull) {
    constexpr Translation kChineseOnly =
        row("1", kKeepTemplate, kKeepTemplate, kKeepTemplate, kKeepTemplate, kKeepTemplate,
            kKeepTemplate, kKeepTemplate, kKeepTemplate, kKeepTemplate, kKeepTemplate,
            kKeepTemplate, kKeepTemplate);
    EXPECT_STREQ(pick(kChineseOnly, kChinese), "1");
    EXPECT_EQ(pick(kChineseOnly, kEnglish), nullptr);
    // The fallback goes only as far as English: if English keeps the template, the result is null,
    // not the Chinese text.
    EXPECT_EQ(pick(kChineseOnly, 0), nullptr);  // falls back to English, which keeps too
}

TEST(Translation, PerLanguageArraysAreIndexedFromZeroAndFallBackToEnglish) {
    constexpr PerLanguageTexts kTexts{"0", "1", "2", "3",  "4",  "5",  "6",
                                      "7", "8", "9", "10", "11", "12", "13"};
    for (int index = 0; index <= kLanguageCount; ++index) {
        // Unlike a row, index 0 is valid here and returns its own entry.
        EXPECT_EQ(std::string(pick(kTexts, index)), std::to_string(index));
    }
    // Out-of-range indices return entry 2, the same English position a row falls back to.
    for (int index : {-1, 14, INT_MAX}) EXPECT_STREQ(pick(kTexts, index), "2");
}

TEST(Translation, FindLabelLooksUpById) {
    constexpr LabelText kLabels[] = {{1, kNumbered}, {1004, kNumbered}};
    // findLabel returns the address of the text inside the table, not a copy.
    EXPECT_EQ(findLabel(kLabels, 1004), &kLabels[1].text);
    EXPECT_EQ(findLabel(kLabels, 1), &kLabels[0].text);
    EXPECT_EQ(findLabel(kLabels, 2), nullptr);
    // An empty table gives null rather than failing.
    EXPECT_EQ(findLabel({}, 1), nullptr);
}

TEST(LanguageList, ChineseEntryFollowsTheFlagAndTheRestDoesNot) {
    const auto native = languageListEntries(true);
    const auto plain = languageListEntries(false);
    EXPECT_STREQ(native[0], "中文");
    EXPECT_STREQ(plain[0], "Chinese");
    // Only entry 0 depends on the flag; every later entry must be the same in both lists.
    for (int i = 1; i < kLanguageCount; ++i) {
        ASSERT_NE(native[i], nullptr);
        EXPECT_STREQ(native[i], plain[i]);
    }
    // The list position + 1 is the language number.
    EXPECT_STREQ(plain[kEnglish - 1], "English");
    EXPECT_STREQ(plain[kHungarian - 1], "Magyar");
    EXPECT_STREQ(plain[kTurkish - 1], "Turkiye");
}

}  // namespace
}  // namespace qm::lang
