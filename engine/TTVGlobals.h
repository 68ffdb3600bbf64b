#pragma once
// Utilities: colour packing, name look-ups of textures and materials, trigonometry in degrees.
#include <cstdint>
#include <string>

class TTVGlobals {
  public:
    // Packed 0xAARRGGBB from components 0..1 (clamped) or 0..255.
    static uint32_t RGBA(float r, float g, float b, float a);
    static uint32_t RGBA255(int r, int g, int b, int a);
    static void ColorToRGBA(uint32_t color, float& r, float& g, float& b, float& a);

    // Index of a texture or material by case-insensitive key; 0 when there is none.
    int GetTex(const std::string& key) const;
    int GetMat(const std::string& key) const;

    static float Sin(float degrees);
    static float Cos(float degrees);
    // Angle in radians of the vector (x, y): ATan2(dy, dx) as the callers write it.
    static float ATan2(float y, float x);
    static float RadToDeg(float radians);
    static float DegToRad(float degrees);
    static float Distance2D(float x1, float y1, float x2, float y2);
};
