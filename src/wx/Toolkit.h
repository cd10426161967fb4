#pragma once
// (Named Toolkit, not Platform: on case-insensitive file systems "wx/Platform.h" would
// shadow the toolkit's own wx/platform.h.)
// What the window toolkit needs from the platform before and around the dialogs.

#include <string>

class wxWindow;

namespace qm::wxui {

// Opens the graphical display. Without one, returns false and a one-line reason.
bool openDisplay(std::string& problem);

// Pins the light theme (the dialogs set their own colours) and loads the compact widget
// style. Call once the toolkit has started; repeated calls do nothing.
void configureToolkit();

// Dialog-unit layouts are tight: gives the widgets inside this window slim paddings.
void useCompactWidgets(wxWindow* toplevel);

}  // namespace qm::wxui
