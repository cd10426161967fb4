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
.qm-compact entry.qm-read-only { background-color: #e2e2e2; background-image: none; }
)css";

}  // namespace

bool openDisplay(std::string& problem) {
    const char* x11 = env("DISPLAY");
    const char* wayland = env("WAYLAND_DISPLAY");
    if (x11 == nullptr && wayland == nullptr) {
        problem = "no graphical display available (DISPLAY is not set)";
        return false;
    }
    // The first display opened becomes the toolkit's default, which wx then starts on. It
    // is never closed here: a server that resets when its last client leaves would go away
    // in the gap before the toolkit connects again.
    // Such a server also refuses connections for a moment while it resets after another
    // client: a few tries over half a second ride that out.
    GdkDisplay* display = gdk_display_open(nullptr);
    for (int retry = 0; display == nullptr && retry < 5; ++retry) {
        g_usleep(100 * 1000);
        display = gdk_display_open(nullptr);
    }
    if (display == nullptr) {
        problem = std::string("cannot open the graphical display \"") +
                  (x11 != nullptr ? x11 : wayland) + "\"";
        return false;
    }
    return true;
}

void configureToolkit() {
    static bool done = false;
    if (done) return;
    done = true;
    // Changing a setting makes GTK load its theme again: only a dark preference is undone.
    if (GtkSettings* settings = gtk_settings_get_default()) {
        gboolean dark = FALSE;
        g_object_get(settings, "gtk-application-prefer-dark-theme", &dark, nullptr);
        if (dark) g_object_set(settings, "gtk-application-prefer-dark-theme", FALSE, nullptr);
    }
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

void showReadOnly(wxWindow* edit, bool readOnly) {
    auto* widget = static_cast<GtkWidget*>(edit->GetHandle());
    if (widget == nullptr) return;
    GtkStyleContext* style = gtk_widget_get_style_context(widget);
    if (readOnly)
        gtk_style_context_add_class(style, "qm-read-only");
    else
        gtk_style_context_remove_class(style, "qm-read-only");
}

wxFont dialogFont() {
    return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Scaled(kDialogFontScale);
}

}  // namespace qm::wxui
