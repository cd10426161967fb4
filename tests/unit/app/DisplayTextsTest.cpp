// What a user reads in any dialog, in any language: every text whole (no "?" standing in for a
// lost letter, no blank at either end, no empty label), in the language chosen and not
// another's, and the same whatever the system's language.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/AboutDialog.h"
#include "app/MainDialog.h"
#include "app/MemorySettingsStore.h"
#include "app/StartUp.h"
#include "app/SystemLanguage.h"
#include "lang/Languages.h"
#include "program/DialogCatalogue.h"
#include "program/PageFactory.h"
#include "ui/ScriptedHost.h"

namespace qm::app {
namespace {

bool isLetter(unsigned char c) { return c >= 0x80 || std::isalnum(c); }

// A "?" that touches a letter stands for one: these texts hold no questions.
bool hasLostLetter(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '?') continue;
        const bool before = i > 0 && isLetter(static_cast<unsigned char>(text[i - 1]));
        const bool after = i + 1 < text.size() && isLetter(static_cast<unsigned char>(text[i + 1]));
        if (before || after) return true;
    }
    return false;
}

bool hasBlankAtAnEnd(const std::string& text) {
    return !text.empty() && (std::isspace(static_cast<unsigned char>(text.front())) ||
                             std::isspace(static_cast<unsigned char>(text.back())));
}

// Operator names are the presets' data, shown as the camera knows them; this one keeps its
// blank there.
constexpr const char* kOperatorWithBlank = "Tele2 ";

// Every text a dialog shows now, by where it stands: the title, the labels, buttons and
// group titles, and each list entry. Edits hold values, not texts.
using Texts = std::map<std::string, std::string>;

Texts shownTexts(const ui::Dialog& d) {
    Texts texts{{"title", d.title()}};
    for (int id : d.ids()) {
        const ui::Control& c = d.control(id);
        const std::string at = "control " + std::to_string(id);
        if (c.kind() == ui::ControlKind::Label || c.kind() == ui::ControlKind::Button ||
            c.kind() == ui::ControlKind::Group)
            texts[at] = c.text();
        for (std::size_t i = 0; i < c.entries().size(); ++i)
            texts[at + " entry " + std::to_string(i)] = c.entries()[i];
    }
    return texts;
}

std::string dialogName(const ui::Dialog& d, const std::string& model) {
    return "dialog " + std::to_string(d.dialogTemplate().id) + " (" + model + ")";
}

// Calls check with every dialog in `language` as it opens, and again after each entry of
// each list is chosen in turn (the list then goes back to its entry): the texts a choice
// brings in are seen too, such as Manual mode's "Other" and each country's operators. The
// main window's language list is left alone: it would change the language.
void forEachShownState(int language,
                       const std::function<void(const ui::Dialog&, const std::string&)>& check) {
    ui::ScriptedHost host;
    program::forEachDialog(language, host, [&](ui::Page& page, const std::string& model) {
        const ui::Dialog& d = page.dialog();
        const std::string name = dialogName(d, model);
        check(d, name);
        for (int id : d.ids()) {
            const ui::Control& list = d.control(id);
            if (list.kind() != ui::ControlKind::List) continue;
            if (&d.dialogTemplate() == &mainDialogTemplate() && id == main_ids::kLanguageList)
                continue;
            const int before = list.selection();
            for (int entry = 0; entry < static_cast<int>(list.entries().size()); ++entry) {
                page.userSelect(id, entry);
                check(d,
                      name + " with list " + std::to_string(id) + " at " + std::to_string(entry));
            }
            if (before >= 0) page.userSelect(id, before);
        }
    });
}

TEST(DisplayTexts, LostLetterCheckTellsQuestionMarksFromLetters) {
    EXPECT_TRUE(hasLostLetter("Wybierz j?zyk"));
    EXPECT_TRUE(hasLostLetter("??k??"));
    EXPECT_TRUE(hasLostLetter("W?."));
    EXPECT_FALSE(hasLostLetter("Wybierz język"));
    EXPECT_FALSE(hasLostLetter("? "));
}

TEST(DisplayTexts, EveryLanguageShowsEveryTextWhole) {
    for (int language = 1; language <= lang::kLanguageCount; ++language) {
        forEachShownState(language, [&](const ui::Dialog& d, const std::string& where) {
            for (const auto& [at, text] : shownTexts(d)) {
                EXPECT_FALSE(hasLostLetter(text)) << '"' << text << "\" at " << at << " of "
                                                  << where << ", language " << language;
                EXPECT_TRUE(!hasBlankAtAnEnd(text) || text == kOperatorWithBlank)
                    << '"' << text << "\" at " << at << " of " << where << ", language "
                    << language;
            }
            for (int id : d.ids()) {
                const ui::Control& c = d.control(id);
                const bool labelled =
                    c.kind() == ui::ControlKind::Label || c.kind() == ui::ControlKind::Button;
                EXPECT_FALSE(labelled && c.visible() && c.text().empty())
                    << "empty control " << id << " of " << where << ", language " << language;
                for (const std::string& e : c.entries())
                    EXPECT_FALSE(e.empty()) << "empty entry of list " << id << " of " << where
                                            << ", language " << language;
            }
        });
    }
}

