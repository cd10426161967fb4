// The start-up yardstick: a bare wxWidgets dialog with the main window's controls (same
// kinds, texts and dialog-unit rectangles), shown modally from OnInit the way the program
// shows its main window, with none of the program's own work around it.

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/MainDialog.h"

namespace {

class BareApp : public wxApp {
public:
    bool OnInit() override {
        const qm::ui::DialogTemplate& t = qm::app::mainDialogTemplate();
        wxDialog dialog(nullptr, wxID_ANY, "Bare");
        dialog.SetClientSize(dialog.ConvertDialogToPixels(wxSize(t.width, t.height)));
        for (const qm::ui::ControlTemplate& c : t.controls) {
            const wxPoint at = dialog.ConvertDialogToPixels(wxPoint(c.rect.x, c.rect.y));
            const wxSize size = dialog.ConvertDialogToPixels(wxSize(c.rect.width, c.rect.height));
            const wxString text = wxString::FromUTF8(c.text);
            switch (c.kind) {
                case qm::ui::ControlKind::Label: new wxStaticText(&dialog, wxID_ANY, text, at, size); break;
                case qm::ui::ControlKind::Button: new wxButton(&dialog, wxID_ANY, text, at, size); break;
                case qm::ui::ControlKind::Edit: new wxTextCtrl(&dialog, wxID_ANY, text, at, size); break;
                case qm::ui::ControlKind::List: {
                    auto* list = new wxChoice(&dialog, wxID_ANY, at, wxSize(size.x, -1));
                    list->Append("entry");
                    break;
                }
                case qm::ui::ControlKind::Group: new wxStaticBox(&dialog, wxID_ANY, text, at, size); break;
                case qm::ui::ControlKind::Icon: new wxStaticBitmap(&dialog, wxID_ANY, wxNullBitmap, at, size); break;
            }
        }
        dialog.ShowModal();
        return false;
    }
};

}  // namespace

wxIMPLEMENT_APP(BareApp);
