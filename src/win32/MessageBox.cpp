/*
 * Shows a modal message box whose controls are made at run time. showBox builds an empty dialog
 * template and passes a Box of UTF-16 text and buttons through DialogBoxIndirectParamW. boxProc
 * keeps that Box under DWLP_USER. On WM_INITDIALOG, layOut adds the icon, a selectable read-only
 * edit for the text and a row of buttons, then sizes and centres the box around them. The last
 * button is the default and holds the focus; it is also the answer for Escape, the close box and a
 * dialog that fails to run.
 */
#include "win32/MessageBox.h"

#include <algorithm>
#include <vector>

#include "core/Utf16.h"
#include "ui/Dialog.h"
#include "win32/DialogTemplateBuilder.h"
#include "win32/PageWindow.h"

namespace qm::win32 {

namespace {

struct Button {
    int id;
    std::wstring label;
};

struct Box {
    std::wstring text;
    std::vector<Button> buttons;  // the last has the focus and answers Escape
};

// Dialog units of the box's layout.
constexpr int kMargin = 10, kGap = 8, kTextWidth = 260, kButtonWidth = 50, kButtonHeight = 14;

// The edit control shows line breaks as CR LF.
std::wstring withCrLf(const std::wstring& text) {
    std::wstring out;
    for (wchar_t c : text) {
        if (c == L'\n') out += L'\r';
        out += c;
    }
    return out;
}

// DT_CALCRECT only computes the rectangle, in the font the window reports. A width of 0 with
// DT_SINGLELINE gives the text's natural width; with DT_WORDBREAK the width is the wrapping limit
// and the height grows. The previous font is put back before the DC is released.
SIZE measure(HWND window, const std::wstring& text, int width, UINT flags) {
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    RECT r{0, 0, width, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_NOPREFIX | flags);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return SIZE{r.right, r.bottom};
}

// MapDialogRect converts through the box's font, and horizontal and vertical dialog units differ,
// hence one helper per axis.
int dialogUnitsX(HWND box, int units) {
    RECT r{0, 0, units, 0};
    MapDialogRect(box, &r);
    return r.right;
}
int dialogUnitsY(HWND box, int units) {
    RECT r{0, 0, 0, units};
    MapDialogRect(box, &r);
    return r.bottom;
}

// Children start with zero size; layOut places them. Each one takes the box's font so that
// measure, which reads the child's font, matches what is drawn.
HWND makeChild(HWND box, const wchar_t* cls, const std::wstring& text, DWORD style, int id) {
    HWND w = CreateWindowExW(0, cls, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, box,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                             GetModuleHandleW(nullptr), nullptr);
    SendMessageW(w, WM_SETFONT, SendMessageW(box, WM_GETFONT, 0, 0), FALSE);
    return w;
}

void layOut(HWND box, const Box& content) {
    const int margin = dialogUnitsX(box, kMargin), gap = dialogUnitsX(box, kGap);
    const int iconSize = GetSystemMetrics(SM_CXICON);
    HWND icon = makeChild(box, L"STATIC", L"", SS_ICON | SS_REALSIZECONTROL, -1);
    SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(programIcon(iconSize)), 0);
    SetWindowPos(icon, nullptr, margin, margin, iconSize, iconSize, SWP_NOZORDER);

