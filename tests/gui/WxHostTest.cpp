// The wx backend with a page of its own: real dialogs, real input events (XTest), and the
// widgets read back after each action.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "GuiDriver.h"
#include "wx/PageWindow.h"
#include "wx/WxHost.h"

namespace qm::wxui {
namespace {

using guitest::Script;
using ui::ControlKind;

// Ids of the test page's controls, matching the template below.
enum : int {
    kEcho = 10, kDigits = 11, kFree = 12, kChoice = 13, kLock = 14, kNested = 15, kHidden = 16
};

const ui::DialogTemplate& testTemplate() {
    // Static, so the reference it returns stays valid for as long as every page built from it
    // exists. Positions and sizes are in dialog units; the first test converts the digits edit's
    // rect to pixels to check the layout. The digits edit takes only digits, at most 5 of them.
    // The label starts hidden, and Enter in an edit chooses the default OK button.
    static const ui::DialogTemplate t{
        900,
        "Test page",
        200,
        120,
        {
            {0, ControlKind::Group, "Frame", {4, 4, 192, 70}},
            {kEcho, ControlKind::Label, "echo", {10, 16, 80, 8}},
            {kDigits, ControlKind::Edit, "", {100, 14, 60, 12}, ui::kDigitsOnly, 5},
            {kFree, ControlKind::Edit, "start", {100, 30, 60, 12}},
            {kChoice, ControlKind::List, "", {100, 46, 80, 60}},
            {kHidden, ControlKind::Label, "hidden", {10, 46, 80, 8}, ui::kHidden},
            {kLock, ControlKind::Button, "Lock", {10, 80, 50, 14}},
            {kNested, ControlKind::Button, "Nested", {70, 80, 50, 14}},
            {ui::kIdOk, ControlKind::Button, "OK", {10, 100, 50, 14}, ui::kDefault},
            {ui::kIdCancel, ControlKind::Button, "Cancel", {70, 100, 50, 14}},
        }};
    return t;
}

// Echoes what is typed into a label, shows the picked entry in the title, locks the
// digits edit, and opens a message and a nested page; can refuse to be cancelled.
class TestPage : public ui::Page {
public:
    explicit TestPage(ui::Host& host) : Page(testTemplate(), host) {}

    void onInit() override {
        // Entries include non-ASCII text, so the title and the list carry UTF-8 both ways.
        dialog().list(kChoice).setEntries({"Alpha", "Beta", "Ünïcode ✓"});
        dialog().list(kChoice).select(0);
    }

    void onNotify(int id, ui::Notify what) override {
        // Counts every notification, whichever kind it is.
        ++notifications;
        if (what == ui::Notify::TextChanged && id == kDigits)
            dialog().control(kEcho).setText("n=" + dialog().edit(kDigits).text());
        if (what == ui::Notify::SelectionChanged && id == kChoice) {
            const ui::Control& list = dialog().list(kChoice);
            dialog().setTitle("Picked " + list.entries()[static_cast<size_t>(list.selection())]);
            // The hidden label shows only while the third entry, index 2, is selected.
            dialog().control(kHidden).setVisible(list.selection() == 2);
        }
        if (what != ui::Notify::Clicked) return;
        if (id == kLock) {
            ui::Control& edit = dialog().edit(kDigits);
            // Each click toggles read-only. Nested is disabled while the edit is locked and
            // enabled again once it is unlocked.
            edit.setReadOnly(!edit.readOnly());
            dialog().control(kNested).setEnabled(!edit.readOnly());
        } else if (id == kNested) {
            host().showMessage("Größe ✓");
            TestPage nested(host());
            nested.dialog().setTitle("Nested");
            // `runModal` blocks until the nested page closes, after the message has been
            // dismissed. Only then is the echo set to "back", which the test waits for.
            nestedResult = host().runModal(nested);
            dialog().control(kEcho).setText("back");
        } else if (id == ui::kIdCancel) {
            // Counted even when the cancel is refused; the page then stays open.
            ++cancels;
            if (!refuseCancel) dialog().endModal(ui::kIdCancel);
        } else {
            // Every other button, such as OK, gets the base page's handling.
            Page::onNotify(id, what);
        }
    }

