#pragma once
// The program's own icon, drawn as vector art.

#include <wx/bmpbndl.h>
#include <wx/iconbndl.h>

namespace qm::wxui {

// The icon at any size (default 32x32 pixels).
wxBitmapBundle programIcon();
// The icon in the sizes a window manager asks for, for window title bars and task lists.
wxIconBundle programIcons();

}  // namespace qm::wxui
