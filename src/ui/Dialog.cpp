/*
 * Builds the runtime model of a dialog from its template and holds the state of each control: its
 * text, its list entries and selection, and its read-only, enabled and visible flags.
 * Control::refusal applies an edit's input rules and uses inputLength to measure the limit in the
 * edit's unit. Dialog keeps its controls keyed by id, with their template order kept beside them,
 * and looking up an unknown id throws.
 */
#include "ui/Dialog.h"

#include <stdexcept>

#include "lang/Cp936.h"

namespace qm::ui {

// Read-only and visible start from the kReadOnly and kHidden style bits; every control starts
// enabled with no list selection.
Control::Control(const ControlTemplate& t)
    : id_(t.id),
      kind_(t.kind),
      styles_(t.styles),
      maxLength_(t.maxLength),
      lengthUnit_(t.lengthUnit),
      text_(t.text),
      readOnly_((t.styles & kReadOnly) != 0),
      visible_((t.styles & kHidden) == 0) {}

int Control::inputLength(const std::string& text) const {
    if (lengthUnit_ == LengthUnit::Cp936Bytes) return lang::cp936Width(text);
    std::u32string characters;
    return lang::decodeUtf8Text(text, characters) ? static_cast<int>(characters.size()) : -1;
}

InputRefusal Control::refusal(const std::string& text) const {
    std::u32string characters;
    if (!lang::decodeUtf8Text(text, characters)) return InputRefusal::NotPlainText;
    for (char32_t c : characters) {
        if ((styles_ & kDigitsOnly) && (c < U'0' || c > U'9')) return InputRefusal::NotDigits;
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return InputRefusal::NotPlainText;
    }
    if (maxLength_ > 0) {
        const int length = inputLength(text);
        // A text over the limit is refused only when it is not shorter than the text shown: with
        // maxLength 5 and 8 characters shown, 7 characters pass and 9 are refused.
        if (length > maxLength_ && !(length < inputLength(text_))) return InputRefusal::TooLong;
    }
    return InputRefusal::None;
}

const lang::MessagePair& Control::limitMessage() const {
    if (limitMessage_) return *limitMessage_;
    return lengthUnit_ == LengthUnit::Cp936Bytes ? lang::msg::kInputTooLongBytes
                                                  : lang::msg::kInputTooLong;
}

void Control::clearEntries() {
    entries_.clear();
    selection_ = -1;
}

void Control::setEntries(std::vector<std::string> entries) {
    entries_ = std::move(entries);
    // A new list starts with nothing selected, so an old index never names an entry of different
    // content.
    selection_ = -1;
}

void Control::select(int index) {
    selection_ = (index >= 0 && index < static_cast<int>(entries_.size())) ? index : -1;
}

Dialog::Dialog(const DialogTemplate& t) : template_(&t), title_(t.caption) {
    for (const ControlTemplate& c : t.controls) {
        if (c.id <= 0) continue;
        // A repeated id keeps its first control and is listed once in order_; ids of 0 or less are
        // skipped above, so has() is false for decorations.
        if (controls_.emplace(c.id, Control(c)).second) order_.push_back(c.id);
    }
}

Control& Dialog::control(int id) {
    auto it = controls_.find(id);
    if (it == controls_.end()) throw std::out_of_range("dialog has no control " + std::to_string(id));
    return it->second;
}

const Control& Dialog::control(int id) const {
    // Shares the lookup, and its out_of_range throw, with the non-const overload.
    return const_cast<Dialog*>(this)->control(id);
}

void Dialog::endModal(int result) {
    ended_ = true;
    result_ = result;
}

}  // namespace qm::ui
