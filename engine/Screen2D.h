#pragma once
// 2-D drawing over the frame, in pixels from the top-left corner. Calls between Begin and End are
// batched and drawn at End (or when state changes force a flush).
#include <cstdint>

#include "engine/Blending.h"

namespace engine {

class BitmapParts;

class Screen2D {
  public:
    Screen2D();
    ~Screen2D();
    Screen2D(const Screen2D&) = delete;
    Screen2D& operator=(const Screen2D&) = delete;

    void Begin();
    void End();
    // Also ends any SetBlendMode or SetBlendFactors.
    void SetAlphaMode(AlphaMode mode);
    // Glow or Tint over the alpha mode, until the next SetAlphaMode.
    void SetBlendMode(Blend2D mode);
    // Any other pair of factors over the alpha mode, until the next SetAlphaMode.
    void SetBlendFactors(BlendFactor source, BlendFactor destination);

    // Texture over (x1, y1)-(x2, y2) with texture coordinates (u1, v1)-(u2, v2) and corner colours
    // top-left, top-right, bottom-right, bottom-left.
    void DrawTexture(int texture, float x1, float y1, float x2, float y2, uint32_t c1, uint32_t c2,
                     uint32_t c3, uint32_t c4, float u1 = 0, float v1 = 0, float u2 = 1, float v2 = 1);
    // DrawTexture count times (at most 4), copy i moved shifts[i] pixels to the right with its colours'
    // alpha scaled by weights[i]. Under an adding blend, with colours that change only from top to
    // bottom, the copies are summed in one pass over the screen instead of count. A knee above 0 (one pass
    // only) adds the sum softly into that share of the headroom the picture under it leaves below white.
    void DrawTextureShifted(int texture, float x1, float y1, float x2, float y2, uint32_t c1, uint32_t c2,
                            uint32_t c3, uint32_t c4, float u1, float v1, float u2, float v2,
                            const float* shifts, const float* weights, int count, float knee = 0);
    // The texture copied opaque over the rectangle with DrawTextureShifted's copies added onto it under
    // the knee, in one pass over the pixels when DrawTextureShifted would sum them in one; the colours
    // weigh the copies only. The alpha and blend modes stay as they were.
    void DrawTextureGlowing(int texture, float x1, float y1, float x2, float y2, uint32_t c1, uint32_t c2,
                            uint32_t c3, uint32_t c4, float u1, float v1, float u2, float v2,
                            const float* shifts, const float* weights, int count, float knee);
    // Texture centred on (x, y), width w, height h, rotated by angle degrees.
    void DrawTextureRotated(int texture, float x, float y, float w, float h, float angle, uint32_t color);
    // Corner colours top-left, top-right, bottom-left, bottom-right.
    void DrawFilledBoxGradient(float x1, float y1, float x2, float y2, uint32_t c1, uint32_t c2, uint32_t c3,
                               uint32_t c4);
    // Outline (1.5 pixels wide) and filled disc of segments sides (3..256).
    void DrawCircle(float x, float y, float radius, int segments, uint32_t color);
    void DrawFilledCircle(float x, float y, float radius, int segments, uint32_t color);
    // Draws the hover texture when the mouse is over the rectangle; returns 1 then, 0 otherwise.
    int DrawButton(int textureHover, int textureNormal, int x1, int y1, int x2, int y2, uint32_t color);
    // A world point to screen pixels through the current 3-D camera; false when it is behind it.
    bool Project3DPointTo2D(float x, float y, float z, float& sx, float& sy);

    // The part with its top-left corner at (x, y), its pixel size times the scales; corner colours as
    // DrawTexture. An unknown part or a set without texture draws nothing.
    void DrawBitmapPart(const BitmapParts& parts, int part, float x, float y, float scaleX, float scaleY,
                        uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4);
    // Each character draws the part named by that character, left to right from (x, y). The pen advances
    // by part width * scaleX * spacing + shift * scaleX; a character without a part advances like "0".
    // The line is lowered by drop * scaleY pixels; opacity 0..1, colour white.
    void DrawBitmapText(const BitmapParts& parts, const char* text, float x, float y, float scaleX,
                        float scaleY, float spacing, float shift, int drop, float opacity);
};

} // namespace engine
