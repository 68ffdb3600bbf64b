#pragma once
// An RGBA image (straight alpha, rows top to bottom) and the cairo canvas the art is drawn on.
#include <cairo.h>
#include <cstdint>
#include <vector>

namespace content {

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    bool HasAlpha() const;
    // Whether every pixel within `margin` of the edges is fully transparent: a billboard's art that
    // reaches its edge is cut flat there, and filtering smears the edge pixels.
    bool HasClearMargin(int margin) const;
};

class Canvas {
  public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    // Straight-alpha copy; fully transparent pixels take the colour of nearby visible ones so that
    // filtering does not pull dark fringes into the edges.
    Image ToImage() const;

  private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Premultiplied cairo surface holding a copy of the image (for scaling and composing).
cairo_surface_t* ToSurface(const Image& image);

} // namespace content
