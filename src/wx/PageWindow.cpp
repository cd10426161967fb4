#include "wx/PageWindow.h"

#include <algorithm>
#include <sstream>

#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "ui/Colours.h"
#include "wx/Toolkit.h"
#include "wx/ProgramIcon.h"

namespace qm::wxui {

using ui::ControlKind;

wxColour dialogBackground() {
    return wxColour(ui::kDialogBackground.red, ui::kDialogBackground.green, ui::kDialogBackground.blue);
}
wxColour dialogText() {
    return wxColour(ui::kDialogText.red, ui::kDialogText.green, ui::kDialogText.blue);
}

namespace {

wxString fromUtf8(const std::string& s) { return wxString::FromUTF8(s.data(), s.size()); }
std::string toUtf8(const wxString& s) {
    const wxScopedCharBuffer b = s.utf8_str();
    return std::string(b.data(), b.length());
}

// The size the toolkit asks for to draw a widget's present content, without the size
// that the layout forced on it.
wxSize naturalSize(const wxWindow* window) {
    auto* widget = static_cast<GtkWidget*>(window->GetHandle());
    int w = -1, h = -1;
    gtk_widget_get_size_request(widget, &w, &h);
    gtk_widget_set_size_request(widget, -1, -1);
    GtkRequisition natural{};
    gtk_widget_get_preferred_size(widget, nullptr, &natural);
    gtk_widget_set_size_request(widget, w, h);
    return wxSize(natural.width, natural.height);
}

// The height a closed drop-down list needs to show a line of text whole. An empty list
// asks the toolkit for less (no text, no descenders), so the list is measured with one.
int listHeight(wxChoice* list) {
    list->Append(wxString::FromUTF8("Ágy"));
    list->SetSelection(0);
    const int height = naturalSize(list).y;
    list->Clear();
    return height;
}

// A read-only edit looks read-only, as in a native dialog: the face colour behind its text,
// which stays in the normal colour and whole. Tab passes it by: there is nothing to type
// there (the toolkit's focus chain is built once, so the widget itself says it takes no
// focus).
void showEditable(wxTextCtrl* edit, bool editable) {
    edit->SetEditable(editable);
    edit->SetCanFocus(editable);
    showReadOnly(edit, !editable);
}

}  // namespace

PageWindow::PageWindow(wxWindow* parent, ui::Page& page)
    : wxDialog(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      page_(page) {
    SetBackgroundColour(dialogBackground());
    // Rendering the icon set takes a while: done once the window is up, not before.
    CallAfter([this] { SetIcons(programIcons()); });
    useCompactWidgets(this);
    // Dialog units follow the dialog's font: set it before anything is placed.
    SetFont(dialogFont());
    content_ = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    wxTAB_TRAVERSAL | wxBORDER_NONE);
    content_->SetBackgroundColour(dialogBackground());
    content_->SetFont(GetFont());
    build();
    Bind(wxEVT_CHAR_HOOK, &PageWindow::onCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &PageWindow::onClose, this);
}

void PageWindow::build() {
    const ui::DialogTemplate& t = page_.dialog().dialogTemplate();
    const wxSize contentSize = ConvertDialogToPixels(wxSize(t.width, t.height));

    // Frames first: siblings created later are drawn over them, and they stay out of
    // the way of the keyboard order, which follows the template.
    for (int pass = 0; pass < 2; ++pass) {
        for (const ui::ControlTemplate& c : t.controls) {
            if ((c.kind == ControlKind::Group) != (pass == 0)) continue;
            const wxPoint pos = ConvertDialogToPixels(wxPoint(c.rect.x, c.rect.y));
            const wxSize size = ConvertDialogToPixels(wxSize(c.rect.width, c.rect.height));
            wxWindow* window = create(c, wxRect(pos, size));
            all_.emplace_back(&c, window);
            if (c.id > 0 && page_.dialog().has(c.id) && widgets_.count(c.id) == 0) {
                Widget w;
                w.kind = c.kind;
                w.window = window;
                if (c.kind != ControlKind::Edit) w.text = toUtf8(window->GetLabel());
                widgets_.emplace(c.id, std::move(w));
            }
        }
    }
    alignRows();
    fitToDisplay(contentSize);
    if (GetParent() != nullptr)
        CentreOnParent();
    else
        CentreOnScreen();
}

namespace {

bool isField(ControlKind k) { return k == ControlKind::Edit || k == ControlKind::List; }
int centreY(const wxRect& r) { return r.y + r.height / 2; }

// The control a label stands beside: a field or button whose height spans the label's
// middle, the nearest one to either side; null when there is none (a column heading).
wxWindow* rowPartner(wxWindow* label, const std::vector<std::pair<const ui::ControlTemplate*, wxWindow*>>& all) {
    const wxRect l = label->GetRect();
    wxWindow* best = nullptr;
    int bestGap = 0;
    for (const auto& [c, w] : all) {
        if (!isField(c->kind) && c->kind != ControlKind::Button) continue;
        const wxRect r = w->GetRect();
        if (centreY(l) < r.y || centreY(l) >= r.GetBottom() + 1) continue;
        const int gap = r.x >= l.GetRight() ? r.x - l.GetRight() : l.x - r.GetRight();
        if (gap < 0) continue;  // above or below, not beside
        if (best == nullptr || gap < bestGap) best = w, bestGap = gap;
    }
    return best;
}

}  // namespace

// Rows line up whatever heights the toolkit gives: edits and lists whose middles lie within a
// few pixels of each other take one top and one height, and each label is centred on the
// control beside it.
void PageWindow::alignRows() {
    std::vector<wxWindow*> fields;
    for (const auto& [c, w] : all_)
        if (isField(c->kind)) fields.push_back(w);
    std::stable_sort(fields.begin(), fields.end(), [](wxWindow* a, wxWindow* b) {
        return centreY(a->GetRect()) < centreY(b->GetRect());
    });
    const int tolerance = FromDIP(4);
    for (std::size_t first = 0; first < fields.size();) {
        std::size_t end = first + 1;
        const int middle = centreY(fields[first]->GetRect());
        while (end < fields.size() && centreY(fields[end]->GetRect()) - middle <= tolerance) ++end;
        int height = 0, centre = 0;
        for (std::size_t i = first; i < end; ++i) {
            const wxRect r = fields[i]->GetRect();
            if (r.height > height) height = r.height, centre = centreY(r);
        }
        for (std::size_t i = first; i < end; ++i) {
            const wxRect r = fields[i]->GetRect();
            fields[i]->SetSize(r.x, centre - height / 2, r.width, height);
        }
        first = end;
    }
    for (const auto& [c, w] : all_) {
        if (c->kind != ControlKind::Label) continue;
        if (wxWindow* partner = rowPartner(w, all_)) {
            const wxRect r = w->GetRect();
            w->SetSize(r.x, centreY(partner->GetRect()) - r.height / 2, r.width, r.height);
        }
    }
}

// The whole page when the screen's work area holds it; otherwise as much as it holds, and
// the page scrolls (Tab scrolls the focused control into view), keeping its layout.
void PageWindow::fitToDisplay(const wxSize& content) {
    content_->SetVirtualSize(content);
    // Scrollbars that stay drawn while the page scrolls, not overlays that appear on hover.
    if (auto* scrolled = GTK_SCROLLED_WINDOW(content_->GetHandle()); GTK_IS_SCROLLED_WINDOW(scrolled))
        gtk_scrolled_window_set_overlay_scrolling(scrolled, FALSE);
    SetClientSize(content);
    const int index = wxDisplay::GetFromWindow(GetParent() ? GetParent() : this);
    const wxRect area = wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
    const wxSize frame = GetSize() - GetClientSize();
    const wxSize room(std::max(area.width - frame.x, 1), std::max(area.height - frame.y, 1));
    wxSize client = content;
    if (content.x > room.x || content.y > room.y) {
        const int bar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
        client = wxSize(std::min(content.x, room.x), std::min(content.y, room.y));
        if (client.y < content.y) client.x = std::min(content.x + bar, room.x);
        if (client.x < content.x) client.y = std::min(client.y + bar, room.y);
        SetClientSize(client);
    }
    // A direction scrolls, and shows its bar, only where the page does not fit.
    const bool across = client.x < content.x, down = client.y < content.y;
    content_->SetScrollRate(across ? FromDIP(8) : 0, down ? FromDIP(8) : 0);
    content_->ShowScrollbars(across ? wxSHOW_SB_ALWAYS : wxSHOW_SB_NEVER,
                             down ? wxSHOW_SB_ALWAYS : wxSHOW_SB_NEVER);
}

wxWindow* PageWindow::create(const ui::ControlTemplate& c, const wxRect& r) {
    const wxWindowID id = c.id > 0 ? c.id : wxID_ANY;
    const wxString text = fromUtf8(c.text);
    switch (c.kind) {
        case ControlKind::Label: {
            long style = wxST_NO_AUTORESIZE;
            if (c.styles & ui::kCentred) style |= wxALIGN_CENTRE_HORIZONTAL;
            auto* label = new wxStaticText(content_, id, text, r.GetPosition(), r.GetSize(), style);
            label->SetForegroundColour(dialogText());
            return label;
        }
        case ControlKind::Button: {
            auto* button = new wxButton(content_, id, text, r.GetPosition(), r.GetSize());
            if (c.id > 0) button->Bind(wxEVT_BUTTON, &PageWindow::onButton, this);
            return button;
        }
        case ControlKind::Edit: {
            long style = 0;
            if (c.styles & ui::kPassword) style |= wxTE_PASSWORD;
            if (c.styles & ui::kCentred) style |= wxTE_CENTRE;
            auto* edit = new wxTextCtrl(content_, id, wxString(), r.GetPosition(), r.GetSize(), style);
            if (c.styles & ui::kReadOnly) showEditable(edit, false);
            // No native limit or digits-only filter: every keystroke and paste goes to the
            // page, whose input rules decide and say why they refuse.
            if (c.id > 0) {
                edit->Bind(wxEVT_TEXT, &PageWindow::onText, this);
                edit->Bind(wxEVT_KILL_FOCUS, &PageWindow::onEditFocus, this);
                edit->Bind(wxEVT_SET_FOCUS, &PageWindow::onEditFocus, this);
            }
            return edit;
        }
        case ControlKind::List: {
            // A template gives a drop-down list's height with the list opened; the closed
            // control takes the height it needs for a line of text.
            auto* list = new wxChoice(content_, id, r.GetPosition(), wxSize(r.width, -1));
            list->SetSize(r.x, r.y, r.width, listHeight(list));
            if (c.id > 0) list->Bind(wxEVT_CHOICE, &PageWindow::onChoice, this);
            return list;
        }
        case ControlKind::Group: {
            auto* box = new wxStaticBox(content_, id, text, r.GetPosition(), r.GetSize());
            box->SetForegroundColour(dialogText());
            return box;
        }
        case ControlKind::Icon:
            return new wxStaticBitmap(content_, id, programIcon().GetBitmap(r.GetSize()),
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
            const wxString shown = edit->GetValue();
            if (shown != want) {
                // The caret keeps its distance from the end: a refused insertion leaves it
                // where it was before the insertion.
                const long fromEnd = static_cast<long>(shown.length()) - edit->GetInsertionPoint();
                edit->ChangeValue(want);
                const long length = static_cast<long>(want.length());
                edit->SetInsertionPoint(std::clamp(length - fromEnd, 0L, length));
            }
            if (w.editable == c.readOnly()) {
                w.editable = !c.readOnly();
                showEditable(edit, w.editable);
            }
            break;
        }
        case ControlKind::List: {
            auto* list = static_cast<wxChoice*>(w.window);
            if (c.entries() != w.entries) {
                wxArrayString items;
                for (const std::string& e : c.entries()) items.Add(fromUtf8(e));
                // Refilling a list takes the keyboard focus from it: a list of as many
                // entries has the changed ones rewritten in place.
                if (c.entries().size() == w.entries.size()) {
                    for (std::size_t i = 0; i < items.size(); ++i)
                        if (c.entries()[i] != w.entries[i])
                            list->SetString(static_cast<unsigned>(i), items[i]);
                } else {
                    list->Set(items);
                }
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
    page_.userType(event.GetId(), toUtf8(edit->GetValue()));
    afterUserAction();
}

// The user moved between an edit and another control of the page: the edit's next refusal is
// told again. The focus going to a message box and back is not the user leaving.
void PageWindow::onEditFocus(wxFocusEvent& event) {
    event.Skip();  // the toolkit still needs it
    wxWindow* other = event.GetWindow();
    const bool withinPage = other != nullptr && other != event.GetEventObject() &&
                            wxGetTopLevelParent(other) == this;
    if (withinPage && !page_.dialog().ended()) page_.userLeave(event.GetId());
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
        // The page decides: the focused button, else what its template says of Enter.
        wxWindow* focus = FindFocus();
        auto it = focus ? widgets_.find(focus->GetId()) : widgets_.end();
        const bool onButton = it != widgets_.end() && it->second.window == focus &&
                              it->second.kind == ControlKind::Button;
        page_.userEnter(onButton ? focus->GetId() : 0);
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

// ---- fit check ----

namespace {

std::string sizeText(const wxSize& s) { return std::to_string(s.x) + "x" + std::to_string(s.y); }

}  // namespace

std::vector<std::string> PageWindow::fitProblems() const {
    std::vector<std::string> problems;
    const std::string where = "dialog " + std::to_string(page_.dialog().dialogTemplate().id) + ": ";
    auto report = [&](const ui::ControlTemplate& c, const std::string& text, wxSize need, wxSize have) {
        if (need.x <= have.x && need.y <= have.y) return;
        problems.push_back(where + describe(c) + " \"" + text + "\" needs " + sizeText(need) +
                           " px, has " + sizeText(have));
    };

    for (const auto& [c, window] : all_) {
        if (!window->IsShown() && c->id <= 0) continue;
        const wxSize have = window->GetSize();
        switch (c->kind) {
            case ControlKind::Label: {
                const std::string text = toUtf8(window->GetLabel());
                report(*c, text, window->GetTextExtent(window->GetLabel()), have);
                break;
            }
            case ControlKind::Button:
                report(*c, toUtf8(window->GetLabel()), naturalSize(window), have);
                break;
            case ControlKind::Group:
                // The caption sits on the frame with a little room on both sides.
                if (!window->GetLabel().empty()) {
                    const wxSize text = window->GetTextExtent(window->GetLabel());
                    report(*c, toUtf8(window->GetLabel()), wxSize(text.x + 2 * text.y, 0), have);
                }
                break;
            case ControlKind::List: {
                // The closed list shows one entry at a time: the widest one must fit.
                auto* list = static_cast<wxChoice*>(window);
                wxString widest;
                int width = 0;
                for (unsigned i = 0; i < list->GetCount(); ++i) {
                    const wxString entry = list->GetString(i);
                    const int w = list->GetSizeFromTextSize(list->GetTextExtent(entry).x).x;
                    if (w > width) width = w, widest = entry;
                }
                if (!widest.empty()) report(*c, toUtf8(widest), wxSize(width, naturalSize(list).y), have);
                break;
            }
            case ControlKind::Edit: {
                // Free text scrolls inside its edit; numbers and read-only texts must show whole.
                auto* edit = static_cast<wxTextCtrl*>(window);
                const bool whole = (c->styles & ui::kDigitsOnly) || !edit->IsEditable();
                const wxString value = edit->GetValue();
                const int width = whole ? edit->GetSizeFromTextSize(edit->GetTextExtent(value).x).x : 0;
                report(*c, toUtf8(value), wxSize(width, naturalSize(edit).y), have);
                break;
            }
            case ControlKind::Icon:
                break;
        }
    }

    // A frame holds a control whole or not at all, and a control inside a titled frame stays
    // below its title.
    for (const auto& [g, wg] : all_) {
        if (g->kind != ControlKind::Group || !wg->IsShown()) continue;
        const wxRect frame = wg->GetRect();
        const int title = wg->GetLabel().empty() ? 0 : wg->GetTextExtent(wg->GetLabel()).y;
        for (const auto& [c, w] : all_) {
            if (c->kind == ControlKind::Group || !w->IsShown()) continue;
            const wxRect r = w->GetRect();
            if (!frame.Intersects(r)) continue;
            if (!frame.Contains(r))
                problems.push_back(where + describe(*c) + " crosses its frame");
            else if (r.y < frame.y + title)
                problems.push_back(where + describe(*c) + " covers its frame's title");
        }
    }

    // A label stands level with the control beside it.
    for (const auto& [c, w] : all_) {
        if (c->kind != ControlKind::Label || !w->IsShown()) continue;
        const wxWindow* partner = rowPartner(w, all_);
        if (partner == nullptr) continue;
        const int off = centreY(w->GetRect()) - centreY(partner->GetRect());
        if (off > 2 || off < -2)
            problems.push_back(where + describe(*c) + " is " + std::to_string(off) +
                               " px off the middle of its row");
    }

    // Controls must not cover one another, and framed controls (lists, edits, buttons) must
    // not touch either; frames hold controls and are left out.
    auto framed = [](ControlKind k) { return k != ControlKind::Label && k != ControlKind::Icon; };
    for (std::size_t i = 0; i < all_.size(); ++i) {
        const auto& [a, wa] = all_[i];
        if (a->kind == ControlKind::Group || !wa->IsShown()) continue;
        for (std::size_t j = i + 1; j < all_.size(); ++j) {
            const auto& [b, wb] = all_[j];
            if (b->kind == ControlKind::Group || !wb->IsShown()) continue;
            wxRect ra = wa->GetRect();
            const bool touchMatters = framed(a->kind) && framed(b->kind);
            if (touchMatters) ra.Inflate(1, 1);
            if (ra.Intersects(wb->GetRect()))
                problems.push_back(where + describe(*a) + " and " + describe(*b) +
                                   (touchMatters ? " touch" : " overlap"));
        }
    }
    return problems;
}

}  // namespace qm::wxui
