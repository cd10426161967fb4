// Quillmark Setup: the window program. All the work happens in a chain of modal dialogs
// started from OnInit; there is no main loop of its own.

#include <cstdio>
#include <string>

#include <wx/app.h>
#include <wx/log.h>

#include "app/SystemLanguage.h"
#ifdef _WIN32
#include "platform/RegistrySettingsStore.h"
#else
#include "platform/FileSettingsStore.h"
#endif
#include "platform/FilePageStore.h"
#include "platform/PageStoreFolder.h"
#include "platform/SystemVolumes.h"
#include "program/Program.h"
#include "settings/PageMemory.h"
#include "wx/Toolkit.h"
#include "wx/WxHost.h"

namespace {

bool finished = false;

class SetupApp : public wxApp {
public:
    bool OnInit() override {
        delete wxLog::SetActiveTarget(new wxLogStderr);  // no toolkit pop-ups of its own
        qm::wxui::WxHost host;
#ifdef _WIN32
        qm::platform::RegistrySettingsStore store;
#else
        qm::platform::FileSettingsStore store(qm::platform::FileSettingsStore::defaultPath());
#endif
        const qm::platform::SystemVolumes volumes;
        // Each page shows what it showed when it last closed, and offers a card's settings.
        qm::platform::FilePageStore pageFiles(qm::platform::pageStoreFolder());
        qm::settings::PageMemory pages(pageFiles);
        qm::program::run(host, store, qm::app::systemLanguageId(), &volumes, &pages);
        finished = true;
        return false;  // the process ends when the last window is closed
    }
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(SetupApp);

int main(int argc, char** argv) {
    std::string problem;
    if (!qm::wxui::openDisplay(problem)) {
        std::fprintf(stderr, "quillmark-setup: %s\n", problem.c_str());
        return 1;
    }
    const int code = wxEntry(argc, argv);
    return finished ? 0 : code;
}
