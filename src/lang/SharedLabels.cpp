#include "lang/SharedLabels.h"

namespace qm::lang {

const PerLanguageTexts kSideSensorLabel{
    "Side Pir",        // 0 (never shown)
    "侧面PIR",         // 1 Chinese
    "Side Pir",        // 2 English
    "Seiten-BM",       // 3 German
    "sivutunnistin",   // 4 Finnish
    "PIR lat.",        // 5 Italian
    "Det. IR passif",  // 6 French
    "Oldal. PIVD",     // 7 Hungarian
    "Strani PIRD",     // 8 Slovenian
    "Postr.Pir",       // 9 Czech
    "サイドセンサー",  // 10 Japanese
    "",                // 11 Lithuanian
    "Boczne PIR",      // 12 Polish
    "Side PIR",        // 13 Turkish
};

const PerLanguageTexts kRecycleLabel{
    "Recycle",       // 0 (never shown)
    "循环存储",      // 1 Chinese
    "Recycle",       // 2 English
    "Recycle",       // 3 German
    "Recycle",       // 4 Finnish
    "Recycle",       // 5 Italian
    "Recycle",       // 6 French
    "Recycle",       // 7 Hungarian
    "Recycle",       // 8 Slovenian
    "Recycle",       // 9 Czech
    "Recycle",       // 10 Japanese
    "Recycle",       // 11 Lithuanian
    "Nadpisywanie",  // 12 Polish
    "geri d?nü?üm",  // 13 Turkish
};

}  // namespace qm::lang
