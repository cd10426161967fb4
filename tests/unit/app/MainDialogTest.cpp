/*
 * Tests the main window as a user drives it: how it opens from stored settings, how choosing a
 * language or model changes the shared state and the store, and what each button does. The fixture
 * seeds an in-memory settings store, and each test sets stored values or state fields and then
 * calls open(), which builds a MainDialog over the same host, state and store and runs onInit.
 * After that the test reads controls of the last opened dialog and drives it through userSelect,
 * userClick, userEnter and userCancel.
 */
#include "app/MainDialog.h"

#include <gtest/gtest.h>

#include "app/MemorySettingsStore.h"
#include "app/ModelTable.h"
#include "ui/ScriptedHost.h"

namespace qm::app {
namespace {

using namespace main_ids;
using Key = SettingsStore::Key;

// The store starts as existing, with language 2, model 1 and TV mode 0. A test that needs other
// stored values changes store.values before open(), because onInit reads them then.
struct MainDialogTest : ::testing::Test {
    MainDialogTest() {
        store.exists = true;
        store.values = {{Key::Language, 2}, {Key::Model, 1}, {Key::TvMode, 0}};
    }
    // Each call replaces the previous dialog, while state and store carry over, so a test may open
    // several times in a row.
    MainDialog& open() {
        dialog = std::make_unique<MainDialog>(host, state, store);
        dialog->onInit();
        return *dialog;
    }
    // Reads from the last dialog open() built, so it needs open() first.
    const ui::Control& control(int id) { return dialog->dialog().control(id); }

