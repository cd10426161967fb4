#include "ui/Page.h"

namespace qm::ui {

void Page::onNotify(int id, Notify what) {
    if (what != Notify::Clicked) return;
    if (id == kIdOk || id == kIdCancel) dialog_.endModal(id);
}

void Page::userClick(int id) {
    if (dialog_.has(id) && !dialog_.control(id).enabled()) return;
    onNotify(id, Notify::Clicked);
}

void Page::userSelect(int id, int index) {
    Control& c = dialog_.control(id);
    if (!c.enabled()) return;
    c.select(index);
    onNotify(id, Notify::SelectionChanged);
}

void Page::userType(int id, std::string text) {
    Control& c = dialog_.control(id);
    if (!c.enabled() || c.readOnly()) return;
    c.setText(std::move(text));
    onNotify(id, Notify::TextChanged);
}

void Page::userEnter(int focusedButton) {
    if (focusedButton > 0 && dialog_.has(focusedButton) &&
        dialog_.control(focusedButton).kind() == ControlKind::Button) {
        userClick(focusedButton);
        return;
    }
    if (dialog_.dialogTemplate().enter == EnterKey::Nothing) return;
    for (int id : dialog_.ids()) {
        const Control& c = dialog_.control(id);
        if (c.kind() == ControlKind::Button && (c.styles() & kDefault)) {
            userClick(id);
            return;
        }
    }
    userClick(kIdOk);
}

}  // namespace qm::ui
