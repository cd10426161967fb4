#include "wx/ProgramIcon.h"

namespace qm::wxui {

namespace {

// The icon's SVG text, generated from data/quillmark-setup.svg: one picture for the
// window, the About box and the desktop entry.
#include "ProgramIconSvg.h"

}  // namespace

wxBitmapBundle programIcon() { return wxBitmapBundle::FromSVG(kIconSvg, wxSize(32, 32)); }

wxIconBundle programIcons() {
    const wxBitmapBundle bundle = programIcon();
    wxIconBundle icons;
    for (int size : {16, 24, 32, 48, 64, 128}) icons.AddIcon(bundle.GetIcon(wxSize(size, size)));
    return icons;
}

}  // namespace qm::wxui
