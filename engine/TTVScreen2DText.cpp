/*
 * Draws lines of text through the engine's shared 2-D batch, with fonts created and looked up by
 * key, and EndText flushes that batch.
 */
#include "TTVScreen2DText.h"

#include "core/EngineContext.h"

using tv::Ctx;

TTVScreen2DText::TTVScreen2DText() = default;
TTVScreen2DText::~TTVScreen2DText() = default;

// Only key, size, bold and italic reach the font store; the unnamed arguments are accepted and
// have no effect.
int TTVScreen2DText::CreateFont(const std::string& key, const std::string&, int size, bool bold, bool,
                                bool italic, bool) {
    return Ctx().fonts.Create(key, size, bold, italic);
}

void TTVScreen2DText::BeginText() {}
void TTVScreen2DText::EndText() {
    Ctx().batch.Flush();
}

void TTVScreen2DText::DrawText(const std::string& text, float x, float y, uint32_t color,
                               const std::string& fontKey) {
    tv::EngineContext& c = Ctx();
    const tv::Font* font = c.fonts.Find(fontKey);
    if (!font) return;
    tv::BatchState base; // text always blends by alpha, whatever the image blending is
    tv::DrawTextLine(c.batch, base, *font, text, x, y, color);
}
