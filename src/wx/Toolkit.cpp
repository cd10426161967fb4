#include "wx/Toolkit.h"

#include <cstdlib>

#include <gtk/gtk.h>
#include <wx/font.h>
#include <wx/settings.h>
#include <wx/window.h>

namespace qm::wxui {

namespace {

const char* env(const char* name) {
    const char* v = std::getenv(name);
    return (v != nullptr && *v != '\0') ? v : nullptr;
}

// Template rectangles are sized for slim native controls; the theme's default paddings
// would push text out of edits, buttons and lists of that height.
constexpr const char* kCompactCss = R"css(
.qm-compact entry { min-height: 0; padding-top: 1px; padding-bottom: 1px; }
.qm-compact button { min-height: 0; padding: 1px 4px; }
.qm-compact combobox button { padding: 1px 2px 1px 4px; }
.qm-compact combobox arrow { min-width: 10px; }
)css";

}  // namespace

bool openDisplay(std::string& problem) {
    const char* x11 = env("DISPLAY");
    const char* wayland = env("WAYLAND_DISPLAY");
    if (x11 == nullptr && wayland == nullptr) {
        problem = "no graphical display available (DISPLAY is not set)";
        return false;
    }
    // A trial connection: the toolkit itself is set up later by wx, in its own order.
    GdkDisplay* display = gdk_display_open(nullptr);
    if (display == nullptr) {
        problem = std::string("cannot open the graphical display \"") +
                  (x11 != nullptr ? x11 : wayland) + "\"";
        return false;
    }
    gdk_display_close(display);
    return true;
}

void configureToolkit() {
    static bool done = false;
    if (done) return;
    done = true;
    if (GtkSettings* settings = gtk_settings_get_default())
        g_object_set(settings, "gtk-application-prefer-dark-theme", FALSE, nullptr);
    GdkScreen* screen = gdk_screen_get_default();
    if (screen == nullptr) return;
    GtkCssProvider* css = gtk_css_provider_new();
    gtk_css_provider_load_from_data(css, kCompactCss, -1, nullptr);
    gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(css),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(css);
}

void useCompactWidgets(wxWindow* toplevel) {
    configureToolkit();
    if (auto* widget = static_cast<GtkWidget*>(toplevel->GetHandle()))
        gtk_style_context_add_class(gtk_widget_get_style_context(widget), "qm-compact");
}

wxFont dialogFont() {
    return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Scaled(kDialogFontScale);
}

}  // namespace qm::wxui
