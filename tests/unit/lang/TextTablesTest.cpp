/*
 * Checks the contents of the text tables rather than the lookup functions. allTexts gathers every
 * stored text along with a description of where it came from. Those texts must survive a round
 * trip through code page 936. The other tests pin down the shape of the main window, shared and
 * camera page tables: unique ids, no missing cells, and which language columns keep the template.
 * They also cover particular cells, where cell() shows what is stored and pick() shows what is
 * displayed.
 */
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <vector>

#include "lang/CameraPageTexts.h"
#include "lang/Cp936.h"
#include "lang/MainWindowTexts.h"
#include "lang/SharedLabels.h"

namespace qm::lang {
namespace {

namespace cp = camera_page;

// Pairs a list with a name, so failure messages say which list broke.
struct NamedList {
    const char* name;
    std::span<const Translation> entries;
};

std::vector<NamedList> cameraPageLists() {
    return {{"camera mode", cp::kCameraModeEntries},
            {"picture number", cp::kPictureNumberEntries},
            {"time stamp", cp::kTimeStampEntries},
            {"sense level", cp::kSenseLevelEntries},
            {"off/on", cp::kOffOnEntries},
            {"interval unit", cp::kIntervalUnitEntries},
            {"time lapse", cp::kTimeLapseEntries},
            {"date format", cp::kDateFormatEntries},
            {"folder button", std::span(&cp::kFolderButton, 1)}};
}

// Reads the stored cell directly, with no English fallback or correction. Tests compare it with
// pick to tell stored text from shown text.
const char* cell(const Translation& t, int language) {
    return t.byLanguage[static_cast<std::size_t>(language - 1)];
}

// Every text of every table, with where it comes from.
std::vector<std::pair<std::string, const char*>> allTexts() {
    std::vector<std::pair<std::string, const char*>> texts;
    const auto addRow = [&](const std::string& where, const Translation& t) {
        // Null cells keep the template and are skipped; every other cell is recorded with its
        // language number.
        for (int l = 1; l <= kLanguageCount; ++l) {
            if (cell(t, l))
                texts.emplace_back(where + " language " + std::to_string(l), cell(t, l));
        }
    };
    // Both forms of the language list are included, since they differ in the Chinese entry.
    for (bool native : {true, false}) {
        for (const char* entry : languageListEntries(native))
            texts.emplace_back("language list", entry);
    }
    for (const LabelText& l : kMainWindowLabels)
        addRow("main window " + std::to_string(l.id), l.text);
    for (const PerLanguageTexts* array : {&kSideSensorLabel, &kRecycleLabel}) {
        // Every element of the per-language arrays is taken, including index 0.
        for (const char* text : *array) texts.emplace_back("per-language label", text);
    }
    for (const NamedList& list : cameraPageLists()) {
        for (const Translation& t : list.entries) addRow(list.name, t);
    }
    for (const LabelText& l : cp::kLabels) addRow("camera page " + std::to_string(l.id), l.text);
    for (const char* c : cp::serialCharacters()) texts.emplace_back("serial character", c);
    return texts;
}

TEST(TextTables, EveryTextSurvivesTheRoundTripThroughCodePage936) {
    for (const auto& [where, text] : allTexts()) {
        SCOPED_TRACE(where);
        ASSERT_NE(text, nullptr);
        const Encoded encoded = toCp936(text);
        ASSERT_TRUE(encoded.ok()) << '"' << text << "\": " << describe(encoded, kEnglish);
        bool ascii = true;
        // Any byte of 0x80 or above marks the text as non-ASCII.
        for (unsigned char c : std::string_view(text)) ascii = ascii && c < 0x80;
        if (ascii) {
            EXPECT_EQ(encoded.bytes, text);  // ASCII is stored as it stands
        }
        const Encoded decoded = fromCp936(encoded.bytes);
        ASSERT_TRUE(decoded.ok()) << text;
        EXPECT_EQ(decoded.bytes, text);
    }
}

TEST(MainWindowTexts, EveryLanguageHasATextForEveryControl) {
    std::set<int> ids;
    for (const LabelText& l : kMainWindowLabels) {
        // insert returns false for an id already seen, which reveals a duplicate.
        EXPECT_TRUE(ids.insert(l.id).second) << "duplicate id " << l.id;
        for (int language = 1; language <= kLanguageCount; ++language) {
            EXPECT_NE(cell(l.text, language), nullptr) << l.id << " language " << language;
        }
    }
    // These ids must be present in the main window table.
    for (int id : {1000, 1001, 1002, 1076, 1077, 1078, 1079}) {
        EXPECT_NE(findLabel(kMainWindowLabels, id), nullptr) << id;
    }
}

TEST(MainWindowTexts, LanguagesWithoutTheirOwnTextShowEnglishAndOddTextsStayExact) {
    const Translation& smtp = *findLabel(kMainWindowLabels, 1002);
    EXPECT_STREQ(pick(smtp, kEnglish), "Smtp Setup");
    EXPECT_STREQ(pick(smtp, kGerman), "Smtp Setup");
    // Language 0 is not listed, so it falls back to English.
    EXPECT_STREQ(pick(smtp, 0), "Smtp Setup");
    // Stored with its leading blank, shown without it.
    EXPECT_STREQ(cell(*findLabel(kMainWindowLabels, 1000), kLithuanian), " Kameros nustat.");
    EXPECT_STREQ(pick(*findLabel(kMainWindowLabels, 1000), kLithuanian), "Kameros nustat.");
    EXPECT_STREQ(pick(*findLabel(kMainWindowLabels, 1078), kPolish), "Wybierz język");  // restored
}

TEST(SharedLabels, EveryIndexHasATextAndLithuanianSideSensorIsEmpty) {
    // The arrays are indexed directly by language number and also have an index 0, so there are
    // kLanguageCount + 1 entries.
    for (int index = 0; index <= kLanguageCount; ++index) {
        EXPECT_NE(kSideSensorLabel[static_cast<std::size_t>(index)], nullptr) << index;
        EXPECT_NE(kRecycleLabel[static_cast<std::size_t>(index)], nullptr) << index;
    }
    // The stored Lithuanian text is empty, but pick returns a corrected text, so a corrected
    // display can come from an empty cell.
    EXPECT_STREQ(kSideSensorLabel[kLithuanian], "");
    EXPECT_STREQ(pick(kSideSensorLabel, kLithuanian), "Soninis PIR");  // shown corrected
    EXPECT_STREQ(pick(kRecycleLabel, kPolish), "Nadpisywanie");
}

TEST(CameraPageTexts, EveryListEntryHasATextInEveryLanguage) {
    for (const NamedList& list : cameraPageLists()) {
        for (std::size_t entry = 0; entry < list.entries.size(); ++entry) {
            // Unlike label rows, list entries have no template cells, so any null here is an
            // error.
            for (int language = 1; language <= kLanguageCount; ++language) {
                EXPECT_NE(cell(list.entries[entry], language), nullptr)
                    << list.name << " entry " << entry << " language " << language;
            }
        }
    }
}

// A label that English keeps from the template is also kept by every language that has a
// routine of its own except Chinese and Japanese; Polish and Turkish share one routine, so
// they set the same labels; a label English sets, every language sets.
TEST(CameraPageTexts, LabelRowsFollowTheLanguageRoutines) {
    std::set<int> ids;
    for (const LabelText& l : cp::kLabels) {
        SCOPED_TRACE(l.id);
        EXPECT_TRUE(ids.insert(l.id).second) << "duplicate id";
        EXPECT_NE(cell(l.text, kChinese), nullptr);
        // Either both Polish and Turkish keep the template or neither does.
        EXPECT_EQ(cell(l.text, kPolish) == nullptr, cell(l.text, kTurkish) == nullptr);
        const bool englishSets = cell(l.text, kEnglish) != nullptr;
        for (int language : {kEnglish, kGerman, kFinnish, kItalian, kFrench, kHungarian, kSlovenian,
                             kCzech, kLithuanian}) {
            // For these languages, whether a cell is set must match English exactly.
            EXPECT_EQ(cell(l.text, language) != nullptr, englishSets) << "language " << language;
        }
        if (englishSets) {
            // Japanese, Polish and Turkish must set every label English sets, but they may also
            // set labels English keeps.
            for (int language : {kJapanese, kPolish, kTurkish}) {
                EXPECT_NE(cell(l.text, language), nullptr) << "language " << language;
            }
        }
    }
}

TEST(CameraPageTexts, PolishAndTurkishSetClockAndSecondTimerLabelsEnglishKeepsThem) {
    std::vector<int> ids{1061, 1063};
    // The ids are 1061, 1063 and 1118 through 1128, which makes 13 labels.
    for (int id = 1118; id <= 1128; ++id) ids.push_back(id);
    for (int id : ids) {
        SCOPED_TRACE(id);
        const Translation* t = findLabel(cp::kLabels, id);
        ASSERT_NE(t, nullptr);
        EXPECT_NE(pick(*t, kPolish), nullptr);
        EXPECT_NE(pick(*t, kTurkish), nullptr);
        EXPECT_EQ(pick(*t, kEnglish), nullptr);
        // Language 0 falls back to English, which keeps the template, so the result is null as
        // well.
        EXPECT_EQ(pick(*t, 0), nullptr);
    }
    EXPECT_STREQ(pick(*findLabel(cp::kLabels, 1118), kPolish), "Godz.");
    EXPECT_STREQ(pick(*findLabel(cp::kLabels, 1125), kTurkish), "dakika");
    // The video-length unit is set in Chinese only (shown corrected where the language has
    // its own word, Corrections.h).
    const Translation* videoSeconds = findLabel(cp::kLabels, 1144);
    ASSERT_NE(videoSeconds, nullptr);
    // The loop starts at 2 because column 1 is Chinese (list position 0 plus one). Every other
    // language keeps the template.
    for (int language = 2; language <= kLanguageCount; ++language) {
        EXPECT_EQ(cell(*videoSeconds, language), nullptr) << language;
    }
}

TEST(CameraPageTexts, LanguageSpecificEdgeCases) {
    // Hungarian: the time stamp's "off" differs from the time lapse's, and is shown as theirs.
    EXPECT_STREQ(pick(cp::kTimeStampEntries[0], kHungarian), "Be");
    EXPECT_STREQ(cell(cp::kTimeStampEntries[1], kHungarian), "Off");
    // The stored text is the English "Off", and pick shows the Hungarian word through a
    // correction.
    EXPECT_STREQ(pick(cp::kTimeStampEntries[1], kHungarian), "Ki");
    EXPECT_STREQ(pick(cp::kTimeLapseEntries[0], kHungarian), "Be");
    EXPECT_STREQ(pick(cp::kTimeLapseEntries[1], kHungarian), "Ki");
    // The off/on lists start with "off", the time stamp and time lapse with "on".
    EXPECT_STREQ(pick(cp::kOffOnEntries[0], kEnglish), "Off");
    EXPECT_STREQ(pick(cp::kTimeLapseEntries[0], kEnglish), "On");
    // Lithuanian Generate starts with a blank, which is not shown.
    const Translation* generate = findLabel(cp::kLabels, 1);
    ASSERT_NE(generate, nullptr);
    EXPECT_STREQ(cell(*generate, kLithuanian), " Issaugoti");
    EXPECT_STREQ(pick(*generate, kLithuanian), "Issaugoti");
    // Polish and Turkish label the side PIR list from the shared per-language array.
    for (int language : {kPolish, kTurkish}) {
        // For Polish and Turkish, label 1012 must show exactly what the shared side sensor array
        // shows.
        EXPECT_STREQ(pick(*findLabel(cp::kLabels, 1012), language),
                     pick(kSideSensorLabel, language));
    }
    // Unlisted language values use the English texts.
    for (int language : {0, 14}) {
        EXPECT_STREQ(pick(*generate, language), "Generate");
        EXPECT_STREQ(pick(cp::kFolderButton, language), "Select");
        EXPECT_STREQ(pick(*findLabel(cp::kLabels, 1031), language), "Get Time");
    }
}

TEST(CameraPageTexts, SerialCharactersAreDigitsThenCapitals) {
    std::string all;
    for (const char* c : cp::serialCharacters()) {
        // Each serial character must be a string one character long, so joining them rebuilds the
        // sequence.
        ASSERT_EQ(std::char_traits<char>::length(c), 1u);
        all += c;
    }
    EXPECT_EQ(all, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

}  // namespace
}  // namespace qm::lang
