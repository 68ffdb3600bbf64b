/*
 * Writes the fog straight into the shared 3-D world state and keeps nothing itself. Terrain and
 * meshes copy the on/off switch as each draw is recorded, so set it before the draws it should
 * affect.
 */
#include "TTVAtmosphere.h"

#include <algorithm>

#include "scene3d/World3D.h"

TTVAtmosphere::TTVAtmosphere() = default;

TTVAtmosphere::~TTVAtmosphere() {
    Unload();
}

void TTVAtmosphere::SetFogRange(float start, float end, float) {
    tv::World3DState& w = tv::World3D();
    w.fogStart = start;
    w.fogEnd = end;
}

void TTVAtmosphere::SetFogMode(int, bool) {}

void TTVAtmosphere::SetFogEnable(bool on) {
    tv::World3D().fogOn = on;
}

// Out-of-range components are clamped: 1.2 is stored as 1.
void TTVAtmosphere::SetFogColor(float r, float g, float b, float) {
    float* c = tv::World3D().fogColour;
    c[0] = std::clamp(r, 0.0f, 1.0f);
    c[1] = std::clamp(g, 0.0f, 1.0f);
    c[2] = std::clamp(b, 0.0f, 1.0f);
}

void TTVAtmosphere::SetSetupValueA(bool, bool) {}
void TTVAtmosphere::SetSetupValueB(bool) {}
void TTVAtmosphere::SetSetupValueC(bool) {}
void TTVAtmosphere::RenderPass() {}

void TTVAtmosphere::Unload() {
    // Without an atmosphere nothing is fogged.
    tv::World3D().fogOn = false;
}
