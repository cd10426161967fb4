#pragma once
// The program's only message form: modal, an OK button, caption "Quillmark", its own icon.

#include <string>

class wxWindow;

namespace qm::wxui {

void showMessageBox(wxWindow* parent, const std::string& text);

}  // namespace qm::wxui
