/*
 * Builds each dialog against an in-memory store marked as existing, so no real file or registry is
 * touched, and hands it, initialised, to the visitor. The main window and About box come first,
 * then each page factoryPages lists, once per model.
 */
#include "program/DialogCatalogue.h"

#include <memory>

#include "app/AboutDialog.h"
#include "app/MainDialog.h"
#include "app/MemorySettingsStore.h"
#include "app/ModelTable.h"
#include "lang/Languages.h"
#include "program/PageFactory.h"

namespace qm::program {

void forEachDialog(int languageIndex, ui::Host& host,
                   const std::function<void(ui::Page& page, const std::string& where)>& visit) {
    app::AppState state;
    state.languageIndex = languageIndex;
    state.systemIsChinese = languageIndex == lang::kChinese;
    app::MemorySettingsStore store;
    store.exists = true;

    app::MainDialog main(host, state, store);
    main.onInit();
    visit(main, "main window");
    app::AboutDialog about(host);
    about.onInit();
    visit(about, "About box");

    for (const auto& [id, models] : factoryPages()) {
        for (int model : models) {
            // Set before makePage, since the page is built from the state.
            state.modelIndex = model;
            std::unique_ptr<ui::Page> page = makePage(id, host, state);
            page->onInit();
            visit(*page, "model " + std::to_string(model));
        }
    }
}

}  // namespace qm::program
