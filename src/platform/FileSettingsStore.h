#pragma once
// The persisted language, model, TV mode and company in a per-user settings file (the
// format is SettingsFile's). The file is parsed once, at the first use; later reads answer
// from memory and every write replaces the file at once, through the safe writer.
//
// Only a regular file is ever read or written. A symbolic link is followed to its target
// when that is a regular file or does not exist yet (the target is written, the link stays).
// Anything else at that place (a folder, a device, a FIFO, a socket, a link to one of those
// or a loop of links) is left alone: nothing is read or written, blockedPlace() names it and
// one line goes to stderr. A file the user made read-only is read but never written; one
// over kMaxFileSize is not parsed and never written.
// A stored number outside its key's range (app::inRange) counts as missing, never wrapped.

#include <cstdint>
#include <string>

#include "app/SettingsStore.h"
#include "platform/SettingsFile.h"

namespace qm::platform {

class FileSettingsStore : public app::SettingsStore {
  public:
    explicit FileSettingsStore(std::string path);

    // A larger file is not parsed: the defaults are taken and nothing is written.
    static constexpr uint64_t kMaxFileSize = 1024 * 1024;

    // $XDG_CONFIG_HOME/quillmark/settings.ini, else $HOME/.config/quillmark/settings.ini.
    static std::string defaultPath();

    // KeyUnavailable when there is no file to read (or it cannot be read), Missing when it
    // holds no number in range for key (always, for a file over the size limit).
    Read read(Key key) override;
    // Creates the folder when needed, stores the low 16 bits and writes the file at once.
    bool write(Key key, uint32_t value) override;
    // Creates the folder and an empty file (an existing file is kept).
    bool create() override;
    bool companyPresent() override;
    bool writeCompany() override;
    std::string blockedPlace() override;

    const std::string& path() const { return path_; }

  private:
    enum class State { NotLoaded, NoFile, Unreadable, TooLarge, Blocked, Loaded };

    // Looks at the place and parses the file, at the first call.
    void load();
    // Writes `next` as the file; the folder is made first when there is no file yet.
    bool save(const SettingsFile& next);

    std::string path_;
    std::string target_;  // path_ with its symbolic links followed
    State state_ = State::NotLoaded;
    bool readOnly_ = false;
    SettingsFile file_;
};

}  // namespace qm::platform