// A dialog in one language shows another's texts wholesale when most of the texts that mark
// the other language there (shown by no more than two languages, so no word that several
// share, such as "Interval" or "Email") are its own texts too.
TEST(DisplayTexts, NoLanguageShowsAnotherLanguagesDialog) {
    std::map<std::string, std::map<int, Texts>> byDialog;  // dialog -> language -> texts
    ui::ScriptedHost host;
    for (int language = 1; language <= lang::kLanguageCount; ++language) {
        program::forEachDialog(language, host, [&](ui::Page& page, const std::string& model) {
            byDialog[dialogName(page.dialog(), model)][language] = shownTexts(page.dialog());
        });
    }
    for (const auto& [dialog, languages] : byDialog) {
        for (const auto& [shown, theirs] : languages) {
            for (const auto& [language, ours] : languages) {
                if (language == shown) continue;
                int marking = 0, same = 0;
                for (const auto& [at, text] : theirs) {
                    if (text.empty()) continue;
                    int sharedBy = 0;
                    for (const auto& [other, texts] : languages) {
                        auto it = texts.find(at);
                        sharedBy += it != texts.end() && it->second == text;
                    }
                    if (sharedBy > 2) continue;
                    ++marking;
                    auto it = ours.find(at);
                    same += it != ours.end() && it->second == text;
                }
                EXPECT_FALSE(marking > 0 && 2 * same > marking)
                    << dialog << " in language " << language << " shows " << same << " of the "
                    << marking << " texts that mark language " << shown;
            }
        }
    }
}

// Every text of every dialog, opened with the state start-up makes of a stored language on
// a system of this language.
std::map<std::string, Texts> everyDialogAfterStartUp(int storedLanguage, int systemLanguageId) {
    MemorySettingsStore store;
    store.exists = true;
    store.company = kCompanyName;
    store.values = {{SettingsStore::Key::Language, static_cast<uint32_t>(storedLanguage)},
                    {SettingsStore::Key::Model, 1},
                    {SettingsStore::Key::TvMode, 0}};
    AppState state = startUp(store, systemLanguageId);
    ui::ScriptedHost host;
    std::map<std::string, Texts> all;
    MainDialog main(host, state, store);
    main.onInit();
    all["main window"] = shownTexts(main.dialog());
    for (const auto& [id, models] : program::factoryPages()) {
        for (int model : models) {
            state.modelIndex = model;
            std::unique_ptr<ui::Page> page = program::makePage(id, host, state);
            page->onInit();
            all[dialogName(page->dialog(), "model " + std::to_string(model))] =
                shownTexts(page->dialog());
        }
    }
    return all;
}

// Chinese chosen on another system shows exactly what it shows on a Chinese system.
TEST(DisplayTexts, ChineseShowsChineseOnAnySystem) {
    const auto onChinese = everyDialogAfterStartUp(lang::kChinese, kLangIdChinese);
    const auto elsewhere = everyDialogAfterStartUp(lang::kChinese, kLangIdEnglish);
    EXPECT_EQ(onChinese.at("main window").at("control " + std::to_string(main_ids::kCameraSetup)),
              "相机设置");
    ASSERT_EQ(onChinese.size(), elsewhere.size());
    for (const auto& [dialog, texts] : onChinese) EXPECT_EQ(elsewhere.at(dialog), texts) << dialog;
}

// The corrected texts where a user meets them (each correction's reason is in
// lang/Corrections.h).
TEST(DisplayTexts, CorrectedTextsOnThePages) {
    const struct {
        int language, dialog, model, id, entry;  // entry -1: the control's own text
        const char* shown;
    } cases[] = {
        {lang::kJapanese, 130, 1, 1039, -1, "MMS モード"},
        {lang::kJapanese, 130, 1, 1040, -1, "MMSステータス"},
        {lang::kTurkish, 129, 1, 1062, -1, "Varsayılan"},
        {lang::kTurkish, 149, 11, 1062, -1, "Varsayılan"},
        {lang::kTurkish, 130, 1, 1060, 0, "Yurt içi"},
        {lang::kTurkish, 130, 1, 1045, 0, "Çin"},  // the country, in the same stored word
        {lang::kTurkish, 149, 11, 1081, 0, "kapama"},
        {lang::kTurkish, 149, 11, 1081, 1, "açık"},
        {lang::kTurkish, 149, 11, 1004, -1, "Mod"},
        {lang::kTurkish, 149, 11, 1078, -1, "dakika"},
        {lang::kTurkish, 149, 11, 1077, -1, "Degree"},
        {lang::kPolish, 130, 1, 1059, -1, "Ilość zdj./dzień"},
        {lang::kLithuanian, 149, 11, 1136, -1, "Soninis PIR"},
        {lang::kLithuanian, 140, 2, 1004, -1, "Rezimas"},
        {lang::kLithuanian, 157, 8, 1062, -1, "Gamykl.nustat."},
        {lang::kLithuanian, 129, 1, 1061, -1, "Pradeti:"},
        {lang::kLithuanian, 129, 1, 1063, -1, "Stabdyti:"},
        {lang::kLithuanian, 130, 1, 1129, -1, "SMS nuotol.valdymas"},
        {lang::kLithuanian, 129, 1, 1125, -1, "min"},
        {lang::kGerman, 129, 1, 1128, -1, "Sek"},
        {lang::kHungarian, 129, 1, 1122, -1, "perc"},
        {lang::kHungarian, 129, 1, 1026, 1, "Ki"},
        {lang::kEnglish, 130, 1, 1060, 0, "Domestic"},
    };
    ui::ScriptedHost host;
    for (const auto& c : cases) {
        AppState state;
        state.languageIndex = c.language;
        state.modelIndex = c.model;
        std::unique_ptr<ui::Page> page = program::makePage(c.dialog, host, state);
        page->onInit();
        const ui::Control& control = page->dialog().control(c.id);
        const std::string shown = c.entry < 0 ? control.text() : control.entries().at(c.entry);
        EXPECT_EQ(shown, c.shown) << "dialog " << c.dialog << ", language " << c.language
                                  << ", control " << c.id;
    }
}

}  // namespace
}  // namespace qm::app
