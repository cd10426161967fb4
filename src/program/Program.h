#pragma once
// The dialog chain: main window -> settings page -> main window ... until the main
// window is closed.

#include <memory>

#include "app/AppState.h"
#include "app/MemoryCards.h"
#include "app/SettingsStore.h"
#include "ui/Host.h"
#include "ui/Page.h"

namespace qm::program {

// What the program does with a settings page beyond the page itself (keeps its values between
// openings, offers the settings a card holds); it lives above the program
// (settings::PageMemory), which runs without one in tests that need none.
class PageKeeper {
public:
    virtual ~PageKeeper() = default;
    // The watch of one run of `page` for the state's model and language; it lives until the
    // page has closed. Null: nothing to do for this page.
    virtual std::unique_ptr<ui::PageWatch> watch(ui::Page& page, const app::AppState& state) = 0;
};

// Runs start-up and the chain of windows; returns when the main window is closed.
// systemLanguageId: 2052 Chinese (PRC), 5127 German (Liechtenstein), else any value.
// volumes: where the pages look for the memory card; none when null. keeper: what happens to
// each page beyond it; nothing when null.
void run(ui::Host& host, app::SettingsStore& store, int systemLanguageId,
         const app::VolumeSource* volumes = nullptr, PageKeeper* keeper = nullptr);

}  // namespace qm::program
