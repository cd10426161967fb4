#pragma once
// Constant description of a dialog: its controls, their places in dialog units and styles.

#include <string>
#include <vector>

namespace qm::ui {

// Icon: the program's icon, drawn to fit its rectangle.
enum class ControlKind { Label, Button, Edit, List, Group, Icon };

// "label", "button", ...: for reports about a control.
inline const char* kindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label: return "label";
        case ControlKind::Button: return "button";
        case ControlKind::Edit: return "edit";
        case ControlKind::List: return "list";
        case ControlKind::Group: return "group";
        case ControlKind::Icon: return "icon";
    }
    return "control";
}

// Style bits of a control.
enum Style : unsigned {
    kNoStyle = 0,
    kDigitsOnly = 1u << 0,  // edit takes the digits 0-9 only
    kReadOnly = 1u << 1,    // edit starts read-only
    kCentred = 1u << 2,     // text centred
    kPassword = 1u << 3,    // edit hides its characters
    kDefault = 1u << 4,     // the button pressed by Enter
    kHidden = 1u << 5,      // not shown at start
};

// Well-known control ids: the dialog's OK and Cancel actions.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

// What an edit's length limit counts: characters, or the bytes the text takes in code page
// 936 (the record field it fills).
enum class LengthUnit { Characters, Cp936Bytes };

struct ControlTemplate {
    int id = 0;  // 0 or negative: decoration without an id (frames, colon labels)
    ControlKind kind = ControlKind::Label;
    std::string text;  // UTF-8
    Rect rect;         // dialog units
    unsigned styles = kNoStyle;
    int maxLength = 0;  // edits: longest text in lengthUnit, 0 = unlimited
    LengthUnit lengthUnit = LengthUnit::Characters;
};

// "edit 1002", "group (no id)": a control named in a report.
inline std::string describe(const ControlTemplate& c) {
    return std::string(kindName(c.kind)) + ' ' + (c.id > 0 ? std::to_string(c.id) : "(no id)");
}

// What Enter does when the keyboard focus is not on a button (on a button it presses it).
enum class EnterKey {
    DefaultButton,  // presses the default button: the one styled kDefault, else OK
    Nothing,        // a page that Enter must not end or act on by surprise
};

struct DialogTemplate {
    int id = 0;
    std::string caption;
    int width = 0, height = 0;  // dialog units
    std::vector<ControlTemplate> controls;
    EnterKey enter = EnterKey::DefaultButton;
};

}  // namespace qm::ui
