#pragma once
// Fog of the level: linear between a start and an end distance, in one colour.
#include <cstdint>

namespace engine {

class Atmosphere {
  public:
    Atmosphere();
    ~Atmosphere();
    Atmosphere(const Atmosphere&) = delete;
    Atmosphere& operator=(const Atmosphere&) = delete;

    void SetFogRange(float start, float end, float density);
    // Applies to everything recorded after the call until it changes again (the sky is drawn without).
    void SetFogEnable(bool on);
    void SetFogColor(float r, float g, float b, float a);
    // Nothing to do: fog is applied to each draw as it is recorded.
    void RenderPass();
    void Unload();
};

} // namespace engine
