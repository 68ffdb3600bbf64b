// Draws a small 3-D scene through the engine in a real OpenGL window and checks the picture: the sky
// above, tinted billboards where they stand, a lit terrain below, a roll of the render surface's camera.
// Usage: engine3d_window OUTPUT_DIR (the screenshots are left there to look at).
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stb_image.h>
#include <stb_image_write.h>
#include <string>
#include <vector>

#include "engine/Atmosphere.h"
#include "engine/Camera.h"
#include "engine/Color.h"
#include "engine/Engine.h"
#include "engine/EngineStats.h"
#include "engine/Landscape.h"
#include "engine/Lights.h"
#include "engine/MaterialFactory.h"
#include "engine/Math.h"
#include "engine/Mesh.h"
#include "engine/RenderSurface.h"
#include "engine/Scene.h"
#include "engine/Screen2D.h"
#include "engine/TextureFactory.h"
#include "engine/formats/LandscapeFormat.h"

namespace {

// Writes its own textures and a height map to disk, loads them through the engine, and compares
// pixels of screenshots with colours that must be there. The scene is drawn straight into the
// window, then through a render surface with a rolled camera, and last as one billboard over a 2-D
// box. Each round requests a screenshot, presents the frame and reads the file back; points in
// space are projected to find the pixels to probe. A wrong pixel only adds to the failure count,
// which decides the exit code, while a missing window or screenshot ends the run at once.
int failures = 0;

// Calls pixel once per position, row by row, and turns its 0xAARRGGBB result into the R, G, B, A
// byte order that the PNG writer takes.
void Png(const std::string& path, int w, int h, uint32_t (*pixel)(int, int, int, int)) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t c = pixel(x, y, w, h); // 0xAARRGGBB
            uint8_t* p =
                &rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
            p[0] = static_cast<uint8_t>(c >> 16), p[1] = static_cast<uint8_t>(c >> 8),
            p[2] = static_cast<uint8_t>(c);
            p[3] = static_cast<uint8_t>(c >> 24);
        }
    stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4);
}

// Sky: deep blue at the top to pale blue at the horizon.
uint32_t Sky(int, int y, int, int h) {
    // t runs from 0 in the first row to 1 in the last, so h must be at least 2. The top row comes
    // out near (51, 102, 229) and the bottom one near (178, 216, 255); the sky checks count on
    // blue staying well above red all the way down.
    const float t = static_cast<float>(y) / static_cast<float>(h - 1);
    const auto c = [t](float a, float b) { return static_cast<uint32_t>((a + (b - a) * t) * 255.0f); };
    return 0xFF000000u | c(0.2f, 0.7f) << 16 | c(0.4f, 0.85f) << 8 | c(0.9f, 1.0f);
}
// Stripes four pixels wide of (60, 154, 50) and (52, 138, 44). Green leads by more than 80 in
// both, which the ground check builds on.
uint32_t Grass(int x, int, int, int) {
    return x % 8 < 4 ? 0xFF3C9A32u : 0xFF348A2Cu;
}
uint32_t Grey(int, int, int, int) {
    return 0xFF808080u;
}
// A white disc on a transparent square: its tint shows its colour, the corners show what lies behind.
uint32_t Disc(int x, int y, int w, int h) {
    // The half pixel moves to the pixel's centre, and dividing by the size makes the offset run
    // from -0.5 to 0.5. The limit of 0.2 on the squared distance is a radius of about 0.447, or
    // 28.6 of 64 pixels. Outside it the texels stay white with zero alpha, so filtering at the rim
    // brings in no dark colour.
    const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(w) - 0.5f;
    const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(h) - 0.5f;
    return dx * dx + dy * dy < 0.2f ? 0xFFFFFFFFu : 0x00FFFFFFu;
}

struct Rgb {
    int r, g, b;
};

