#include "wx/ProgramIcon.h"

namespace qm::wxui {

namespace {

// A trail camera seen from the front: rounded body, infrared window above a large lens,
// on a blue tile in the colour of the program's dialogs.
constexpr const char* kIconSvg = R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
  <rect x="2" y="2" width="60" height="60" rx="12" fill="#6f99e0"/>
  <rect x="14" y="7" width="36" height="50" rx="9" fill="#3d5a2a"/>
  <rect x="17" y="10" width="30" height="44" rx="7" fill="#557a3b"/>
  <rect x="21" y="14" width="22" height="11" rx="3" fill="#1d2430"/>
  <circle cx="26" cy="19.5" r="1.6" fill="#a33a3a"/>
  <circle cx="32" cy="19.5" r="1.6" fill="#a33a3a"/>
  <circle cx="38" cy="19.5" r="1.6" fill="#a33a3a"/>
  <circle cx="32" cy="39" r="10" fill="#1d2430"/>
  <circle cx="32" cy="39" r="6.5" fill="#34506e"/>
  <circle cx="29.5" cy="36.5" r="2.2" fill="#ffffff" fill-opacity="0.85"/>
  <rect x="27" y="51" width="10" height="2" rx="1" fill="#ffffff" fill-opacity="0.7"/>
</svg>
)svg";

}  // namespace

wxBitmapBundle programIcon() { return wxBitmapBundle::FromSVG(kIconSvg, wxSize(32, 32)); }

wxIconBundle programIcons() {
    const wxBitmapBundle bundle = programIcon();
    wxIconBundle icons;
    for (int size : {16, 24, 32, 48, 64, 128}) icons.AddIcon(bundle.GetIcon(wxSize(size, size)));
    return icons;
}

}  // namespace qm::wxui
