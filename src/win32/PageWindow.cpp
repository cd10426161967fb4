#include "win32/PageWindow.h"

#include <commctrl.h>
#include <uxtheme.h>

#include <algorithm>
#include <stdexcept>

#include "core/Utf16.h"
#include "win32/DialogTemplateBuilder.h"

namespace qm::win32 {

using ui::ControlKind;

HBRUSH backgroundBrush() {
    static const HBRUSH brush = CreateSolidBrush(kBackground);
    return brush;
}

HICON programIcon(int size) {
    // Resource 1: the program's icon, when the program carries one.
    if (auto* icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1),
                                                   IMAGE_ICON, size, size, LR_DEFAULTCOLOR)))
        return icon;
    return static_cast<HICON>(
        LoadImageW(nullptr, IDI_APPLICATION, IMAGE_ICON, size, size, LR_SHARED));
}

namespace {

constexpr UINT kShown = WM_APP + 1;  // the window is on screen: the page's own first step
constexpr int kScrollLine = 16;       // pixels per scroll line
constexpr int kScrollMargin = 4;      // room kept around a control scrolled into view

std::wstring windowText(HWND w) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(w)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(w, text.data(), static_cast<int>(text.size()))));
    return text;
}

RECT childRect(HWND parent, HWND child) {
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

void setStyleBit(HWND w, LONG_PTR bit, bool on) {
    const LONG_PTR style = GetWindowLongPtrW(w, GWL_STYLE);
    SetWindowLongPtrW(w, GWL_STYLE, on ? style | bit : style & ~bit);
}

}  // namespace

PageWindow::PageWindow(ui::Page& page, HWND owner) : page_(page), owner_(owner) {
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    const std::vector<std::uint16_t> words = buildDialogTemplate(page.dialog(), style);
    hwnd_ = CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                       reinterpret_cast<LPCDLGTEMPLATEW>(words.data()), owner,
                                       dialogProc, reinterpret_cast<LPARAM>(this));
    if (hwnd_ == nullptr) throw std::runtime_error("the dialog could not be created");
    shownTitle_ = page.dialog().title();
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(programIcon(GetSystemMetrics(SM_CXICON))));
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(programIcon(GetSystemMetrics(SM_CXSMICON))));
    attachControls();
    alignRows();
    fitToWorkArea();
}

PageWindow::~PageWindow() {
    if (hwnd_ != nullptr) DestroyWindow(hwnd_);
}

// The system made the controls in template-item order: children in Z order are that order.
void PageWindow::attachControls() {
    const std::vector<const ui::ControlTemplate*> order = creationOrder(page_.dialog().dialogTemplate());
    all_.reserve(order.size());
    std::size_t i = 0;
    for (HWND w = GetWindow(hwnd_, GW_CHILD); w != nullptr && i < order.size(); w = GetWindow(w, GW_HWNDNEXT), ++i) {
        const ui::ControlTemplate& c = *order[i];
        Widget widget;
        widget.control = &c;
        widget.window = w;
        if (c.id > 0 && page_.dialog().has(c.id)) {
            const ui::Control& state = page_.dialog().control(c.id);
            widget.text = state.text();
            widget.readOnly = state.readOnly();
            widget.enabled = state.enabled();
            widget.visible = state.visible();
        } else {
            widget.text = c.text;
        }
        switch (c.kind) {
            case ControlKind::Icon: {
                RECT r;
                GetClientRect(w, &r);
                const int size = std::min(r.right, r.bottom);
                SendMessageW(w, STM_SETICON, reinterpret_cast<WPARAM>(programIcon(size)), 0);
                SetWindowPos(w, nullptr, 0, 0, r.right, r.bottom, SWP_NOMOVE | SWP_NOZORDER);
                break;
            }
            case ControlKind::Group:
                // A themed frame draws its title in the theme's colour, not the dialog's.
                SetWindowTheme(w, L"", L"");
                break;
            default:
                break;
        }
        all_.push_back(widget);
    }
    if (all_.size() != order.size()) throw std::runtime_error("the dialog lacks controls");
    for (Widget& w : all_)
        if (w.control->id > 0 && page_.dialog().has(w.control->id) && byId_.count(w.control->id) == 0)
            byId_.emplace(w.control->id, &w);
}

namespace {

bool isField(ControlKind k) { return k == ControlKind::Edit || k == ControlKind::List; }
int centreY(const RECT& r) { return (r.top + r.bottom) / 2; }

}  // namespace

