#include "program/Program.h"

#include <gtest/gtest.h>

#include "app/MainDialog.h"
#include "app/MemorySettingsStore.h"
#include "app/ModelTable.h"
#include "app/SystemLanguage.h"
#include "program/PageFactory.h"
#include "ui/ScriptedHost.h"

namespace qm::program {
namespace {

using app::SettingsStore;
using Key = SettingsStore::Key;
using namespace app::main_ids;

TEST(ModelTable, PagesPerModelAndUnlistedFallback) {
    using namespace app::pages;
    const struct {
        int model;
        int camera, mms, smtp;
        const char* title;
    } cases[] = {
        {1, kCamera129, kMms130, kSmtp147, "Quillmark 2804"},
        {2, kCamera140, kMms142, kSmtp147, "Quillmark 3904"},
        {3, kCamera129, kMms130, kSmtp147, "Quillmark 2804"},
        {4, kCamera140, kMms142, kSmtp143, "Quillmark 3904"},
        {5, kCamera129, kMms130, kSmtp147, "Quillmark 2806"},
        {6, kCamera148, kMms130, kSmtp147, "Quillmark 2809"},
        {7, kCamera140, kMms142, kSmtp143, "Quillmark 3906"},
        {8, kCamera157, kMms142, kSmtp143, "Quillmark 3909"},
        {9, kCamera148, kMms130, kSmtp147, "Quillmark 2811"},
        {10, kCamera157, kMms142, kSmtp143, "Quillmark 3911"},
        {11, kCamera149, kMms130, kSmtp147, "Quillmark 2815"},
        {12, kCamera149, kMms130, kSmtp147, "Quillmark 2815"},
        {13, kCamera129, kMms142, kSmtp143, "Quillmark 2815"},
        {14, kCamera163, kMms130, kSmtp147, "Quillmark 1407"},
        {15, kCamera129, kMms142, kSmtp143, "Quillmark 2804 1080P"},
        {16, kCamera129, kMms142, kSmtp143, "Quillmark 2806 1080P"},
        {17, kCamera129, kMms142, kSmtp143, "Quillmark 2811 1080P"},
        {0, kCamera129, kMms130, kSmtp147, "Quillmark"},
        {25, kCamera129, kMms130, kSmtp147, "Quillmark"},
    };
    for (const auto& c : cases) {
        const app::ModelInfo& m = app::modelInfo(c.model);
        EXPECT_EQ(m.cameraPage, c.camera) << c.model;
        EXPECT_EQ(m.mmsPage, c.mms) << c.model;
        EXPECT_EQ(m.smtpPage, c.smtp) << c.model;
        EXPECT_EQ(app::pageTitle(c.model), c.title) << c.model;
    }
}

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
