// The in-memory dialog template the Win32 backend builds from a dialog model, read back the
// way the system reads it: header, font, and for each item its class, id, rectangle, text and
// window styles. Needs no display.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/Utf16.h"
#include "lang/Languages.h"
#include "program/DialogCatalogue.h"
#include "ui/Page.h"
#include "ui/ScriptedHost.h"
#include "win32/DialogTemplateBuilder.h"

namespace qm::win32 {
namespace {

using ui::ControlKind;

// One control as read back: its styles, its rectangle in dialog units, its id word, the class atom
// that follows the 0xFFFF marker, and its text in UTF-16.
struct Item {
    DWORD style = 0, exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    int id = 0;
    std::uint16_t classAtom = 0;
    std::wstring text;
};

// The header fields the tests check, the font (present only when DS_SETFONT is set), and the items
// in the order they appear.
struct Parsed {
    DWORD style = 0;
    int cx = 0, cy = 0;
    std::wstring title, face;
    int pointSize = 0;
    std::vector<Item> items;
};

// Reads a DLGTEMPLATE as the system does; fails the test on anything it would not take.
class Reader {
public:
    // Keeps a reference to words, so the vector must outlive the Reader; build passes a temporary,
    // which lives until parse returns because both sit in one full expression.
    explicit Reader(const std::vector<std::uint16_t>& words) : w_(words) {}

    // Reads in the fixed DLGTEMPLATE order: style, extended style, item count, x, y, cx, cy, menu,
    // class, title, then the optional font, then count items.
    Parsed parse() {
        Parsed p;
        p.style = dword();
        EXPECT_EQ(dword(), 0u) << "extended style";
        // The item count comes before the position, and the header's x and y are expected to be 0.
        const int count = word();
        EXPECT_EQ(shortValue(), 0);
        EXPECT_EQ(shortValue(), 0);
        p.cx = shortValue();
        p.cy = shortValue();
        EXPECT_EQ(word(), 0) << "a menu";
        EXPECT_EQ(word(), 0) << "a window class of its own";
        p.title = text();
        if (p.style & DS_SETFONT) {
            p.pointSize = word();
            p.face = text();
        }
        for (int i = 0; i < count; ++i) {
            // pos_ counts 16-bit words, so an odd pos_ means the item would start off a 4-byte
            // boundary and one zero padding word must come first. For example, a header ending at
            // word 21 is followed by one padding word, and the item starts at word 22.
            if (pos_ % 2 != 0) {
                EXPECT_EQ(word(), 0) << "padding before item " << i;
            }
            Item item;
            item.style = dword();
            item.exStyle = dword();
            item.x = shortValue();
            item.y = shortValue();
            item.cx = shortValue();
            item.cy = shortValue();
            item.id = word();
            // 0xFFFF means the next word is a predefined class atom rather than a class-name
            // string.
            EXPECT_EQ(word(), 0xFFFF) << "item " << i << " names its class by atom";
            item.classAtom = word();
            item.text = text();
            EXPECT_EQ(word(), 0) << "creation data of item " << i;
            p.items.push_back(item);
        }
        // Fails on any words left after the counted items.
        EXPECT_EQ(pos_, w_.size()) << "bytes after the last item";
        return p;
    }

private:
    // Past the end it records a failure and returns 0, which also ends text() and lets parse
    // finish without reading out of range.
    std::uint16_t word() {
        if (pos_ >= w_.size()) {
            ADD_FAILURE() << "the template ends early";
            return 0;
        }
        return w_[pos_++];
    }
    // The low word comes first; it is read into its own variable because the evaluation order of
    // the two operands of | is unspecified.
    DWORD dword() {
        const DWORD low = word();
        return low | (static_cast<DWORD>(word()) << 16);
    }
    // Reinterprets the word as signed, so coordinates such as 0xFFFF read as -1.
    int shortValue() { return static_cast<std::int16_t>(word()); }
    // Consumes the terminating zero without adding it to the string.
    std::wstring text() {
        std::wstring s;
        while (std::uint16_t c = word()) s += static_cast<wchar_t>(c);
        return s;
    }

