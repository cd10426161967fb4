#pragma once
// Text tables: one row per text, one column per language.

#include <array>
#include <span>

#include "lang/Languages.h"
#include "lang/RestoredLetters.h"

namespace qm::lang {

// A cell that leaves the control with the text of its dialog template.
inline constexpr const char* kKeepTemplate = nullptr;

struct Translation {
    std::array<const char*, kLanguageCount> byLanguage;  // [LanguageIndex - 1]
};

// Builds a row; refuses to compile unless every language has a cell, so a forgotten
// column cannot silently become "keep the template text".
template <typename... Texts>
consteval Translation row(Texts... texts) {
    static_assert(sizeof...(Texts) == kLanguageCount, "a row needs one text per language");
    return Translation{{texts...}};
}

// The text to show for a language, or nullptr (kKeepTemplate). Values outside 1..13 get
// English. Letters lost in storage are shown restored (see RestoredLetters.h).
constexpr const char* pick(const Translation& t, int languageIndex) {
    return shownText(t.byLanguage[static_cast<std::size_t>(displayLanguage(languageIndex) - 1)]);
}

// A label or button text of a dialog, keyed by control id.
struct LabelText {
    int id;
    Translation text;
};

// The row for a control id, or nullptr when the table has none.
constexpr const Translation* findLabel(std::span<const LabelText> labels, int id) {
    for (const LabelText& l : labels) {
        if (l.id == id) return &l.text;
    }
    return nullptr;
}

// Arrays indexed directly by LanguageIndex 0..13 (entry 0 is never shown).
using PerLanguageTexts = std::array<const char*, kLanguageCount + 1>;

// Values outside 0..13 get the English entry; lost letters are shown restored.
constexpr const char* pick(const PerLanguageTexts& texts, int languageIndex) {
    const bool inRange = languageIndex >= 0 && languageIndex <= kLanguageCount;
    return shownText(texts[static_cast<std::size_t>(inRange ? languageIndex : kEnglish)]);
}

// A per-language array as a table row (entry 0 dropped), for label tables.
constexpr Translation fromPerLanguage(const PerLanguageTexts& texts) {
    Translation t{};
    for (std::size_t i = 0; i < t.byLanguage.size(); ++i) t.byLanguage[i] = texts[i + 1];
    return t;
}

}  // namespace qm::lang
