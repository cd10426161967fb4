#pragma once
// Builds the settings page a dialog template number names.

#include <map>
#include <memory>
#include <vector>

#include "app/AppState.h"
#include "ui/Page.h"

namespace qm::program {

// nullptr for a page this build does not have yet.
std::unique_ptr<ui::Page> makePage(int templateId, ui::Host& host, app::AppState& state);

// Every page the factory builds, by template number, with the models that open it (in model
// order). For whatever must cover every page: checks, fuzzers, benchmarks.
std::map<int, std::vector<int>> factoryPages();

}  // namespace qm::program
