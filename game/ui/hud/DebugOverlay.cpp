/*
 * Draws debugging aids in two independent passes: circles at world points projected to the screen,
 * and labelled values in columns measured from the right edge. Both read the shared game object
 * and still work without a session. The console also writes to it, moving the triangle count last
 * seen forward on each call. Shapes are drawn between Begin and End, text between BeginText and
 * EndText, and the two pairs are not nested.
 */
#include "game/ui/hud/DebugOverlay.h"

#include "engine/Camera.h"
#include "engine/Color.h"
#include "engine/EngineStats.h"
#include "engine/Mesh.h"
#include "engine/Screen2D.h"
#include "engine/Text2D.h"
#include "game/GameState.h"
#include "game/player/Animation.h"
#include "game/world/LevelSession.h"
#include "game/world/ParticleSystem.h"

#include <cstdio>
#include <string>

namespace {

// The radius is not scaled by depth, so a marker keeps its size at any distance. A point that does
// not project draws nothing.
void Marker(float x, float y, float z, bool filled, int segments, float radius, uint32_t colour) {
    float sx = 0, sy = 0;
    if (!game.screen2D->Project3DPointTo2D(x, y, z, sx, sy)) return;
    if (filled)
        game.screen2D->DrawFilledCircle(sx, sy, radius, segments, colour);
    else
        game.screen2D->DrawCircle(sx, sy, radius, segments, colour);
}

// Floats as four significant digits, or in full; booleans as -1 and 0.
std::string Short(double v) {
    // Large values turn to exponent form: 1234.56 gives 1235, but 123456 gives 1.235e+05.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4g", v);
    return buf;
}
std::string Full(double v) {
    // Nine significant digits are enough to tell any two different floats apart.
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}
std::string Flag(bool v) {
    return v ? "-1" : "0";
}

} // namespace

void DrawDebugMarkers() {
    const Player& p = game.player;
    game.screen2D->Begin();
    Marker(p.x, p.y, p.z, false, 6, 10, engine::RGBA(1, 0, 0, 1));
    if (game.session && game.session->bots) {
        const Bots& bots = *game.session->bots;
        for (int k = 1; k <= Bots::kSlots; ++k) {
            const Bot& b = bots.Slot(k);
            if (!b.active || !b.onScreen) continue;
            const bool standing = b.walkMode == 0;
            Marker(b.x, b.y, b.z, true, standing ? 4 : 6, standing ? 8.0f : 12.0f,
                   standing ? engine::RGBA(1, 0.5f, 0.5f, 0.5f) : engine::RGBA(1, 0.8f, 0.8f, 0.8f));
        }
    }
    // feet is measured down from the player's y and top up from it, so these two markers bracket
    // the body.
    Marker(p.x, p.y - p.feet, p.z, true, 6, 5, engine::RGBA(1, 1, 0, 0.5f));
    Marker(p.x, p.y + p.top, p.z, true, 6, 5, engine::RGBA(1, 0, 0, 0.5f));
    const LevelTables& tables = game.levelTables;
    const uint32_t half = engine::RGBA(1, 1, 0, 0.5f), full = engine::RGBA(1, 1, 0, 1);
    for (int k = 1; k <= tables.boxCount; ++k) {
        // y is the base of the box, and the sides may reach unequally far. With y 10, height 6 and
        // topInset 2, the top markers lie at 16 and the last one at 14.
        const CollisionBox& b = tables.Box(k);
        const float top = b.y + b.height;
        Marker(b.x, b.y, b.z, true, 6, 5, half);
        Marker(b.x, top, b.z, true, 6, 5, full);
        Marker(b.x - b.leftReach, top, b.z, true, 6, 5, half);
        Marker(b.x + b.rightReach, top, b.z, true, 6, 5, half);
        Marker(b.x, top - b.topInset, b.z, true, 6, 5, engine::RGBA(1, 0, 1, 0.5f));
    }
    // The shapes are closed before the check below, so its early return leaves no drawing pass
    // open.
    game.screen2D->End();
    // The bots' slot numbers beside their markers.
    if (!game.session || !game.session->bots) return;
    game.text2D->BeginText();
    for (int k = 1; k <= Bots::kSlots; ++k) {
        // Places are projected anew, as the first loop keeps none. The shift of 12 matches the
        // larger marker's radius.
        const Bot& b = game.session->bots->Slot(k);
        float sx = 0, sy = 0;
        if (b.active && b.onScreen && game.screen2D->Project3DPointTo2D(b.x, b.y, b.z, sx, sy))
            game.text2D->DrawText(std::to_string(k), sx + 12, sy - 6, engine::RGBA(1, 1, 1, 1), "f_console");
    }
    game.text2D->EndText();
}

