/*
 * Checks the correction table against the text tables. allRows flattens every text table in the
 * lang headers into one list of Translation rows, and each correction must match a real cell
 * there. The other tests check what pick and shownText return once corrections apply. They cover
 * corrections tied to one place, one language, a whole language, template cells, and blanks
 * trimmed from either end.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "lang/CameraPage140Texts.h"
#include "lang/CameraPage149Texts.h"
#include "lang/CameraPage163Texts.h"
#include "lang/CameraPageTexts.h"
#include "lang/Corrections.h"
#include "lang/MainWindowTexts.h"
#include "lang/MmsPageTexts.h"
#include "lang/NetworkPageTexts.h"
#include "lang/RestoredLetters.h"
#include "lang/SharedLabels.h"
#include "lang/SmtpPageTexts.h"

namespace qm::lang {
namespace {

// Every row of every text table.
std::vector<Translation> allRows() {
    std::vector<Translation> rows;
    // Single values are wrapped as spans of length one, so all the tables can be walked by one
    // loop.
    const auto lists = {std::span<const Translation>(camera_page::kCameraModeEntries),
                        std::span<const Translation>(camera_page::kPictureNumberEntries),
                        std::span<const Translation>(camera_page::kTimeStampEntries),
                        std::span<const Translation>(camera_page::kSenseLevelEntries),
                        std::span<const Translation>(camera_page::kOffOnEntries),
                        std::span<const Translation>(camera_page::kIntervalUnitEntries),
                        std::span<const Translation>(camera_page::kTimeLapseEntries),
                        std::span<const Translation>(camera_page::kDateFormatEntries),
                        std::span<const Translation>(&camera_page::kFolderButton, 1),
                        std::span<const Translation>(camera_page_149::kPictureNumberEntries),
                        std::span<const Translation>(camera_page_149::kRecycleEntries),
                        std::span<const Translation>(camera_page_149::kLongitudeEntries),
                        std::span<const Translation>(camera_page_149::kLatitudeEntries),
                        std::span<const Translation>(camera_page_163::kPictureNumberEntries),
                        std::span<const Translation>(mms_page::kModeEntries),
                        std::span<const Translation>(mms_page::kStatusEntries3),
                        std::span<const Translation>(mms_page::kStatusEntries4),
                        std::span<const Translation>(mms_page::kNumberTypeEntries),
                        std::span<const Translation>(smtp_page::kModeEntries),
                        std::span<const Translation>(smtp_page::kStatusEntries),
                        std::span<const Translation>(&network_page::kRemoteControlOff, 1),
                        std::span<const Translation>(&network_page::kOther, 1)};
    for (std::span<const Translation> list : lists)
        rows.insert(rows.end(), list.begin(), list.end());
    // Label tables contribute only their text rows; their ids play no part in the cell search
    // below.
    const auto labels = {camera_page::kLabels,      camera_page::kNumberedTimerLabels,
                         camera_page_140::labels(), camera_page_149::labels(),
                         camera_page_163::kLabels,  mms_page::kLabels,
                         smtp_page::kLabels,        smtp_page::kLabels143,
                         smtp_page::kLabels147,     kMainWindowLabels};
    for (std::span<const LabelText> table : labels)
        for (const LabelText& l : table) rows.push_back(l.text);
    // The per-language arrays are converted to rows so that they can be searched like the other
    // tables.
    rows.push_back(fromPerLanguage(kSideSensorLabel));
    rows.push_back(fromPerLanguage(kRecycleLabel));
    return rows;
}

bool same(const char* a, const char* b) {
    // Null-aware comparison: two nulls are equal, one null never equals a string, and otherwise
    // the contents are compared. This means a template cell (null) can be matched or told apart
    // without dereferencing it.
    return a == nullptr || b == nullptr ? a == b : std::string(a) == b;
}

// A correction whose place or stored text has a slip would silently correct nothing.
TEST(Corrections, EachCorrectsACellOfTheTablesAndSaysWhy) {
    const std::vector<Translation> rows = allRows();
    for (const Correction& c : kCorrections) {
        // A null stored or shown text stands for a template cell, so the trace prints a marker in
        // its place.
        SCOPED_TRACE(std::string(c.stored ? c.stored : "(template)") + " -> " +
                     (c.shown ? c.shown : "(template)"));
        ASSERT_TRUE(isListedLanguage(c.language));
        // A correction that shows exactly what is stored would change nothing.
        EXPECT_FALSE(same(c.stored, c.shown));
        ASSERT_NE(c.reason, nullptr);
        EXPECT_FALSE(std::string(c.reason).empty());
        bool found = false;
        for (const Translation& r : rows) {
            // Columns are numbered from one, so language L is index L-1. A non-null place limits
            // the match to rows whose Chinese cell equals it; a null place lets any row match. The
            // stored text must also equal that row's cell in the correction's language.
            found =
                found || ((c.place == nullptr || same(r.byLanguage[kChinese - 1], c.place)) &&
                          same(r.byLanguage[static_cast<std::size_t>(c.language - 1)], c.stored));
        }
        EXPECT_TRUE(found) << "no such cell in language " << c.language;
    }
}

TEST(Corrections, ShownInTheirPlaceAndLanguageOnly) {
    // The Turkish "?in" is "Domestic" on the number-type list, China elsewhere.
    EXPECT_STREQ(pick(mms_page::kNumberTypeEntries[0], kTurkish), "Yurt içi");
    // A correction tied to a place does not apply outside it: elsewhere shownText gives the
    // general replacement for the same stored text.
    EXPECT_STREQ(shownText("?in"), "Çin");
    // A correction for every row of a language.
    EXPECT_STREQ(pick(camera_page::kTimeStampEntries[1], kHungarian), "Ki");
    EXPECT_STREQ(pick(camera_page::kTimeStampEntries[1], kEnglish), "Off");
    // A cell that keeps the template text gets one; a corrected cell may keep the template's.
    const Translation& timer2Start = *findLabel(camera_page::kLabels, 1061);
    EXPECT_STREQ(pick(timer2Start, kLithuanian), "Pradeti:");
    // German keeps the template here, so no correction is applied and the result stays null.
    EXPECT_EQ(pick(timer2Start, kGerman), nullptr);
    const Translation& longitude = *findLabel(camera_page_149::labels(), 1054);
    EXPECT_EQ(pick(longitude, kTurkish), nullptr);
    EXPECT_STREQ(pick(longitude, kPolish), "Dług. geogr:");
    // Page 149's recycle entries stay off first in Turkish.
    EXPECT_STREQ(pick(camera_page_149::kRecycleEntries[0], kTurkish), "kapama");
    EXPECT_STREQ(pick(camera_page_149::kRecycleEntries[1], kTurkish), "açık");
}

TEST(Corrections, ShownTextsHaveNoBlankAtEitherEnd) {
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {{" Issaugoti", "Issaugoti"},
                 {"Domestic ", "Domestic"},
                 {"  a b  ", "a b"},
                 {"   ", ""},
                 {"", ""},
                 {"Zdj?cia", "Zdjęcia"}};
    // Blanks are trimmed at both ends, and an all-blank text becomes empty. The stored "Zdj?cia"
    // also receives its correction through the same call.
    for (const auto& c : cases)
        EXPECT_STREQ(shownText(c.stored), c.shown) << '"' << c.stored << '"';
    EXPECT_EQ(shownText(nullptr), nullptr);
    // The trimmed text outlives the call, as a table text does.
    const char* first = shownText("Domestic ");
    // Both calls return the same pointer, so the result is stored once and handed out again, not
    // built anew on each call.
    EXPECT_EQ(shownText("Domestic "), first);
}

}  // namespace
}  // namespace qm::lang
