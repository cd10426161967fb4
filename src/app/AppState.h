#pragma once
// Process-wide values, set at start-up and by the main window, read by every page.
// One object, handed to whoever needs it.

#include <cstdint>

#include "ui/Host.h"

namespace qm::app {

class VolumeSource;

struct AppState {
    int languageIndex = 2;  // 1..13, 1 = Chinese (texts shown)
    int modelIndex = 1;     // 1..17; other values come only from a damaged settings file
    bool systemIsChinese = false;
    // Chinese chosen on another system. It changes nothing shown: the texts are Chinese.
    bool chineseOnForeignSystem = false;
    int tvMode = 0;

    // The language as stored and written into card files: 1 when Chinese was chosen.
    int storedLanguage() const { return chineseOnForeignSystem ? 1 : languageIndex; }

    // The moment the last camera page captured the clock; shared by the camera pages.
    ui::LocalTime capturedClock{};

    // The mounted volumes, to find the memory card; none when null.
    const VolumeSource* volumes = nullptr;
};

}  // namespace qm::app
