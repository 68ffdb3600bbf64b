#include "launcher/WindowSkin.h"

#include "gamedata/LauncherSkin.h"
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
    gtk_widget_shape_combine_region(window, visible);
    gtk_widget_input_shape_combine_region(window, visible);
    cairo_region_destroy(visible);
    cairo_surface_destroy(surface);
}

} // namespace launcher
