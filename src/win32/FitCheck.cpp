// PageWindow::fitProblems: the page measured as the system draws it, with the dialog's font.

#include <algorithm>
#include <string>

#include "core/Utf16.h"
#include "win32/PageWindow.h"

namespace qm::win32 {

using ui::ControlKind;

namespace {

// The size a text takes in a control's font: its longest line by its lines.
SIZE textSize(HWND control, const std::wstring& text) {
    HDC dc = GetDC(control);
    auto* font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    HGDIOBJ old = SelectObject(dc, font);
    RECT r{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
              DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

std::wstring textOf(HWND w) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(w)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(w, text.data(), static_cast<int>(text.size()))));
    return text;
}

SIZE clientSize(HWND w) {
    RECT r;
    GetClientRect(w, &r);
    return SIZE{r.right, r.bottom};
}

std::string sizeText(SIZE s) { return std::to_string(s.cx) + "x" + std::to_string(s.cy); }

bool shown(HWND w) { return (GetWindowLongPtrW(w, GWL_STYLE) & WS_VISIBLE) != 0; }

bool intersects(const RECT& a, const RECT& b) {
    RECT out;
    return IntersectRect(&out, &a, &b) != FALSE;
}

bool contains(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

}  // namespace

std::vector<std::string> PageWindow::fitProblems() const {
    std::vector<std::string> problems;
    const std::string where = "dialog " + std::to_string(page_.dialog().dialogTemplate().id) + ": ";
    auto report = [&](const ui::ControlTemplate& c, const std::wstring& text, SIZE need, SIZE have) {
        if (need.cx <= have.cx && need.cy <= have.cy) return;
        problems.push_back(where + describe(c) + " \"" + core::toUtf8(text) + "\" needs " +
                           sizeText(need) + " px, has " + sizeText(have));
    };
    // A push button draws its text inside its edges, and beside the text the focus rectangle
    // one pixel further in.
    const SIZE buttonMargin{2 * (GetSystemMetrics(SM_CXEDGE) + 1), 2 * GetSystemMetrics(SM_CYEDGE)};

    for (const Widget& w : all_) {
        const ui::ControlTemplate& c = *w.control;
        HWND h = w.window;
        if (!shown(h) && c.id <= 0) continue;
        const std::wstring text = textOf(h);
        switch (c.kind) {
            case ControlKind::Label:
                if (!text.empty()) report(c, text, textSize(h, text), clientSize(h));
                break;
            case ControlKind::Button:
                if (!text.empty()) {
                    const SIZE t = textSize(h, text);
                    report(c, text, SIZE{t.cx + buttonMargin.cx, t.cy + buttonMargin.cy}, clientSize(h));
                }
                break;
            case ControlKind::Group:
                // The caption sits on the frame with a little room on both sides.
                if (!text.empty()) {
                    const SIZE t = textSize(h, text);
                    report(c, text, SIZE{t.cx + 2 * t.cy, 0}, clientSize(h));
                }
                break;
            case ControlKind::List: {
                // The closed list shows one entry at a time, in the field beside its arrow:
                // the widest one must fit there.
                COMBOBOXINFO info{};
                info.cbSize = sizeof info;
                if (!GetComboBoxInfo(h, &info)) break;
                const SIZE field{info.rcItem.right - info.rcItem.left, info.rcItem.bottom - info.rcItem.top};
                const int count = static_cast<int>(SendMessageW(h, CB_GETCOUNT, 0, 0));
                for (int i = 0; i < count; ++i) {
                    std::wstring entry(static_cast<std::size_t>(SendMessageW(h, CB_GETLBTEXTLEN, i, 0)) + 1, L'\0');
                    entry.resize(static_cast<std::size_t>(
                        SendMessageW(h, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(entry.data()))));
                    const SIZE t = textSize(h, entry);
                    report(c, entry, SIZE{t.cx + 2, t.cy}, field);
                }
                break;
            }
            case ControlKind::Edit: {
                // Free text scrolls inside its edit; numbers and read-only texts must show whole.
                RECT format;
                SendMessageW(h, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
                const SIZE have{format.right - format.left, clientSize(h).cy};
                const bool whole = (c.styles & ui::kDigitsOnly) ||
                                   (GetWindowLongPtrW(h, GWL_STYLE) & ES_READONLY);
                const SIZE t = textSize(h, text.empty() ? std::wstring(L"0") : text);
                report(c, text, SIZE{whole ? t.cx : 0, t.cy}, have);
                break;
            }
            case ControlKind::Icon:
                break;
        }
    }

    // Rectangles in the dialog's client area, as laid out.
    auto rectOf = [this](HWND w) {
        RECT r;
        GetWindowRect(w, &r);
        MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&r), 2);
        return r;
    };

    // A frame holds a control whole or not at all, and a control inside a titled frame stays
    // below its title.
    for (const Widget& g : all_) {
        if (g.control->kind != ControlKind::Group || !shown(g.window)) continue;
        const RECT frame = rectOf(g.window);
        const std::wstring title = textOf(g.window);
        const int titleHeight = title.empty() ? 0 : textSize(g.window, title).cy;
        for (const Widget& w : all_) {
            if (w.control->kind == ControlKind::Group || !shown(w.window)) continue;
            const RECT r = rectOf(w.window);
            if (!intersects(frame, r)) continue;
            if (!contains(frame, r))
                problems.push_back(where + describe(*w.control) + " crosses its frame");
            else if (r.top < frame.top + titleHeight)
                problems.push_back(where + describe(*w.control) + " covers its frame's title");
        }
    }

    // A label stands level with the control beside it.
    for (const Widget& w : all_) {
        if (w.control->kind != ControlKind::Label || !shown(w.window)) continue;
        HWND partner = rowPartner(w.window);
        if (partner == nullptr) continue;
        const RECT l = rectOf(w.window), p = rectOf(partner);
        const int off = (l.top + l.bottom) / 2 - (p.top + p.bottom) / 2;
        if (off > 2 || off < -2)
            problems.push_back(where + describe(*w.control) + " is " + std::to_string(off) +
                               " px off the middle of its row");
    }

    // Controls must not cover one another, and framed controls (lists, edits, buttons) must
    // not touch either; frames hold controls and are left out.
    auto framed = [](ControlKind k) { return k != ControlKind::Label && k != ControlKind::Icon; };
    for (std::size_t i = 0; i < all_.size(); ++i) {
        const Widget& a = all_[i];
        if (a.control->kind == ControlKind::Group || !shown(a.window)) continue;
        for (std::size_t j = i + 1; j < all_.size(); ++j) {
            const Widget& b = all_[j];
            if (b.control->kind == ControlKind::Group || !shown(b.window)) continue;
            RECT ra = rectOf(a.window);
            const bool touchMatters = framed(a.control->kind) && framed(b.control->kind);
            if (touchMatters) InflateRect(&ra, 1, 1);
            if (intersects(ra, rectOf(b.window)))
                problems.push_back(where + describe(*a.control) + " and " + describe(*b.control) +
                                   (touchMatters ? " touch" : " overlap"));
        }
    }
    return problems;
}

}  // namespace qm::win32
