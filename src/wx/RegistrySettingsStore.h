#pragma once
// The persisted language, model, TV mode and company in the Windows registry, under
// HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\App Paths\Quillmark.exe.
// The key is opened for each operation and closed again.

#ifdef _WIN32

#include "app/SettingsStore.h"

namespace qm::wxui {

class RegistrySettingsStore : public app::SettingsStore {
public:
    Read read(Key key) override;
    bool write(Key key, uint32_t value) override;
    bool create() override;
    bool companyPresent() override;
    bool writeCompany() override;
};

}  // namespace qm::wxui

#endif
