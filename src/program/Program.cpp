#include "program/Program.h"

#include "app/MainDialog.h"
#include "app/ModelTable.h"
#include "app/StartUp.h"
#include "lang/Messages.h"
#include "program/PageFactory.h"

namespace qm::program {

namespace {

// The page a setup button opens for the current model.
int pageFor(int button, int modelIndex) {
    const app::ModelInfo& m = app::modelInfo(modelIndex);
    switch (button) {
        case app::main_ids::kCameraSetup:
            return m.cameraPage;
        case app::main_ids::kMmsSetup:
            return m.mmsPage;
        case app::main_ids::kSmtpSetup:
            return m.smtpPage;
    }
    return 0;
}

}  // namespace

void run(ui::Host& host, app::SettingsStore& store, int systemLanguageId,
         const app::VolumeSource* volumes, PageKeeper* keeper) {
    app::AppState state = app::startUp(store, systemLanguageId);
    state.volumes = volumes;
    // Told once per start, in the language start-up chose; the program then runs on its
    // defaults and leaves what is in the way alone.
    if (const std::string place = store.blockedPlace(); !place.empty())
        host.showMessage(lang::format(
            lang::pick(lang::msg::kSettingsCannotBeSaved, state.languageIndex), place.c_str()));
    // A loop rather than nesting: every page returns to a fresh main window.
    for (;;) {
        app::MainDialog main(host, state, store);
        const int button = host.runModal(main);
        const int templateId = pageFor(button, state.modelIndex);
        if (templateId == 0) return;  // the main window was closed
        auto page = makePage(templateId, host, state);
        if (!page) continue;
        const std::unique_ptr<ui::PageWatch> watch = keeper ? keeper->watch(*page, state) : nullptr;
        page->setWatch(watch.get());
        host.runModal(*page);
    }
}

}  // namespace qm::program
