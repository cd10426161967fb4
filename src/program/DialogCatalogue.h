#pragma once
// Every dialog the program can show, opened as a user of one language would see it: the
// main window, the About box and each settings page for every model that opens it. For the
// checks that must cover every dialog, pages added to the factory later included.

#include <functional>
#include <string>

#include "ui/Host.h"
#include "ui/Page.h"

namespace qm::program {

// Calls visit with each dialog, initialised, and a short note of the model it was opened for.
void forEachDialog(int languageIndex, ui::Host& host,
                   const std::function<void(ui::Page& page, const std::string& where)>& visit);

}  // namespace qm::program