    ui::ScriptedHost host;
    AppState state;
    MemorySettingsStore store;
    std::unique_ptr<MainDialog> dialog;
};

// Model numbers start at 1 and list selections at 0: stored model 5 selects entry 4, and
// state.modelIndex takes 5. Stored language 2 likewise selects entry 1.
TEST_F(MainDialogTest, OpensWithListsLabelsAndStoredModel) {
    store.values[Key::Model] = 5;
    MainDialog& d = open();
    EXPECT_EQ(d.dialog().title(), "Quillmark");
    EXPECT_EQ(control(kLanguageList).entries().size(), 13u);
    EXPECT_EQ(control(kLanguageList).entries()[0], "Chinese");
    EXPECT_EQ(control(kLanguageList).selection(), 1);
    EXPECT_EQ(control(kModelList).entries().size(), 17u);
    EXPECT_EQ(control(kModelList).entries()[4], "Qmk 2806MG");
    EXPECT_EQ(control(kModelList).selection(), 4);
    EXPECT_EQ(state.modelIndex, 5);
    EXPECT_TRUE(control(kUpdate).visible());
    EXPECT_EQ(control(kCameraSetup).text(), "Camera Setup");
    EXPECT_EQ(control(kSmtpSetup).text(), "Smtp Setup");
    EXPECT_EQ(control(kVersion).text(), "Version:1.3.041");
}

// Language 13 selects entry 12. The first entry reads "中文" only when the system is Chinese or
// Chinese was chosen on a foreign system. The last case shows that a Chinese system with language
// 2 still shows "Chinese".
TEST_F(MainDialogTest, LanguageSelectionAtOpening) {
    const struct {
        int languageIndex;
        bool systemChinese, chineseForeign;
        int entry;
        const char* chineseEntry;
    } cases[] = {
        {1, true, false, 0, "中文"},   {1, false, true, 0, "中文"},
        {2, false, false, 1, "Chinese"}, {13, false, false, 12, "Chinese"},
        {2, true, false, 1, "Chinese"},
    };
    for (const auto& c : cases) {
        state.languageIndex = c.languageIndex;
        state.systemIsChinese = c.systemChinese;
        state.chineseOnForeignSystem = c.chineseForeign;
        open();
        EXPECT_EQ(control(kLanguageList).selection(), c.entry) << c.languageIndex;
        EXPECT_EQ(control(kLanguageList).entries()[0], c.chineseEntry) << c.languageIndex;
    }
}

// Entry 0 gives language 1, sets the foreign-system flag and stores 1. Entry 2 then gives language
// 3, clears the flag and shows German texts.
TEST_F(MainDialogTest, ChoosingChineseOnForeignSystemShowsChineseAndStoresOne) {
    MainDialog& d = open();
    d.userSelect(kLanguageList, 0);
    EXPECT_EQ(state.languageIndex, 1);
    EXPECT_TRUE(state.chineseOnForeignSystem);
    EXPECT_EQ(store.value(Key::Language), 1u);
    EXPECT_EQ(control(kLanguageList).entries()[0], "中文");
    EXPECT_EQ(control(kLanguageList).selection(), 0);
    EXPECT_EQ(control(kCameraSetup).text(), "相机设置");
    EXPECT_EQ(control(kAbout).text(), "关于");

    d.userSelect(kLanguageList, 2);
    EXPECT_EQ(state.languageIndex, 3);
    EXPECT_FALSE(state.chineseOnForeignSystem);
    EXPECT_EQ(store.value(Key::Language), 3u);
    EXPECT_EQ(control(kCameraSetup).text(), "Kamera Installation");
    EXPECT_EQ(control(kLanguageList).selection(), 2);
}

TEST_F(MainDialogTest, ChoosingChineseOnChineseSystemShowsChinese) {
    state.systemIsChinese = true;
    MainDialog& d = open();
    d.userSelect(kLanguageList, 0);
    EXPECT_EQ(state.languageIndex, 1);
    EXPECT_EQ(store.value(Key::Language), 1u);
    EXPECT_EQ(control(kLanguageList).entries()[0], "中文");
    EXPECT_EQ(control(kCameraSetup).text(), "相机设置");
    EXPECT_EQ(control(kVersion).text(), "程序版本:1.3.041");
}

// Expected buttons per model: 11, 12 and 14 disable both MMS and SMTP, 1 and 2 disable only SMTP,
// and camera setup stays enabled for every model.
TEST_F(MainDialogTest, ModelChangeStoresAndEnablesButtonsPerModel) {
    MainDialog& d = open();
    for (int model = 1; model <= kModelCount; ++model) {
        d.userSelect(kModelList, model - 1);
        EXPECT_EQ(state.modelIndex, model);
        EXPECT_EQ(store.value(Key::Model), static_cast<uint32_t>(model));
        const bool noMms = model == 11 || model == 12 || model == 14;
        const bool noSmtp = noMms || model == 1 || model == 2;
        EXPECT_EQ(control(kMmsSetup).enabled(), !noMms) << model;
        EXPECT_EQ(control(kSmtpSetup).enabled(), !noSmtp) << model;
        EXPECT_TRUE(control(kCameraSetup).enabled());
    }
}

// Stored model 0 is unlisted: nothing is selected (-1) and both setup buttons stay enabled.
TEST_F(MainDialogTest, UnlistedModelEnablesBothButtonsAndSelectsNothing) {
    store.values[Key::Model] = 0;
    open();
    EXPECT_EQ(control(kModelList).selection(), -1);
    EXPECT_TRUE(control(kMmsSetup).enabled());
    EXPECT_TRUE(control(kSmtpSetup).enabled());
}

// Update opens the download page through the host. When the browser fails, one message holds the
// address instead. About shows a window without ending the dialog, and MMS setup ends it with its
// own id as the result.
TEST_F(MainDialogTest, ButtonsEndTheRunOrActWithoutEnding) {
    MainDialog& d = open();
    d.userClick(kUpdate);
    EXPECT_EQ(host.openedUrls, std::vector<std::string>{kDownloadPage});
    EXPECT_TRUE(host.messages.empty());
    // No browser: a message gives the address to copy.
    host.browserWorks = false;
    d.userClick(kUpdate);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].find(kDownloadPage), std::string::npos) << host.messages[0];
    d.userClick(kAbout);
    EXPECT_EQ(host.shownTitles, std::vector<std::string>{"About Setup"});
    EXPECT_FALSE(d.dialog().ended());
    d.userClick(kMmsSetup);
    EXPECT_TRUE(d.dialog().ended());
    EXPECT_EQ(d.dialog().result(), kMmsSetup);
}

// Model 11 disables SMTP, so the click must not end the dialog.
TEST_F(MainDialogTest, DisabledSetupButtonDoesNothing) {
    store.values[Key::Model] = 11;
    MainDialog& d = open();
    d.userClick(kSmtpSetup);
    EXPECT_FALSE(d.dialog().ended());
}

// The second open() builds a fresh dialog, so dialog-> reads the one just cancelled.
TEST_F(MainDialogTest, EnterAndEscapeEndTheWindow) {
    open().userEnter();
    EXPECT_EQ(dialog->dialog().result(), ui::kIdOk);
    open().userCancel();
    EXPECT_EQ(dialog->dialog().result(), ui::kIdCancel);
}

}  // namespace
}  // namespace qm::app
