#include "app/FolderField.h"

#include "lang/Messages.h"
#include "ui/DataExchange.h"

namespace qm::app {

namespace {

bool fits(ui::Host& host, const std::string& folder, int languageIndex) {
    if (ui::utf8Length(folder) <= kFolderMaxLength) return true;
    host.showMessage(
        lang::format(lang::pick(lang::msg::kTooLong, languageIndex), kFolderMaxLength));
    return false;
}

}  // namespace

void pickFolderInto(ui::Host& host, ui::Control& edit, int languageIndex) {
    const std::optional<std::string> chosen = host.pickFolder(edit.text());
    if (!chosen || chosen->empty()) return;
    if (fits(host, *chosen, languageIndex)) edit.setText(*chosen);
}

std::optional<std::string> shownFolder(ui::Host& host, const ui::Control& edit, int languageIndex) {
    if (!fits(host, edit.text(), languageIndex)) return std::nullopt;
    return edit.text();
}

}  // namespace qm::app
