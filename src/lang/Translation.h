#pragma once
// Text tables: one row per text, one column per language.

#include <array>
#include <span>

#include "lang/Languages.h"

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

// What a row's cell shows: its correction (Corrections.h), else the stored text with its lost
// letters restored (RestoredLetters.h); either without blanks at its ends. nullptr
// (kKeepTemplate) when the control keeps its template text. `chinese` is the row's Chinese
// text, which names the place of a correction.
const char* shownCell(int languageIndex, const char* chinese, const char* stored);

// The text to show for a language, or nullptr (kKeepTemplate). Values outside 1..13 get
// English.
inline const char* pick(const Translation& t, int languageIndex) {
    const int language = displayLanguage(languageIndex);
    return shownCell(language, t.byLanguage[kChinese - 1],
                     t.byLanguage[static_cast<std::size_t>(language - 1)]);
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

// Values outside 0..13 get the English entry; shown as pick(Translation) shows a cell.
inline const char* pick(const PerLanguageTexts& texts, int languageIndex) {
    const bool inRange = languageIndex >= 0 && languageIndex <= kLanguageCount;
    const int language = inRange ? languageIndex : kEnglish;
    return shownCell(language, texts[kChinese], texts[static_cast<std::size_t>(language)]);
}

// A per-language array as a table row (entry 0 dropped), for label tables.
constexpr Translation fromPerLanguage(const PerLanguageTexts& texts) {
    Translation t{};
    for (std::size_t i = 0; i < t.byLanguage.size(); ++i) t.byLanguage[i] = texts[i + 1];
    return t;
}

}  // namespace qm::lang
