#include "ui/Dialog.h"

#include <stdexcept>

namespace qm::ui {

Control::Control(const ControlTemplate& t)
    : id_(t.id),
      kind_(t.kind),
      styles_(t.styles),
      maxLength_(t.maxLength),
      text_(t.text),
      readOnly_((t.styles & kReadOnly) != 0),
      visible_((t.styles & kHidden) == 0) {}

void Control::clearEntries() {
    entries_.clear();
    selection_ = -1;
}

void Control::setEntries(std::vector<std::string> entries) {
    entries_ = std::move(entries);
    selection_ = -1;
}

void Control::select(int index) {
    selection_ = (index >= 0 && index < static_cast<int>(entries_.size())) ? index : -1;
}

Dialog::Dialog(const DialogTemplate& t) : template_(&t), title_(t.caption) {
    for (const ControlTemplate& c : t.controls) {
        if (c.id <= 0) continue;
        if (controls_.emplace(c.id, Control(c)).second) order_.push_back(c.id);
    }
}

Control& Dialog::control(int id) {
    auto it = controls_.find(id);
    if (it == controls_.end()) throw std::out_of_range("dialog has no control " + std::to_string(id));
    return it->second;
}

const Control& Dialog::control(int id) const {
    return const_cast<Dialog*>(this)->control(id);
}

void Dialog::endModal(int result) {
    ended_ = true;
    result_ = result;
}

}  // namespace qm::ui
