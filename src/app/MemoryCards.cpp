/*
 * Finds memory cards among the mounted volumes and uses them to choose a page's start folder and
 * the folder picker's start point. startFolder and pickerStart both fall back to defaultFolder,
 * and pickFolderInto ties the picker, the length check and the edit together.
 */
#include "app/MemoryCards.h"

#include "app/AppState.h"
#include "app/DefaultFolder.h"
#include "lang/Messages.h"
#include "ui/DataExchange.h"
#include "ui/Dialog.h"
#include "ui/Host.h"

namespace qm::app {

std::vector<std::string> memoryCards(const std::vector<Volume>& volumes) {
    std::vector<std::string> cards;
    for (const Volume& v : volumes)
        if (v.removable && v.writable && !v.mountPoint.empty()) cards.push_back(v.mountPoint);
    return cards;
}

std::vector<std::string> memoryCards(const AppState& state) {
    // With no VolumeSource there are no cards, so pages fall back to the default folder.
    return state.volumes ? memoryCards(state.volumes->volumes()) : std::vector<std::string>{};
}

std::string startFolder(const AppState& state) {
    const std::vector<std::string> cards = memoryCards(state);
    // Two or more cards are ambiguous, so the default folder is used.
    return cards.size() == 1 ? cards.front() : defaultFolder();
}

std::string pickerStart(const std::string& shown, const AppState& state) {
    if (shown != defaultFolder()) return shown;
    const std::vector<std::string> cards = memoryCards(state);
    return cards.empty() ? shown : cards.front();
}

bool pickFolderInto(ui::Control& folderEdit, int maxLength, ui::Host& host, const AppState& state) {
    const std::optional<std::string> chosen = host.pickFolder(pickerStart(folderEdit.text(), state));
    // An empty answer counts as a cancel too.
    if (!chosen || chosen->empty()) return false;  // cancelled: the folder stays
    if (ui::utf8Length(*chosen) > maxLength) {
        host.showMessage(
            lang::format(lang::pick(lang::msg::kTooLong, state.languageIndex), maxLength));
        return false;
    }
    folderEdit.setText(*chosen);
    return true;
}

}  // namespace qm::app
