#pragma once
// Fonts for the text object: a TrueType face (DejaVu Sans, the face name is only a request) rasterised
// once into an atlas texture; lines of UTF-8 become quads in the 2-D batch.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"

namespace engine {

class Batch2D;

struct Glyph {
    uint16_t x0, y0, x1, y1; // atlas rectangle
    float xoff, yoff, xoff2, yoff2, advance;
};

struct Font {
    std::string key; // lower case
    int texture = 0; // registry index, 0 when the face could not be loaded
    int atlasWidth = 0, atlasHeight = 0;
    float ascent = 0;
    float capHeight = 0;       // of "H", above the baseline
    std::vector<Glyph> glyphs; // by GlyphSlot
};

class FontSet {
  public:
    // Returns the font's index (from 1). A font that cannot be rasterised is still registered and draws
    // nothing; the failure is logged.
    int Create(const std::string& key, int size, bool bold, bool italic);
    const Font* Find(const std::string& key) const;
    void Clear() { fonts_.clear(); }
    int Count() const { return static_cast<int>(fonts_.size()); }

  private:
    std::vector<Font> fonts_;
};

// Slot of a code point in a font's glyph table, -1 when not covered (ASCII and Latin-1/Extended-A).
int GlyphSlot(uint32_t codepoint);
// Next code point of a UTF-8 string; malformed bytes yield U+FFFD and advance by one.
uint32_t NextCodepoint(const std::string& text, size_t& pos);
// The line's top-left corner at (x, y), scale times the size the font was made at.
void DrawTextLine(Batch2D& batch, const BatchState& base, const Font& font, const std::string& text, float x,
                  float y, uint32_t argb, float scale = 1);
// How far the pen moves over the line at the font's own size.
float LineWidth(const Font& font, const std::string& text);

} // namespace engine
