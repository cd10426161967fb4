/*
 * Keeps each setting as a registry value, reading the user's key first and falling back to the
 * machine-wide key, while every write goes only to the user's key. Each public method opens the
 * keys it needs through OpenKey, which closes them when the call ends, so no handle outlives a
 * call. Numbers pass through readValue, which accepts only a four-byte DWORD in range. The company
 * is a fixed 260-byte ANSI string.
 */
#include "platform/RegistrySettingsStore.h"

#include <array>
#include <cstring>
#include <utility>

namespace qm::platform {

namespace {

// Both the size of the buffer hasCompany reads into and the exact byte count writeCompany stores.
// A longer Company value makes the query fail, so it counts as absent.
constexpr DWORD kCompanySize = 260;

const wchar_t* valueName(app::SettingsStore::Key key) {
    switch (key) {
        case app::SettingsStore::Key::Language: return L"language";
        case app::SettingsStore::Key::Model: return L"model";
        case app::SettingsStore::Key::TvMode: return L"TvMode";
    }
    return L"";
}

// A key, open for one operation; `ok()` is false when it does not exist or cannot be opened.
class OpenKey {
  public:
    // With create, RegCreateKeyExW makes the key and any missing parent keys, so a write succeeds
    // on a first start; otherwise an absent key leaves ok_ false.
    OpenKey(const RegistrySettingsStore::Place& place, REGSAM access, bool create = false) {
        const LONG r = create ? RegCreateKeyExW(place.root, place.path.c_str(), 0, nullptr,
                                                REG_OPTION_NON_VOLATILE, access, nullptr, &key_,
                                                nullptr)
                              : RegOpenKeyExW(place.root, place.path.c_str(), 0, access, &key_);
        ok_ = r == ERROR_SUCCESS;
    }
    // Only an opened handle is closed; key_ stays null otherwise.
    ~OpenKey() {
        if (ok_) RegCloseKey(key_);
    }
    // Not copyable, so each handle is closed exactly once.
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    bool ok() const { return ok_; }
    HKEY get() const { return key_; }

  private:
    HKEY key_{};
    bool ok_ = false;
};

// The value as a setting: Found only for a DWORD in the key's range.
app::SettingsStore::Read readValue(HKEY key, app::SettingsStore::Key which) {
    using Status = app::SettingsStore::Status;
    // size starts at four bytes: a longer value makes the query fail, and a shorter one fails the
    // size check.
    DWORD value = 0, type = 0, size = sizeof value;
    if (RegQueryValueExW(key, valueName(which), nullptr, &type, reinterpret_cast<BYTE*>(&value),
                         &size) != ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof value || !app::inRange(which, value))
        return {Status::Missing, 0};
    // The status carries the value masked to its low 16 bits, and the third field the full DWORD
    // as stored.
    return {Status::Found, value & 0xFFFF, value};
}

bool hasCompany(HKEY key) {
    std::array<BYTE, kCompanySize> buffer{};
    DWORD size = kCompanySize;
    // Type and contents are not checked: any Company value that fits in the buffer counts as
    // present.
    return RegQueryValueExA(key, "Company", nullptr, nullptr, buffer.data(), &size) ==
           ERROR_SUCCESS;
}

}  // namespace

RegistrySettingsStore::RegistrySettingsStore(Place user, Place machine)
    : user_(std::move(user)), machine_(std::move(machine)) {}

app::SettingsStore::Read RegistrySettingsStore::read(Key key) {
    OpenKey user(user_, KEY_READ);
    OpenKey machine(machine_, KEY_READ);
    // A user key without a usable value still falls through to the machine key: language absent
    // under the user's key but 2 under the machine's reads as Found 2.
    if (!user.ok() && !machine.ok()) return {Status::KeyUnavailable, 0};
    if (user.ok()) {
        const Read r = readValue(user.get(), key);
        if (r.status == Status::Found) return r;
    }
    // The machine key decides here; when it is absent too, the result is Missing.
    return machine.ok() ? readValue(machine.get(), key) : Read{Status::Missing, 0};
}

bool RegistrySettingsStore::write(Key key, uint32_t value) {
    OpenKey k(user_, KEY_SET_VALUE, true);
    if (!k.ok()) return false;
    // Masked like readValue, so 0x10002 is stored as 2.
    const DWORD stored = value & 0xFFFF;
    return RegSetValueExW(k.get(), valueName(key), 0, REG_DWORD,
                          reinterpret_cast<const BYTE*>(&stored), sizeof stored) == ERROR_SUCCESS;
}

// Makes the user's key or opens an existing one; no value is written.
bool RegistrySettingsStore::create() { return OpenKey(user_, KEY_READ, true).ok(); }

bool RegistrySettingsStore::companyPresent() {
    OpenKey user(user_, KEY_READ);
    // The machine key is opened only when the user's key has no Company value.
    if (user.ok() && hasCompany(user.get())) return true;
    OpenKey machine(machine_, KEY_READ);
    return machine.ok() && hasCompany(machine.get());
}

bool RegistrySettingsStore::writeCompany() {
    OpenKey k(user_, KEY_SET_VALUE, true);
    if (!k.ok()) return false;
    // The name followed by zero bytes up to 260 bytes in all.
    std::array<BYTE, kCompanySize> buffer{};
    std::memcpy(buffer.data(), app::kCompanyName, std::strlen(app::kCompanyName));
    // Stored as REG_SZ of exactly kCompanySize bytes, which is also the size hasCompany's buffer
    // can hold.
    return RegSetValueExA(k.get(), "Company", 0, REG_SZ, buffer.data(), kCompanySize) ==
           ERROR_SUCCESS;
}

}  // namespace qm::platform
