#pragma once
// The program's only message form: modal, an OK button, caption "Quillmark", its own icon;
// and its one question, the same box with Yes and No.

#include <string>

class wxWindow;

namespace qm::wxui {

void showMessageBox(wxWindow* parent, const std::string& text);

// The same box with two buttons, captioned `yes` and `no`: true for Yes. No has the focus, so
// Enter, Escape and the close box keep things as they are.
bool askYesNoBox(wxWindow* parent, const std::string& text, const std::string& yes,
                 const std::string& no);

}  // namespace qm::wxui
