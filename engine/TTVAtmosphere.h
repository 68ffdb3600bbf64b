#pragma once
// Fog of the level: linear between a start and an end distance, in one colour.
#include <cstdint>

class TTVAtmosphere {
public:
    TTVAtmosphere();
    ~TTVAtmosphere();
    TTVAtmosphere(const TTVAtmosphere&) = delete;
    TTVAtmosphere& operator=(const TTVAtmosphere&) = delete;

    void SetFogRange(float start, float end, float density);
    void SetFogMode(int mode, bool perPixel); // 3 = linear
    // Applies to everything recorded after the call until it changes again (the sky is drawn without).
    void SetFogEnable(bool on);
    void SetFogColor(float r, float g, float b, float a);
    void SetSetupValueA(bool a, bool b);
    void SetSetupValueB(bool on);
    void SetSetupValueC(bool on);
    void RenderPass();
    void Unload();
};
