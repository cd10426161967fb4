#pragma once
// A Host for headless tests: records messages and opened addresses, answers the folder
// chooser from a queue, returns a settable clock, and runs each modal page with the next
// scripted step.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/Host.h"
#include "ui/Page.h"

namespace qm::ui {

class ScriptedHost : public Host {
public:
    using Step = std::function<void(Page&)>;

    void showMessage(const std::string& text) override { messages.push_back(text); }
    void showNote(const std::string& text) override {
        messages.push_back(text);
        notes.push_back(text);
    }
    void showWarning(const std::string& text) override {
        messages.push_back(text);
        warnings.push_back(text);
    }
    void fileWritten(const std::string& folder, const std::string& fileName) override {
        written.push_back(folder + "/" + fileName);
    }
    std::optional<std::string> pickFolder(const std::string& current) override;
    // Records the question; answers from yesNoAnswers, No when it is empty.
    bool askYesNo(const std::string& text, const std::string& yes, const std::string& no) override;
    LocalTime now() override { return clock; }
    bool openUrl(const std::string& url) override {
        openedUrls.push_back(url);
        return browserWorks;
    }
    // Opens the page (Page::open, then Page::shown), runs the next step on it; a page the
    // step leaves open is cancelled, so a missing step can never hang a test. Page::closed
    // ends the run.
    int runModal(Page& page) override;

    std::vector<std::string> messages;  // every message, notes included
    std::vector<std::string> notes;     // the messages that refused nothing
    std::vector<std::string> warnings;  // the messages that went with a success
    std::vector<std::string> written;   // folder/name of each file a page wrote
    std::vector<std::string> openedUrls;
    bool browserWorks = true;  // what openUrl answers
    std::deque<std::optional<std::string>> folderAnswers;  // nullopt = cancelled
    std::vector<std::string> pickerStarts;  // the folder the chooser was opened at, each time
    std::deque<bool> yesNoAnswers;          // true = Yes
    std::vector<std::string> questions;     // every question asked, in order
    std::deque<Step> steps;
    std::vector<std::string> shownTitles;  // title of every page run, in order
    LocalTime clock{2016, 1, 2, 3, 4, 5};
};

}  // namespace qm::ui
