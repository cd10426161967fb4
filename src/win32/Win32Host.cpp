#include "win32/Win32Host.h"

#include <shellapi.h>
#include <shobjidl.h>

#include "core/Utf16.h"
#include "win32/MessageBox.h"
#include "win32/PageWindow.h"

namespace qm::win32 {

HWND Win32Host::activeWindow() const { return open_.empty() ? nullptr : open_.back()->handle(); }

// A page handler may ask for a message or the folder picker after changing its controls: the
// window behind shows those changes first, not after the box is closed.
void Win32Host::showCurrentState() {
    if (!open_.empty()) open_.back()->pushModel();
}

void Win32Host::showMessage(const std::string& text) {
    showCurrentState();
    showMessageBox(activeWindow(), text);
}

bool Win32Host::askYesNo(const std::string& text, const std::string& yes, const std::string& no) {
    showCurrentState();
    return askYesNoBox(activeWindow(), text, yes, no);
}

std::optional<std::string> Win32Host::pickFolder(const std::string& current) {
    showCurrentState();
    return systemFolderDialog(activeWindow(), current);
}

namespace {

// Releases a COM interface at the end of its scope.
template <typename T>
struct Com {
    T* p = nullptr;
    ~Com() {
        if (p) p->Release();
    }
    T* operator->() const { return p; }
};

}  // namespace

std::optional<std::string> systemFolderDialog(HWND owner, const std::string& current) {
    Com<IFileOpenDialog> dialog;
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IFileOpenDialog, reinterpret_cast<void**>(&dialog.p))))
        return std::nullopt;
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    dialog->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
    const std::wstring start = core::toUtf16(current);
    const DWORD attributes = GetFileAttributesW(start.c_str());
    if (!start.empty() && attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        Com<IShellItem> folder;
        if (SUCCEEDED(SHCreateItemFromParsingName(start.c_str(), nullptr, IID_IShellItem,
                                                  reinterpret_cast<void**>(&folder.p))))
            dialog->SetFolder(folder.p);
    }
    if (FAILED(dialog->Show(owner))) return std::nullopt;  // cancelled, or no dialog
    Com<IShellItem> chosen;
    if (FAILED(dialog->GetResult(&chosen.p))) return std::nullopt;
    wchar_t* path = nullptr;
    if (FAILED(chosen->GetDisplayName(SIGDN_FILESYSPATH, &path)) || path == nullptr) return std::nullopt;
    std::string result = core::toUtf8(path);
    CoTaskMemFree(path);
    if (result.empty()) return std::nullopt;
    return result;
}

ui::LocalTime Win32Host::now() {
    SYSTEMTIME t;
    GetLocalTime(&t);
    return ui::LocalTime{t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
}

bool Win32Host::openUrl(const std::string& url) {
    const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(
        activeWindow(), L"open", core::toUtf16(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    return result > 32;
}

int Win32Host::runModal(ui::Page& page) {
    page.open();
    if (!page.dialog().ended()) {
        // Built after onInit, so the window starts with the page's texts.
        PageWindow window(page, activeWindow());
        window.pushModel();
        struct Nesting {
            std::vector<PageWindow*>& open;
            Nesting(std::vector<PageWindow*>& o, PageWindow* w) : open(o) { open.push_back(w); }
            ~Nesting() { open.pop_back(); }
        } nesting(open_, &window);
        window.runModal();
    }
    // Closed by anything but the page itself counts as Cancel.
    if (!page.dialog().ended()) page.dialog().endModal(ui::kIdCancel);
    page.closed();
    return page.dialog().result();
}

}  // namespace qm::win32
