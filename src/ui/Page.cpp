/*
 * Implements Page: each user* call checks the control's enabled and read-only state, and for edits
 * the input rules, before it updates the model and calls onNotify. Refusals are told through
 * host() and remembered in told_, so each is told once per field until its text changes or the
 * focus leaves it. quietly() swaps host() for a QuietHost while an action runs, counted by depth
 * so that nested calls stay quiet. open() runs onInit before the watch's opened, so a watch sees
 * the values the page set up.
 */
#include "ui/Page.h"

#include "lang/Languages.h"

namespace qm::ui {

// Forwards every service but the messages, which it drops.
class Page::QuietHost : public Host {
public:
    explicit QuietHost(Host& host) : host_(host) {}
    void showMessage(const std::string&) override {}
    void showNote(const std::string&) override {}
    void showWarning(const std::string&) override {}
    void fileWritten(const std::string& folder, const std::string& name) override {
        host_.fileWritten(folder, name);
    }
    std::optional<std::string> pickFolder(const std::string& current) override {
        return host_.pickFolder(current);
    }
    bool askYesNo(const std::string&, const std::string&, const std::string&) override {
        // Answers No without asking, as a host that cannot ask does.
        return false;
    }
    LocalTime now() override { return host_.now(); }
    bool openUrl(const std::string& url) override { return host_.openUrl(url); }
    int runModal(Page& page) override { return host_.runModal(page); }

private:
    Host& host_;
};

Page::Page(const DialogTemplate& t, Host& host) : dialog_(t), host_(host) {}

Page::~Page() = default;

Host& Page::host() { return quiet_ > 0 ? *quietHost_ : host_; }

void Page::quietly(const std::function<void()>& action) {
    // Made on first use and kept, so repeated quietly() calls reuse one wrapper.
    if (!quietHost_) quietHost_ = std::make_unique<QuietHost>(host_);
    ++quiet_;
    try {
        action();
    } catch (...) {
        // Restores the depth before rethrowing, so an exception from action does not leave later
        // messages silenced.
        --quiet_;
        throw;
    }
    --quiet_;
}

void Page::open() {
    onInit();
    if (watch_) watch_->opened(*this);
}

void Page::shown() {
    if (watch_) watch_->shown(*this);
}

void Page::closed() {
    if (watch_) watch_->closed(*this);
}

void Page::folderChosen() {
    if (watch_) watch_->folderChosen(*this);
}

void Page::onNotify(int id, Notify what) {
    if (what != Notify::Clicked) return;
    if (id == kIdOk || id == kIdCancel) dialog_.endModal(id);
}

void Page::userClick(int id) {
    // An id the dialog lacks still reaches onNotify, so OK and Cancel end the run even on a
    // template without those buttons; only a known control that is disabled is ignored.
    if (dialog_.has(id) && !dialog_.control(id).enabled()) return;
    onNotify(id, Notify::Clicked);
}

void Page::userSelect(int id, int index) {
    // Throws for an unknown id through Dialog::control; the selection is set before the handler
    // runs, and an index out of range becomes -1.
    Control& c = dialog_.control(id);
    if (!c.enabled()) return;
    c.select(index);
    onNotify(id, Notify::SelectionChanged);
}

int Page::messageLanguage() const { return lang::kEnglish; }

void Page::userType(int id, std::string text) {
    Control& c = dialog_.control(id);
    if (!c.enabled() || c.readOnly()) return;
    if (const InputRefusal why = c.refusal(text); why != InputRefusal::None) {
        refuse(id, why);
        return;
    }
    // Only a changed text re-arms the message; typing the same text again keeps the field marked
    // as told.
    if (text != c.text()) told_.erase(id);
    c.setText(std::move(text));
    onNotify(id, Notify::TextChanged);
}

// One message per refused field until its text changes or the focus leaves it: a user who
// holds a key down or pastes twice is told once, not once per character.
void Page::refuse(int id, InputRefusal why) {
    if (told_.count(id)) return;
    const int language = messageLanguage();
    const Control& c = dialog_.control(id);
    switch (why) {
        case InputRefusal::TooLong:
            // The limit message gets maxLength for its %d, e.g. 40 for a 40-character edit.
            host().showMessage(lang::format(lang::pick(c.limitMessage(), language), c.maxLength()));
            break;
        case InputRefusal::NotDigits:
            host().showMessage(lang::pick(lang::msg::kInputDigitsOnly, language));
            break;
        case InputRefusal::NotPlainText:
            host().showMessage(lang::pick(lang::msg::kInputControlCharacter, language));
            break;
        case InputRefusal::None:
            return;
    }
    // After the message: a window loses and regains the focus while the message is shown.
    told_.insert(id);
}

void Page::userEnter(int focusedButton) {
    if (focusedButton > 0 && dialog_.has(focusedButton) &&
        dialog_.control(focusedButton).kind() == ControlKind::Button) {
        userClick(focusedButton);
        return;
    }
    // Checked only after the focused-button case, so Enter on a button presses it even on a page
    // whose EnterKey is Nothing.
    if (dialog_.dialogTemplate().enter == EnterKey::Nothing) return;
    for (int id : dialog_.ids()) {
        const Control& c = dialog_.control(id);
        // The first kDefault button in template order wins; with none, OK is clicked, which the
        // default onNotify turns into endModal(kIdOk).
        if (c.kind() == ControlKind::Button && (c.styles() & kDefault)) {
            userClick(id);
            return;
        }
    }
    userClick(kIdOk);
}

}  // namespace qm::ui
