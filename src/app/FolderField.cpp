/*
 * Checks the folder edit's text against the shared length limit before a page writes.
 */
#include "app/FolderField.h"

#include "lang/Messages.h"
#include "ui/DataExchange.h"

namespace qm::app {

std::optional<std::string> shownFolder(ui::Host& host, const ui::Control& edit, int languageIndex) {
    // Counts characters, not bytes; exactly 80 passes.
    if (ui::utf8Length(edit.text()) <= kFolderMaxLength) return edit.text();
    host.showMessage(
        lang::format(lang::pick(lang::msg::kTooLong, languageIndex), kFolderMaxLength));
    return std::nullopt;
}

}  // namespace qm::app
