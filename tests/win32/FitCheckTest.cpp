// Every dialog the program can show, in every language and for every model, built as a real
// Win32 dialog with the dialog font under Wine: each text a control can show (labels, buttons,
// every list entry, numbers and read-only edits) must fit its control as the system draws it,
// no two controls may overlap, each label must stand level with the control beside it, and each
// dialog must fit a 1366x768 laptop screen.
// Runs on a display (tests/win32/run_with_wine_display.sh).

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/ModelTable.h"
#include "lang/Languages.h"
#include "program/DialogCatalogue.h"
#include "ui/ScriptedHost.h"
#include "win32/PageWindow.h"

namespace qm::win32 {
namespace {

// A 768-pixel screen less a panel, the window's title bar included.
constexpr int kMaxWindowHeight = 700;

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
}

TEST(Win32FitCheck, EveryDialogInEveryLanguageAndModel) {
    std::map<std::string, std::string> problems;  // problem -> where it was seen first
    std::set<int> measured;
    ui::ScriptedHost host;
    for (int language = 1; language <= lang::kLanguageCount; ++language) {
        program::forEachDialog(language, host, [&](ui::Page& page, const std::string& where) {
            const std::string context = "language " + std::to_string(language) + ", " + where;
            PageWindow window(page, nullptr);
            window.pushModel();
            for (const std::string& p : window.fitProblems()) problems.emplace(p, context);
            const int id = page.dialog().dialogTemplate().id;
            RECT r;
            GetWindowRect(window.handle(), &r);
            if (r.bottom - r.top > kMaxWindowHeight)
                problems.emplace("dialog " + std::to_string(id) + " is " +
                                     std::to_string(r.bottom - r.top) + " px high",
                                 context);
            measured.insert(id);
        });
    }
    std::string report;
    for (const auto& [problem, where] : problems) report += "  " + problem + " (" + where + ")\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << report;
    EXPECT_TRUE(measured.count(102) && measured.count(100) && measured.count(app::pages::kCamera129));
    for (int page : {app::pages::kMms130, app::pages::kMms142, app::pages::kSmtp143, app::pages::kSmtp147})
        EXPECT_TRUE(measured.count(page)) << "page " << page << " was not measured";
}

// The check itself finds what it is for: a label too narrow for its text, a list too narrow
// for an entry, a button too small, controls across a frame or over its title, and framed
// controls that touch; controls that are sound are not reported.
TEST(Win32FitCheck, ReportsWhatDoesNotFit) {
    using ui::ControlKind;
    static const ui::DialogTemplate t{
        901,
        "Frames",
        240,
        120,
        {
            {0, ControlKind::Group, "Title", {4, 4, 100, 60}},
            {10, ControlKind::Edit, "", {80, 24, 60, 12}},   // across the right edge
            {11, ControlKind::Edit, "", {10, 4, 30, 12}},    // over the title
            {12, ControlKind::Edit, "", {10, 44, 30, 12}},   // inside
            {13, ControlKind::Edit, "", {150, 44, 30, 12}},  // outside, touching 14
            {14, ControlKind::Edit, "", {180, 44, 30, 12}},
            {20, ControlKind::Label, "A label far too long for its place", {10, 70, 30, 8}},
            {21, ControlKind::Label, "Fits", {10, 84, 60, 8}},
            {22, ControlKind::List, "", {120, 70, 40, 60}},
            {23, ControlKind::Button, "A button with a long caption", {170, 90, 30, 14}},
        }};
    ui::ScriptedHost host;
    ui::Page page(t, host);
    page.dialog().list(22).setEntries({"On", "An entry much wider than its list"});
    page.dialog().list(22).select(0);
    PageWindow window(page, nullptr);
    window.pushModel();
    const std::string all = joined(window.fitProblems());
    for (const char* expected : {"edit 10 crosses its frame", "edit 11 covers its frame's title",
                                 "edit 13 and edit 14 touch", "label 20 \"A label far too long",
                                 "list 22 \"An entry much wider", "button 23 \"A button"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << " missing in:\n" << all;
    for (const char* sound : {"edit 12", "label 21", "\"On\""})
        EXPECT_EQ(all.find(sound), std::string::npos) << sound << " reported in:\n" << all;
}

// Rows line up as the window is made: an edit and a list whose middles lie a few pixels apart
// take one top and height, and labels drawn off their row (above the edit, beside a button)
// are centred on it; a label moved off its row afterwards is reported.
TEST(Win32FitCheck, RowsLineUpAndALabelOffItsRowIsReported) {
    using ui::ControlKind;
    static const ui::DialogTemplate t{
        902,
        "Rows",
        220,
        70,
        {
            {30, ControlKind::Label, "Edit", {10, 6, 40, 8}},  // its middle 5 units above the edit's
            {31, ControlKind::Edit, "", {60, 8, 40, 14}},
            {32, ControlKind::List, "", {110, 10, 40, 60}},  // a closed list is lower than the edit
            {34, ControlKind::Label, "Button", {110, 40, 40, 8}},
            {33, ControlKind::Button, "Go", {160, 40, 40, 14}},
        }};
    ui::ScriptedHost host;
    ui::Page page(t, host);
    page.dialog().list(32).setEntries({"On"});
    PageWindow window(page, nullptr);
    window.pushModel();
    auto rect = [&](int id) {
        RECT r;
        GetWindowRect(GetDlgItem(window.handle(), id), &r);
        MapWindowPoints(nullptr, window.handle(), reinterpret_cast<POINT*>(&r), 2);
        return r;
    };
    const RECT edit = rect(31), list = rect(32);
    EXPECT_EQ(edit.top, list.top);
    EXPECT_EQ(edit.bottom, list.bottom);
    const std::string aligned = joined(window.fitProblems());
    EXPECT_EQ(aligned.find("off the middle"), std::string::npos) << aligned;

    const RECT label = rect(30);
    SetWindowPos(GetDlgItem(window.handle(), 30), nullptr, label.left, label.top + 5, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    const std::string moved = joined(window.fitProblems());
    EXPECT_NE(moved.find("label 30 is 5 px off the middle of its row"), std::string::npos) << moved;
    EXPECT_EQ(moved.find("label 34"), std::string::npos) << moved;
}

}  // namespace
}  // namespace qm::win32
