// Quillmark Setup for Windows: the native window backend over the same program as on Linux.

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include <cstdio>
#include <exception>

#include "app/SystemLanguage.h"
#include "platform/FilePageStore.h"
#include "platform/PageStoreFolder.h"
#include "platform/RegistrySettingsStore.h"
#include "platform/SystemVolumes.h"
#include "program/Program.h"
#include "settings/PageMemory.h"
#include "win32/Win32Host.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // The folder dialog is a COM object of the shell.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    int code = 0;
    try {
        qm::win32::Win32Host host;
        qm::platform::RegistrySettingsStore store;
        const qm::platform::SystemVolumes volumes;
        // Each page shows what it showed when it last closed, and offers a card's settings.
        qm::platform::FilePageStore pageFiles(qm::platform::pageStoreFolder());
        qm::settings::PageMemory pages(pageFiles);
        qm::program::run(host, store, qm::app::systemLanguageId(), &volumes, &pages);
    } catch (const std::exception& e) {
        // A programming error: said once, in plain words, rather than a silent end.
        std::fprintf(stderr, "quillmark-setup: %s\n", e.what());
        MessageBoxA(nullptr, e.what(), "Quillmark", MB_OK | MB_ICONERROR);
        code = 1;
    }
    if (SUCCEEDED(com)) CoUninitialize();
    return code;
}
