#include "wx/WxHost.h"

#include <wx/datetime.h>
#include <wx/dirdlg.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include "wx/MessageBox.h"
#include "wx/PageWindow.h"
#include "wx/Toolkit.h"

namespace qm::wxui {

WxHost::WxHost() { configureToolkit(); }

wxWindow* WxHost::activeWindow() const { return open_.empty() ? nullptr : open_.back(); }

// A page handler may ask for a message or the folder picker after changing its controls:
// the window behind shows those changes first, not after the box is closed.
void WxHost::showCurrentState() {
    if (!open_.empty()) open_.back()->pushModel();
}

void WxHost::showMessage(const std::string& text) {
    showCurrentState();
    showMessageBox(activeWindow(), text);
}

bool WxHost::askYesNo(const std::string& text, const std::string& yes, const std::string& no) {
    showCurrentState();
    return askYesNoBox(activeWindow(), text, yes, no);
}

std::optional<std::string> WxHost::pickFolder(const std::string& current) {
    showCurrentState();
    return picker_ ? picker_(activeWindow(), current) : platformFolderDialog(activeWindow(), current);
}

void WxHost::setFolderPicker(FolderPicker picker) { picker_ = std::move(picker); }

std::optional<std::string> platformFolderDialog(wxWindow* parent, const std::string& current) {
    const wxString start = wxString::FromUTF8(current.data(), current.size());
    wxDirDialog dialog(parent, wxDirSelectorPromptStr,
                       wxFileName::DirExists(start) ? start : wxString(),
                       wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    const wxString path = dialog.GetPath();
    if (path.empty()) return std::nullopt;
    const wxScopedCharBuffer utf8 = path.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

ui::LocalTime WxHost::now() {
    const wxDateTime t = wxDateTime::Now();
    return ui::LocalTime{t.GetYear(), static_cast<int>(t.GetMonth()) + 1, t.GetDay(),
                         t.GetHour(), t.GetMinute(), t.GetSecond()};
}

bool WxHost::openUrl(const std::string& url) {
    return wxLaunchDefaultBrowser(wxString::FromUTF8(url.data(), url.size()));
}

int WxHost::runModal(ui::Page& page) {
    PageWindow window(activeWindow(), page);
    page.open();
    if (!page.dialog().ended()) {
        window.pushModel();
        // Once the window is up: what the page does on its own when shown (a question over it).
        window.CallAfter([&window, &page] {
            if (page.dialog().ended()) return;
            page.shown();
            window.afterUserAction();
        });
        struct Nesting {
            std::vector<PageWindow*>& open;
            Nesting(std::vector<PageWindow*>& o, PageWindow* w) : open(o) { open.push_back(w); }
            ~Nesting() { open.pop_back(); }
        } nesting(open_, &window);
        window.ShowModal();
    }
    // Closed by anything but the page itself counts as Cancel.
    if (!page.dialog().ended()) page.dialog().endModal(ui::kIdCancel);
    page.closed();
    return page.dialog().result();
}

}  // namespace qm::wxui
