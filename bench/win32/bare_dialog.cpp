// The start-up yardstick on Windows: a bare Win32 dialog with the main window's controls (same
// kinds, dialog-unit rectangles, texts and list entries as the main window shows them at
// start), shown modally the way the program shows its main window, with none of the program's
// own work around it (settings, registry, icons, colours, the model's flow). Escape ends it.

#include <windows.h>

#include "app/MainDialog.h"
#include "app/MemorySettingsStore.h"
#include "core/Utf16.h"
#include "ui/ScriptedHost.h"
#include "win32/DialogTemplateBuilder.h"

namespace {

const qm::ui::Dialog* model = nullptr;

INT_PTR CALLBACK proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        for (int id : model->ids()) {
            const qm::ui::Control& c = model->control(id);
            if (c.kind() != qm::ui::ControlKind::List) continue;
            HWND list = GetDlgItem(hwnd, id);
            for (const std::string& e : c.entries())
                SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(qm::core::toUtf16(e).c_str()));
            SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(c.selection()), 0);
        }
        return TRUE;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        EndDialog(hwnd, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    // The main window's content as it opens: texts and entries in English.
    qm::ui::ScriptedHost host;
    qm::app::AppState state;
    qm::app::MemorySettingsStore store;
    qm::app::MainDialog main(host, state, store);
    main.onInit();
    model = &main.dialog();
    const auto words = qm::win32::buildDialogTemplate(
        main.dialog(), WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | WS_VISIBLE);
    DialogBoxIndirectParamW(instance, reinterpret_cast<LPCDLGTEMPLATEW>(words.data()), nullptr, proc, 0);
    return 0;
}
