#pragma once
// The dialog chain: main window -> settings page -> main window ... until the main
// window is closed.

#include "app/MemoryCards.h"
#include "app/SettingsStore.h"
#include "ui/Host.h"

namespace qm::program {

// Runs start-up and the chain of windows; returns when the main window is closed.
// systemLanguageId: 2052 Chinese (PRC), 5127 German (Liechtenstein), else any value.
// volumes: where the pages look for the memory card; none when null.
void run(ui::Host& host, app::SettingsStore& store, int systemLanguageId,
         const app::VolumeSource* volumes = nullptr);

}  // namespace qm::program
