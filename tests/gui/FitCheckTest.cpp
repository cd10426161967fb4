// Every dialog the program can show, in every language and for every model, built as a real
// window with the pinned test font: each text a control can show (labels, buttons, every
// list entry, numbers and read-only edits) must fit its control as the toolkit draws it,
// no two controls may overlap, and each dialog must fit a 1366x768 laptop screen.
// A page added to the factory is checked here the moment it exists.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/ModelTable.h"
#include "lang/Languages.h"
#include "program/DialogCatalogue.h"
#include "ui/ScriptedHost.h"
#include "wx/PageWindow.h"

namespace qm::wxui {
namespace {

// A 768-pixel screen less a panel and a title bar. Without a window manager the window
// has no frame of its own, so the title bar is allowed for here.
constexpr int kMaxWindowHeight = 700;
constexpr int kTitleBarAllowance = 40;

TEST(FitCheck, EveryDialogInEveryLanguageAndModel) {
    std::map<std::string, std::string> problems;  // problem -> where it was seen first
    std::set<int> measured;
    ui::ScriptedHost host;
    for (int language = 1; language <= lang::kLanguageCount; ++language) {
        program::forEachDialog(language, host, [&](ui::Page& page, const std::string& where) {
            const std::string context = "language " + std::to_string(language) + ", " + where;
            PageWindow window(nullptr, page);
            window.pushModel();
            for (const std::string& p : window.fitProblems()) problems.emplace(p, context);
            const int id = page.dialog().dialogTemplate().id;
            const int height = window.GetSize().y + kTitleBarAllowance;
            if (height > kMaxWindowHeight)
                problems.emplace("dialog " + std::to_string(id) + " is " + std::to_string(height) +
                                     " px high with its title bar",
                                 context);
            measured.insert(id);
        });
    }

    std::string report;
    for (const auto& [problem, where] : problems) report += "  " + problem + " (" + where + ")\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << report;
    // The main window, the About box and at least the standard camera page were measured.
    EXPECT_TRUE(measured.count(102) && measured.count(100) && measured.count(app::pages::kCamera129));
    for (int page : {app::pages::kSmtp143, app::pages::kSmtp147})
        EXPECT_TRUE(measured.count(page)) << "page " << page << " was not measured";
}

// The check itself: a control across a frame's edge, and one over a frame's title, are
// reported; a control wholly inside or outside a frame is not.
TEST(FitCheck, ReportsControlsAcrossAFrameOrOverItsTitle) {
    using ui::ControlKind;
    static const ui::DialogTemplate t{
        901,
        "Frames",
        200,
        100,
        {
            {0, ControlKind::Group, "Title", {4, 4, 100, 60}},
            {10, ControlKind::Edit, "", {80, 24, 60, 12}},  // across the right edge
            {11, ControlKind::Edit, "", {10, 4, 30, 12}},   // over the title
            {12, ControlKind::Edit, "", {10, 44, 30, 12}},  // inside
            {13, ControlKind::Edit, "", {150, 44, 30, 12}}, // outside
        }};
    ui::ScriptedHost host;
    ui::Page page(t, host);
    PageWindow window(nullptr, page);
    window.pushModel();
    std::string all;
    for (const std::string& p : window.fitProblems()) all += p + "\n";
    EXPECT_NE(all.find("edit 10 crosses its frame"), std::string::npos) << all;
    EXPECT_NE(all.find("edit 11 covers its frame's title"), std::string::npos) << all;
    EXPECT_EQ(all.find("edit 12"), std::string::npos) << all;
    EXPECT_EQ(all.find("edit 13"), std::string::npos) << all;
}

}  // namespace
}  // namespace qm::wxui
