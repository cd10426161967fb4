#include "platform/PageStoreFolder.h"

#include <filesystem>

#include "platform/FileSettingsStore.h"

namespace qm::platform {

// Beside settings.ini: $XDG_CONFIG_HOME/quillmark, else $HOME/.config/quillmark.
std::string pageStoreFolder() {
    return std::filesystem::path(FileSettingsStore::defaultPath()).parent_path().string();
}

}  // namespace qm::platform