void DrawDebugConsole() {
    const float W = static_cast<float>(game.display.screenWidth);
    const Player& p = game.player;
    const LevelSession* session = game.session.get();
    const uint32_t red = engine::RGBA(1, 0, 0, 1);
    const long long triangles = engine::GetEngineStats().triangles3D;
    // The difference since the previous call, so the old count must be read before it is
    // overwritten: 5000 seen and 6200 now shows 1200.
    const long long trianglesThisFrame = triangles - game.hud.trianglesSeen;
    game.hud.trianglesSeen = triangles;

    float mx = 0, my = 0, mz = 0, cx = 0, cy = 0, cz = 0;
    if (session && session->cursor) session->cursor->GetPosition(mx, my, mz);
    if (session && session->camera) session->camera->GetPosition(cx, cy, cz);
    // A default bot stands in when there are none, so the lines below need no checks. It is a
    // named local because the reference may bind to it until the function ends.
    const Bot empty;
    const Bot& bot = session && session->bots ? session->bots->Slot(1) : empty;
    const ParticleSystem* particles = session ? session->particles.get() : nullptr;
    const bool ball1 = session && session->paintballs && session->paintballs->Slot(1).used;

    struct Line {
        const char* label;
        std::string value;
        float x, y;
        uint32_t colour;
    };
    // A frameTime of 20 shows 50 FPS, and zero is kept out of the division. The prefix "c." has
    // two meanings: position and fov come from the camera, while angles, distance, direction and
    // onscr come from the bot in slot 1.
    const Line lines[] = {
        {"FPS:", Short(game.frameTime > 0 ? 1000.0 / game.frameTime : 0), W - 70, 100,
         engine::RGBA(1, 1, 0, 1)},
        {"mouse.x:", Short(mx), W - 300, 110, red},
        {"mouse.y:", Short(my), W - 300, 120, red},
        {"mouse.z:", Short(mz), W - 300, 130, red},
        {"c.x:", Short(cx), W - 70, 110, red},
        {"c.y:", Short(cy), W - 70, 120, red},
        {"c.z:", Short(cz), W - 70, 130, red},
        {"c.fov:", Short(game.camera.fov), W - 70, 140, red},
        {"Trójkątów:", std::to_string(trianglesThisFrame), W - 200, 140, red},
        {"Obiektów:", std::to_string(game.levelTables.objectCount), W - 200, 150, red},
        {"Particles:", std::to_string(particles ? particles->LiveCount() : 0), W - 200, 160, red},
        {"ATE:", Short(game.stepMs), W - 200, 100, red},
        {"p.x:", Full(p.x), W - 200, 110, red},
        {"p.y:", Short(p.y), W - 200, 120, red},
        {"p.z:", Short(p.z), W - 200, 130, red},
        {"p.poziom_0:", Short(p.groundY), W - 200, 170, red},
        {"Rend.Objekt:", std::to_string(game.renderedObjects), W - 200, 180, engine::RGBA(0, 1, 0, 1)},
        {"kula[1].used:", Flag(ball1), W - 200, 190, red},
        {"p.angle:", Full(p.angle), W - 200, 200, red},
        {"c.tangle:", Full(bot.targetAngle), W - 200, 210, red},
        {"c.angle:", Full(bot.angle), W - 200, 220, red},
        {"c.dis2p:", Full(bot.playerDx), W - 200, 230, red},
        {"c.dir2p:", std::to_string(bot.playerSide), W - 200, 240, red},
        {"c.onscr:", Flag(bot.onScreen), W - 200, 250, red},
        {"p.speed:", Full(p.speed), W - 200, 270, red},
        {"p.jumpmaxy:", Full(p.jumpTopY), W - 200, 280, red},
        {"p.surface:", std::to_string(p.material), W - 200, 290, red},
        {"p.anim:", GetAnimName(0), W - 200, 300, red},
        {"c[1].anim:", GetAnimName(1), W - 200, 310, red},
        {"par.rendered:", std::to_string(particles ? particles->RenderedCount() : 0), W - 200, 320, red},
        {"col_x:", Flag(game.collision.sideways), W - 200, 330, red},
        {"col_y:", Flag(game.collision.head), W - 200, 340, red},
        {"p.inbuilding:", Flag(p.inBuilding), W - 200, 350, red},
    };
    game.text2D->BeginText();
    for (const Line& line : lines)
        game.text2D->DrawText(line.label + line.value, line.x, line.y, line.colour, "f_console");
    game.text2D->EndText();
}
