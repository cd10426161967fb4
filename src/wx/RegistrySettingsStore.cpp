/*
 * Stores the program's settings in one HKEY_LOCAL_MACHINE key on Windows: numeric settings as
 * DWORD values, plus a fixed-size Company string. Every operation opens the key through the scoped
 * OpenKey, which closes it when the call returns, so no handle outlives a call. Until create has
 * made the key, the other methods fail or report KeyUnavailable. Numbers keep only their low 16
 * bits, both when written and when read.
 */
#include "wx/RegistrySettingsStore.h"

#ifdef _WIN32

#include <windows.h>

#include <array>
#include <cstring>

namespace qm::wxui {

namespace {

constexpr const wchar_t* kKeyPath =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Quillmark.exe";
constexpr REGSAM kAccess = KEY_READ | KEY_SET_VALUE | KEY_CREATE_SUB_KEY;
constexpr DWORD kCompanySize = 260;

const wchar_t* valueName(app::SettingsStore::Key key) {
    switch (key) {
        case app::SettingsStore::Key::Language: return L"language";
        case app::SettingsStore::Key::Model: return L"model";
        case app::SettingsStore::Key::TvMode: return L"TvMode";
    }
    return L"";
}

// The key, open for one operation.
class OpenKey {
public:
    // ok_ records whether the open succeeded, and the destructor closes the key only in that case.
    OpenKey() { ok_ = RegOpenKeyExW(HKEY_LOCAL_MACHINE, kKeyPath, 0, kAccess, &key_) == ERROR_SUCCESS; }
    ~OpenKey() {
        if (ok_) RegCloseKey(key_);
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    bool ok() const { return ok_; }
    HKEY get() const { return key_; }

private:
    HKEY key_{};
    bool ok_ = false;
};

}  // namespace

app::SettingsStore::Read RegistrySettingsStore::read(Key key) {
    OpenKey k;
    if (!k.ok()) return {Status::KeyUnavailable, 0};
    DWORD value = 0, type = 0, size = sizeof value;
    // A failed query, or a value of any type other than REG_DWORD, reads as Missing. For example,
    // a REG_SZ value "3" gives {Missing, 0}.
    if (RegQueryValueExW(k.get(), valueName(key), nullptr, &type,
                         reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS ||
        type != REG_DWORD)
        return {Status::Missing, 0};
    // A stored 0x00010005 yields 5, with the unmasked 0x00010005 passed alongside.
    return {Status::Found, value & 0xFFFF, value};
}

bool RegistrySettingsStore::write(Key key, uint32_t value) {
    OpenKey k;
    if (!k.ok()) return false;
    // For example, 70000 (0x11170) is stored as 0x1170, which is 4464.
    const DWORD stored = value & 0xFFFF;
    return RegSetValueExW(k.get(), valueName(key), 0, REG_DWORD,
                          reinterpret_cast<const BYTE*>(&stored), sizeof stored) == ERROR_SUCCESS;
}

bool RegistrySettingsStore::create() {
    HKEY key{};
    // Succeeds whether the key is new or already exists. The handle is closed at once because
    // every later call reopens the key.
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, kKeyPath, 0, nullptr, REG_OPTION_NON_VOLATILE, kAccess,
                        nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

bool RegistrySettingsStore::companyPresent() {
    OpenKey k;
    if (!k.ok()) return false;
    std::array<BYTE, kCompanySize> buffer{};
    DWORD size = kCompanySize;
    // Only the query's success matters here; the bytes read are discarded.
    return RegQueryValueExA(k.get(), "Company", nullptr, nullptr, buffer.data(), &size) ==
           ERROR_SUCCESS;
}

bool RegistrySettingsStore::writeCompany() {
    OpenKey k;
    if (!k.ok()) return false;
    // The name followed by zero bytes up to 260 bytes in all.
    std::array<BYTE, kCompanySize> buffer{};
    // No terminator is copied, because the zeroed buffer supplies it. The name must be shorter
    // than kCompanySize bytes.
    std::memcpy(buffer.data(), app::kCompanyName, std::strlen(app::kCompanyName));
    return RegSetValueExA(k.get(), "Company", 0, REG_SZ, buffer.data(), kCompanySize) ==
           ERROR_SUCCESS;
}

}  // namespace qm::wxui

#endif
