#pragma once
// A dialog model as the system's in-memory dialog template (DLGTEMPLATE and its items): the
// form the templates were drawn for, in dialog units, with the system's dialog font. Builds
// bytes only and needs no window, so it is checked without a display.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/Dialog.h"

namespace qm::win32 {

// The dialog font: "MS Shell Dlg" is the system's alias for its dialog font.
struct DialogFont {
    std::wstring face = L"MS Shell Dlg";
    int pointSize = 8;
};

// Window styles of a control as the model stands: kind, the template's styles, read-only,
// enabled and visible state. An edit is never limited or filtered natively (the model
// decides every input rule); a read-only edit leaves the Tab order.
std::uint32_t controlStyle(const ui::ControlTemplate& c, const ui::Control* state);

// The system's predefined window class of a control (0x0080 button, 0x0081 edit, 0x0082
// static, 0x0085 combo box).
std::uint16_t controlClassAtom(ui::ControlKind kind);

// The order the controls are created in: frames first, so every control later is drawn
// over them, then every other control in template order, which is the keyboard order.
std::vector<const ui::ControlTemplate*> creationOrder(const ui::DialogTemplate& t);

// The whole template, WORD-aligned as the system reads it: caption and texts as the model
// shows them now (Unicode), ids (none: 0xFFFF), rectangles in dialog units as the template
// gives them. dialogStyle gets DS_SETFONT added. List entries are filled in afterwards.
std::vector<std::uint16_t> buildDialogTemplate(const ui::Dialog& dialog, std::uint32_t dialogStyle,
                                               const DialogFont& font = {});

}  // namespace qm::win32
