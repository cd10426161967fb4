#pragma once
// Language numbering. A LanguageIndex is the position in the main window's language list + 1.

#include <array>

namespace qm::lang {

inline constexpr int kLanguageCount = 13;

inline constexpr int kChinese = 1;
inline constexpr int kEnglish = 2;
inline constexpr int kGerman = 3;
inline constexpr int kFinnish = 4;
inline constexpr int kItalian = 5;
inline constexpr int kFrench = 6;
inline constexpr int kHungarian = 7;
inline constexpr int kSlovenian = 8;
inline constexpr int kCzech = 9;
inline constexpr int kJapanese = 10;
inline constexpr int kLithuanian = 11;
inline constexpr int kPolish = 12;
inline constexpr int kTurkish = 13;

constexpr bool isListedLanguage(int languageIndex) {
    return languageIndex >= 1 && languageIndex <= kLanguageCount;
}

// The language whose texts are shown: any value outside 1..13 shows English.
constexpr int displayLanguage(int languageIndex) {
    return isListedLanguage(languageIndex) ? languageIndex : kEnglish;
}

// The 13 entries of the language list, in list order. The Chinese entry (position 0) reads
// "中文" when chineseInChinese is set (the caller sets it while the texts are Chinese),
// otherwise "Chinese".
std::array<const char*, kLanguageCount> languageListEntries(bool chineseInChinese);

}  // namespace qm::lang
