// The whole program on the wx backend, in process: real windows and real input events,
// the widgets read back. The chosen language and model survive a restart, and the camera
// page writes its file through the replaced folder chooser and confirms with a message.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "GuiDriver.h"
#include "app/SystemLanguage.h"
#include "platform/FileSettingsStore.h"
#include "program/Program.h"
#include "wx/WxHost.h"

namespace qm::wxui {
namespace {

namespace fs = std::filesystem;
using guitest::Script;

// Main window controls, looked up by id in the innermost modal dialog: the camera setup button and
// the language and model lists.
enum : int { kCameraSetup = 1000, kLanguageList = 1080, kModelList = 1081 };
// Camera page controls: the Generate button, the folder button and the folder edit it fills, the
// Default button and the image size list.
enum : int { kGenerate = 1, kFolderButton = 1057, kFolder = 1064, kDefault = 1062, kImageSize = 1014 };

// Searches only the innermost modal dialog, so a control with the same id on a page underneath is
// never returned. The result is null while no modal dialog is open or when the window found is not
// a T.
template <typename T>
T* widget(int id) {
    wxDialog* d = guitest::topModal();
    return d ? dynamic_cast<T*>(wxWindow::FindWindowById(id, d)) : nullptr;
}
// False while no modal dialog is open. Otherwise the dialog on top must carry exactly this UTF-8
// title, so waiting on the page title also tells which dialog is on top.
bool titled(const char* title) {
    return guitest::topModal() && guitest::topModal()->GetTitle() == wxString::FromUTF8(title);
}
// False when the list is missing from the top dialog or its selected text differs. An `until` step
// using it keeps waiting rather than failing.
bool listShows(int id, const char* entry) {
    auto* list = widget<wxChoice>(id);
    return list && list->GetStringSelection() == wxString::FromUTF8(entry);
}
// Reads the whole file into one string, so the `find()` checks can look for whole `key=value`
// lines.
std::string fileText(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
// A message box: a modal dialog that is not a page (it has an OK button of the toolkit).
wxDialog* messageBox() {
    // Returns the top modal only when it holds a child with id `wxID_OK`; otherwise null.
    wxDialog* d = guitest::topModal();
    return d && wxWindow::FindWindowById(wxID_OK, d) ? d : nullptr;
}

// Each test gets a fresh temporary root, holding the card folder and, once a run has stored
// settings, `config/settings.ini`.
class ProgramWindowTest : public testing::Test {
protected:
    void SetUp() override {
        // `mkdtemp` rewrites the X's in place, so the pattern must be a writable array rather than
        // a string literal.
        char pattern[] = "/tmp/qm-program-XXXXXX";
        root_ = mkdtemp(pattern);
        // The card folder must exist before a run: the folder chooser hands it out and Generate
        // writes `menu.dat` into it.
        fs::create_directories(root_ / "card");
    }
    // Removes the settings with everything else, so no test starts with another test's stored
    // choices.
    void TearDown() override { fs::remove_all(root_); }

    // One run of the program, as a start of the process would do it. The folder chooser
    // gives the queued answers first (nullopt: cancelled), then the card.
    std::string run(Script& script) {
        // A new host and a new store for each call, as a new process would have. A second call
        // reads the `settings.ini` the first one wrote, which is the restart the first test
        // checks.
        WxHost host;
        host.setFolderPicker([&](wxWindow*, const std::string&) {
            // When the queue is empty, every pick answers with the card folder.
            if (pickerAnswers_.empty()) return std::optional<std::string>((root_ / "card").string());
            std::optional<std::string> answer = pickerAnswers_.front();
            pickerAnswers_.pop_front();
            return answer;
        });
        platform::FileSettingsStore store((root_ / "config" / "settings.ini").string());
        // The timer has to run before `program::run`, because `run` blocks in modal loops and the
        // script acts only from timer ticks inside them.
        script.begin();
        program::run(host, store, app::kLangIdEnglish);
        // Stopped once the program has returned, so the timer cannot tick into a later run. An
        // empty `failure()` means every step ran and no dialog was left open.
        script.Stop();
        return script.failure();
    }

    fs::path root_;
    std::deque<std::optional<std::string>> pickerAnswers_;
};

TEST_F(ProgramWindowTest, ChoiceSurvivesARestartAndTheCameraPageWritesItsFile) {
    Script first;
    first.until("main window", [] { return titled("Quillmark") && listShows(kModelList, "Qmk 2804M"); })
        .then("choose Deutsch", [] {
            guitest::focus(widget<wxChoice>(kLanguageList));
            // Picks the entry by its text in the focused choice, as a user's selection would.
            wxUIActionSimulator().Select("Deutsch");
        })
        .until("relabelled", [] { return widget<wxButton>(kCameraSetup)->GetLabel() == "Kamera Installation"; })
        .then("choose the 2806MG", [] {
            guitest::focus(widget<wxChoice>(kModelList));
            wxUIActionSimulator().Select("Qmk 2806MG");
        })
        .until("model shown", [] { return listShows(kModelList, "Qmk 2806MG"); })
        .then("close", [] { guitest::key(WXK_ESCAPE); });
    // Asserted, so the settings file is not examined after a run whose script failed.
    ASSERT_EQ(run(first), "");
    const std::string settings = fileText(root_ / "config" / "settings.ini");
    // The stored values the store writes for Deutsch and for the 2806MG model; the file text is
    // printed when a check fails.
    EXPECT_NE(settings.find("language=3\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("model=5\n"), std::string::npos) << settings;

    Script second;
    bool restored = false;
    wxString message;
    second.until("main window", [] { return titled("Quillmark") && widget<wxChoice>(kModelList); })
        .then("read the restored choice", [&] {
            restored = listShows(kLanguageList, "Deutsch") && listShows(kModelList, "Qmk 2806MG") &&
                       widget<wxButton>(kCameraSetup)->GetLabel() == "Kamera Installation";
            guitest::click(widget<wxButton>(kCameraSetup));
        })
        .until("camera page", [] { return titled("Quillmark 2806") && widget<wxTextCtrl>(kFolder); })
        .then("choose the folder", [] { guitest::click(widget<wxButton>(kFolderButton)); })
        .until("folder shown", [&] { return widget<wxTextCtrl>(kFolder)->GetValue() == (root_ / "card").string(); })
        .then("Generate", [] { guitest::click(widget<wxButton>(kGenerate)); })
        .until("confirmation", [&] {
            wxDialog* box = messageBox();
            if (box == nullptr) return false;
            // Takes the label of the box's last static text child as the message.
            for (wxWindow* child : box->GetChildren())
                if (auto* text = dynamic_cast<wxStaticText*>(child)) message = text->GetLabel();
            return true;
        })
        .then("OK", [] { guitest::key(WXK_RETURN); })
        .until("back on the page", [] { return titled("Quillmark 2806") && !messageBox(); })
        .then("Exit", [] { guitest::key(WXK_ESCAPE); })
        .until("a fresh main window", [] { return titled("Quillmark") && listShows(kModelList, "Qmk 2806MG"); })
        .then("close", [] { guitest::key(WXK_ESCAPE); });
    ASSERT_EQ(run(second), "");
    EXPECT_TRUE(restored);
    EXPECT_EQ(message, "Camera menu configuration file is generated");
    ASSERT_TRUE(fs::exists(root_ / "card" / "menu.dat"));
    EXPECT_EQ(fs::file_size(root_ / "card" / "menu.dat"), 60u);
}

// Default resets the lists and writes the factory file: its message comes up over a page
// that already shows the factory selections. A cancelled folder chooser keeps the folder.
TEST_F(ProgramWindowTest, MessagesShowTheNewStateAndCancellingThePickerKeepsTheFolder) {
    const std::string card = (root_ / "card").string();
    // One cancelled answer is queued, so only the first pick in this test is cancelled.
    pickerAnswers_ = {std::nullopt};
    std::string shownUnderMessage, folderAfterCancel;
    Script script;
    script.until("main window", [] { return titled("Quillmark") && widget<wxChoice>(kModelList); })
        .then("choose the 2806MG", [] {
            guitest::focus(widget<wxChoice>(kModelList));
            wxUIActionSimulator().Select("Qmk 2806MG");
        })
        .until("model shown", [] { return listShows(kModelList, "Qmk 2806MG"); })
        .then("Camera Setup", [] { guitest::click(widget<wxButton>(kCameraSetup)); })
        .until("camera page", [] { return titled("Quillmark 2806") && listShows(kImageSize, "12MP"); })
        .then("type the folder", [&] {
            guitest::focus(widget<wxTextCtrl>(kFolder));
            // Selecting everything makes the typed folder replace whatever the edit held.
            widget<wxTextCtrl>(kFolder)->SelectAll();
            guitest::type(card.c_str());
        })
        .until("folder typed", [&] { return widget<wxTextCtrl>(kFolder)->GetValue() == card; })
        .then("pick, then cancel", [] { guitest::click(widget<wxButton>(kFolderButton)); })
        .then("read the folder", [&] { folderAfterCancel = widget<wxTextCtrl>(kFolder)->GetValue().utf8_string(); })
        .then("Default", [] { guitest::click(widget<wxButton>(kDefault)); })
        .until("factory message", [&] {
            if (messageBox() == nullptr) return false;
            // `widget<>` only searches the message box on top, so the page is reached through the
            // box's parent. A parent that is not a dialog gives null, and the selection is then
            // not read.
            auto* page = wxDynamicCast(guitest::topModal()->GetParent(), wxDialog);
            auto* list = page ? dynamic_cast<wxChoice*>(wxWindow::FindWindowById(kImageSize, page)) : nullptr;
            if (list) shownUnderMessage = list->GetStringSelection().utf8_string();
            return true;
        })
        .then("OK", [] { guitest::key(WXK_RETURN); })
        .until("back on the page", [] { return titled("Quillmark 2806") && !messageBox(); })
        .then("Exit", [] { guitest::key(WXK_ESCAPE); })
        .until("main window again", [] { return titled("Quillmark"); })
        .then("close", [] { guitest::key(WXK_ESCAPE); });
    ASSERT_EQ(run(script), "");
    EXPECT_EQ(folderAfterCancel, card);
    EXPECT_EQ(shownUnderMessage, "5MP");  // the factory image size of model 5, not "12MP"
    // Default writes the factory file into the folder already shown on the page.
    EXPECT_TRUE(fs::exists(root_ / "card" / "menu.dat"));
}

}  // namespace
}  // namespace qm::wxui
