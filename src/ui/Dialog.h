#pragma once
// Runtime state of one open dialog, built from its template. Pages read and change
// controls only through this model; a backend mirrors it into real widgets.

#include <map>
#include <string>
#include <vector>

#include "lang/Messages.h"
#include "ui/DialogTemplate.h"

namespace qm::ui {

// Why an edit refuses a text typed or pasted into it.
enum class InputRefusal {
    None,
    TooLong,       // over the edit's limit
    NotDigits,     // a digits-only edit and a character other than 0-9
    NotPlainText,  // a control character (tab, line break, NUL, ESC ...) or malformed UTF-8
};

class Control {
public:
    explicit Control(const ControlTemplate& t);

    int id() const { return id_; }
    ControlKind kind() const { return kind_; }

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

    // Lists: entries and zero-based selection, -1 when nothing is selected.
    const std::vector<std::string>& entries() const { return entries_; }
    void clearEntries();
    void addEntry(std::string entry) { entries_.push_back(std::move(entry)); }
    void setEntries(std::vector<std::string> entries);
    int selection() const { return selection_; }
    void select(int index);  // out of range selects nothing (-1)

    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on) { readOnly_ = on; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    bool visible() const { return visible_; }
    void setVisible(bool on) { visible_ = on; }

    unsigned styles() const { return styles_; }

    // The input rules of an edit, the same for every caller: no control characters, digits
    // only where the style says so, and at most maxLength() in lengthUnit() (0: no limit).
    int maxLength() const { return maxLength_; }
    void setMaxLength(int maxLength) { maxLength_ = maxLength; }
    LengthUnit lengthUnit() const { return lengthUnit_; }
    // The text's length in the edit's unit; -1 when it is not well-formed UTF-8.
    int inputLength(const std::string& text) const;
    // Whether the edit takes this text in place of the one it shows. A text shorter than the
    // one shown is taken even when over the limit: the limit may have shrunk under it.
    InputRefusal refusal(const std::string& text) const;
    // The message for a text over the limit, with the limit for %d; a field may name its
    // limit in its own words (phone numbers), else it is the general one.
    const lang::MessagePair& limitMessage() const;
    void setLimitMessage(const lang::MessagePair& message) { limitMessage_ = &message; }

private:
    int id_;
    ControlKind kind_;
    unsigned styles_;
    int maxLength_;
    LengthUnit lengthUnit_;
    const lang::MessagePair* limitMessage_ = nullptr;
    std::string text_;
    std::vector<std::string> entries_;
    int selection_ = -1;
    bool readOnly_;
    bool enabled_ = true;
    bool visible_;
};

class Dialog {
public:
    explicit Dialog(const DialogTemplate& t);

    const DialogTemplate& dialogTemplate() const { return *template_; }

    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }

    bool has(int id) const { return controls_.count(id) != 0; }
    // Throws std::out_of_range for an id the template does not have: a programming error.
    Control& control(int id);
    const Control& control(int id) const;
    Control& list(int id) { return control(id); }
    Control& edit(int id) { return control(id); }

    // Controls with an id, in template order.
    const std::vector<int>& ids() const { return order_; }

    // Ends the modal run with the given result once the current handler returns.
    void endModal(int result);
    bool ended() const { return ended_; }
    int result() const { return result_; }

private:
    const DialogTemplate* template_;
    std::string title_;
    std::map<int, Control> controls_;
    std::vector<int> order_;
    bool ended_ = false;
    int result_ = 0;
};

}  // namespace qm::ui
