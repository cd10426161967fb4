#include "platform/PageStoreFolder.h"

#include <windows.h>
#include <knownfolders.h>
#include <objbase.h>
#include <shlobj.h>

#include "core/Utf16.h"

namespace qm::platform {

// The user's roaming application-data folder and the program's folder in it, as a UTF-8 path;
// the registry keeps only the language, model, TV mode and company. The program's folder is
// made on the first save.
std::string pageStoreFolder() {
    PWSTR path = nullptr;
    const HRESULT result = SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &path);
    std::string folder;
    if (SUCCEEDED(result) && path != nullptr) folder = core::toUtf8(path);
    CoTaskMemFree(path);  // also when the call failed, as the documentation asks
    if (folder.empty()) return {};
    return folder + "\\Quillmark";
}

}  // namespace qm::platform