    // The text: a read-only edit without a frame, so it can be selected and copied.
    const std::wstring shownText = withCrLf(content.text);
    HWND text = makeChild(box, L"EDIT", shownText, ES_MULTILINE | ES_READONLY, -1);
    SendMessageW(text, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    // The text is measured without the CRs, and DT_EDITCONTROL makes the wrapping match the
    // edit's.
    const SIZE words = measure(text, content.text, dialogUnitsX(box, kTextWidth),
                               DT_WORDBREAK | DT_EDITCONTROL | DT_EXPANDTABS);
    const SIZE textSize{words.cx + 4, words.cy};
    const int textX = margin + iconSize + gap;
    // Text shorter than the icon is centred on it: an icon of 32 px and text 16 px high give textY
    // = margin + 8. Taller text starts at the margin.
    const int textY = margin + std::max<int>(0, (iconSize - textSize.cy) / 2);
    SetWindowPos(text, nullptr, textX, textY, textSize.cx, textSize.cy, SWP_NOZORDER);

    const int buttonHeight = dialogUnitsY(box, kButtonHeight);
    std::vector<int> widths;
    int row = 0;
    for (const Button& b : content.buttons) {
        // A button is at least kButtonWidth wide, or its label's width plus a gap on each side.
        const int width = std::max<int>(dialogUnitsX(box, kButtonWidth), measure(text, b.label, 0, DT_SINGLELINE).cx + 2 * gap);
        widths.push_back(width);
        row += width;
    }
    row += gap * static_cast<int>(content.buttons.size() - 1);
    const int clientWidth = std::max<int>(textX + textSize.cx + margin, row + 2 * margin);
    // The buttons sit a gap below whichever ends lower, the icon or the text.
    const int buttonsY = std::max<int>(margin + iconSize, textY + textSize.cy) + gap;
    int x = (clientWidth - row) / 2;
    HWND last = nullptr;
    for (std::size_t i = 0; i < content.buttons.size(); ++i) {
        const bool isLast = i + 1 == content.buttons.size();
        last = makeChild(box, L"BUTTON", content.buttons[i].label,
                         WS_TABSTOP | (isLast ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), content.buttons[i].id);
        SetWindowPos(last, nullptr, x, buttonsY, widths[i], buttonHeight, SWP_NOZORDER);
        x += widths[i] + gap;
    }
    const int clientHeight = buttonsY + buttonHeight + margin;

    // AdjustWindowRectEx turns the client size into the outer size for the box's styles.
    RECT frame{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(box, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(box, GWL_EXSTYLE)));
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    RECT around;
    HWND owner = GetWindow(box, GW_OWNER);
    // The box is centred on a visible owner, otherwise on the work area. The max with 0 keeps its
    // left and top edges non-negative.
    if (owner == nullptr || !IsWindowVisible(owner) || !GetWindowRect(owner, &around))
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &around, 0);
    SetWindowPos(box, nullptr, std::max<int>(0, (around.left + around.right - width) / 2),
                 std::max<int>(0, (around.top + around.bottom - height) / 2), width, height, SWP_NOZORDER);
    // DM_SETDEFID makes Enter press the last button. content.buttons must not be empty, since
    // back() is read here and in boxProc.
    SendMessageW(box, DM_SETDEFID, static_cast<WPARAM>(content.buttons.back().id), 0);
    SetFocus(last);
}

INT_PTR CALLBACK boxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            const auto* content = reinterpret_cast<const Box*>(lParam);
            // The Box lives on showBox's stack until DialogBoxIndirectParamW returns, so the
            // pointer stays valid for every later message.
            SetWindowLongPtrW(box, DWLP_USER, lParam);
            SendMessageW(box, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(programIcon(GetSystemMetrics(SM_CXICON))));
            SendMessageW(box, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(programIcon(GetSystemMetrics(SM_CXSMICON))));
            layOut(box, *content);
            // FALSE keeps the dialog manager from moving the focus away from the button layOut
            // focused.
            return FALSE;  // the focus is on the last button
        }
        case WM_COMMAND: {
            const auto* content = reinterpret_cast<const Box*>(GetWindowLongPtrW(box, DWLP_USER));
            const int id = LOWORD(wParam);
            // BN_CLICKED is 0, so the system's IDCANCEL command also passes this check.
            if (HIWORD(wParam) != BN_CLICKED) return FALSE;
            for (const Button& b : content->buttons)
                if (b.id == id) EndDialog(box, id);
            // Escape and the close box: the last button's answer.
            if (id == IDCANCEL) EndDialog(box, content->buttons.back().id);
            return TRUE;
        }
        case WM_CTLCOLORDLG:
            return reinterpret_cast<INT_PTR>(backgroundBrush());
        case WM_CTLCOLORSTATIC:
            SetTextColor(reinterpret_cast<HDC>(wParam), kText);
            SetBkColor(reinterpret_cast<HDC>(wParam), kBackground);
            return reinterpret_cast<INT_PTR>(backgroundBrush());
        case WM_CTLCOLORBTN:
            return reinterpret_cast<INT_PTR>(backgroundBrush());
        default:
            return FALSE;
    }
}

int showBox(HWND owner, const std::string& text, std::vector<Button> buttons) {
    // The template has no controls; its 100 by 40 size is replaced by the size layOut sets.
    static const ui::DialogTemplate empty{0, "Quillmark", 100, 40, {}};
    const ui::Dialog dialog(empty);
    const std::vector<std::uint16_t> words =
        buildDialogTemplate(dialog, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);
    Box content{core::toUtf16(text), std::move(buttons)};
    const INT_PTR result =
        DialogBoxIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(words.data()),
                                owner, boxProc, reinterpret_cast<LPARAM>(&content));
    // A result of 0 or -1 means the dialog did not run properly, so the last button's answer is
    // returned.
    return result <= 0 ? content.buttons.back().id : static_cast<int>(result);
}

}  // namespace

void showMessageBox(HWND owner, const std::string& text) { showBox(owner, text, {{IDOK, L"OK"}}); }

bool askYesNoBox(HWND owner, const std::string& text, const std::string& yes, const std::string& no) {
    // No is passed last, so it gets the focus, Enter, Escape and the close box.
    return showBox(owner, text, {{IDYES, core::toUtf16(yes)}, {IDNO, core::toUtf16(no)}}) == IDYES;
}

}  // namespace qm::win32
