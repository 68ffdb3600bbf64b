/*
 * Walks the level's object table from the last entry to the first and draws what the camera can
 * see, setting each object's tint, transparency and sway on the way. The soldiers, pickups, balls
 * and particles go in as one layer, once per call. Drawing also advances the sway stored in the
 * table, so a second call in the same frame would move the plants twice, and objects out of view
 * stand still.
 */
#include "game/world/WorldDrawing.h"

#include "engine/Color.h"
#include "engine/Mesh.h"
#include "game/GameState.h"
#include "game/core/Random.h"
#include "game/player/Pickups.h"
#include "game/replay/Ghost.h"
#include "game/world/Buildings.h"
#include "game/world/LevelSession.h"
#include "game/world/LevelTables.h"
#include "game/world/ParticleSystem.h"

#include <cmath>
#include <cstring>
#include <string_view>

namespace {

// The length is bounded, so a name that fills its whole field without a terminating zero is not
// read past its end.
std::string_view NameOf(const char* name) {
    return std::string_view(name, strnlen(name, gamedata::level::kNameLength));
}

// Each part is optional and skipped when its pointer is null; the particles come last, over
// everything else in the layer.
void DrawDynamicLayer(LevelSession& session) {
    engine::Mesh* const(&body)[kAnimChannels] = session.body;
    if (session.bots) session.bots->DrawBots();
    // Targets stand only in the tutorial.
    if (game.currentLevel == 0 && session.practiceTargets) session.practiceTargets->DrawDummies();
    DrawGhost();
    if (body[kLegs]) body[kLegs]->Render();
    if (body[kHead]) body[kHead]->Render();
    if (body[kTorso] && !game.player.duck) body[kTorso]->Render();
    if (body[kArms]) body[kArms]->Render();
    if (session.pickups) session.pickups->DrawGoodies();
    if (session.paintballs) session.paintballs->DrawBullets();
    if (session.particles) session.particles->Render();
}

} // namespace

bool ObjectNameIs(const char* name, const char* wanted) {
    return NameOf(name) == wanted;
}

bool ObjectNameStarts(const char* name, const char* prefix) {
    // substr stops at the name's end, so a name shorter than the prefix simply compares unequal.
    // Case matters.
    return NameOf(name).substr(0, std::strlen(prefix)) == prefix;
}

void DrawLevelObjects() {
    game.renderedObjects = 0;
    if (!game.session) return;
    LevelSession& session = *game.session;
    const float cx = game.camera.x;
    bool dynamicDrawn = false;
    const uint32_t white = engine::RGBA(1, 1, 1, 1);
    for (int k = game.levelTables.objectCount; k >= 1; --k) {
        LevelObject& o = game.levelTables.Object(k);
        // Tested before the culling below, so even an object that is not drawn can mark the
        // player's depth.
        if (!dynamicDrawn && game.player.z - 0.1f < o.z &&
            game.player.z + 0.1f > game.levelTables.Object(k - 1).z) {
            DrawDynamicLayer(session);
            dynamicDrawn = true;
        }
        // Half the visible width grows with depth, held between 12 and 50: at z 20 it is 17.4, so
        // a camera at x 100 shows objects between 82.6 and 117.4.
        float v = 0.87f * o.z;
        if (v > 50) v = 50;
        if (v < 12) v = 12;
        if (!(cx - v < o.x && o.x < cx + v && o.z > 6 && o.detail <= game.display.objectDetail)) continue;
        const bool grass = ObjectNameIs(o.name, "grass");
        if (game.ctfFlagTaken && ObjectNameIs(o.name, "flagakoncowa.dds")) continue;
        ++game.renderedObjects;
        engine::Mesh* m = session.kindMeshes[o.kind];
        if (!m) continue;
        // One mesh serves all objects of a kind, so colour, scale, position and rotation are set
        // afresh for each object.
        m->SetColor(static_cast<uint32_t>(o.colour));
        // Fades change only the alpha: a faded prop under a night sky keeps the level's tint.
        float tintR, tintG, tintB, tintA;
        engine::ColorToRGBA(static_cast<uint32_t>(o.colour), tintR, tintG, tintB, tintA);
        if (o.fadeNear == 1) {
            if (const std::optional<float> fade = HouseFade(o, game.player.x))
                m->SetColor(engine::RGBA(tintR, tintG, tintB, *fade));
        }
        const bool near = o.z < 20 && !grass;
        if (near) {
            float alpha = 0.8f;
            if (o.z < 13) alpha = 0.65f;
            if (o.z < 7) alpha = 0.5f;
            m->SetColor(engine::RGBA(tintR, tintG, tintB, alpha));
        }
        if ((o.z < 60 && CurrentLevelInfo().snowing == 0 && grass) || ObjectNameStarts(o.name, "krzak") ||
            ObjectNameStarts(o.name, "kwiat")) {
            o.rotZ += 0.0008f * o.swaySpeed * game.stepMs * static_cast<float>(o.swayDir);
            // The limit sets the direction rather than flipping it, so an object still past the
            // limit on the next frame keeps turning back.
            if (o.rotZ > 2) o.swayDir = -1;
            if (o.rotZ < -2) o.swayDir = 1;
        }
        if ((o.z < 80 && ObjectNameIs(o.name, "tree")) || ObjectNameStarts(o.name, "drzewo")) {
            o.rotZ += 0.00015f * o.swaySpeed * game.stepMs * static_cast<float>(o.swayDir);
            if (o.rotZ > 1) {
                o.swayDir = -1;
                // A new speed at each turn keeps the trees from swaying in step.
                o.swaySpeed = static_cast<float>(EffectRandomInt(4)) + EffectRandomFloat();
            }
            if (o.rotZ < -1) {
                o.swayDir = 1;
                o.swaySpeed = static_cast<float>(EffectRandomInt(4)) + EffectRandomFloat();
            }
        }
        m->SetScale(o.scale, o.scale, o.scale);
        m->SetPosition(o.x, o.y, o.z);
        m->SetRotation(o.rotX, o.rotY, o.rotZ);
        m->Render();
        if (near) m->SetColor(white);
    }
    // With no object on one side of the player's depth the layer would never be drawn; the soldiers,
    // pickups, balls and particles must not vanish, so they come after the nearest object then.
    if (!dynamicDrawn) DrawDynamicLayer(session);
}
