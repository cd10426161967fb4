#include "wx/MessageBox.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "wx/PageWindow.h"
#include "wx/Toolkit.h"
#include "wx/ProgramIcon.h"

namespace qm::wxui {

// A dialog of our own: the toolkit's message box takes no custom icon.
void showMessageBox(wxWindow* parent, const std::string& text) {
    wxDialog box(parent, wxID_ANY, "Quillmark", wxDefaultPosition, wxDefaultSize,
                 wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    box.SetBackgroundColour(dialogBackground());
    box.SetIcons(programIcons());
    useCompactWidgets(&box);

    auto* icon = new wxStaticBitmap(&box, wxID_ANY, programIcon());
    auto* message = new wxStaticText(&box, wxID_ANY, wxString());
    message->SetLabelText(wxString::FromUTF8(text.data(), text.size()));
    message->SetForegroundColour(dialogText());
    message->Wrap(box.FromDIP(420));
    auto* ok = new wxButton(&box, wxID_OK, "OK");
    ok->SetDefault();

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(icon, 0, wxALIGN_TOP | wxRIGHT, box.FromDIP(14));
    row->Add(message, 1, wxALIGN_CENTRE_VERTICAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(row, 1, wxEXPAND | wxALL, box.FromDIP(16));
    column->Add(ok, 0, wxALIGN_CENTRE_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, box.FromDIP(12));
    ok->SetMinSize(wxSize(box.FromDIP(88), -1));
    box.SetSizerAndFit(column);
    box.SetEscapeId(wxID_OK);
    if (parent != nullptr)
        box.CentreOnParent();
    else
        box.CentreOnScreen();
    ok->SetFocus();
    box.ShowModal();
}

}  // namespace qm::wxui
