#include <windows.h>

#include "platform/SystemVolumes.h"

namespace qm::platform {

// Drive letters whose type is removable; writable unless the medium says otherwise.
std::vector<app::Volume> SystemVolumes::volumes() const {
    std::vector<app::Volume> result;
    const DWORD drives = GetLogicalDrives();
    for (int i = 0; i < 26; ++i) {
        if ((drives & (1u << i)) == 0) continue;
        const std::string root = std::string(1, static_cast<char>('A' + i)) + ":\\";
        if (GetDriveTypeA(root.c_str()) != DRIVE_REMOVABLE) continue;
        DWORD flags = 0;
        const bool mounted = GetVolumeInformationA(root.c_str(), nullptr, 0, nullptr, nullptr,
                                                   &flags, nullptr, 0) != 0;
        if (!mounted) continue;  // an empty card slot
        result.push_back({root, true, (flags & FILE_READ_ONLY_VOLUME) == 0});
    }
    return result;
}

}  // namespace qm::platform
