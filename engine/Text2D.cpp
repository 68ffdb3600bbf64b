/*
 * Draws and measures single lines of text with fonts looked up by key. Drawing goes into the
 * shared 2-D batch, which EndText flushes; measuring touches no batch.
 */
#include "engine/Text2D.h"

#include "engine/core/EngineContext.h"

namespace engine {

Text2D::Text2D() = default;
Text2D::~Text2D() = default;

int Text2D::CreateFont(const std::string& key, int size, bool bold, bool italic) {
    return Ctx().fonts.Create(key, size, bold, italic);
}

void Text2D::BeginText() {}
void Text2D::EndText() {
    Ctx().batch.Flush();
}

void Text2D::DrawText(const std::string& text, float x, float y, uint32_t color, const std::string& fontKey,
                      float scale) {
    EngineContext& c = Ctx();
    const Font* font = c.fonts.Find(fontKey);
    if (!font) return;
    BatchState base; // text always blends by alpha, whatever the image blending is
    DrawTextLine(c.batch, base, *font, text, x, y, color, scale);
}

Text2D::Extent Text2D::MeasureText(const std::string& text, const std::string& fontKey) const {
    const Font* font = Ctx().fonts.Find(fontKey);
    if (!font) return {};
    // DrawText takes y as the line's top, so the ascent is the baseline's offset: at y 100 and
    // scale 1, an ascent of 12 puts the baseline at 112.
    return {LineWidth(*font, text), font->ascent, font->capHeight};
}

} // namespace engine
