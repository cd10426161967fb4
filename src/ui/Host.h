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
    // A message that goes with a success: the page did what was asked, but the user should
    // know something more (a file written that the card did not confirm). Shown like any
    // message; a caller that acts on messages can tell it from a refusal or a report of
    // success.
    virtual void showWarning(const std::string& text) { showMessage(text); }
    // The page wrote a card file: called after the write succeeded, before its message.
    virtual void fileWritten(const std::string& /*folder*/, const std::string& /*fileName*/) {}
    // Folder chooser; nullopt when cancelled or when no file-system path was chosen.
    virtual std::optional<std::string> pickFolder(const std::string& current) = 0;
    // Modal question with two buttons, captioned `yes` and `no` in the page's language: true
    // for Yes; No, Escape and the close box are false. A host that cannot ask answers No,
    // which leaves everything as it is.
    virtual bool askYesNo(const std::string& /*text*/, const std::string& /*yes*/,
                          const std::string& /*no*/) {
        return false;
    }
    virtual LocalTime now() = 0;
    // Opens a web page in the user's browser; false when it could not be opened.
    virtual bool openUrl(const std::string& url) = 0;
    // Shows the page modally until it ends; returns its result.
    virtual int runModal(Page& page) = 0;
};

}  // namespace qm::ui
