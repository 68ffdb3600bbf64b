#pragma once
// Text drawn with a real font over the frame.
#include <cstdint>
#include <string>

namespace engine {

class Text2D {
  public:
    Text2D();
    ~Text2D();
    Text2D(const Text2D&) = delete;
    Text2D& operator=(const Text2D&) = delete;

    // DejaVu Sans (bold/oblique as asked) at size points (96 dpi). Returns the font's index; a font
    // whose face file is missing is logged and draws nothing.
    int CreateFont(const std::string& key, int size, bool bold, bool italic);
    void BeginText();
    void EndText();
    // One line of UTF-8 text with its top-left corner at (x, y), scale times the font's size; an unknown
    // font draws nothing.
    void DrawText(const std::string& text, float x, float y, uint32_t color, const std::string& fontKey,
                  float scale = 1);
    // The line's size at the font's own size, to place it before drawing (all 0 for an unknown font).
    struct Extent {
        float width = 0;     // as far as the pen moves
        float baseline = 0;  // below the line's top
        float capHeight = 0; // a capital letter's height above the baseline
    };
    Extent MeasureText(const std::string& text, const std::string& fontKey) const;
};

} // namespace engine
