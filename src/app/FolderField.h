#pragma once
// The folder edit of a settings page: where Generate writes. Every page limits it to the
// same length, fills it from the folder picker and takes it as shown.

#include <optional>
#include <string>

#include "ui/Dialog.h"
#include "ui/Host.h"

namespace qm::app {

inline constexpr int kFolderMaxLength = 80;  // characters

// Runs the folder picker over the edit's folder. A cancelled picker keeps the folder; a
// picked folder over the limit is refused with a message and the edit keeps its folder.
void pickFolderInto(ui::Host& host, ui::Control& edit, int languageIndex);

// The folder as the edit shows it; nullopt, after a message, when it is over the limit.
std::optional<std::string> shownFolder(ui::Host& host, const ui::Control& edit, int languageIndex);

}  // namespace qm::app
