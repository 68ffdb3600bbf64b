/*
 * Fills a fixed array of lights in the shared 3-D world state. Lights objects hold nothing
 * themselves, so destroying one removes the lights made through any other.
 */
#include "engine/Lights.h"

#include <algorithm>
#include <cmath>

#include "engine/scene3d/World3D.h"

namespace engine {

Lights::Lights() = default;

Lights::~Lights() {
    DeleteAll();
}

int Lights::CreateDirectionalLight(float dirX, float dirY, float dirZ, float r, float g, float b) {
    World3DState& w = World3D();
    if (w.lightCount >= World3DState::kMaxLights) return -1;
    float len = std::sqrt(dirX * dirX + dirY * dirY + dirZ * dirZ);
    // Written as a negation so that a not-a-number length is caught along with zero. Otherwise the
    // direction is scaled to length 1: (3, 0, 4) becomes (0.6, 0, 0.8).
    if (!(len > 0.0f) || !std::isfinite(len)) {
        dirX = 0, dirY = -1, dirZ = 0; // no direction: straight down
        len = 1;
    }
    Light3D& l = w.lights[static_cast<size_t>(w.lightCount)];
    l.dir[0] = dirX / len;
    l.dir[1] = dirY / len;
    l.dir[2] = dirZ / len;
    l.colour[0] = std::clamp(r, 0.0f, 1.0f);
    l.colour[1] = std::clamp(g, 0.0f, 1.0f);
    l.colour[2] = std::clamp(b, 0.0f, 1.0f);
    return w.lightCount++;
}

void Lights::DeleteAll() {
    World3D().lightCount = 0;
}

int Lights::Count() const {
    return World3D().lightCount;
}

} // namespace engine