// Needs four bytes a pixel, as Load returns them, and a point that the caller keeps inside the
// picture.
Rgb At(const std::vector<uint8_t>& img, int w, int x, int y) {
    const uint8_t* p = &img[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
    return {p[0], p[1], p[2]};
}

// Carries on after a failure, so one run reports all the wrong pixels it reaches. The colour is
// only printed, which lets the row checks pass row numbers in it.
void Expect(bool ok, const std::string& what, Rgb c) {
    std::printf("%s %s (%d, %d, %d)\n", ok ? "ok  " : "FAIL", what.c_str(), c.r, c.g, c.b);
    if (!ok) ++failures;
}

std::vector<uint8_t> Load(const std::string& path, int& w, int& h) {
    int n = 0;
    // Four channels are forced whatever the file holds, so At can use a fixed step. An unreadable
    // file gives an empty vector, which the callers test for.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) return {};
    std::vector<uint8_t> out(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(data);
    return out;
}

} // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : "engine3d_window";
    std::filesystem::create_directories(dir);
    Png(dir + "/sky.png", 64, 64, Sky);
    Png(dir + "/grass.png", 64, 16, Grass);
    Png(dir + "/detail.png", 16, 16, Grey);
    Png(dir + "/disc.png", 64, 64, Disc);
    // A hill in the middle of a 64 x 64 unit terrain, flat near the camera.
    engine::formats::Landscape land;
    // 33 points 2 units apart span 32 * 2 = 64 units.
    land.countX = land.countZ = 33;
    land.spacingX = land.spacingZ = 2;
    for (uint32_t z = 0; z < 33; ++z)
        for (uint32_t x = 0; x < 33; ++x) {
            // The peak of 6 units is at x = 40, z = 50, which is point (20, 25). Rows below 15,
            // that is z under 30, are exactly 0, so ground points probed later at z = 24.5 can be
            // projected with y = 0.
            const float dx = static_cast<float>(x) * 2 - 40, dz = static_cast<float>(z) * 2 - 50;
            land.heights.push_back(z < 15 ? 0.0f : 6.0f * std::exp(-(dx * dx + dz * dz) / 200.0f));
        }
    const std::vector<uint8_t> bytes = engine::formats::EncodeLandscape(land);
    std::FILE* f = std::fopen((dir + "/land.zql").c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    // Closed before the terrain loads the same path, so that the buffered bytes have been written
    // by then.
    std::fclose(f);

    engine::Engine engine;
    engine.SetLogging(true);
    engine.SetDebugFile(dir + "/debug.log");
    if (!engine.InitWindowed("engine3d", 640, 480)) {
        std::printf("FAIL no window\n");
        return 1;
    }
    engine::Scene scene;
    engine::TextureFactory textures;
    engine::MaterialFactory materials;
    engine::Screen2D screen;
    // The second argument is the name that FindTexture looks up below, so these loads must come
    // before the terrain and meshes that ask for them.
    textures.LoadTexture(dir + "/sky.png", "skybox");
    textures.LoadTexture(dir + "/grass.png", "HugeLandTex");
    textures.LoadTexture(dir + "/detail.png", "DetailLandTex");
    textures.LoadTexture(dir + "/disc.png", "Disc");

    engine::Lights lights;
    engine::Atmosphere atmosphere;
    engine::Camera camera;
    camera.SetLookAt(20, 0, 0, 20, 0, 100);
    camera.SetPosition(20, 4, 0);
    scene.SetViewFrustum(40, 110);
    const int landMat =
        materials.CreateMaterial("landmat", {.ambient = {0.1f, 0.1f, 0.1f}, .diffuse = {0.3f, 0.3f, 0.3f}});
    lights.CreateDirectionalLight(0, -2, -3, 1, 1, 1);
    lights.CreateDirectionalLight(-5, -5, -5, 0.6f, 0.6f, 0.7f);
    // Fog starts at 60 units, while the balls and the probed shadow points lie about 25 to 27 from
    // the camera, so fog does not shift the colours compared there.
    atmosphere.SetFogRange(60, 100);
    atmosphere.SetFogColor(0.8f, 0.85f, 0.95f);

    engine::Landscape terrain;
    terrain.LoadHeightMap(dir + "/land.zql");
    terrain.SetTexture(engine::FindTexture("HugeLandTex"));
    terrain.SetDetailMode(true, 0.5f);
    terrain.SetDetailTex(engine::FindTexture("DetailLandTex"));
    terrain.SetMaterial(landMat);
    // Its middle is x = (11 + 15) / 2 = 13 and z = (22 + 27) / 2 = 24.5, the point that the shadow
    // check projects.
    terrain.AddShadowDecal({.color = engine::RGBA(0, 0, 0, 0.6f), .x1 = 11, .z1 = 22, .x2 = 15, .z2 = 27});

    engine::Mesh* sky = scene.CreateMeshBuilder();
    sky->AddBox({.texture = engine::FindTexture("skybox"), .repeatX = 19});
    sky->SetColor(0xFFFFFFFFu);
    engine::Mesh* disc = scene.CreateBillboard(engine::FindTexture("Disc"), 3, 3);
    disc->SetBlendingMode(engine::MeshBlend::Alpha);
    disc->SetAlphaTest(true, 1, true);

    struct Ball {
        float x, y;
        uint32_t colour;
    } const balls[] = {{15, 3, 0xFFFF2020u}, {20, 3, 0xFFFFE020u}, {25, 3, 0xFF2040FFu}};
    // Draws the whole scene once without presenting it. The surface is touched only when toSurface
    // is true, so the direct call may pass nullptr.
    const auto frame = [&](bool toSurface, engine::RenderSurface* surface) {
        if (toSurface)
            surface->StartRender(true);
        else
            engine.Clear();
        // Fog is off for the sky so that the fog colour cannot replace the gradient the checks
        // look for, and on again for what follows.
        atmosphere.SetFogEnable(false);
        sky->Render();
        atmosphere.SetFogEnable(true);
        terrain.RenderWater();
        // The balls come after the sky because alpha blending mixes with what the target already
        // holds: their clear corners show sky only if it is there first.
        for (const Ball& b : balls) {
            disc->SetColor(b.colour);
            disc->SetPosition(b.x, b.y, 24.8f);
            disc->Render();
        }
        terrain.RenderTerrain();
        if (toSurface) {
            // The finished picture goes back to the window as one full-size quad, tinted white so
            // its colours stay as they are. Both paths therefore end in a window screenshot.
            surface->EndRender();
            engine.Clear();
            screen.Begin();
            screen.SetAlphaMode(engine::AlphaMode::OpaqueTextures);
            screen.DrawTexture(surface->GetTexture(), 0, 0, 640, 480, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu,
                               0xFFFFFFFFu);
            screen.End();
        }
    };

    const std::string direct = dir + "/direct.png", rolled = dir + "/surface_rolled.png";
    frame(false, nullptr);
    engine.RequestScreenshot(direct);
    engine.RenderToScreen();

    int w = 0, h = 0;
    const std::vector<uint8_t> img = Load(direct, w, h);
    if (img.empty()) {
        std::printf("FAIL no screenshot\n");
        return 1;
    }
    float sx = 0, sy = 0;
    for (const Ball& b : balls) {
        // Uses the point the ball was drawn at, z = 24.8 included; changing one without the other
        // would move the probe off the ball.
        screen.Project3DPointTo2D(b.x, b.y, 24.8f, sx, sy);
        const Rgb c = At(img, w, static_cast<int>(sx), static_cast<int>(sy));
        const int want[3] = {static_cast<int>((b.colour >> 16) & 0xFF),
                             static_cast<int>((b.colour >> 8) & 0xFF), static_cast<int>(b.colour & 0xFF)};
        // For the red ball, 0xFFFF2020, this accepts red from 232 up, and green and blue from 9 to
        // 55.
        Expect(std::abs(c.r - want[0]) < 24 && std::abs(c.g - want[1]) < 24 && std::abs(c.b - want[2]) < 24,
               "billboard tinted at its projected centre", c);
        // Its transparent corner shows the sky behind.
        const Rgb corner = At(img, w, static_cast<int>(sx) - 30, static_cast<int>(sy) - 30);
        // An opaque white corner would have blue equal to red and fail here, as would one filled
        // with the ball's tint of red or yellow.
        Expect(corner.b > corner.r && corner.b > 150, "billboard corner is see-through", corner);
    }
    const Rgb top = At(img, w, 320, 10);
    Expect(top.b > 180 && top.b > top.r + 40, "sky above", top);
    const Rgb ground = At(img, w, 100, 470);
    Expect(ground.g > ground.r + 20 && ground.g > ground.b + 20, "lit grass below", ground);
    // Two ground points at the same z, one in the middle of the decal and one 17 units to its
    // side, so that the decal is the main difference between them.
    screen.Project3DPointTo2D(13, 0, 24.5f, sx, sy);
    const Rgb shade = At(img, w, static_cast<int>(sx), static_cast<int>(sy));
    screen.Project3DPointTo2D(30, 0, 24.5f, sx, sy);
    const Rgb open = At(img, w, static_cast<int>(sx), static_cast<int>(sy));
    Expect(shade.g + 15 < open.g, "shadow decal darkens the ground", shade);

    // Through the render surface with its camera rolled: the horizon tilts.
    engine::RenderSurface* surface = scene.CreateRenderSurface(640, 480);
    // Same frustum numbers and position as the window's camera, so the roll is what sets the two
    // pictures apart.
    surface->SetViewFrustum(40, 110, 1.0f);
    surface->GetCamera()->SetPosition(20, 4, 0);
    surface->GetCamera()->SetRotation(0, 0, 8);
    frame(true, surface);
    engine.RequestScreenshot(rolled);
    engine.RenderToScreen();
    const std::vector<uint8_t> tilted = Load(rolled, w, h);
    if (tilted.empty()) {
        std::printf("FAIL no surface screenshot\n");
        return 1;
    }
    // The red ball left of the centre and the blue one right of it stand level; the rolled camera puts
    // one of them clearly higher than the other.
    const auto rowOf = [&](const std::vector<uint8_t>& pic, bool red) {
        // Averages the rows of the matching pixels and gives -1 when there are none. w and h are
        // captured by reference and now hold the second picture's size, so both pictures must be
        // equally large.
        long sum = 0, n = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The green limits keep other things out: the yellow ball has green 224 and fails
                // the red test, and the sky's top row has green 102, just over the limit of the
                // blue test.
                const Rgb c = At(pic, w, x, y);
                const bool hit =
                    red ? (c.r > 200 && c.g < 80 && c.b < 80) : (c.b > 200 && c.r < 80 && c.g < 100);
                if (hit) sum += y, ++n;
            }
        return n ? static_cast<int>(sum / n) : -1;
    };
    const int levelRed = rowOf(img, true), levelBlue = rowOf(img, false);
    const int tiltRed = rowOf(tilted, true), tiltBlue = rowOf(tilted, false);
    std::printf("rows: direct red %d blue %d, rolled red %d blue %d\n", levelRed, levelBlue, tiltRed,
                tiltBlue);
    // The direct picture is the control: without it, balls that were uneven to begin with could
    // pass for a tilt. The numbers printed as a colour are the two rows.
    Expect(std::abs(levelRed - levelBlue) <= 2, "level balls stand level", Rgb{levelRed, levelBlue, 0});
    Expect(std::abs(tiltRed - tiltBlue) > 20, "rolled surface camera tilts the picture",
           Rgb{tiltRed, tiltBlue, 0});

    // 3-D drawn into the window after 2-D in the same frame lands over it: the window keeps no depth
    // buffer, so its 3-D goes through an off-screen target that must start from what the window shows.
    const std::string layered = dir + "/layered.png";
    engine.Clear();
    screen.Begin();
    screen.SetAlphaMode(engine::AlphaMode::Blend);
    const uint32_t magenta = 0xFFFF00FFu;
    // The box stays in the corner, away from the ball, so its middle at (20, 20) tells whether the
    // 2-D layer outlived the 3-D pass.
    screen.DrawFilledBoxGradient(0, 0, 40, 40, magenta, magenta, magenta, magenta);
    screen.End();
    disc->SetColor(0xFF2040FFu);
    disc->SetPosition(20, 3, 24.8f);
    disc->Render();
    engine.RequestScreenshot(layered);
    engine.RenderToScreen();
    const std::vector<uint8_t> layers = Load(layered, w, h);
    if (layers.empty()) {
        std::printf("FAIL no layered screenshot\n");
        return 1;
    }
    Expect(At(layers, w, 20, 20).r > 200 && At(layers, w, 20, 20).b > 200, "2-D box kept under later 3-D",
           At(layers, w, 20, 20));
    screen.Project3DPointTo2D(20, 3, 24.8f, sx, sy);
    const Rgb ball = At(layers, w, static_cast<int>(sx), static_cast<int>(sy));
    Expect(ball.b > 200 && ball.r < 80, "3-D drawn after the 2-D box", ball);
    // The earlier frames had bright blue sky at this point, so a target that started from an old
    // picture instead of the cleared window would fail.
    Expect(At(layers, w, 320, 10).b < 30, "the rest of the window stays cleared", At(layers, w, 320, 10));

    // Printed for information only; these counts do not affect the exit code.
    const engine::EngineStats stats = engine::GetEngineStats();
    std::printf("3-D draw calls %lld, meshes %d, terrain buffers %d\n", stats.drawCalls3D, stats.liveMeshes,
                stats.backendBuffers);
    return failures == 0 ? 0 : 1;
}
