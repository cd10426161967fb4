#pragma once
// Base of every dialog class: owns the dialog model and receives the user's actions.
// A backend (or a test) calls the user* functions; they update the model as the widget
// already shows it, then run the page's handler.

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "ui/Dialog.h"
#include "ui/Host.h"

namespace qm::ui {

enum class Notify { Clicked, SelectionChanged, TextChanged };

// What whoever runs a page does with it beyond the page's own handlers (the program keeps a
// page's values between openings and offers the settings a card holds). Pages run without one
// (tests, the command line) behave as they always did.
class PageWatch {
public:
    virtual ~PageWatch() = default;
    // onInit has run; the page is not on screen yet.
    virtual void opened(Page& /*page*/) {}
    // The page is on screen (the scripted host: right after opened).
    virtual void shown(Page& /*page*/) {}
    // The user's folder button gave the page a new folder.
    virtual void folderChosen(Page& /*page*/) {}
    // The page's run has ended, however it was closed; its controls still hold what it showed.
    virtual void closed(Page& /*page*/) {}
};

class Page {
public:
    Page(const DialogTemplate& t, Host& host);
    virtual ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    Dialog& dialog() { return dialog_; }
    const Dialog& dialog() const { return dialog_; }
    // The host, or one that keeps the page's messages back while quietly() runs.
    Host& host();

    // Called once when the dialog opens, before it is shown.
    virtual void onInit() {}

    // A host opens a page with open() (onInit, then the watch's opened), calls shown() once
    // the page is on screen and closed() when its run has ended.
    void setWatch(PageWatch* watch) { watch_ = watch; }
    void open();
    void shown();
    void closed();

    // Runs `action` with the page's messages kept from the user: for values the program puts on
    // the page on the user's behalf (checked beforehand), not typed by the user.
    void quietly(const std::function<void()>& action);
    // One notification of a control. The default ends the run on OK and Cancel.
    virtual void onNotify(int id, Notify what);

    // User actions, as a backend forwards them.
    void userClick(int id);
    void userSelect(int id, int index);
    // The text an edit shows after the user typed or pasted. The edit's input rules decide
    // first: a text it refuses leaves the edit as it was and is told once (see userLeave).
    void userType(int id, std::string text);
    // The keyboard focus left a control: its next refusal is told again.
    void userLeave(int id) { told_.erase(id); }
    // Enter with the keyboard focus on the button focusedButton (0: on no button): presses
    // that button; elsewhere does what the template's EnterKey says.
    void userEnter(int focusedButton = 0);
    // Escape and the close box: the Cancel action.
    void userCancel() { userClick(kIdCancel); }

protected:
    // The language of the page's messages (LanguageIndex).
    virtual int messageLanguage() const;
    // A page's folder button calls this after it gave the page a new folder.
    void folderChosen();

private:
    void refuse(int id, InputRefusal why);

    class QuietHost;

    Dialog dialog_;
    Host& host_;
    PageWatch* watch_ = nullptr;
    std::unique_ptr<QuietHost> quietHost_;  // made by the first quietly()
    int quiet_ = 0;                         // nesting depth of quietly()
    std::set<int> told_;  // edits whose refusal was told while they kept text and focus
};

}  // namespace qm::ui
