#pragma once
// The main window: language and model lists, the three setup buttons, the update button
// and the version line. Every change is stored at once. Its run ends with the id of the
// setup button pressed (the program then opens the page), or with OK/Cancel to quit.

#include "app/AppState.h"
#include "app/SettingsStore.h"
#include "ui/Page.h"

namespace qm::app {

namespace main_ids {
inline constexpr int kCameraSetup = 1000, kMmsSetup = 1001, kSmtpSetup = 1002;
inline constexpr int kUpdate = 1076, kVersion = 1077, kLanguageLabel = 1078, kModelLabel = 1079;
inline constexpr int kLanguageList = 1080, kModelList = 1081;
inline constexpr int kAbout = 1082;
}  // namespace main_ids

inline constexpr const char* kDownloadPage = "https://quillmark.example/downloads";

const ui::DialogTemplate& mainDialogTemplate();

class MainDialog : public ui::Page {
public:
    MainDialog(ui::Host& host, AppState& state, SettingsStore& store);

    void onInit() override;
    void onNotify(int id, ui::Notify what) override;

private:
    void relabel();
    void fillLanguageList(int selection);
    void onLanguageChange();
    void onModelChange();
    void enableSetupButtons();

    AppState& state_;
    SettingsStore& store_;
};

}  // namespace qm::app
