/*
 * Builds the main window from a fixed template and runs it as a Page. onInit labels the controls,
 * fills both lists from AppState and the settings store, and sets which setup buttons are enabled;
 * onNotify then routes list selections and button clicks. Language and model changes update the
 * shared AppState first and then write the stored value straight away. The three setup buttons end
 * the modal run with their own id, while Update and About are handled in place and the window
 * stays open.
 */
#include "app/MainDialog.h"

#include "app/AboutDialog.h"
#include "app/ModelTable.h"
#include "app/StartUp.h"
#include "lang/MainWindowTexts.h"
#include "lang/Messages.h"

namespace qm::app {

using namespace main_ids;
using ui::ControlKind;
using ui::Notify;

const ui::DialogTemplate& mainDialogTemplate() {
    // A function-local static, so every MainDialog shares one template built on the first call.
    static const ui::DialogTemplate t{
        102,
        "Quillmark",
        250,
        142,
        {
            {0, ControlKind::Group, "", {7, 7, 236, 50}},
            {kLanguageLabel, ControlKind::Label, "Language", {14, 18, 78, 8}},
            {kLanguageList, ControlKind::List, "", {96, 16, 140, 120}},
            {kModelLabel, ControlKind::Label, "Model", {14, 38, 78, 8}},
            {kModelList, ControlKind::List, "", {96, 36, 140, 150}},
            {0, ControlKind::Group, "", {7, 63, 236, 52}},
            {kCameraSetup, ControlKind::Button, "Camera Setup", {14, 72, 72, 16}},
            {kMmsSetup, ControlKind::Button, "MMS Setup", {89, 72, 72, 16}},
            {kSmtpSetup, ControlKind::Button, "SMTP Setup", {164, 72, 72, 16}},
            {kUpdate, ControlKind::Button, "Button3", {14, 94, 222, 14}, ui::kHidden},
            {kVersion, ControlKind::Label, "Static", {14, 125, 150, 8}},
            {kAbout, ControlKind::Button, "About", {186, 122, 50, 14}},
        }};
    return t;
}

MainDialog::MainDialog(ui::Host& host, AppState& state, SettingsStore& store)
    : Page(mainDialogTemplate(), host), state_(state), store_(store) {}

void MainDialog::onInit() {
    dialog().setTitle("Quillmark");
    dialog().control(kUpdate).setVisible(true);
    relabel();

    // storedLanguage is 1-based and the list is 0-based, so stored language 2 selects entry 1.
    fillLanguageList(state_.storedLanguage() - 1);

    ui::Control& models = dialog().list(kModelList);
    models.clearEntries();
    for (const ModelInfo& m : modelTable()) models.addEntry(m.listEntry);
    // Whatever index reloadModel returns becomes both the state and the selection; index 3 selects
    // entry 2, the third row.
    state_.modelIndex = reloadModel(store_, state_.modelIndex);
    models.select(state_.modelIndex - 1);
    enableSetupButtons();
}

void MainDialog::relabel() {
    for (const lang::LabelText& label : lang::kMainWindowLabels)
        dialog().control(label.id).setText(lang::pick(label.text, state_.languageIndex));
    // Not among the translated labels: the About button reads "关于" in Chinese only.
    dialog().control(kAbout).setText(state_.languageIndex == 1 ? "关于" : "About");
}

void MainDialog::fillLanguageList(int selection) {
    ui::Control& list = dialog().list(kLanguageList);
    list.clearEntries();
    // The entries depend on whether the current language is Chinese, so the list is rebuilt after
    // every language change.
    for (const char* entry : lang::languageListEntries(state_.languageIndex == lang::kChinese))
        list.addEntry(entry);
    list.select(selection);
}

void MainDialog::onLanguageChange() {
    const int n = dialog().list(kLanguageList).selection();
    // A negative selection means nothing is chosen, so nothing is changed or stored.
    if (n < 0) return;
    state_.languageIndex = n + 1;
    // Entry 0 is Chinese; the flag is set only when the system itself is not Chinese.
    state_.chineseOnForeignSystem = n == 0 && !state_.systemIsChinese;
    fillLanguageList(n);
    relabel();
    store_.writeLanguage(static_cast<uint32_t>(state_.storedLanguage()));
}

void MainDialog::onModelChange() {
    const int n = dialog().list(kModelList).selection();
    if (n < 0) return;
    state_.modelIndex = n + 1;
    // Selection 4 stores model 5; the buttons are updated only after the write.
    store_.writeModel(static_cast<uint32_t>(state_.modelIndex));
    enableSetupButtons();
}

void MainDialog::enableSetupButtons() {
    // An unlisted index gets the fallback row, which enables both buttons.
    const ModelInfo& m = modelInfo(state_.modelIndex);
    dialog().control(kMmsSetup).setEnabled(m.mmsEnabled);
    dialog().control(kSmtpSetup).setEnabled(m.smtpEnabled);
}

void MainDialog::onNotify(int id, Notify what) {
    // Selection changes return here, so they never reach the click switch below.
    if (what == Notify::SelectionChanged) {
        if (id == kLanguageList) onLanguageChange();
        if (id == kModelList) onModelChange();
        return;
    }
    if (what != Notify::Clicked) return;
    switch (id) {
        case kCameraSetup:
        case kMmsSetup:
        case kSmtpSetup:
            dialog().endModal(id);
            break;
        case kUpdate:
            // Without a browser the user can still copy the address from the message.
            if (!host().openUrl(kDownloadPage))
                host().showMessage(lang::format(
                    lang::pick(lang::msg::kCannotOpenPage, state_.languageIndex), kDownloadPage));
            break;
        case kAbout: {
            // The About box is a local Page run modally on the same host, and it is destroyed when
            // this case ends.
            AboutDialog about(host());
            host().runModal(about);
            break;
        }
        default:
            // Any other clicked id, OK and Cancel included, is left to the base Page.
            Page::onNotify(id, what);
    }
}

}  // namespace qm::app
