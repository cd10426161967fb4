#include "program/PageFactory.h"

#include "app/ModelTable.h"

namespace qm::program {

std::unique_ptr<ui::Page> makePage(int templateId, ui::Host& host, app::AppState& state) {
    (void)host;
    (void)state;
    switch (templateId) {
        default:
            return nullptr;
    }
}

}  // namespace qm::program
