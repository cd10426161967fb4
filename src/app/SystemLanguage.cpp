/*
 * Turns the system language into a Windows-style language id. On Windows it comes straight from
 * the system; elsewhere it comes from the first set POSIX locale variable, matched against the
 * only two locales the program tells apart.
 */
#include "app/SystemLanguage.h"

#include <cstdlib>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#endif

namespace qm::app {

int languageIdFromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
    std::string_view locale;
    for (const char* v : {lcAll, lcMessages, lang}) {
        if (v && *v) {
            locale = v;
            break;
        }
    }
    // "zh_CN", "zh_CN.UTF-8", "zh_CN.GB18030@euro": compare the language_territory part.
    const auto end = locale.find_first_of(".@");
    // Without "." or "@", find gives npos and substr keeps the whole text. With no variable set,
    // the name is empty and reads as English.
    const std::string_view name = locale.substr(0, end);
    if (name == "zh_CN") return kLangIdChinese;
    if (name == "de_LI") return kLangIdGermanLiechtenstein;
    return kLangIdEnglish;
}

int systemLanguageId() {
#ifdef _WIN32
    return static_cast<int>(GetSystemDefaultLangID());
#else
    return languageIdFromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                                std::getenv("LANG"));
#endif
}

}  // namespace qm::app
