#include "game/world/WorldDrawing.h"

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/MaterialFactory.h"
#include "engine/TextureFactory.h"
#include "engine/Mesh.h"
#include "game/player/Pickups.h"
#include "game/world/LevelTables.h"
#include "game/world/ParticleSystem.h"
#include "game/shell/Random.h"
#include "game/GameState.h"

#include <cmath>
#include <cstring>
#include <string_view>

namespace {

std::string_view NameOf(const char* name) {
    return std::string_view(name, strnlen(name, gamedata::level::kNameLength));
}

void DrawDynamicLayer() {
    if (legsMesh) legsMesh->Render();
    if (headMesh) headMesh->Render();
    if (torsoMesh && !p.duck) torsoMesh->Render();
    if (armsMesh) armsMesh->Render();
    if (Goodies) Goodies->DrawGoodies();
    if (Particles) Particles->Render();
}

} // namespace

bool ObjectNameIs(const char* name, const char* wanted) {
    return NameOf(name) == wanted;
}

bool ObjectNameStarts(const char* name, const char* prefix) {
    return NameOf(name).substr(0, std::strlen(prefix)) == prefix;
}

void RysujObiekty() {
    renderedObjects = 0;
    p.inbuilding = false;
    const float cx = c.x;
    bool dynamicDrawn = false;
    const uint32_t white = engine::RGBA(1, 1, 1, 1);
    for (int k = objectCount; k >= 1; --k) {
        TLevelObject& o = LevelObject(k);
        if (!dynamicDrawn && p.z - 0.1f < o.z && p.z + 0.1f > LevelObject(k - 1).z) {
            DrawDynamicLayer();
            dynamicDrawn = true;
        }
        float v = 0.87f * o.z;
        if (v > 50) v = 50;
        if (v < 12) v = 12;
        if (!(cx - v < o.x && o.x < cx + v && o.z > 6 && o.detail <= objectDetail)) continue;
        const bool grass = ObjectNameIs(o.name, "grass");
        if (ctfFlagTaken && ObjectNameIs(o.name, "flagakoncowa.dds")) continue;
        ++renderedObjects;
        engine::Mesh* m = objectKinds[o.kind].mesh;
        if (!m) continue;
        m->SetColor(static_cast<uint32_t>(o.colour), true);
        if (o.fadeNear == 1) {
            const float d = std::fabs(p.x - o.x);
            const float h = o.scale / 2;
            if (h + 3 > d) {
                float a = (d - h) / 3;
                if (a < 0) a = 0;
                if (a < 0.3f) p.inbuilding = true;
                m->SetColor(engine::RGBA(1, 1, 1, a), true);
            }
        }
        const bool near = o.z < 20 && !grass;
        if (near) {
            float alpha = 0.8f;
            if (o.z < 13) alpha = 0.65f;
            if (o.z < 7) alpha = 0.5f;
            m->SetColor(engine::RGBA(1, 1, 1, alpha), true);
        }
        if ((o.z < 60 && snowing == 0 && grass) || ObjectNameStarts(o.name, "krzak") ||
            ObjectNameStarts(o.name, "kwiat")) {
            o.rotZ += 0.0008f * o.swaySpeed * ATE * static_cast<float>(o.swayDir);
            if (o.rotZ > 2) o.swayDir = -1;
            if (o.rotZ < -2) o.swayDir = 1;
        }
        if ((o.z < 80 && ObjectNameIs(o.name, "tree")) || ObjectNameStarts(o.name, "drzewo")) {
            o.rotZ += 0.00015f * o.swaySpeed * ATE * static_cast<float>(o.swayDir);
            if (o.rotZ > 1) {
                o.swayDir = -1;
                o.swaySpeed = static_cast<float>(RandomInt(4)) + RandomFloat();
            }
            if (o.rotZ < -1) {
                o.swayDir = 1;
                o.swaySpeed = static_cast<float>(RandomInt(4)) + RandomFloat();
            }
        }
        m->SetScale(o.scale, o.scale, o.scale);
        m->SetPosition(o.x, o.y, o.z);
        m->SetRotation(o.rotX, o.rotY, o.rotZ);
        m->Render();
        if (near) m->SetColor(white, true);
    }
    // With no object on one side of the player's depth the layer would never be drawn; the soldiers,
    // pickups, balls and particles must not vanish, so they come after the nearest object then.
    if (!dynamicDrawn) DrawDynamicLayer();
}
