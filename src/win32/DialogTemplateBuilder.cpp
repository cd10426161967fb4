/*
 * Turns a dialog model into the system's in-memory dialog template as 16-bit words: a header with
 * style, item count, size, caption and font, then one DWORD-aligned item per control in
 * creationOrder. controlStyle and controlClassAtom map each ControlKind and its model state to
 * window styles and a predefined class, and Writer does the little-endian word packing. Values
 * that do not fit a 16-bit field throw std::out_of_range instead of wrapping.
 */
#include "win32/DialogTemplateBuilder.h"

#include <windows.h>

#include <stdexcept>

#include "core/Utf16.h"

namespace qm::win32 {

using ui::ControlKind;

std::uint16_t controlClassAtom(ControlKind kind) {
    switch (kind) {
        case ControlKind::Button:
        // A group box is the button class with BS_GROUPBOX, which controlStyle sets.
        case ControlKind::Group: return 0x0080;
        case ControlKind::Edit: return 0x0081;
        case ControlKind::Label:
        case ControlKind::Icon: return 0x0082;
        case ControlKind::List: return 0x0085;
    }
    // Reached only for a value outside the enum; falls back to the static class.
    return 0x0082;
}

std::uint32_t controlStyle(const ui::ControlTemplate& c, const ui::Control* state) {
    // Without a model control (decorations without an id) the template's starting styles decide,
    // and the control is enabled.
    const bool visible = state ? state->visible() : (c.styles & ui::kHidden) == 0;
    const bool enabled = state ? state->enabled() : true;
    const bool readOnly = state ? state->readOnly() : (c.styles & ui::kReadOnly) != 0;
    DWORD style = WS_CHILD;
    if (visible) style |= WS_VISIBLE;
    if (!enabled) style |= WS_DISABLED;
    switch (c.kind) {
        case ControlKind::Label:
            // SS_NOPREFIX shows an ampersand in a label as written, instead of as a mnemonic
            // underline.
            style |= SS_NOPREFIX | ((c.styles & ui::kCentred) ? SS_CENTER : SS_LEFT);
            break;
        case ControlKind::Button:
            style |= WS_TABSTOP | ((c.styles & ui::kDefault) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
            break;
        case ControlKind::Edit:
            style |= WS_BORDER | ES_AUTOHSCROLL;
            if (c.styles & ui::kPassword) style |= ES_PASSWORD;
            if (c.styles & ui::kCentred) style |= ES_CENTER;
            // Nothing to type in a read-only edit: Tab passes it by.
            style |= readOnly ? ES_READONLY : WS_TABSTOP;
            break;
        case ControlKind::List:
            style |= WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
            break;
        case ControlKind::Group:
            style |= BS_GROUPBOX;
            break;
        case ControlKind::Icon:
            // Filled with the program's icon at the control's size once created.
            style |= SS_ICON | SS_REALSIZECONTROL | SS_CENTERIMAGE;
            break;
    }
    return style;
}

// Two passes keep template order within each group of controls: [edit, group A, button, group B]
// becomes group A, group B, edit, button.
std::vector<const ui::ControlTemplate*> creationOrder(const ui::DialogTemplate& t) {
    std::vector<const ui::ControlTemplate*> order;
    for (const ui::ControlTemplate& c : t.controls)
        if (c.kind == ControlKind::Group) order.push_back(&c);
    for (const ui::ControlTemplate& c : t.controls)
        if (c.kind != ControlKind::Group) order.push_back(&c);
    return order;
}

namespace {

class Writer {
public:
    std::vector<std::uint16_t> words;

    void word(std::uint16_t w) { words.push_back(w); }
    void dword(std::uint32_t d) {
        // Low word first, so the DWORD reads back little-endian.
        word(static_cast<std::uint16_t>(d & 0xFFFF));
        word(static_cast<std::uint16_t>(d >> 16));
    }
    void text(const std::wstring& s) {
        for (wchar_t c : s) word(static_cast<std::uint16_t>(c));
        word(0);
    }
    void alignDword() {
        // The vector starts at a DWORD boundary, so an even word count means 4-byte alignment: 27
        // words get one zero word, and 28 stay as they are.
        if (words.size() % 2 != 0) word(0);
    }
    void shortValue(int v) {
        // Coordinates and sizes are signed 16-bit fields; a value such as 40000 throws instead of
        // wrapping to a negative.
        if (v < -32768 || v > 32767) throw std::out_of_range("dialog unit out of range");
        word(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
};

}  // namespace

std::vector<std::uint16_t> buildDialogTemplate(const ui::Dialog& dialog, std::uint32_t dialogStyle,
                                               const DialogFont& font) {
    const ui::DialogTemplate& t = dialog.dialogTemplate();
    const std::vector<const ui::ControlTemplate*> items = creationOrder(t);
    Writer out;
    // DLGTEMPLATE
    out.dword(dialogStyle | DS_SETFONT);
    out.dword(0);  // extended style
    out.word(static_cast<std::uint16_t>(items.size()));
    out.shortValue(0);
    out.shortValue(0);
    out.shortValue(t.width);
    out.shortValue(t.height);
    out.word(0);  // no menu
    out.word(0);  // the dialog class
    out.text(core::toUtf16(dialog.title()));
    out.word(static_cast<std::uint16_t>(font.pointSize));
    out.text(font.face);

    for (const ui::ControlTemplate* c : items) {
        // Model state applies only to controls whose id the dialog knows; decorations get their
        // template values.
        const ui::Control* state = c->id > 0 && dialog.has(c->id) ? &dialog.control(c->id) : nullptr;
        out.alignDword();
        // DLGITEMTEMPLATE
        out.dword(controlStyle(*c, state));
        out.dword(0);
        out.shortValue(c->rect.x);
        out.shortValue(c->rect.y);
        out.shortValue(c->rect.width);
        out.shortValue(c->rect.height);
        // 0xFFFF in the id field is taken for controls without an id, so any id above 0xFFFE
        // throws.
        if (c->id > 0xFFFE) throw std::out_of_range("control id out of range");
        out.word(c->id > 0 ? static_cast<std::uint16_t>(c->id) : 0xFFFF);
        // 0xFFFF followed by a word names the window class by its predefined atom instead of by a
        // string.
        out.word(0xFFFF);
        out.word(controlClassAtom(c->kind));
        // An icon's text would name a resource: it gets its image once created.
        const bool hasText = c->kind != ControlKind::Icon && c->kind != ControlKind::List;
        // Texts come from the model when it has the control, so the window shows what setText
        // left, not the template's starting text.
        out.text(hasText ? core::toUtf16(state ? state->text() : c->text) : std::wstring());
        out.word(0);  // no creation data
    }
    return std::move(out.words);
}

}  // namespace qm::win32
