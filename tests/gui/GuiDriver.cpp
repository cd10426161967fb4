#include "GuiDriver.h"

#include <wx/app.h>
#include <wx/toplevel.h>

namespace qm::guitest {

Script& Script::then(std::string what, std::function<void()> action) {
    steps_.push_back({std::move(what), [action = std::move(action)] {
                          action();
                          return true;
                      }});
    return *this;
}

Script& Script::until(std::string what, Step condition) {
    steps_.push_back({std::move(what), std::move(condition)});
    return *this;
}

void Script::begin() {
    deadline_ = wxGetLocalTimeMillis() + timeoutMs_;
    Start(20);
}

std::string Script::failure() const {
    if (!timedOut_) return finished() ? std::string() : "stopped before step: " + steps_[next_].what;
    if (!finished()) return "timed out at step: " + steps_[next_].what;
    return "dialogs still open after the last step";
}

void Script::Notify() {
    if (timedOut_) {
        // Unwind: end the innermost dialog on every tick until none is left.
        if (wxDialog* d = topModal()) d->EndModal(wxID_CANCEL);
        return;
    }
    // One step per tick, so the dialogs handle the events in between.
    if (!finished() && steps_[next_].step()) ++next_;
    // The deadline also covers dialogs left open after the last step.
    if (wxGetLocalTimeMillis() > deadline_ && (!finished() || topModal() != nullptr)) timedOut_ = true;
}

wxDialog* topModal() {
    wxDialog* found = nullptr;
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxDialog*>(w); d != nullptr && d->IsModal() && d->IsShown()) found = d;
    return found;
}

void focus(wxWindow* control) {
    wxWindow* top = wxGetTopLevelParent(control);
    top->Raise();  // without a window manager this sets the X input focus directly
    control->SetFocus();
    wxUIActionSimulator().MouseMove(top->GetScreenPosition() + wxPoint(4, 4));
}

void click(wxWindow* control) {
    wxUIActionSimulator sim;
    const wxRect r = control->GetScreenRect();
    sim.MouseMove(r.GetPosition() + wxPoint(r.width / 2, r.height / 2));
    sim.MouseClick();
}

// Keys go to the X input focus; a new dialog does not get it without a window manager.
static void focusTopModal() {
    if (wxDialog* d = topModal()) d->Raise();
}

void key(int keyCode) {
    focusTopModal();
    wxUIActionSimulator().Char(keyCode);
}

void type(const char* text) {
    focusTopModal();
    wxUIActionSimulator().Text(text);
}

}  // namespace qm::guitest
