#pragma once
// Shared drawing vocabulary of the art style: ink outlines, soft top-lit shading, gloss highlights,
// paint splashes and outlined display text.
#include <cairo.h>
#include <cstdint>
#include <string_view>

namespace content {

struct Rgb {
    double r = 0, g = 0, b = 0, a = 1;
    Rgb Lighter(double f) const { return {r + (1 - r) * f, g + (1 - g) * f, b + (1 - b) * f, a}; }
    Rgb Darker(double f) const { return {r * (1 - f), g * (1 - f), b * (1 - f), a}; }
    Rgb Alpha(double alpha) const { return {r, g, b, alpha}; }
    Rgb Mix(const Rgb& o, double t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
};

constexpr Rgb Hex(uint32_t rgb, double a = 1) {
    return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0, a};
}

inline constexpr Rgb kInk = Hex(0x1c1a29);
inline constexpr Rgb kWhite = Hex(0xffffff);
inline constexpr Rgb kBlack = Hex(0x000000);

// Small deterministic generator; every image seeds its own.
class Rng {
  public:
    explicit Rng(uint32_t seed) : s_(seed * 2654435761u + 0x9e3779b9u) {}
    uint32_t Next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    double Unit() { return (Next() >> 8) / double(1u << 24); }
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
    int Int(int n) { return int(Next() % uint32_t(n)); }

  private:
    uint32_t s_;
};

void SetColour(cairo_t* cr, const Rgb& c);
// Vertical light-to-dark gradient of base over [y0, y1] as the source.
void SetShade(cairo_t* cr, const Rgb& base, double y0, double y1, double light = 0.28, double dark = 0.22);
// Fills the current path with soft top-lit shading over its extents, then outlines it in ink.
void ShadeAndInk(cairo_t* cr, const Rgb& base, double lineWidth);
// Flat fill plus ink outline.
void FillAndInk(cairo_t* cr, const Rgb& fill, double lineWidth);
void Ink(cairo_t* cr, double lineWidth, const Rgb& ink = kInk);

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// A limb or tube: a capsule of the given width from (x0, y0) to (x1, y1).
void CapsulePath(cairo_t* cr, double x0, double y0, double x1, double y1, double width);
// Soft white highlight ellipse.
void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.45);

// A paint splat: a lumpy blob with runs and droplets, as a path (for clipping or filling). Without
// droplets for art too small to show them as more than specks.
void SplashPath(cairo_t* cr, double cx, double cy, double radius, uint32_t seed, bool droplets = true);
void Splash(cairo_t* cr, double cx, double cy, double radius, uint32_t seed, const Rgb& colour,
            double inkWidth = 0);
// A soft radial glow of colour fading to transparent.
void Glow(cairo_t* cr, double cx, double cy, double radius, const Rgb& colour);

enum class Align { Left, Centre, Right };

struct TextStyle {
    std::string_view font = "DejaVu Sans Bold";
    double size = 24; // pixels
    Rgb fill = kWhite;
    Rgb outline = kInk;
    double outlineWidth = 0; // 0: no outline
    double shadow = 0;       // drop shadow offset in pixels, 0: none
    bool gradient = false;   // top-lit fill
};

// Draws one line of text with its visual centre line at y; shrinks it to maxWidth when given.
// Returns the drawn width.
double DrawText(cairo_t* cr, std::string_view text, const TextStyle& style, double x, double y, Align align,
                double maxWidth = 0);
// The width one line of text takes (as DrawText lays it out, before any shrinking).
double TextWidth(cairo_t* cr, std::string_view text, const TextStyle& style);
// Draws wrapped text inside a box, centred both ways.
void DrawTextBox(cairo_t* cr, std::string_view text, const TextStyle& style, double x, double y, double w,
                 double h);

} // namespace content

namespace content {

struct Point {
    double x, y;
};

// A jointed limb (thigh-shin, upper arm-forearm) as capsules sharing one outline: the ink pass of all
// segments goes under the colour pass, so joints show no seams.
void Limb(cairo_t* cr, const Point* joints, int count, double width, const Rgb& colour, double lineWidth);

} // namespace content
