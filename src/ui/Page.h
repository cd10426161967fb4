#pragma once
// Base of every dialog class: owns the dialog model and receives the user's actions.
// A backend (or a test) calls the user* functions; they update the model as the widget
// already shows it, then run the page's handler.

#include <set>
#include <string>

#include "ui/Dialog.h"
#include "ui/Host.h"

namespace qm::ui {

enum class Notify { Clicked, SelectionChanged, TextChanged };

class Page {
public:
    Page(const DialogTemplate& t, Host& host) : dialog_(t), host_(host) {}
    virtual ~Page() = default;
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    Dialog& dialog() { return dialog_; }
    const Dialog& dialog() const { return dialog_; }
    Host& host() { return host_; }

    // Called once when the dialog opens, before it is shown.
    virtual void onInit() {}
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

private:
    void refuse(int id, InputRefusal why);

    Dialog dialog_;
    Host& host_;
    std::set<int> told_;  // edits whose refusal was told while they kept text and focus
};

}  // namespace qm::ui
