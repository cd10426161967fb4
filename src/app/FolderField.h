#pragma once
// The folder edit of a settings page: where Generate writes. Every page limits it to the
// same length and takes it as shown; its folder button is app::pickFolderInto (MemoryCards.h).

#include <optional>
#include <string>

#include "ui/Dialog.h"
#include "ui/Host.h"

namespace qm::app {

inline constexpr int kFolderMaxLength = 80;  // characters

// The folder as the edit shows it; nullopt, after the length message, when it is over the limit.
std::optional<std::string> shownFolder(ui::Host& host, const ui::Control& edit, int languageIndex);

}  // namespace qm::app
