#include "wx/PageWindow.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "wx/Toolkit.h"
#include "wx/ProgramIcon.h"

namespace qm::wxui {

using ui::ControlKind;

wxColour dialogBackground() { return wxColour(111, 153, 224); }
wxColour dialogText() { return *wxWHITE; }

namespace {

wxString fromUtf8(const std::string& s) { return wxString::FromUTF8(s.data(), s.size()); }
std::string toUtf8(const wxString& s) {
    const wxScopedCharBuffer b = s.utf8_str();
    return std::string(b.data(), b.length());
}

bool isDigits(wxUniChar c) { return c >= '0' && c <= '9'; }

}  // namespace

PageWindow::PageWindow(wxWindow* parent, ui::Page& page)
    : wxDialog(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      page_(page) {
    SetBackgroundColour(dialogBackground());
    SetIcons(programIcons());
    useCompactWidgets(this);
    build();
    Bind(wxEVT_CHAR_HOOK, &PageWindow::onCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &PageWindow::onClose, this);
}

void PageWindow::build() {
    const ui::DialogTemplate& t = page_.dialog().dialogTemplate();
    SetClientSize(ConvertDialogToPixels(wxSize(t.width, t.height)));

    // Frames first: siblings created later are drawn over them, and they stay out of
    // the way of the keyboard order, which follows the template.
    for (int pass = 0; pass < 2; ++pass) {
        for (const ui::ControlTemplate& c : t.controls) {
            if ((c.kind == ControlKind::Group) != (pass == 0)) continue;
            const wxPoint pos = ConvertDialogToPixels(wxPoint(c.rect.x, c.rect.y));
            const wxSize size = ConvertDialogToPixels(wxSize(c.rect.width, c.rect.height));
            wxWindow* window = create(c, wxRect(pos, size));
            if (c.id > 0 && page_.dialog().has(c.id) && widgets_.count(c.id) == 0) {
                Widget w;
                w.kind = c.kind;
                w.window = window;
                if (c.kind != ControlKind::Edit) w.text = toUtf8(window->GetLabel());
                widgets_.emplace(c.id, std::move(w));
            }
        }
    }
    if (GetParent() != nullptr)
        CentreOnParent();
    else
        CentreOnScreen();
}

wxWindow* PageWindow::create(const ui::ControlTemplate& c, const wxRect& r) {
    const wxWindowID id = c.id > 0 ? c.id : wxID_ANY;
    const wxString text = fromUtf8(c.text);
    switch (c.kind) {
        case ControlKind::Label: {
            long style = wxST_NO_AUTORESIZE;
            if (c.styles & ui::kCentred) style |= wxALIGN_CENTRE_HORIZONTAL;
            auto* label = new wxStaticText(this, id, text, r.GetPosition(), r.GetSize(), style);
            label->SetForegroundColour(dialogText());
            return label;
        }
        case ControlKind::Button: {
            auto* button = new wxButton(this, id, text, r.GetPosition(), r.GetSize());
            if (c.id > 0) button->Bind(wxEVT_BUTTON, &PageWindow::onButton, this);
            return button;
        }
        case ControlKind::Edit: {
            long style = 0;
            if (c.styles & ui::kPassword) style |= wxTE_PASSWORD;
            if (c.styles & ui::kCentred) style |= wxTE_CENTRE;
            auto* edit = new wxTextCtrl(this, id, wxString(), r.GetPosition(), r.GetSize(), style);
            if (c.maxLength > 0) edit->SetMaxLength(static_cast<unsigned long>(c.maxLength));
            if (c.styles & ui::kReadOnly) edit->SetEditable(false);
            if (c.styles & ui::kDigitsOnly) edit->Bind(wxEVT_CHAR, &PageWindow::onDigitsChar, this);
            if (c.id > 0) edit->Bind(wxEVT_TEXT, &PageWindow::onText, this);
            return edit;
        }
        case ControlKind::List: {
            // A template gives a drop-down list's height with the list opened; the closed
            // control keeps its natural height.
            auto* list = new wxChoice(this, id, r.GetPosition(), wxSize(r.width, -1));
            list->SetSize(r.x, r.y, r.width, list->GetBestSize().y);
            if (c.id > 0) list->Bind(wxEVT_CHOICE, &PageWindow::onChoice, this);
            return list;
        }
        case ControlKind::Group: {
            auto* box = new wxStaticBox(this, id, text, r.GetPosition(), r.GetSize());
            box->SetForegroundColour(dialogText());
            return box;
        }
        case ControlKind::Icon:
            return new wxStaticBitmap(this, id, programIcon().GetBitmap(r.GetSize()),
                                      r.GetPosition(), r.GetSize());
    }
    return nullptr;
}

void PageWindow::pushModel() {
    pushing_ = true;
    const ui::Dialog& d = page_.dialog();
    if (d.title() != shownTitle_) {
        SetTitle(fromUtf8(d.title()));
        shownTitle_ = d.title();
    }
    for (int id : d.ids()) {
        auto it = widgets_.find(id);
        if (it != widgets_.end()) pushControl(d.control(id), it->second);
    }
    pushing_ = false;
}

void PageWindow::pushControl(const ui::Control& c, Widget& w) {
    switch (w.kind) {
        case ControlKind::Label:
        case ControlKind::Button:
        case ControlKind::Group:
        case ControlKind::Icon:
            if (c.text() != w.text) {
                w.window->SetLabel(fromUtf8(c.text()));
                w.text = c.text();
            }
            break;
        case ControlKind::Edit: {
            auto* edit = static_cast<wxTextCtrl*>(w.window);
            const wxString want = fromUtf8(c.text());
            if (edit->GetValue() != want) edit->ChangeValue(want);
            if (w.editable == c.readOnly()) {
                w.editable = !c.readOnly();
                edit->SetEditable(w.editable);
            }
            break;
        }
        case ControlKind::List: {
            auto* list = static_cast<wxChoice*>(w.window);
            if (c.entries() != w.entries) {
                wxArrayString items;
                for (const std::string& e : c.entries()) items.Add(fromUtf8(e));
                list->Set(items);
                w.entries = c.entries();
            }
            if (list->GetSelection() != c.selection()) list->SetSelection(c.selection());
            break;
        }
    }
    if (w.enabled != c.enabled()) {
        w.enabled = c.enabled();
        w.window->Enable(w.enabled);
    }
    if (w.visible != c.visible()) {
        w.visible = c.visible();
        w.window->Show(w.visible);
    }
}

void PageWindow::afterUserAction() {
    pushModel();
    if (page_.dialog().ended() && IsModal()) EndModal(page_.dialog().result());
}

bool PageWindow::accepting() const { return !pushing_ && !page_.dialog().ended(); }

void PageWindow::onButton(wxCommandEvent& event) {
    if (!accepting()) return;
    page_.userClick(event.GetId());
    afterUserAction();
}

void PageWindow::onChoice(wxCommandEvent& event) {
    if (!accepting()) return;
    page_.userSelect(event.GetId(), event.GetSelection());
    afterUserAction();
}

void PageWindow::onText(wxCommandEvent& event) {
    if (!accepting()) return;
    auto* edit = static_cast<wxTextCtrl*>(event.GetEventObject());
    const int id = event.GetId();
    wxString value = edit->GetValue();
    if (page_.dialog().control(id).styles() & ui::kDigitsOnly) {
        // Whatever arrived by paste or drop: keep the digits only.
        wxString digits;
        for (wxUniChar ch : value)
            if (isDigits(ch)) digits += ch;
        if (digits != value) {
            const long caret = edit->GetInsertionPoint() - static_cast<long>(value.length() - digits.length());
            pushing_ = true;
            edit->ChangeValue(digits);
            edit->SetInsertionPoint(std::clamp(caret, 0L, static_cast<long>(digits.length())));
            pushing_ = false;
            value = digits;
        }
    }
    page_.userType(id, toUtf8(value));
    afterUserAction();
}

void PageWindow::onDigitsChar(wxKeyEvent& event) {
    const wxChar ch = event.GetUnicodeKey();
    // Editing and navigation keys and shortcuts pass; of the printable characters only digits.
    if (ch == WXK_NONE || ch < WXK_SPACE || ch == WXK_DELETE || event.ControlDown() ||
        event.AltDown() || isDigits(ch)) {
        event.Skip();
        return;
    }
    wxBell();
}

void PageWindow::onCharHook(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    const bool plain = event.GetModifiers() == wxMOD_NONE;
    if (!accepting() || !plain) {
        event.Skip();
        return;
    }
    if (key == WXK_ESCAPE) {
        page_.userCancel();
        afterUserAction();
        return;
    }
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
        // Enter presses the focused button, else the dialog's default action.
        wxWindow* focus = FindFocus();
        auto it = focus ? widgets_.find(focus->GetId()) : widgets_.end();
        if (it != widgets_.end() && it->second.window == focus && it->second.kind == ControlKind::Button)
            page_.userClick(focus->GetId());
        else
            page_.userEnter();
        afterUserAction();
        return;
    }
    event.Skip();
}

void PageWindow::onClose(wxCloseEvent& event) {
    if (accepting()) {
        page_.userCancel();
        pushModel();
    }
    if (page_.dialog().ended()) {
        if (IsModal()) EndModal(page_.dialog().result());
        return;
    }
    if (event.CanVeto()) {
        event.Veto();
        return;
    }
    // A close that cannot be refused ends the run as Cancel.
    page_.dialog().endModal(ui::kIdCancel);
    if (IsModal()) EndModal(ui::kIdCancel);
}

}  // namespace qm::wxui
