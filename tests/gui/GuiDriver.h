#pragma once
// Drives real dialogs from inside their own modal loops: a timer runs scripted steps one
// after another; a step that waits returns false and is asked again on the next tick.
// Past the deadline the script fails and ends every open modal dialog, so a broken
// backend makes a test fail, never hang.

#include <functional>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

namespace qm::guitest {

class Script : public wxTimer {
public:
    using Step = std::function<bool()>;

    explicit Script(int timeoutMs = 20000) : timeoutMs_(timeoutMs) {}
    ~Script() override { Stop(); }

    // A step that is done at once.
    Script& then(std::string what, std::function<void()> action);
    // A step that waits until its condition holds.
    Script& until(std::string what, Step condition);

    // Starts the timer; it runs until Stop() (or destruction), watching the deadline.
    void begin();
    // Empty when every step ran; otherwise which step timed out.
    std::string failure() const;
    bool finished() const { return next_ == steps_.size(); }

    void Notify() override;

private:
    struct Entry {
        std::string what;
        Step step;
    };
    std::vector<Entry> steps_;
    size_t next_ = 0;
    int timeoutMs_;
    wxLongLong deadline_;
    bool timedOut_ = false;
};

// The modal dialog shown last, null when none.
wxDialog* topModal();
// Gives the dialog the keyboard focus (there is no window manager) and puts the focus on
// one of its controls.
void focus(wxWindow* control);
// A real mouse click in the middle of a control.
void click(wxWindow* control);
// Real key presses, to the innermost modal dialog.
void key(int keyCode);
void type(const char* text);

}  // namespace qm::guitest
