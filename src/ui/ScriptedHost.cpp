/*
 * Implements the scripted answers: each question and folder request is recorded, then answered
 * from the front of its queue, with No or cancelled once the queue is empty.
 */
#include "ui/ScriptedHost.h"

namespace qm::ui {

std::optional<std::string> ScriptedHost::pickFolder(const std::string& current) {
    pickerStarts.push_back(current);
    if (folderAnswers.empty()) return std::nullopt;
    auto answer = folderAnswers.front();
    folderAnswers.pop_front();
    return answer;
}

bool ScriptedHost::askYesNo(const std::string& text, const std::string& /*yes*/,
                            const std::string& /*no*/) {
    questions.push_back(text);
    if (yesNoAnswers.empty()) return false;
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}

int ScriptedHost::runModal(Page& page) {
    page.open();
    shownTitles.push_back(page.dialog().title());
    // A page whose onInit already ended the run is never reported as shown.
    if (!page.dialog().ended()) page.shown();
    if (!steps.empty()) {
        Step step = std::move(steps.front());
        steps.pop_front();
        step(page);
    }
    // Cancels through the page's handler first; if that still leaves the page open, the run is
    // ended with kIdCancel directly.
    if (!page.dialog().ended()) page.userCancel();
    if (!page.dialog().ended()) page.dialog().endModal(kIdCancel);
    page.closed();
    return page.dialog().result();
}

}  // namespace qm::ui
