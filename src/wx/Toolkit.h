#pragma once
// What the window toolkit needs from the platform before and around the dialogs.
// (Named Toolkit, not Platform: on case-insensitive file systems "wx/Platform.h" would
// shadow the toolkit's own wx/platform.h.)

#include <string>

class wxFont;
class wxWindow;

namespace qm::wxui {

// Opens the graphical display and leaves it open for the toolkit to start on. Without one,
// returns false and a one-line reason.
bool openDisplay(std::string& problem);

// Pins the light theme (the dialogs set their own colours) and loads the compact widget
// style. Call once the toolkit has started; repeated calls do nothing.
void configureToolkit();

// Dialog-unit layouts are tight: gives the widgets inside this window slim paddings.
void useCompactWidgets(wxWindow* toplevel);

// The font of every dialog built from a template, and so the base of its dialog units.
// Templates were drawn for a small dialog font; the toolkit's default GUI font is larger,
// so a page laid out in units of it would not fit a laptop screen. The dialog font is the
// default GUI font (same face, so every script still shows) scaled down by this factor.
inline constexpr double kDialogFontScale = 0.85;
// Draws an edit as read-only (the theme's insensitive background, the text as it is) or as
// an ordinary edit.
void showReadOnly(wxWindow* edit, bool readOnly);

wxFont dialogFont();

}  // namespace qm::wxui
