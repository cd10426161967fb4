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

struct ProgramTest : ::testing::Test {
    ui::ScriptedHost host;
    app::MemorySettingsStore store;
};

TEST_F(ProgramTest, ClosingTheMainWindowEndsTheProgram) {
    host.steps.push_back([](ui::Page& p) { p.userCancel(); });
    run(host, store, app::kLangIdEnglish);
    EXPECT_EQ(host.shownTitles, std::vector<std::string>{"Quillmark"});
    EXPECT_TRUE(host.steps.empty());
}

TEST_F(ProgramTest, ChoicesPersistAcrossMainWindowsAndRuns) {
    host.steps.push_back([](ui::Page& p) {
        p.userSelect(kLanguageList, 2);
        p.userSelect(kModelList, 4);
        p.userClick(kCameraSetup);
    });
    host.steps.push_back([](ui::Page& p) { p.userCancel(); });  // the camera page: Exit
    ui::Control* reopened = nullptr;
    int languageSel = -1, modelSel = -1;
    host.steps.push_back([&](ui::Page& p) {
        reopened = &p.dialog().control(kModelList);
        languageSel = p.dialog().control(kLanguageList).selection();
        modelSel = reopened->selection();
        p.userCancel();
    });
    run(host, store, app::kLangIdEnglish);
    ASSERT_EQ(host.shownTitles.size(), 3u);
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

}  // namespace
}  // namespace qm::program
