#include "launcher/WindowSkin.h"

#include "gamedata/LauncherSkin.h"
#include "launcher/WindowStyle.h"
#include "platform/GamePaths.h"

#include <cstdio>

namespace launcher {

namespace skin = gamedata::launcher_skin;

WindowSkin::WindowSkin(const std::string& dataDir) {
    GError* error = nullptr;
    GdkPixbuf* loaded = gdk_pixbuf_new_from_file(platform::GameFile(dataDir, skin::kPath).c_str(), &error);
    if (!loaded) {
        std::fprintf(stderr, "launcher: no skin: %s\n", error->message);
        g_error_free(error);
        return;
    }
    picture_ = gdk_pixbuf_add_alpha(loaded, TRUE, skin::kCutOutRed, skin::kCutOutGreen, skin::kCutOutBlue);
    g_object_unref(loaded);
}

WindowSkin::~WindowSkin() {
    if (picture_) g_object_unref(picture_);
}

void WindowSkin::ShapeWindow(GtkWidget* window) const {
    if (!picture_) return;
    cairo_surface_t* surface = gdk_cairo_surface_create_from_pixbuf(picture_, 1, nullptr);
    cairo_region_t* visible = gdk_cairo_region_create_from_surface(surface);
    // Where a compositor blends the windows (always so on Wayland, which cuts no window to a shape), the
    // window gets an alpha channel and a clear background instead: the skin's cut-out pixels show the
    // desktop, rather than a rectangle with the theme's colour in its corners.
    GdkScreen* screen = gtk_widget_get_screen(window);
    GdkVisual* withAlpha = gdk_screen_get_rgba_visual(screen);
    if (withAlpha && gdk_screen_is_composited(screen)) {
        gtk_widget_set_visual(window, withAlpha);
        gtk_style_context_add_class(gtk_widget_get_style_context(window), kSeeThroughStyleClass);
    } else {
        gtk_widget_shape_combine_region(window, visible);
    }
    gtk_widget_input_shape_combine_region(window, visible);
    cairo_region_destroy(visible);
    cairo_surface_destroy(surface);
}

} // namespace launcher
