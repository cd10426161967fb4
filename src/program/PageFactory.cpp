/*
 * Maps a page template id to the class that shows it, and lists which models open which pages.
 * factoryPages finds the pages by calling makePage itself with a scripted host, building each
 * candidate and dropping it at once. A template makePage cannot build yet is therefore left out,
 * so callers such as forEachDialog cover exactly the pages that exist.
 */
#include "program/PageFactory.h"

#include <set>

#include "app/ModelTable.h"
#include "camera/CameraPage129.h"
#include "camera/CameraPage140.h"
#include "camera/CameraPage148.h"
#include "camera/CameraPage149.h"
#include "camera/CameraPage163.h"
#include "mms/MmsPage.h"
#include "smtp/SmtpPage.h"
#include "ui/ScriptedHost.h"

namespace qm::program {

std::unique_ptr<ui::Page> makePage(int templateId, ui::Host& host, app::AppState& state) {
    switch (templateId) {
        case app::pages::kCamera129:
            return std::make_unique<camera::CameraPage129>(host, state);
        case app::pages::kCamera140:
            // Two templates share CameraPage140 and differ only in the third argument.
            return std::make_unique<camera::CameraPage140>(host, state, camera::kCameraPage140);
        case app::pages::kCamera157:
            return std::make_unique<camera::CameraPage140>(host, state, camera::kCameraPage157);
        case app::pages::kCamera148:
            return std::make_unique<camera::CameraPage148>(host, state);
        case app::pages::kCamera149:
            return std::make_unique<camera::CameraPage149>(host, state);
        case app::pages::kCamera163:
            return std::make_unique<camera::CameraPage163>(host, state);
        case app::pages::kMms130:
            return std::make_unique<mms::MmsPage>(host, state, mms::mmsVariant130());
        case app::pages::kMms142:
            return std::make_unique<mms::MmsPage>(host, state, mms::mmsVariant142());
        case app::pages::kSmtp143:
        // Both SMTP templates share one class; smtpVariantFor picks the variant from the id.
        case app::pages::kSmtp147:
            return std::make_unique<smtp::SmtpPage>(host, state, smtp::smtpVariantFor(templateId));
        default:  // pages still to come: their button shows the main window again
            return nullptr;
    }
}

std::map<int, std::vector<int>> factoryPages() {
    std::map<int, std::vector<int>> pages;
    ui::ScriptedHost host;
    app::AppState state;
    // Models are numbered 1 through kModelCount.
    for (int model = 1; model <= app::kModelCount; ++model) {
        state.modelIndex = model;
        const app::ModelInfo& m = app::modelInfo(model);
        // The set drops an id that two of a model's page slots share, so the model is listed once
        // under that page. An id of 0 means the slot has no page.
        for (int id : std::set<int>{m.cameraPage, m.mmsPage, m.smtpPage})
            if (id != 0 && makePage(id, host, state)) pages[id].push_back(model);
    }
    return pages;
}

}  // namespace qm::program
