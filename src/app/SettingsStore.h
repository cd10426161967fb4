#pragma once
// Where the chosen language and model and the TV mode persist between runs.
// A failed write is ignored by every caller; reads tell why they found nothing.

#include <cstdint>
#include <string>

namespace qm::app {

class SettingsStore {
public:
    enum class Key { Language, Model, TvMode };
    enum class Status { Found, Missing, KeyUnavailable };
    struct Read {
        Status status = Status::KeyUnavailable;
        uint32_t value = 0;  // low 16 bits of what is stored, when found
        int64_t whole = 0;   // the whole stored number, when found
    };

    virtual ~SettingsStore() = default;

    // KeyUnavailable when the store cannot be opened at all, Missing when it opens
    // but the value is absent or unreadable.
    virtual Read read(Key key) = 0;
    // Stores the low 16 bits of value; false when the store cannot be written.
    virtual bool write(Key key, uint32_t value) = 0;
    // Creates an empty store; false on failure.
    virtual bool create() = 0;
    virtual bool companyPresent() = 0;
    virtual bool writeCompany() = 0;
    // Where the settings cannot be saved because something other than a settings store is in
    // the way there (a folder or a device where the file belongs): the place, for the user to
    // be told once at start-up. Empty when nothing is in the way.
    virtual std::string blockedPlace() { return {}; }

    Read readLanguage() { return read(Key::Language); }
    Read readModel() { return read(Key::Model); }
    Read readTvMode() { return read(Key::TvMode); }
    bool writeLanguage(uint32_t v) { return write(Key::Language, v); }
    bool writeModel(uint32_t v) { return write(Key::Model, v); }
    bool writeTvMode(uint32_t v) { return write(Key::TvMode, v); }
};

// The values a key can hold: language 1..13, model 1..17, TvMode 0..255 (one byte of every
// camera file). A stored value outside them is damage, not a setting.
inline constexpr bool inRange(SettingsStore::Key key, int64_t value) {
    switch (key) {
        case SettingsStore::Key::Language: return value >= 1 && value <= 13;
        case SettingsStore::Key::Model: return value >= 1 && value <= 17;
        case SettingsStore::Key::TvMode: return value >= 0 && value <= 255;
    }
    return false;
}

// The text stored under "Company".
inline constexpr const char* kCompanyName = "Quillmark Devices Co., Ltd";

}  // namespace qm::app
