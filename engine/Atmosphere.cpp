/*
 * Writes the fog's switch, range and colour straight into the shared 3-D world state. The object
 * holds no values of its own, so two of them would change the same fog.
 */
#include "engine/Atmosphere.h"

#include <algorithm>

#include "engine/scene3d/World3D.h"

namespace engine {

Atmosphere::Atmosphere() = default;

Atmosphere::~Atmosphere() {
    Unload();
}

void Atmosphere::SetFogRange(float start, float end) {
    World3DState& w = World3D();
    w.fogStart = start;
    w.fogEnd = end;
}

void Atmosphere::SetFogEnable(bool on) {
    World3D().fogOn = on;
}

void Atmosphere::SetFogColor(float r, float g, float b) {
    float* c = World3D().fogColour;
    c[0] = std::clamp(r, 0.0f, 1.0f);
    c[1] = std::clamp(g, 0.0f, 1.0f);
    c[2] = std::clamp(b, 0.0f, 1.0f);
}

// Range and colour stay, so enabling fog again brings the same fog back.
void Atmosphere::Unload() {
    // Without an atmosphere nothing is fogged.
    World3D().fogOn = false;
}

} // namespace engine
