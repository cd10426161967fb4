#pragma once
// A real dialog mirroring one page's dialog model, built from its template in memory. Control
// notifications go to the page's user* entrance; after each one the model's changes are pushed
// back into the controls without raising new notifications.

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "ui/Colours.h"
#include "ui/Page.h"

namespace qm::win32 {

// Every dialog's colours.
inline constexpr COLORREF kBackground =
    RGB(ui::kDialogBackground.red, ui::kDialogBackground.green, ui::kDialogBackground.blue);
inline constexpr COLORREF kText = RGB(ui::kDialogText.red, ui::kDialogText.green, ui::kDialogText.blue);
// The brush of the dialog background, made once.
HBRUSH backgroundBrush();
// The program's icon at a size (resource 1 of the program), or the system's application icon.
HICON programIcon(int size);

class PageWindow {
public:
    // Creates the window, hidden, over owner (may be null).
    PageWindow(ui::Page& page, HWND owner);
    ~PageWindow();
    PageWindow(const PageWindow&) = delete;
    PageWindow& operator=(const PageWindow&) = delete;

    HWND handle() const { return hwnd_; }

    // Copies every property of the model that differs from the controls into them.
    void pushModel();
    // Shows the window and runs it until the page ends; its owner is disabled meanwhile.
    void runModal();

    // Every control whose text (each entry, for lists) does not fit it as the system draws
    // it, every pair of controls that overlap or whose frames touch, controls that cross
    // their frame or cover its title, and labels more than 2 px off the middle of their row:
    // one line each, empty when the page is sound.
    std::vector<std::string> fitProblems() const;

    // The client size the page's content takes, in pixels.
    SIZE contentSize() const { return content_; }

private:
    struct Widget {
        const ui::ControlTemplate* control = nullptr;
        HWND window = nullptr;
        // What was last pushed.
        std::string text;
        std::vector<std::string> entries;
        int selection = -1;
        bool readOnly = false;
        bool enabled = true;
        bool visible = true;
    };

    static INT_PTR CALLBACK dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR handle(UINT message, WPARAM wParam, LPARAM lParam);
    void attachControls();
    void alignRows();
    HWND rowPartner(HWND label) const;
    void fitToWorkArea();
    void scrollTo(int x, int y);
    void onScroll(int bar, int request);
    void scrollIntoView(HWND control);
    void pushControl(const ui::Control& c, Widget& w);
    void afterUserAction();
    bool accepting() const;
    void onCommand(int id, int code, HWND control);
    bool onKey(const MSG& msg);
    void focusMoved();
    const Widget* widgetOf(HWND window) const;

    ui::Page& page_;
    HWND owner_;
    HWND hwnd_ = nullptr;
    std::vector<Widget> all_;       // every control, in creation order
    std::map<int, Widget*> byId_;   // the controls the model names
    std::string shownTitle_;
    SIZE content_{};
    POINT scroll_{};  // how far the content is scrolled
    HWND lastFocus_ = nullptr;
    bool pushing_ = false;
};

}  // namespace qm::win32
