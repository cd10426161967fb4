#pragma once
// The Win32 implementation of ui::Host: every page becomes a real modal dialog built from its
// template in memory.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/Host.h"

namespace qm::win32 {

class PageWindow;

class Win32Host : public ui::Host {
public:
    void showMessage(const std::string& text) override;
    bool askYesNo(const std::string& text, const std::string& yes, const std::string& no) override;
    std::optional<std::string> pickFolder(const std::string& current) override;
    ui::LocalTime now() override;
    bool openUrl(const std::string& url) override;
    int runModal(ui::Page& page) override;

    // The innermost dialog this host is showing, null when none.
    HWND activeWindow() const;

private:
    void showCurrentState();

    std::vector<PageWindow*> open_;  // nested modal runs, innermost last
};

// The system's folder dialog, started at current when that folder exists; nullopt when
// cancelled or when what was chosen is no file-system folder.
std::optional<std::string> systemFolderDialog(HWND owner, const std::string& current);

}  // namespace qm::win32
