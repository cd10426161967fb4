// The start-up yardstick: a bare wxWidgets dialog with the main window's controls (same
// kinds, dialog-unit rectangles, texts and list entries as the main window shows them at
// start), shown modally from OnInit the way the program shows its main window, with none
// of the program's own work around it (settings, styles, fonts, icons, model).

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/MainDialog.h"
#include "app/MemorySettingsStore.h"
#include "ui/ScriptedHost.h"

namespace {

class BareApp : public wxApp {
public:
    bool OnInit() override {
        // The main window's content as it opens: texts and entries in English.
        qm::ui::ScriptedHost host;
        qm::app::AppState state;
        qm::app::MemorySettingsStore store;
        qm::app::MainDialog main(host, state, store);
        main.onInit();
        const qm::ui::Dialog& model = main.dialog();
        const qm::ui::DialogTemplate& t = model.dialogTemplate();

        wxDialog dialog(nullptr, wxID_ANY, wxString::FromUTF8(model.title()));
        dialog.SetClientSize(dialog.ConvertDialogToPixels(wxSize(t.width, t.height)));
        for (const qm::ui::ControlTemplate& c : t.controls) {
            const wxPoint at = dialog.ConvertDialogToPixels(wxPoint(c.rect.x, c.rect.y));
            const wxSize size = dialog.ConvertDialogToPixels(wxSize(c.rect.width, c.rect.height));
            const bool live = c.id > 0 && model.has(c.id);
            const wxString text = wxString::FromUTF8(live ? model.control(c.id).text() : c.text);
            switch (c.kind) {
                case qm::ui::ControlKind::Label: new wxStaticText(&dialog, wxID_ANY, text, at, size); break;
                case qm::ui::ControlKind::Button: new wxButton(&dialog, wxID_ANY, text, at, size); break;
                case qm::ui::ControlKind::Edit: new wxTextCtrl(&dialog, wxID_ANY, text, at, size); break;
                case qm::ui::ControlKind::List: {
                    auto* list = new wxChoice(&dialog, wxID_ANY, at, wxSize(size.x, -1));
                    if (live) {
                        for (const std::string& e : model.control(c.id).entries())
                            list->Append(wxString::FromUTF8(e));
                        list->SetSelection(model.control(c.id).selection());
                    }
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
