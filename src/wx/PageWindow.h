#pragma once
// A real dialog mirroring one page's dialog model. Widget events are forwarded to the page;
// after each one the model's changes are pushed back into the widgets without firing events.

#include <map>
#include <utility>
#include <string>
#include <vector>

#include <wx/dialog.h>

#include "ui/Page.h"

class wxStaticText;
class wxButton;
class wxTextCtrl;
class wxChoice;
class wxStaticBox;
class wxScrolledWindow;

namespace qm::wxui {

// Every dialog's colours.
wxColour dialogBackground();
wxColour dialogText();

class PageWindow : public wxDialog {
public:
    PageWindow(wxWindow* parent, ui::Page& page);

    // Copies every property of the model that differs from the widgets into them.
    void pushModel();
    // Pushes the model, then ends the modal run if the page has ended.
    void afterUserAction();

    // Every control whose text (each entry, for lists) does not fit its rectangle as the
    // toolkit draws it, and every pair of controls that overlap: one line each, empty when
    // the page is sound. Measures the model as last pushed.
    std::vector<std::string> fitProblems() const;

private:
    struct Widget {
        ui::ControlKind kind = ui::ControlKind::Label;
        wxWindow* window = nullptr;
        // What was last pushed into labels, buttons and lists.
        std::string text;
        std::vector<std::string> entries;
        bool editable = true;
        bool enabled = true;
        bool visible = true;
    };

    void build();
    void alignRows();
    void fitToDisplay(const wxSize& content);
    wxWindow* create(const ui::ControlTemplate& c, const wxRect& pixels);
    void pushControl(const ui::Control& control, Widget& w);
    bool accepting() const;

    void onButton(wxCommandEvent& event);
    void onChoice(wxCommandEvent& event);
    void onText(wxCommandEvent& event);
    void onEditFocus(wxFocusEvent& event);
    void onCharHook(wxKeyEvent& event);
    void onClose(wxCloseEvent& event);

    ui::Page& page_;
    wxScrolledWindow* content_ = nullptr;  // holds the controls; scrolls on small screens
    std::vector<std::pair<const ui::ControlTemplate*, wxWindow*>> all_;  // every control
    std::map<int, Widget> widgets_;  // controls with an id
    std::string shownTitle_;
    bool pushing_ = false;
};

}  // namespace qm::wxui