// The control a label stands beside: a field or button whose height spans the label's middle,
// the nearest one to either side; null when there is none (a column heading).
HWND PageWindow::rowPartner(HWND label) const {
    const RECT l = childRect(hwnd_, label);
    HWND best = nullptr;
    int bestGap = 0;
    for (const Widget& w : all_) {
        if (!isField(w.control->kind) && w.control->kind != ControlKind::Button) continue;
        const RECT r = childRect(hwnd_, w.window);
        if (centreY(l) < r.top || centreY(l) >= r.bottom) continue;
        int gap;
        if (r.left >= l.right)
            gap = r.left - l.right;
        else if (l.left >= r.right)
            gap = l.left - r.right;
        else
            continue;  // above or below, not beside
        if (best == nullptr || gap < bestGap) best = w.window, bestGap = gap;
    }
    return best;
}

// Rows line up whatever heights the system gives (a closed drop-down list is as high as its
// font needs, an edit as its template says): edits and lists whose middles lie within a few
// pixels of each other take one top and one height, and each label is centred on the control
// beside it.
void PageWindow::alignRows() {
    std::vector<const Widget*> fields;
    for (const Widget& w : all_)
        if (isField(w.control->kind)) fields.push_back(&w);
    auto middle = [this](const Widget* w) { return centreY(childRect(hwnd_, w->window)); };
    std::stable_sort(fields.begin(), fields.end(),
                     [&](const Widget* a, const Widget* b) { return middle(a) < middle(b); });
    HDC screen = GetDC(nullptr);
    const int tolerance = MulDiv(4, GetDeviceCaps(screen, LOGPIXELSY), 96);
    ReleaseDC(nullptr, screen);
    for (std::size_t first = 0; first < fields.size();) {
        std::size_t end = first + 1;
        const int rowMiddle = middle(fields[first]);
        while (end < fields.size() && middle(fields[end]) - rowMiddle <= tolerance) ++end;
        int height = 0, centre = 0;
        for (std::size_t i = first; i < end; ++i) {
            const RECT r = childRect(hwnd_, fields[i]->window);
            if (r.bottom - r.top > height) height = r.bottom - r.top, centre = centreY(r);
        }
        const int top = centre - height / 2;
        for (std::size_t i = first; i < end; ++i) {
            HWND h = fields[i]->window;
            const RECT r = childRect(hwnd_, h);
            if (fields[i]->control->kind == ControlKind::List) {
                // A closed list is as high as its field (the height SetWindowPos takes is the
                // open list's). How the field's height adds up to the window's is the system's
                // affair (under Wine the height read back is not the one set), so the field is
                // corrected by what the window lacks until it has the row's height.
                int field = static_cast<int>(SendMessageW(h, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
                for (int step = 0; step < 4; ++step) {
                    const RECT now = childRect(hwnd_, h);
                    const int grow = height - (now.bottom - now.top);
                    if (grow == 0) break;
                    field += grow;
                    SendMessageW(h, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
                }
                SetWindowPos(h, nullptr, r.left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            } else {
                SetWindowPos(h, nullptr, r.left, top, r.right - r.left, height, SWP_NOZORDER | SWP_NOACTIVATE);
            }
        }
        first = end;
    }
    for (const Widget& w : all_) {
        if (w.control->kind != ControlKind::Label) continue;
        if (HWND partner = rowPartner(w.window)) {
            const RECT r = childRect(hwnd_, w.window);
            SetWindowPos(w.window, nullptr, r.left, centreY(childRect(hwnd_, partner)) - (r.bottom - r.top) / 2,
                         0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
}

// The whole page when the screen's work area holds it; otherwise as much as it holds, and the
// page scrolls, its bar shown only in the direction that does not fit (Tab scrolls the
// focused control into view).
void PageWindow::fitToWorkArea() {
    const ui::DialogTemplate& t = page_.dialog().dialogTemplate();
    RECT r{0, 0, t.width, t.height};
    MapDialogRect(hwnd_, &r);
    content_ = SIZE{r.right, r.bottom};

    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner_ ? owner_ : hwnd_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_EXSTYLE)));
    const int frameX = frame.right - frame.left, frameY = frame.bottom - frame.top;
    const int roomX = std::max<int>(work.right - work.left - frameX, 1);
    const int roomY = std::max<int>(work.bottom - work.top - frameY, 1);
    const int barX = GetSystemMetrics(SM_CXVSCROLL), barY = GetSystemMetrics(SM_CYHSCROLL);

    bool down = content_.cy > roomY;
    bool across = content_.cx > roomX - (down ? barX : 0);
    if (across && !down) down = content_.cy > roomY - barY;
    const int viewX = std::min<int>(content_.cx, roomX - (down ? barX : 0));
    const int viewY = std::min<int>(content_.cy, roomY - (across ? barY : 0));
    ShowScrollBar(hwnd_, SB_VERT, down);
    ShowScrollBar(hwnd_, SB_HORZ, across);
    auto range = [this](int bar, int content, int view) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMax = content - 1;
        info.nPage = static_cast<UINT>(view);
        SetScrollInfo(hwnd_, bar, &info, FALSE);
    };
    if (down) range(SB_VERT, content_.cy, viewY);
    if (across) range(SB_HORZ, content_.cx, viewX);

    const int width = viewX + frameX + (down ? barX : 0);
    const int height = viewY + frameY + (across ? barY : 0);
    RECT centre = work;
    if (owner_ != nullptr && IsWindowVisible(owner_)) GetWindowRect(owner_, &centre);
    int x = (centre.left + centre.right - width) / 2, y = (centre.top + centre.bottom - height) / 2;
    x = std::clamp<int>(x, work.left, std::max<int>(work.left, work.right - width));
    y = std::clamp<int>(y, work.top, std::max<int>(work.top, work.bottom - height));
    SetWindowPos(hwnd_, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void PageWindow::scrollTo(int x, int y) {
    RECT view;
    GetClientRect(hwnd_, &view);
    x = std::clamp<int>(x, 0, std::max<int>(0, content_.cx - view.right));
    y = std::clamp<int>(y, 0, std::max<int>(0, content_.cy - view.bottom));
    if (x == scroll_.x && y == scroll_.y) return;
    ScrollWindowEx(hwnd_, scroll_.x - x, scroll_.y - y, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    scroll_ = POINT{x, y};
    if (GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_HSCROLL) SetScrollPos(hwnd_, SB_HORZ, x, TRUE);
    if (GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_VSCROLL) SetScrollPos(hwnd_, SB_VERT, y, TRUE);
}

void PageWindow::onScroll(int bar, int request) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(hwnd_, bar, &info);
    int pos = info.nPos;
    switch (request) {
        case SB_LINEUP: pos -= kScrollLine; break;
        case SB_LINEDOWN: pos += kScrollLine; break;
        case SB_PAGEUP: pos -= static_cast<int>(info.nPage); break;
        case SB_PAGEDOWN: pos += static_cast<int>(info.nPage); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: pos = info.nTrackPos; break;
        case SB_TOP: pos = info.nMin; break;
        case SB_BOTTOM: pos = info.nMax; break;
        default: return;
    }
    if (bar == SB_VERT)
        scrollTo(scroll_.x, pos);
    else
        scrollTo(pos, scroll_.y);
}

void PageWindow::scrollIntoView(HWND control) {
    if ((GetWindowLongPtrW(hwnd_, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL)) == 0) return;
    RECT view, r = childRect(hwnd_, control);
    GetClientRect(hwnd_, &view);
    int x = scroll_.x, y = scroll_.y;
    if (r.bottom > view.bottom) y += r.bottom - view.bottom + kScrollMargin;
    if (r.top - (y - scroll_.y) < 0) y += r.top - (y - scroll_.y) - kScrollMargin;
    if (r.right > view.right) x += r.right - view.right + kScrollMargin;
    if (r.left - (x - scroll_.x) < 0) x += r.left - (x - scroll_.x) - kScrollMargin;
    scrollTo(x, y);
}

// ---- the model into the controls ----

void PageWindow::pushModel() {
    pushing_ = true;
    const ui::Dialog& d = page_.dialog();
    if (d.title() != shownTitle_) {
        SetWindowTextW(hwnd_, core::toUtf16(d.title()).c_str());
        shownTitle_ = d.title();
    }
    for (int id : d.ids()) {
        auto it = byId_.find(id);
        if (it != byId_.end()) pushControl(d.control(id), *it->second);
    }
    pushing_ = false;
}

void PageWindow::pushControl(const ui::Control& c, Widget& w) {
    HWND h = w.window;
    switch (w.control->kind) {
        case ControlKind::Label:
        case ControlKind::Button:
        case ControlKind::Group:
            if (c.text() != w.text) {
                SetWindowTextW(h, core::toUtf16(c.text()).c_str());
                w.text = c.text();
            }
            break;
        case ControlKind::Icon:
            break;
        case ControlKind::Edit: {
            const std::wstring want = core::toUtf16(c.text());
            const std::wstring shownText = windowText(h);
            if (shownText != want) {
                // The caret keeps its distance from the end: a refused insertion leaves it
                // where it was before the insertion.
                DWORD start = 0, end = 0;
                SendMessageW(h, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
                const long fromEnd = static_cast<long>(shownText.size()) - static_cast<long>(end);
                SetWindowTextW(h, want.c_str());
                const long length = static_cast<long>(want.size());
                const long caret = std::clamp(length - fromEnd, 0L, length);
                SendMessageW(h, EM_SETSEL, static_cast<WPARAM>(caret), caret);
            }
            w.text = c.text();
            if (w.readOnly != c.readOnly()) {
                w.readOnly = c.readOnly();
                SendMessageW(h, EM_SETREADONLY, w.readOnly, 0);
                // Nothing to type there: Tab passes a read-only edit by.
                setStyleBit(h, WS_TABSTOP, !w.readOnly);
            }
            break;
        }
        case ControlKind::List: {
            if (c.entries() != w.entries) {
                SendMessageW(h, WM_SETREDRAW, FALSE, 0);
                SendMessageW(h, CB_RESETCONTENT, 0, 0);
                for (const std::string& e : c.entries())
                    SendMessageW(h, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(core::toUtf16(e).c_str()));
                SendMessageW(h, WM_SETREDRAW, TRUE, 0);
                InvalidateRect(h, nullptr, TRUE);
                w.entries = c.entries();
                w.selection = -2;  // the list forgot it
            }
            const int shownSelection = static_cast<int>(SendMessageW(h, CB_GETCURSEL, 0, 0));
            if (shownSelection != c.selection() || w.selection != c.selection()) {
                SendMessageW(h, CB_SETCURSEL, static_cast<WPARAM>(c.selection()), 0);
                w.selection = c.selection();
            }
            break;
        }
    }
    if (w.enabled != c.enabled()) {
        w.enabled = c.enabled();
        // A control that loses the keyboard focus with its use hands it on.
        if (!w.enabled && GetFocus() == h) SendMessageW(hwnd_, WM_NEXTDLGCTL, 0, FALSE);
        EnableWindow(h, w.enabled);
    }
    if (w.visible != c.visible()) {
        w.visible = c.visible();
        if (!w.visible && GetFocus() == h) SendMessageW(hwnd_, WM_NEXTDLGCTL, 0, FALSE);
        ShowWindow(h, w.visible ? SW_SHOWNA : SW_HIDE);
    }
}

void PageWindow::afterUserAction() { pushModel(); }

bool PageWindow::accepting() const { return !pushing_ && !page_.dialog().ended(); }

const PageWindow::Widget* PageWindow::widgetOf(HWND window) const {
    for (const Widget& w : all_)
        if (w.window == window) return &w;
    return nullptr;
}

// ---- the user's actions into the page ----

void PageWindow::runModal() {
    const bool ownerWasEnabled = owner_ != nullptr && IsWindowEnabled(owner_);
    if (ownerWasEnabled) EnableWindow(owner_, FALSE);
    ShowWindow(hwnd_, SW_SHOW);
    SetForegroundWindow(hwnd_);
    // The focus starts on the first control of the keyboard order.
    if (HWND first = GetNextDlgTabItem(hwnd_, nullptr, FALSE))
        SendMessageW(hwnd_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
    lastFocus_ = GetFocus();
    PostMessageW(hwnd_, kShown, 0, 0);
    MSG msg;
    while (!page_.dialog().ended()) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got <= 0) {
            // The program is told to quit: the page ends as if cancelled.
            if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
            if (!page_.dialog().ended()) page_.dialog().endModal(ui::kIdCancel);
            break;
        }
        if (!onKey(msg) && !IsDialogMessageW(hwnd_, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (!page_.dialog().ended()) focusMoved();
    }
    // The owner first, so that the activation goes back to it.
    if (ownerWasEnabled) EnableWindow(owner_, TRUE);
    ShowWindow(hwnd_, SW_HIDE);
}

// Escape and Enter go to the page, which decides (an open drop-down list keeps them: they
// close it). Returns whether the key was taken.
bool PageWindow::onKey(const MSG& msg) {
    if (msg.message != WM_KEYDOWN || (msg.wParam != VK_RETURN && msg.wParam != VK_ESCAPE)) return false;
    if (msg.hwnd != hwnd_ && !IsChild(hwnd_, msg.hwnd)) return false;
    if (GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
    HWND focus = GetFocus();
    const Widget* w = widgetOf(focus);
    if (w != nullptr && w->control->kind == ControlKind::List &&
        SendMessageW(focus, CB_GETDROPPEDSTATE, 0, 0))
        return false;
    if (!accepting()) return true;
    if (msg.wParam == VK_ESCAPE) {
        page_.userCancel();
    } else {
        const bool onButton = w != nullptr && w->control->kind == ControlKind::Button && w->control->id > 0;
        page_.userEnter(onButton ? w->control->id : 0);
    }
    afterUserAction();
    return true;
}

// The user moved between controls of the page: an edit's next refusal is told again. The focus
// going to a message box and back is not the user leaving. The focused control scrolls into
// view.
void PageWindow::focusMoved() {
    HWND focus = GetFocus();
    if (focus == lastFocus_ || focus == nullptr || !IsChild(hwnd_, focus)) return;
    for (HWND w : {lastFocus_, focus})
        if (const Widget* widget = widgetOf(w); widget && widget->control->kind == ControlKind::Edit &&
                                                widget->control->id > 0)
            page_.userLeave(widget->control->id);
    lastFocus_ = focus;
    scrollIntoView(focus);
}

void PageWindow::onCommand(int id, int code, HWND control) {
    if (!accepting()) return;
    if (control == nullptr) {
        // The system's Cancel (the close box's way in some versions).
        if (id == IDCANCEL) {
            page_.userCancel();
            afterUserAction();
        }
        return;
    }
    const Widget* w = widgetOf(control);
    if (w == nullptr || w->control->id <= 0 || !page_.dialog().has(w->control->id)) return;
    switch (w->control->kind) {
        case ControlKind::Button:
            if (code != BN_CLICKED) return;
            page_.userClick(id);
            break;
        case ControlKind::List:
            if (code != CBN_SELCHANGE) return;
            page_.userSelect(id, static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0)));
            break;
        case ControlKind::Edit:
            if (code != EN_CHANGE) return;
            page_.userType(id, core::toUtf8(windowText(control)));
            break;
        default:
            return;
    }
    afterUserAction();
}

INT_PTR CALLBACK PageWindow::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
        reinterpret_cast<PageWindow*>(lParam)->hwnd_ = hwnd;
        return FALSE;  // the focus is set when the window is shown
    }
    auto* self = reinterpret_cast<PageWindow*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    return self ? self->handle(message, wParam, lParam) : FALSE;
}

INT_PTR PageWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            onCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
            return TRUE;
        case WM_CLOSE:
            if (accepting()) {
                page_.userCancel();
                afterUserAction();
            }
            return TRUE;
        case kShown:
            if (!page_.dialog().ended()) {
                page_.shown();
                afterUserAction();
            }
            return TRUE;
        case WM_CTLCOLORDLG:
            return reinterpret_cast<INT_PTR>(backgroundBrush());
        case WM_CTLCOLORSTATIC: {
            // Labels and frames in the dialog's colours; an edit (read-only or disabled) keeps
            // the system's face, so it looks read-only.
            const Widget* w = widgetOf(reinterpret_cast<HWND>(lParam));
            if (w != nullptr && w->control->kind == ControlKind::Edit) return FALSE;
            auto* dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, kText);
            SetBkColor(dc, kBackground);
            return reinterpret_cast<INT_PTR>(backgroundBrush());
        }
        case WM_CTLCOLORBTN:
            SetBkColor(reinterpret_cast<HDC>(wParam), kBackground);
            return reinterpret_cast<INT_PTR>(backgroundBrush());
        case WM_VSCROLL:
        case WM_HSCROLL:
            if (lParam != 0) return FALSE;
            onScroll(message == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(wParam));
            return TRUE;
        case WM_MOUSEWHEEL:
            if (GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_VSCROLL) {
                const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
                scrollTo(scroll_.x, scroll_.y - notches * 3 * kScrollLine);
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}

}  // namespace qm::win32
