#pragma once
// The persisted language, model, TV mode and company in the Windows registry. The values live
// under the user's key, HKEY_CURRENT_USER\<kKeyPath>, which an ordinary user can write; the
// same path under HKEY_LOCAL_MACHINE, where an installer or an earlier program may have put
// machine-wide values, gives the initial values: a value the user's key lacks is read from
// there, and the first write puts it into the user's key. Values are DWORDs; one of another
// type or size, or outside its key's range (app::inRange), counts as missing, never wrapped.
// Keys are opened for each operation and closed again. Windows only.

#include <windows.h>

#include <string>

#include "app/SettingsStore.h"

namespace qm::platform {

class RegistrySettingsStore : public app::SettingsStore {
  public:
    static constexpr const wchar_t* kKeyPath =
        L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Quillmark.exe";

    struct Place {
        HKEY root;
        std::wstring path;
    };

    // The user's key and the machine-wide one; tests give places of their own.
    RegistrySettingsStore(Place user = {HKEY_CURRENT_USER, kKeyPath},
                          Place machine = {HKEY_LOCAL_MACHINE, kKeyPath});

    // KeyUnavailable when neither key exists (the first start), Missing when no key holds a
    // usable value.
    Read read(Key key) override;
    // Creates the user's key when needed and stores the low 16 bits.
    bool write(Key key, uint32_t value) override;
    bool create() override;
    bool companyPresent() override;
    bool writeCompany() override;

  private:
    Place user_;
    Place machine_;
};

}  // namespace qm::platform
