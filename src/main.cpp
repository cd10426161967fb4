// Quillmark Setup: the window program. All the work happens in a chain of modal dialogs
// started from OnInit; there is no main loop of its own.

#include <cstdio>
#include <string>

#include <wx/app.h>
#include <wx/log.h>

#include "app/SystemLanguage.h"
#include "program/Program.h"
#include "wx/FileSettingsStore.h"
#include "wx/Toolkit.h"
#include "wx/RegistrySettingsStore.h"
#include "wx/SystemVolumes.h"
#include "wx/WxHost.h"

namespace {

bool finished = false;

class SetupApp : public wxApp {
public:
    bool OnInit() override {
        delete wxLog::SetActiveTarget(new wxLogStderr);  // no toolkit pop-ups of its own
        qm::wxui::WxHost host;
#ifdef _WIN32
        qm::wxui::RegistrySettingsStore store;
#else
        qm::wxui::FileSettingsStore store(qm::wxui::FileSettingsStore::defaultPath());
#endif
        const qm::wxui::SystemVolumes volumes;
        qm::program::run(host, store, qm::app::systemLanguageId(), &volumes);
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
