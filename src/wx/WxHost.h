#pragma once
// The wxWidgets implementation of ui::Host: every page becomes a real modal dialog.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/Host.h"

class wxWindow;

namespace qm::wxui {

class PageWindow;

class WxHost : public ui::Host {
public:
    // Returns the chosen folder, nullopt when cancelled. parent may be null.
    using FolderPicker =
        std::function<std::optional<std::string>(wxWindow* parent, const std::string& current)>;

    WxHost();

    void showMessage(const std::string& text) override;
    std::optional<std::string> pickFolder(const std::string& current) override;
    bool askYesNo(const std::string& text, const std::string& yes, const std::string& no) override;
    ui::LocalTime now() override;
    bool openUrl(const std::string& url) override;
    int runModal(ui::Page& page) override;

    // Replaces the folder chooser; an empty function restores the platform's folder dialog.
    void setFolderPicker(FolderPicker picker);

    // The innermost dialog this host is showing, null when none.
    wxWindow* activeWindow() const;

private:
    void showCurrentState();

    std::vector<PageWindow*> open_;  // nested modal runs, innermost last
    FolderPicker picker_;
};

// The platform's folder dialog, started at current when that folder exists.
std::optional<std::string> platformFolderDialog(wxWindow* parent, const std::string& current);

}  // namespace qm::wxui
