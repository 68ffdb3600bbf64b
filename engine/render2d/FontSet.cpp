/*
 * Rasterises a TrueType face into a square atlas, registers that as a texture and turns UTF-8
 * lines into quads that sample it. Create fills the glyph table, which DrawTextLine and LineWidth
 * later read through NextCodepoint and GlyphSlot, so both skip the same uncovered code points. The
 * atlas itself lives in the engine's shared texture registry, and the font keeps only its index
 * there. An empty glyph table marks a font that draws nothing and measures zero.
 */
#include "engine/render2d/FontSet.h"

#include <cmath>
#include <stb_truetype.h>

#include "engine/core/EngineContext.h"
#include "platform/FileLimits.h"
#include "platform/RegularFile.h"

namespace engine {
namespace {

struct Range {
    uint32_t first, count;
};
constexpr Range kRanges[] = {{32, 95}, {160, 224}}; // printable ASCII; Latin-1 and Latin Extended-A
// Must stay the sum of the counts above: it sizes the glyph table, and GlyphSlot derives its
// indices from the same ranges.
constexpr int kGlyphCount = 95 + 224;

const char* FacePath(bool bold, bool italic) {
    if (bold && italic) return "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf";
    if (bold) return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    if (italic) return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf";
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

bool ReadAll(const char* path, std::vector<unsigned char>& out) {
    platform::FileError error = platform::FileError::None;
    // An empty file counts as a failure, so Rasterise is not handed an empty buffer.
    return platform::ReadRegularFile(path, platform::kMaxFontBytes, out, error) && !out.empty();
}

bool Rasterise(const std::vector<unsigned char>& ttf, float pixelHeight, Font& font,
               std::vector<uint8_t>& alpha) {
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) return false;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    font.ascent = static_cast<float>(ascent) * stbtt_ScaleForPixelHeight(&info, pixelHeight);
    // Tries sides of 256, 512, 1024, 2048 and 4096 and keeps the first atlas that holds every
    // glyph. The buffer is cleared for each attempt, as a failed one may have left glyphs in it.
    for (int side = 256; side <= 4096; side *= 2) {
        alpha.assign(static_cast<size_t>(side) * static_cast<size_t>(side), 0);
        stbtt_pack_context pack;
        if (!stbtt_PackBegin(&pack, alpha.data(), side, side, 0, 1, nullptr)) return false;
        stbtt_packedchar chars[kGlyphCount];
        stbtt_pack_range ranges[2];
        int offset = 0;
        for (int r = 0; r < 2; ++r) {
            ranges[r] = stbtt_pack_range{};
            ranges[r].font_size = pixelHeight;
            ranges[r].first_unicode_codepoint_in_range = static_cast<int>(kRanges[r].first);
            ranges[r].num_chars = static_cast<int>(kRanges[r].count);
            ranges[r].chardata_for_range = chars + offset;
            offset += static_cast<int>(kRanges[r].count);
        }
        const int packed = stbtt_PackFontRanges(&pack, ttf.data(), 0, ranges, 2);
        // Ends the packing before the result is tested, so the context's memory is released on the
        // retry path too.
        stbtt_PackEnd(&pack);
        if (!packed) continue;
        font.atlasWidth = font.atlasHeight = side;
        font.glyphs.resize(kGlyphCount);
        for (int i = 0; i < kGlyphCount; ++i) {
            const stbtt_packedchar& c = chars[i];
            font.glyphs[static_cast<size_t>(i)] =
                Glyph{c.x0, c.y0, c.x1, c.y1, c.xoff, c.yoff, c.xoff2, c.yoff2, c.xadvance};
        }
        // The offset runs downwards from the baseline, so the top of a capital is negative: -12
        // becomes a height of 12.
        font.capHeight = -font.glyphs[static_cast<size_t>(GlyphSlot('H'))].yoff;
        return true;
    }
    return false;
}

} // namespace

// The ranges lie one after the other in the table: 'A' (65) is slot 65 - 32 = 33, and U+00E9 (233)
// is slot 95 + 233 - 160 = 168.
int GlyphSlot(uint32_t codepoint) {
    int base = 0;
    for (const Range& r : kRanges) {
        if (codepoint >= r.first && codepoint < r.first + r.count)
            return base + static_cast<int>(codepoint - r.first);
        base += static_cast<int>(r.count);
    }
    return -1;
}

// The caller keeps pos below text.size(), and each call moves it by at least one, so loops over a
// string end. The bytes C3 A9 give 3 from the lead byte, then 3 * 64 + 0x29 = 0xE9.
uint32_t NextCodepoint(const std::string& text, size_t& pos) {
    const uint8_t b0 = static_cast<uint8_t>(text[pos]);
    size_t extra = 0;
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    if ((b0 & 0xE0) == 0xC0)
        extra = 1;
    else if ((b0 & 0xF0) == 0xE0)
        extra = 2;
    else if ((b0 & 0xF8) == 0xF0)
        extra = 3;
    // Catches a byte that cannot start a sequence as well as a sequence cut off by the end of the
    // string, before the loop below reads its bytes.
    if (extra == 0 || pos + extra >= text.size()) {
        ++pos;
        return 0xFFFD;
    }
    // The shift leaves the lead byte's payload: five bits for one following byte, four for two,
    // three for three.
    uint32_t cp = b0 & (0x3Fu >> extra);
    for (size_t i = 1; i <= extra; ++i) {
        const uint8_t b = static_cast<uint8_t>(text[pos + i]);
        if ((b & 0xC0) != 0x80) {
            // Steps over the lead byte alone, so a valid character right after a broken sequence
            // is still decoded.
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3Fu);
    }
    pos += extra + 1;
    return cp;
}

// Creating a key again replaces the font in its old place, so an index handed out earlier stays
// valid and now shows the new font. A size of 12 becomes 12 * 96 / 72 = 16 pixels; zero or a
// negative size is taken as 10.
int FontSet::Create(const std::string& key, int size, bool bold, bool italic) {
    EngineContext& c = Ctx();
    const std::string lower = LowerKey(key);
    Font font;
    font.key = lower;
    // Point sizes as on a 96 dpi desktop.
    const float pixelHeight = static_cast<float>(size > 0 ? size : 10) * 96.0f / 72.0f;
    const char* path = FacePath(bold, italic);
    std::vector<unsigned char> ttf;
    // When the styled face cannot be read the regular one is tried, and only the failure of both
    // is logged, under the path first asked for.
    if (!ReadAll(path, ttf) && !ReadAll(FacePath(false, false), ttf)) {
        c.log.Say(EngineMessage::FontLoadFailed, path);
    } else {
        std::vector<uint8_t> alpha;
        if (Rasterise(ttf, pixelHeight, font, alpha)) {
            std::vector<uint8_t> rgba(alpha.size() * 4);
            for (size_t i = 0; i < alpha.size(); ++i) {
                // White texels with the coverage in alpha let the vertex colour alone decide the
                // colour of the text.
                rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
                rgba[i * 4 + 3] = alpha[i];
            }
            TextureEntry e;
            e.key = "#font:" + lower;
            e.width = e.imageWidth = font.atlasWidth;
            e.height = e.imageHeight = font.atlasHeight;
            e.owner = kEngineOwner;
            e.handle = c.backend->CreateTexture(font.atlasWidth, font.atlasHeight, rgba.data());
            c.batch.Flush(); // pending text may still use an atlas this one replaces
            uint32_t previous = 0;
            font.texture = c.textures.Register(e, previous);
            if (previous) c.backend->DestroyTexture(previous);
        } else {
            c.log.Say(EngineMessage::FontLoadFailed, path);
            font.glyphs.clear();
        }
    }
    for (size_t i = 0; i < fonts_.size(); ++i)
        if (fonts_[i].key == lower) {
            fonts_[i] = std::move(font);
            return static_cast<int>(i + 1);
        }
    fonts_.push_back(std::move(font));
    return static_cast<int>(fonts_.size());
}

const Font* FontSet::Find(const std::string& key) const {
    // Comparing lengths first avoids lowering the key for fonts that cannot match.
    for (const Font& f : fonts_)
        if (f.key.size() == key.size() && f.key == LowerKey(key)) return &f;
    return nullptr;
}

void DrawTextLine(Batch2D& batch, const BatchState& base, const Font& font, const std::string& text, float x,
                  float y, uint32_t argb, float scale) {
    const TextureEntry* tex = Ctx().textures.Get(font.texture);
    if (!tex || font.glyphs.empty()) return;
    BatchState state = base;
    state.texture = tex->handle;
    // The glyph shapes exist only in the atlas's alpha; ignoring it would draw solid boxes.
    state.ignoreTextureAlpha = false;
    const float iw = 1.0f / static_cast<float>(font.atlasWidth),
                ih = 1.0f / static_cast<float>(font.atlasHeight);
    // The baseline and each glyph's pen position are rounded, but pen keeps its fraction so errors
    // do not add up. With advances of 7.4 the glyphs start at 0, 7 and 15.
    const float baseline = std::round(y + font.ascent * scale);
    float pen = x;
    const uint32_t colours[4] = {argb, argb, argb, argb};
    for (size_t pos = 0; pos < text.size();) {
        const int slot = GlyphSlot(NextCodepoint(text, pos));
        if (slot < 0) continue;
        const Glyph& g = font.glyphs[static_cast<size_t>(slot)];
        // A glyph with an empty rectangle, such as a space, needs no quad but still moves the pen.
        if (g.x1 > g.x0 && g.y1 > g.y0) {
            const float left = std::round(pen) + g.xoff * scale, top = baseline + g.yoff * scale;
            const float right = std::round(pen) + g.xoff2 * scale, bottom = baseline + g.yoff2 * scale;
            const float xy[8] = {left, top, right, top, right, bottom, left, bottom};
            const float u0 = g.x0 * iw, v0 = g.y0 * ih, u1 = g.x1 * iw, v1 = g.y1 * ih;
            const float uv[8] = {u0, v0, u1, v0, u1, v1, u0, v1};
            PushQuad(batch, state, xy, uv, colours);
        }
        pen += g.advance * scale;
    }
}

// Adds the unscaled advances without rounding; a caller drawing at another scale multiplies the
// result by it.
float LineWidth(const Font& font, const std::string& text) {
    if (font.glyphs.empty()) return 0;
    float width = 0;
    for (size_t pos = 0; pos < text.size();) {
        const int slot = GlyphSlot(NextCodepoint(text, pos));
        if (slot >= 0) width += font.glyphs[static_cast<size_t>(slot)].advance;
    }
    return width;
}

} // namespace engine
