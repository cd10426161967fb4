// GoogleTest main for tests that need the window toolkit running (under a virtual display).

#include <cstdio>
#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/log.h>

#include "wx/Toolkit.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::string problem;
    if (!qm::wxui::openDisplay(problem)) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) return 1;
    delete wxLog::SetActiveTarget(new wxLogStderr);
    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}