    const std::vector<std::uint16_t>& w_;
    std::size_t pos_ = 0;
};

// None of the styles passed here is DS_SETFONT, so the tests' DS_SETFONT check sees only what
// buildDialogTemplate adds itself.
Parsed build(const ui::Dialog& d) {
    return Reader(buildDialogTemplate(d, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME)).parse();
}

// Every dialog the program shows, in a language of each script: the header carries the
// caption, size and dialog font; each control is an item of its class, with its id (none for
// decoration), its rectangle in dialog units as the template gives it and the text the model
// shows; frames come first and every other control follows in template order, which is the
// keyboard order.
TEST(DialogTemplate, EveryDialogTranslatesWhole) {
    ui::ScriptedHost host;
    int dialogs = 0;
    for (int language : {lang::kChinese, 2, 3, 12}) {
        program::forEachDialog(language, host, [&](ui::Page& page, const std::string& where) {
            SCOPED_TRACE("language " + std::to_string(language) + ", " + where);
            const ui::Dialog& d = page.dialog();
            const ui::DialogTemplate& t = d.dialogTemplate();
            const Parsed p = build(d);
            EXPECT_TRUE(p.style & DS_SETFONT);
            EXPECT_TRUE(p.style & WS_CAPTION);
            EXPECT_FALSE(p.style & WS_VISIBLE) << "shown before its controls are filled";
            EXPECT_EQ(p.face, L"MS Shell Dlg");
            EXPECT_EQ(p.pointSize, 8);
            EXPECT_EQ(p.title, core::toUtf16(d.title()));
            EXPECT_EQ(p.cx, t.width);
            EXPECT_EQ(p.cy, t.height);
            // Stops this page's checks on a count mismatch; otherwise expected[i] below could
            // index past its end.
            ASSERT_EQ(p.items.size(), t.controls.size());

            // The expected item order is frames first, then all the others, each group keeping
            // template order; controls Label, Group, Edit give items Group, Label, Edit.
            std::vector<const ui::ControlTemplate*> expected;
            for (const auto& c : t.controls)
                if (c.kind == ControlKind::Group) expected.push_back(&c);
            for (const auto& c : t.controls)
                if (c.kind != ControlKind::Group) expected.push_back(&c);
            for (std::size_t i = 0; i < p.items.size(); ++i) {
                const ui::ControlTemplate& c = *expected[i];
                const Item& item = p.items[i];
                SCOPED_TRACE("control " + std::to_string(c.id) + " at item " + std::to_string(i));
                // Ids of 0 or less are expected as 0xFFFF, the word -1 becomes when it is written
                // unsigned.
                EXPECT_EQ(item.id, c.id > 0 ? c.id : 0xFFFF);
                EXPECT_EQ(item.x, c.rect.x);
                EXPECT_EQ(item.y, c.rect.y);
                EXPECT_EQ(item.cx, c.rect.width);
                EXPECT_EQ(item.cy, c.rect.height);
                EXPECT_TRUE(item.style & WS_CHILD);
                // A control whose id the dialog keeps state for is checked against the model's
                // current text; any other control is checked against its template text.
                const bool hasState = c.id > 0 && d.has(c.id);
                const std::string& shown = hasState ? d.control(c.id).text() : c.text;
                switch (c.kind) {
                    case ControlKind::Label:
                        EXPECT_EQ(item.classAtom, 0x0082);
                        EXPECT_TRUE(item.style & SS_NOPREFIX) << "an & is a letter, not a mnemonic";
                        EXPECT_EQ(item.text, core::toUtf16(shown));
                        break;
                    case ControlKind::Button:
                        EXPECT_EQ(item.classAtom, 0x0080);
                        EXPECT_TRUE(item.style & WS_TABSTOP);
                        // The low four bits of a button style hold its type, so the mask 0xF
                        // separates a default push button from a plain one.
                        EXPECT_EQ(item.style & 0xF, (c.styles & ui::kDefault) ? DWORD(BS_DEFPUSHBUTTON) : DWORD(BS_PUSHBUTTON));
                        EXPECT_EQ(item.text, core::toUtf16(shown));
                        break;
                    case ControlKind::Group:
                        EXPECT_EQ(item.classAtom, 0x0080);
                        EXPECT_EQ(item.style & 0xF, DWORD(BS_GROUPBOX));
                        EXPECT_FALSE(item.style & WS_TABSTOP);
                        EXPECT_EQ(item.text, core::toUtf16(shown));
                        break;
                    case ControlKind::Edit:
                        EXPECT_EQ(item.classAtom, 0x0081);
                        EXPECT_EQ(item.text, core::toUtf16(shown));
                        EXPECT_FALSE(item.style & ES_NUMBER) << "the model decides what an edit takes";
                        break;
                    case ControlKind::List:
                        EXPECT_EQ(item.classAtom, 0x0085);
                        EXPECT_EQ(item.style & 0xF, DWORD(CBS_DROPDOWNLIST));
                        EXPECT_TRUE(item.style & WS_TABSTOP);
                        break;
                    case ControlKind::Icon:
                        EXPECT_EQ(item.classAtom, 0x0082);
                        EXPECT_EQ(item.style & SS_TYPEMASK, DWORD(SS_ICON));
                        break;
                }
                // Visible and enabled come from the model at build time, so a control the page hid
                // or disabled carries that in its window style.
                if (hasState) {
                    const ui::Control& state = d.control(c.id);
                    EXPECT_EQ((item.style & WS_VISIBLE) != 0, state.visible());
                    EXPECT_EQ((item.style & WS_DISABLED) != 0, !state.enabled());
                }
            }
            ++dialogs;
        });
    }
    // Counts pages across all four languages, so a catalogue yielding too few pages fails here
    // instead of passing with little checked.
    EXPECT_GT(dialogs, 12);
}

// Styles and texts follow the model as it stands when the window is built, not the template
// alone: a table of controls, each with the styles it must and must not carry.
TEST(DialogTemplate, StylesFollowTheModel) {
    // Ids 0 and -1 are decoration and must read back as 0xFFFF; 12 is read-only in the template
    // but made editable below, and 16 and 18 get their disabled state and their text only from the
    // model.
    static const ui::DialogTemplate t{
        900,
        "Styles",
        200,
        120,
        {
            {10, ControlKind::Edit, "", {4, 4, 60, 12}, ui::kPassword},
            {11, ControlKind::Edit, "", {4, 20, 60, 12}, ui::kReadOnly},
            {12, ControlKind::Edit, "", {4, 36, 60, 12}, ui::kReadOnly},  // made editable
            {13, ControlKind::Edit, "", {4, 52, 60, 12}, ui::kDigitsOnly | ui::kCentred, 3},
            {14, ControlKind::Label, "Centred", {70, 4, 60, 8}, ui::kCentred},
            {15, ControlKind::Label, "Hidden", {70, 20, 60, 8}, ui::kHidden},
            {16, ControlKind::Button, "Disabled", {70, 36, 60, 14}},
            {17, ControlKind::Button, "Default", {70, 52, 60, 14}, ui::kDefault},
            {0, ControlKind::Label, ":", {70, 68, 4, 8}},
            {-1, ControlKind::Label, "Decor", {80, 68, 30, 8}},
            {18, ControlKind::Label, "", {4, 84, 190, 8}},
        }};
    ui::ScriptedHost host;
    ui::Page page(t, host);
    // The caption and label 18 mix Chinese, accented and Japanese letters, to check the UTF-16
    // conversion in both the header and the items.
    page.dialog().setTitle("设置 Ä");
    page.dialog().edit(12).setReadOnly(false);
    page.dialog().edit(13).setText("42");
    page.dialog().control(16).setEnabled(false);
    page.dialog().control(18).setText("中文 Türkçe 日本語");
    const Parsed p = build(page.dialog());
    EXPECT_EQ(p.title, L"设置 Ä");
    ASSERT_EQ(p.items.size(), t.controls.size());

    struct Case {
        int index;
        DWORD with, without;
        const wchar_t* text;
    };
    // index is the item position; no control here is a Group, so it equals the template position.
    // Every bit in with must be set, and every bit in without must be clear.
    const Case cases[] = {
        {0, ES_PASSWORD | WS_TABSTOP | WS_VISIBLE | ES_AUTOHSCROLL, ES_READONLY, L""},
        {1, ES_READONLY, WS_TABSTOP, L""},
        {2, WS_TABSTOP, ES_READONLY, L""},
        {3, ES_CENTER | WS_TABSTOP, ES_NUMBER, L"42"},
        {4, SS_CENTER | WS_VISIBLE, 0, L"Centred"},
        {5, 0, WS_VISIBLE, L"Hidden"},
        {6, WS_DISABLED, 0, L"Disabled"},
        {7, BS_DEFPUSHBUTTON, WS_DISABLED, L"Default"},
        {8, WS_VISIBLE, WS_TABSTOP, L":"},
        {9, WS_VISIBLE, 0, L"Decor"},
        {10, WS_VISIBLE, 0, L"中文 Türkçe 日本語"},
    };
    for (const Case& c : cases) {
        const Item& item = p.items[static_cast<std::size_t>(c.index)];
        SCOPED_TRACE("item " + std::to_string(c.index));
        EXPECT_EQ(item.style & c.with, c.with);
        EXPECT_EQ(item.style & c.without, 0u);
        EXPECT_EQ(item.text, c.text);
    }
    EXPECT_EQ(p.items[8].id, 0xFFFF);
    EXPECT_EQ(p.items[9].id, 0xFFFF);
}

}  // namespace
}  // namespace qm::win32
