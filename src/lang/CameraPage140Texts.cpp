#include "lang/CameraPage140Texts.h"

#include "lang/CameraPageTexts.h"
#include "lang/SharedLabels.h"

namespace qm::lang::camera_page_140 {

namespace {

// clang-format off
// Columns: 1 Chinese, 2 English, 3 German, 4 Finnish, 5 Italian, 6 French, 7 Hungarian,
//          8 Slovenian, 9 Czech, 10 Japanese, 11 Lithuanian, 12 Polish, 13 Turkish.
constexpr Translation kBeepSound = row("声音", "Beep Sound", "Beep Sound", "Beep Sound", "Beep Sound", "Beep Sound", "Beep Sound", "Beep Sound", "Beep Sound", "Beep Sound", "Beep Sound", "D?wi?k", "ses");
// clang-format on

constexpr int kStandardTimer2Label = 1041;

// The recycle name in Chinese, Polish and Turkish; every other language keeps "SD Cycle".
Translation sdCycle() {
    Translation t = fromPerLanguage(kRecycleLabel);
    for (int language = 1; language <= kLanguageCount; ++language)
        if (language != kChinese && language != kPolish && language != kTurkish)
            t.byLanguage[static_cast<std::size_t>(language - 1)] = kKeepTemplate;
    return t;
}

}  // namespace

std::span<const LabelText> labels() {
    static const LabelText rows[] = {
        {1041, kBeepSound},
        {1045, sdCycle()},
        {1047, *findLabel(camera_page::kLabels, kStandardTimer2Label)},
    };
    return rows;
}

}  // namespace qm::lang::camera_page_140
