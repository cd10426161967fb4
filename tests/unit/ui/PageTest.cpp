/*
 * Checks that Page turns simulated user actions into model changes and onNotify calls, through a
 * RecordingPage that logs each notification before passing it on. Actions on read-only or disabled
 * controls change nothing and raise no notification. Enter goes to a focused button, or else does
 * what the template's enter choice says, and ScriptedHost.runModal returns kIdCancel for a page
 * its step leaves open.
 */
#include "ui/Page.h"

#include <gtest/gtest.h>

#include "ui/ScriptedHost.h"

namespace qm::ui {
namespace {

const DialogTemplate kTemplate{1, "t", 100, 100,
                               {{kIdOk, ControlKind::Button, "OK", {}},
                                {5, ControlKind::Button, "Go", {}, kDefault},
                                {6, ControlKind::Edit, "", {}, kReadOnly},
                                {7, ControlKind::List, "", {}}}};

struct RecordingPage : Page {
    using Page::Page;
    // Logs before forwarding, so seen holds every notification even when Page's own handling acts
    // on it.
    void onNotify(int id, Notify what) override {
        seen.emplace_back(id, what);
        Page::onNotify(id, what);
    }
    std::vector<std::pair<int, Notify>> seen;
};

TEST(Page, UserActionsUpdateModelThenNotify) {
    ScriptedHost host;
    RecordingPage p(kTemplate, host);
    p.dialog().control(7).setEntries({"a", "b"});
    p.userSelect(7, 1);
    EXPECT_EQ(p.dialog().control(7).selection(), 1);
    p.userType(6, "x");  // read-only: ignored
    EXPECT_EQ(p.dialog().control(6).text(), "");
    p.dialog().control(6).setReadOnly(false);
    p.userType(6, "x");
    EXPECT_EQ(p.dialog().control(6).text(), "x");
    p.dialog().control(5).setEnabled(false);
    p.userClick(5);  // disabled: ignored
    // The ignored typing and the ignored click add nothing, so only the selection and the second,
    // editable typing appear.
    const std::vector<std::pair<int, Notify>> want{{7, Notify::SelectionChanged},
                                                   {6, Notify::TextChanged}};
    EXPECT_EQ(p.seen, want);
}

TEST(Page, EnterPressesTheDefaultButtonAndEscapeCancels) {
    ScriptedHost host;
    RecordingPage p(kTemplate, host);
    // With no control given, Enter presses button 5, the kDefault one; pressing it does not end
    // the dialog.
    p.userEnter();
    ASSERT_EQ(p.seen.size(), 1u);
    EXPECT_EQ(p.seen[0].first, 5);
    EXPECT_FALSE(p.dialog().ended());
    p.userCancel();
    EXPECT_TRUE(p.dialog().ended());
    EXPECT_EQ(p.dialog().result(), kIdCancel);
}

// Enter on a button presses it; elsewhere the template decides: the default button, or nothing.
TEST(Page, EnterPressesTheFocusedButtonElseWhatTheTemplateSays) {
    ScriptedHost host;
    DialogTemplate quiet = kTemplate;
    quiet.enter = EnterKey::Nothing;
    const DialogTemplate* templates[] = {&kTemplate, &quiet};
    for (const DialogTemplate* t : templates) {
        RecordingPage p(*t, host);
        p.userEnter(kIdOk);
        p.userEnter(6);  // an edit, not a button
        p.userEnter(0);
        std::vector<std::pair<int, Notify>> want{{kIdOk, Notify::Clicked}};
        // With the default template, Enter on edit 6 and on id 0 each press button 5, so two
        // clicks of 5 follow the kIdOk click; with EnterKey::Nothing only the kIdOk click remains.
        if (t == &kTemplate) want.insert(want.end(), 2, {5, Notify::Clicked});
        EXPECT_EQ(p.seen, want) << (t == &quiet ? "Enter does nothing" : "default button");
    }
}

TEST(Page, ScriptedHostCancelsAPageItsStepLeavesOpen) {
    ScriptedHost host;
    RecordingPage p(kTemplate, host);
    // The page's step leaves the dialog open, so runModal returns kIdCancel, and shownTitles
    // records the caption "t" once.
    EXPECT_EQ(host.runModal(p), kIdCancel);
    EXPECT_EQ(host.shownTitles, std::vector<std::string>{"t"});
}

}  // namespace
}  // namespace qm::ui
