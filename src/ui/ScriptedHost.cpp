#include "ui/ScriptedHost.h"

namespace qm::ui {

std::optional<std::string> ScriptedHost::pickFolder(const std::string& current) {
    pickerStarts.push_back(current);
    if (folderAnswers.empty()) return std::nullopt;
    auto answer = folderAnswers.front();
    folderAnswers.pop_front();
    return answer;
}

int ScriptedHost::runModal(Page& page) {
    page.onInit();
    shownTitles.push_back(page.dialog().title());
    if (!steps.empty()) {
        Step step = std::move(steps.front());
        steps.pop_front();
        step(page);
    }
    if (!page.dialog().ended()) page.userCancel();
    if (!page.dialog().ended()) page.dialog().endModal(kIdCancel);
    return page.dialog().result();
}

}  // namespace qm::ui
