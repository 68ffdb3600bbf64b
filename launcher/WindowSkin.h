#pragma once
// The picture the launcher window is made of, and the window shape its cut-out colour leaves.
#include <gtk/gtk.h>
#include <string>

namespace launcher {

class WindowSkin {
  public:
    // Loads the skin from the game folder; without it the window stays a plain rectangle.
    explicit WindowSkin(const std::string& dataDir);
    ~WindowSkin();
    WindowSkin(const WindowSkin&) = delete;
    WindowSkin& operator=(const WindowSkin&) = delete;

    GdkPixbuf* Picture() const { return picture_; } // cut-out pixels transparent; null without a skin
    // Gives the window the skin's outline, for input as well as for drawing.
    void ShapeWindow(GtkWidget* window) const;

  private:
    GdkPixbuf* picture_ = nullptr;
};

} // namespace launcher
