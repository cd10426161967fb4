#pragma once
// The persisted language, model, TV mode and company in a per-user settings file.

#include <string>

#include "app/SettingsStore.h"

namespace qm::wxui {

class FileSettingsStore : public app::SettingsStore {
public:
    explicit FileSettingsStore(std::string path) : path_(std::move(path)) {}

    // $XDG_CONFIG_HOME/quillmark/settings.ini, else $HOME/.config/quillmark/settings.ini.
    static std::string defaultPath();

    // KeyUnavailable when the file cannot be read, Missing when it holds no number for key.
    Read read(Key key) override;
    // Creates the folder when needed, stores the low 16 bits and writes the file at once.
    bool write(Key key, uint32_t value) override;
    // Creates the folder and an empty file (an existing file is kept).
    bool create() override;
    bool companyPresent() override;
    bool writeCompany() override;

    const std::string& path() const { return path_; }

private:
    bool readable() const;
    bool makeFolder() const;

    std::string path_;
};

}  // namespace qm::wxui
