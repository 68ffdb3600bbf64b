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

    void SetFogRange(float start, float end);
    // Applies to everything recorded after the call until it changes again (the sky is drawn without).
    void SetFogEnable(bool on);
    // Components 0..1.
    void SetFogColor(float r, float g, float b);
    void Unload();
};

} // namespace engine
