/*
 * Drives the whole program through a scripted host and an in-memory settings store. run shows the
 * main window and, from it, the camera page, and each queued step acts on the next page shown, in
 * order. The tests check the titles shown, that every step was used, what the store holds after a
 * run and that a second run reads it back. They also check that a store which cannot be saved is
 * reported once, before any window.
 */
#include "program/Program.h"

#include <gtest/gtest.h>

#include "app/MainDialog.h"
#include "app/MemorySettingsStore.h"
#include "app/SystemLanguage.h"
#include "ui/ScriptedHost.h"

namespace qm::program {
namespace {

using app::SettingsStore;
using Key = SettingsStore::Key;
using namespace app::main_ids;

// Fixture for the tests: a fresh host whose steps are consumed page by page, and a store that
// starts empty.
struct ProgramTest : ::testing::Test {
    ui::ScriptedHost host;
    app::MemorySettingsStore store;
};

TEST_F(ProgramTest, ClosingTheMainWindowEndsTheProgram) {
    host.steps.push_back([](ui::Page& p) { p.userCancel(); });
    run(host, store, app::kLangIdEnglish);
    EXPECT_EQ(host.shownTitles, std::vector<std::string>{"Quillmark"});
    // Every queued step ran, and only the main window was shown.
    EXPECT_TRUE(host.steps.empty());
}

TEST_F(ProgramTest, ChoicesPersistAcrossMainWindowsAndRuns) {
    host.steps.push_back([](ui::Page& p) {
        p.userSelect(kLanguageList, 2);
        p.userSelect(kModelList, 4);
        // Opening the camera page stores the choices one above the zero-based selection: selection
        // 2 is stored as 3 and 4 as 5, as checked after run.
        p.userClick(kCameraSetup);
    });
    host.steps.push_back([](ui::Page& p) { p.userCancel(); });  // the camera page: Exit
    ui::Control* reopened = nullptr;
    int languageSel = -1, modelSel = -1;
    // Runs on the main window that reopens after the camera page closes; the captured values are
    // read only after run returns.
    host.steps.push_back([&](ui::Page& p) {
        reopened = &p.dialog().control(kModelList);
        languageSel = p.dialog().control(kLanguageList).selection();
        modelSel = reopened->selection();
        p.userCancel();
    });
    run(host, store, app::kLangIdEnglish);
    ASSERT_EQ(host.shownTitles.size(), 3u);
    // Title of the camera page opened for model selection 4.
    EXPECT_EQ(host.shownTitles[1], "Quillmark 2806");
    EXPECT_EQ(host.shownTitles[2], "Quillmark");
    EXPECT_EQ(languageSel, 2);
    EXPECT_EQ(modelSel, 4);
    EXPECT_EQ(store.value(Key::Language), 3u);
    EXPECT_EQ(store.value(Key::Model), 5u);

    // A new run starts from what was stored.
    host.shownTitles.clear();
    host.steps.push_back([&](ui::Page& p) {
        languageSel = p.dialog().control(kLanguageList).selection();
        modelSel = p.dialog().control(kModelList).selection();
        p.userCancel();
    });
    run(host, store, app::kLangIdEnglish);
    EXPECT_EQ(languageSel, 2);
    EXPECT_EQ(modelSel, 4);
}

// Settings that cannot be saved (something else where the file belongs) are told once, in the
// language start-up chose, before the main window; the program then runs on its defaults.
TEST_F(ProgramTest, SettingsThatCannotBeSavedAreToldOnceAtStart) {
    struct Case {
        int systemLanguage;
        std::string message;
    };
    const std::string place = "/home/u/.config/quillmark/settings.ini";
    const Case cases[] = {
        {app::kLangIdEnglish,
         "The settings cannot be saved: " + place +
             " is not a regular file. The program uses its defaults."},
        {app::kLangIdChinese, "无法保存设置：" + place + " 不是普通文件。程序将使用默认设置。"},
    };
    for (const Case& c : cases) {
        ui::ScriptedHost h;
        app::MemorySettingsStore blocked;
        blocked.unavailable = true;
        blocked.blocked = place;
        // Counted inside the first step, so a count of one shows the message came before the main
        // window.
        std::size_t messagesAtMainWindow = 0;
        h.steps.push_back([&](ui::Page& p) {
            messagesAtMainWindow = h.messages.size();
            p.userClick(kCameraSetup);
        });
        h.steps.push_back([](ui::Page& p) { p.userCancel(); });
        h.steps.push_back([](ui::Page& p) { p.userCancel(); });
        run(h, blocked, c.systemLanguage);
        EXPECT_EQ(messagesAtMainWindow, 1u);
        EXPECT_EQ(h.messages, std::vector<std::string>{c.message});
        // Main window, camera page, main window again: reopening adds no second message.
        EXPECT_EQ(h.shownTitles.size(), 3u);
    }
}

}  // namespace
}  // namespace qm::program