    bool refuseCancel = false;
    int cancels = 0;
    int notifications = 0;
    int nestedResult = 0;
};

template <typename T>
T* widget(int id) {
    wxDialog* d = guitest::topModal();
    return d ? dynamic_cast<T*>(wxWindow::FindWindowById(id, d)) : nullptr;
}
wxString label(int id) { return widget<wxWindow>(id) ? widget<wxWindow>(id)->GetLabel() : wxString(); }
bool titled(const char* title) { return guitest::topModal() && guitest::topModal()->GetTitle() == wxString::FromUTF8(title); }

TEST(WxHost, BuildsTheWindowFromTheModelAndMirrorsItBothWays) {
    WxHost host;
    TestPage page(host);
    Script script;
    wxRect digitsRect, expectedRect;
    wxColour background;
    // Starts as true, so the check fails if the read step never runs.
    bool hiddenAtStart = true;
    script.until("page shown", [] { return titled("Test page") && widget<wxTextCtrl>(kDigits); })
        .then("read layout",
              [&] {
                  wxDialog* d = guitest::topModal();
                  digitsRect = widget<wxTextCtrl>(kDigits)->GetRect();
                  // Computes the expected rect from the template's dialog units, with the dialog's
                  // own conversion.
                  expectedRect = wxRect(d->ConvertDialogToPixels(wxPoint(100, 14)),
                                        d->ConvertDialogToPixels(wxSize(60, 12)));
                  background = d->GetBackgroundColour();
                  hiddenAtStart = widget<wxWindow>(kHidden)->IsShown();
                  guitest::focus(widget<wxTextCtrl>(kDigits));
              })
        .then("type into the digits edit", [] { guitest::type("123"); })
        .until("digits echoed", [&] { return page.dialog().edit(kDigits).text() == "123" && label(kEcho) == "n=123"; })
        .then("select the third entry", [] {
            guitest::focus(widget<wxChoice>(kChoice));
            // End in the focused choice selects the last entry, index 2, which brings in the
            // Unicode title and the hidden label.
            guitest::key(WXK_END);
        })
        .until("title follows", [] { return titled("Picked Ünïcode ✓"); })
        .until("hidden label shown", [] { return widget<wxWindow>(kHidden)->IsShown(); })
        .then("lock", [] { guitest::click(widget<wxButton>(kLock)); })
        .until("edit read-only", [] { return !widget<wxTextCtrl>(kDigits)->IsEditable() && !widget<wxButton>(kNested)->IsEnabled(); })
        .then("type into the locked edit, then unlock", [] {
            guitest::focus(widget<wxTextCtrl>(kDigits));
            guitest::type("9");
            guitest::click(widget<wxButton>(kLock));  // input arrives in order: after the 9
        })
        .until("unlocked", [] { return widget<wxTextCtrl>(kDigits)->IsEditable(); })
        .then("nothing was typed while locked", [&] {
            // Both the page's model and the real widget still hold "123": the locked edit took
            // nothing.
            EXPECT_EQ(page.dialog().edit(kDigits).text(), "123");
            EXPECT_EQ(widget<wxTextCtrl>(kDigits)->GetValue(), "123");
            guitest::focus(widget<wxTextCtrl>(kFree));
        })
        .then("Enter in an edit", [] { guitest::key(WXK_RETURN); });
    script.begin();
    const int result = host.runModal(page);
    script.Stop();

    EXPECT_EQ(script.failure(), "");
    EXPECT_EQ(result, ui::kIdOk);  // Enter in an edit: the default button
    EXPECT_EQ(digitsRect, expectedRect);
    EXPECT_EQ(background, wxColour(111, 153, 224));
    EXPECT_FALSE(hiddenAtStart);
    EXPECT_EQ(page.dialog().list(kChoice).selection(), 2);
}

// The text of the message box on top, empty while none is.
wxString shownMessage(const WxHost& host) {
    wxDialog* d = guitest::topModal();
    // Skips the page's own window. A message box is told apart by its title "Quillmark".
    if (d == nullptr || d == host.activeWindow() || d->GetTitle() != "Quillmark") return {};
    for (wxWindow* child : d->GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child)) return text->GetLabel();
    return {};
}

// The window blocks nothing itself: a letter typed into a digits-only edit and a paste over
// a limit reach the page, whose rules refuse them; the edit shows what it had, and a message
// says why (once, until the edit changes or the focus leaves it).
TEST(WxHost, RefusedInputLeavesTheEditAsItWasAndSaysWhy) {
    WxHost host;
    TestPage page(host);
    Script script;
    wxString letterMessage, pasteMessage;
    wxString afterLetter, afterPaste;
    script.until("page shown", [] { return titled("Test page") && widget<wxTextCtrl>(kDigits); })
        .then("type digits", [] {
            guitest::focus(widget<wxTextCtrl>(kDigits));
            guitest::type("12");
        })
        .until("digits taken", [&] { return page.dialog().edit(kDigits).text() == "12"; })
        // Actions that open a message run after the script's step: a modal loop inside the
        // step would hold up the script's timer.
        .then("type a letter", [] { wxTheApp->CallAfter([] { guitest::type("a"); }); })
        .until("message shown", [&] { return !(letterMessage = shownMessage(host)).empty(); })
        .then("OK", [] { guitest::key(WXK_RETURN); })
        .until("back in the page", [&] { return titled("Test page"); })
        .then("leave the edit: its next refusal is told again", [&] {
            afterLetter = widget<wxTextCtrl>(kDigits)->GetValue();
            guitest::focus(widget<wxTextCtrl>(kFree));
        })
        .until("focus left", [] { return wxWindow::FindFocus() == widget<wxTextCtrl>(kFree); })
        .then("paste far over the limit", [&] {
            // Seven characters inserted in one change, as a paste brings them (the clipboard
            // itself has no owner on a bare X server).
            guitest::focus(widget<wxTextCtrl>(kDigits));
            widget<wxTextCtrl>(kDigits)->SetInsertionPointEnd();
            // With "12" already in the edit, these 7 characters would make 9, over the limit of 5.
            // The page refuses the whole change, so the edit keeps "12".
            wxTheApp->CallAfter([] { widget<wxTextCtrl>(kDigits)->WriteText("3456789"); });
        })
        .until("message shown", [&] { return !(pasteMessage = shownMessage(host)).empty(); })
        .then("OK", [] { guitest::key(WXK_RETURN); })
        .until("back in the page", [&] { return titled("Test page"); })
        .then("read the edit", [&] { afterPaste = widget<wxTextCtrl>(kDigits)->GetValue(); })
        .then("close", [] { guitest::key(WXK_ESCAPE); });
    script.begin();
    host.runModal(page);
    script.Stop();
    EXPECT_EQ(script.failure(), "");
    EXPECT_EQ(letterMessage, "Only the digits 0-9 are allowed here!");
    EXPECT_EQ(afterLetter, "12");
    EXPECT_EQ(pasteMessage, "The max allowable number of characters is 5!");
    EXPECT_EQ(afterPaste, "12");
    EXPECT_EQ(page.dialog().edit(kDigits).text(), "12");
}

TEST(WxHost, EscapeAndTheCloseBoxCancelUnlessThePageRefuses) {
    WxHost host;
    TestPage page(host);
    // Every cancel is refused until the last step allows it again.
    page.refuseCancel = true;
    Script script;
    script.until("page shown", [] { return titled("Test page"); })
        .then("Escape", [] {
            guitest::focus(widget<wxTextCtrl>(kFree));
            // Escape in an edit is the cancel the page sees as a `kIdCancel` click.
            guitest::key(WXK_ESCAPE);
        })
        .until("cancel refused", [&] { return page.cancels == 1; })
        .then("close box", [] { guitest::topModal()->Close(); })
        .until("close refused", [&] { return page.cancels == 2 && titled("Test page"); })
        .then("allow and close again", [&] {
            page.refuseCancel = false;
            // The third cancel is allowed and ends the page with `kIdCancel`.
            guitest::topModal()->Close();
        });
    script.begin();
    EXPECT_EQ(host.runModal(page), ui::kIdCancel);
    script.Stop();
    EXPECT_EQ(script.failure(), "");
    EXPECT_EQ(page.cancels, 3);
}

TEST(WxHost, HandlersShowMessagesAndNestedPages) {
    WxHost host;
    TestPage page(host);
    Script script;
    wxString messageText;
    script.until("page shown", [] { return titled("Test page"); })
        .then("press Nested", [] {
            guitest::focus(widget<wxButton>(kNested));
            guitest::key(WXK_RETURN);  // Enter on a focused button presses that button
        })
        .until("message shown", [&] {
            wxDialog* d = guitest::topModal();
            // Same test as `shownMessage`: a modal that is not the page and is titled "Quillmark".
            if (d == nullptr || d == host.activeWindow() || d->GetTitle() != "Quillmark") return false;
            for (wxWindow* child : d->GetChildren())
                if (auto* text = dynamic_cast<wxStaticText*>(child)) messageText = text->GetLabel();
            return true;
        })
        .then("OK", [] { guitest::key(WXK_RETURN); })
        .until("nested page shown", [] { return titled("Nested"); })
        .then("outer page is disabled meanwhile", [&] {
            // The outer page has not ended while the nested one is on top.
            EXPECT_FALSE(page.dialog().ended());
            guitest::focus(widget<wxTextCtrl>(kFree));
            // Escape in the nested page cancels it, and that result becomes `nestedResult`.
            guitest::key(WXK_ESCAPE);
        })
        .until("back in the outer page", [] { return titled("Test page") && label(kEcho) == "back"; })
        .then("close", [] { guitest::key(WXK_ESCAPE); });
    script.begin();
    EXPECT_EQ(host.runModal(page), ui::kIdCancel);
    script.Stop();
    EXPECT_EQ(script.failure(), "");
    EXPECT_EQ(messageText, wxString::FromUTF8("Größe ✓"));
    EXPECT_EQ(page.nestedResult, ui::kIdCancel);
}

TEST(WxHost, FolderPickerIsReplaceable) {
    WxHost host;
    std::string asked;
    // The replaced chooser gets the current folder and its answer comes back unchanged, without a
    // real dialog being shown.
    host.setFolderPicker([&](wxWindow*, const std::string& current) -> std::optional<std::string> {
        asked = current;
        return "/media/card";
    });
    EXPECT_EQ(host.pickFolder("/start"), "/media/card");
    EXPECT_EQ(asked, "/start");
    // An empty optional is a cancelled chooser, which `pickFolder` passes on as `nullopt`.
    host.setFolderPicker([](wxWindow*, const std::string&) { return std::optional<std::string>(); });
    EXPECT_EQ(host.pickFolder("/start"), std::nullopt);
}

}  // namespace
}  // namespace qm::wxui
