/*
 * Builds the program's message box and its yes/no question as a modal wxDialog: the program icon
 * beside wrapped text, above a centred row of buttons. Each button ends the modal run with its own
 * id, which showBox returns, and askYesNoBox turns that into true only for Yes.
 */
#include "wx/MessageBox.h"

#include <gtk/gtk.h>

#include <vector>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "wx/PageWindow.h"
#include "wx/Toolkit.h"
#include "wx/ProgramIcon.h"

namespace qm::wxui {

namespace {

struct Button {
    int id;
    std::string label;
};

// A dialog of our own: the toolkit's message box takes no custom icon. The last button has the
// focus and is what Escape and the close box press.
int showBox(wxWindow* parent, const std::string& text, const std::vector<Button>& buttons) {
    wxDialog box(parent, wxID_ANY, "Quillmark", wxDefaultPosition, wxDefaultSize,
                 wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    box.SetBackgroundColour(dialogBackground());
    box.SetIcons(programIcons());
    useCompactWidgets(&box);

    auto* icon = new wxStaticBitmap(&box, wxID_ANY, programIcon());
    auto* message = new wxStaticText(&box, wxID_ANY, wxString());
    message->SetLabelText(wxString::FromUTF8(text.data(), text.size()));
    message->SetForegroundColour(dialogText());
    // Wrapping at 420 DIP fixes the text's width, and SetSizerAndFit then sizes the box around it.
    message->Wrap(box.FromDIP(420));
    // The text can be selected and copied (an address, a folder name).
    gtk_label_set_selectable(GTK_LABEL(message->GetHandle()), TRUE);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(icon, 0, wxALIGN_TOP | wxRIGHT, box.FromDIP(14));
    row->Add(message, 1, wxALIGN_CENTRE_VERTICAL);
    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    wxButton* last = nullptr;
    for (const Button& b : buttons) {
        last = new wxButton(&box, b.id, wxString::FromUTF8(b.label.data(), b.label.size()));
        last->SetMinSize(wxSize(box.FromDIP(88), -1));
        buttonRow->Add(last, 0, wxLEFT | wxRIGHT, box.FromDIP(6));
    }
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(row, 1, wxEXPAND | wxALL, box.FromDIP(16));
    column->Add(buttonRow, 0, wxALIGN_CENTRE_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM,
                box.FromDIP(12));
    box.SetSizerAndFit(column);
    // Every button ends the modal run with its own id, which becomes ShowModal's result.
    for (const Button& b : buttons)
        box.Bind(wxEVT_BUTTON, [&box](wxCommandEvent& e) { box.EndModal(e.GetId()); }, b.id);
    // buttons must not be empty: both back() here and last below assume at least one button.
    box.SetEscapeId(buttons.back().id);
    if (parent != nullptr)
        box.CentreOnParent();
    else
        box.CentreOnScreen();
    // Set after layout and centring, so the last button is the default and holds the focus when
    // the box opens.
    last->SetDefault();
    last->SetFocus();
    return box.ShowModal();
}

}  // namespace

void showMessageBox(wxWindow* parent, const std::string& text) {
    // The result is ignored, since OK is the only way out.
    showBox(parent, text, {{wxID_OK, "OK"}});
}

bool askYesNoBox(wxWindow* parent, const std::string& text, const std::string& yes,
                 const std::string& no) {
    // Only wxID_YES counts as true; Escape and the close box give No's id through the escape id
    // set above.
    return showBox(parent, text, {{wxID_YES, yes}, {wxID_NO, no}}) == wxID_YES;
}

}  // namespace qm::wxui
