#pragma once
// The persisted language, model, TV mode and company in a per-user settings file.
// The file is parsed once, at the first use; later reads answer from memory and every write
// updates the file at once. A settings file that is a symbolic link is written through to
// its target; one the user made read-only, or one too large to be a settings file, is read
// (or, when too large, ignored) but never written.

#include <cstdint>
#include <memory>
#include <string>

#include "app/SettingsStore.h"

class wxFileConfig;

namespace qm::wxui {

class FileSettingsStore : public app::SettingsStore {
public:
    explicit FileSettingsStore(std::string path);
    ~FileSettingsStore() override;

    // A larger file is not parsed: the defaults are taken and nothing is written.
    static constexpr uint64_t kMaxFileSize = 1024 * 1024;

    // $XDG_CONFIG_HOME/quillmark/settings.ini, else $HOME/.config/quillmark/settings.ini.
    static std::string defaultPath();

    // KeyUnavailable when the file cannot be read, Missing when it holds no number for key
    // (always, for a file over the size limit).
    Read read(Key key) override;
    // Creates the folder when needed, stores the low 16 bits and writes the file at once.
    bool write(Key key, uint32_t value) override;
    // Creates the folder and an empty file (an existing file is kept).
    bool create() override;
    bool companyPresent() override;
    bool writeCompany() override;

    const std::string& path() const { return path_; }

private:
    enum class State { NotLoaded, NoFile, Unreadable, TooLarge, Loaded };

    // Parses the file at the first call; the configuration when there is one to read.
    wxFileConfig* loaded();
    // The configuration to change, created empty when there is no file yet; nullptr when the
    // file must not or cannot be written.
    wxFileConfig* forWriting();
    bool makeFolder() const;

    std::string path_;
    std::string target_;  // path_ with a final symbolic link followed
    State state_ = State::NotLoaded;
    std::unique_ptr<wxFileConfig> config_;
};

}  // namespace qm::wxui
