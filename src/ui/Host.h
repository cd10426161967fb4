#pragma once
// Services a dialog asks of its surroundings. The window backend implements them with real
// dialogs; tests use ScriptedHost.

#include <optional>
#include <string>

namespace qm::ui {

class Page;

struct LocalTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

class Host {
public:
    virtual ~Host() = default;
    // Modal message box: OK only, caption "Quillmark", the program's icon. Text is UTF-8.
    virtual void showMessage(const std::string& text) = 0;
    // A message that refuses nothing: it tells the consequence of a choice the page took.
    // Shown like any message; a caller that acts on messages can tell it from a refusal.
    virtual void showNote(const std::string& text) { showMessage(text); }
    // The page wrote a card file: called after the write succeeded, before its message.
    virtual void fileWritten(const std::string& /*folder*/, const std::string& /*fileName*/) {}
    // Folder chooser; nullopt when cancelled or when no file-system path was chosen.
    virtual std::optional<std::string> pickFolder(const std::string& current) = 0;
    virtual LocalTime now() = 0;
    virtual void openUrl(const std::string& url) = 0;
    // Shows the page modally until it ends; returns its result.
    virtual int runModal(Page& page) = 0;
};

}  // namespace qm::ui
