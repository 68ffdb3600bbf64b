/*
 * Formats the rate as a whole number, lets stb_easy_font turn the digits into small quads and
 * pushes these, enlarged and yellow, into the shared 2-D batch. The closing Flush hands them on at
 * once instead of waiting for later drawing.
 */
#include "engine/render2d/FpsOverlay.h"

#include <cstdio>

#include "engine/core/EngineContext.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wshadow"
#include <stb_easy_font.h>
#pragma GCC diagnostic pop

namespace engine {

void DrawFpsOverlay(float fps) {
    EngineContext& c = Ctx();
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(fps));
    struct EasyVertex {
        float x, y, z;
        unsigned char rgba[4];
    };
    // Room for 64 quads of four vertices; the library stops adding quads when the buffer is full.
    static EasyVertex vertices[64 * 4];
    const int quads = stb_easy_font_print(0, 0, text, nullptr, vertices, sizeof vertices);
    BatchState state;
    // The bottom-left corner: the top corners carry the game's own panels.
    constexpr float kScale = 2.0f, kMargin = 6.0f, kGlyphHeight = 8.0f;
    // On a target 600 high the digits start at 600 - 6 - 8 * 2 = 578.
    const float top = static_cast<float>(c.targetHeight) - kMargin - kGlyphHeight * kScale;
    const uint32_t yellow[4] = {0xFFFFFF00u, 0xFFFFFF00u, 0xFFFFFF00u, 0xFFFFFF00u};
    const float uv[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    for (int q = 0; q < quads; ++q) {
        float xy[8];
        for (int k = 0; k < 4; ++k) {
            xy[k * 2] = kMargin + vertices[q * 4 + k].x * kScale;
            xy[k * 2 + 1] = top + vertices[q * 4 + k].y * kScale;
        }
        PushQuad(c.batch, state, xy, uv, yellow);
    }
    c.batch.Flush();
}

} // namespace engine
