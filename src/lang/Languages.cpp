/*
 * Supplies the language list's entry names, where list position p is language index p + 1.
 */
#include "lang/Languages.h"

namespace qm::lang {

std::array<const char*, kLanguageCount> languageListEntries(bool chineseInChinese) {
    // Only the Chinese entry depends on the flag.
    return {chineseInChinese ? "中文" : "Chinese",
            "English",
            "Deutsch",
            "Suomi",
            "Italiano",
            "Francais",
            "Magyar",
            "Slovenian",
            "Cesky",
            "Japanese",
            "Lithuanian",
            "Polish",
            "Turkiye"};
}

}  // namespace qm::lang
