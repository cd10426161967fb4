// What a user reads in any dialog, in any language: no "?" standing in for a lost letter.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/Languages.h"
#include "program/DialogCatalogue.h"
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

TEST(DisplayTexts, LostLetterCheckTellsQuestionMarksFromLetters) {
    EXPECT_TRUE(hasLostLetter("Wybierz j?zyk"));
    EXPECT_TRUE(hasLostLetter("??k??"));
    EXPECT_TRUE(hasLostLetter("W?."));
    EXPECT_FALSE(hasLostLetter("Wybierz język"));
    EXPECT_FALSE(hasLostLetter("? "));
}

TEST(DisplayTexts, EveryLanguageShowsEveryLetter) {
    ui::ScriptedHost host;
    for (int language = 1; language <= lang::kLanguageCount; ++language) {
        program::forEachDialog(language, host, [&](ui::Page& page, const std::string& where) {
            const ui::Dialog& d = page.dialog();
            std::vector<std::string> texts{d.title()};
            for (int id : d.ids()) {
                texts.push_back(d.control(id).text());
                for (const std::string& e : d.control(id).entries()) texts.push_back(e);
            }
            for (const std::string& t : texts)
                EXPECT_FALSE(hasLostLetter(t)) << "\"" << t << "\" in dialog " << d.dialogTemplate().id
                                               << " (language " << language << ", " << where << ")";
        });
    }
}

}  // namespace
}  // namespace qm::app
