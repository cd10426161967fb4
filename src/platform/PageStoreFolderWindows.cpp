#include "platform/PageStoreFolder.h"

#include <windows.h>
#include <knownfolders.h>
#include <objbase.h>
#include <shlobj.h>

namespace qm::platform {

namespace {

std::string toUtf8(const wchar_t* wide) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string out(static_cast<std::size_t>(size), '\0');
    if (WideCharToMultiByte(CP_UTF8, 0, wide, -1, out.data(), size, nullptr, nullptr) != size)
        return {};
    out.resize(static_cast<std::size_t>(size - 1));  // without the terminating zero
    return out;
}

}  // namespace

// The user's roaming application-data folder and the program's folder in it, as a UTF-8 path;
// the registry keeps only the language, model, TV mode and company. The program's folder is
// made on the first save.
std::string pageStoreFolder() {
    PWSTR path = nullptr;
    const HRESULT result = SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &path);
    std::string folder;
    if (SUCCEEDED(result) && path != nullptr) folder = toUtf8(path);
    CoTaskMemFree(path);  // also when the call failed, as the documentation asks
    if (folder.empty()) return {};
    return folder + "\\Quillmark";
}

}  // namespace qm::platform
