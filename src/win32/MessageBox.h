#pragma once
// The program's only message form: modal, an OK button, caption "Quillmark", its own icon,
// in the dialogs' colours, its text selectable (an address, a folder name); and its one
// question, the same box with Yes and No.

#include <windows.h>

#include <string>

namespace qm::win32 {

void showMessageBox(HWND owner, const std::string& text);

// The same box with two buttons, captioned `yes` and `no`: true for Yes. No has the focus, so
// Enter, Escape and the close box keep things as they are.
bool askYesNoBox(HWND owner, const std::string& text, const std::string& yes, const std::string& no);

}  // namespace qm::win32
