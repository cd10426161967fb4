#pragma once
// Builds the settings page a dialog template number names.

#include <memory>

#include "app/AppState.h"
#include "ui/Page.h"

namespace qm::program {

// nullptr for a page this build does not have yet.
std::unique_ptr<ui::Page> makePage(int templateId, ui::Host& host, app::AppState& state);

}  // namespace qm::program
