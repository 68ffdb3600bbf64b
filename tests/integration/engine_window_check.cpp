// Opens a real 640 x 480 window (run under xvfb-run), draws known shapes through the engine, saves a
// screenshot and checks its pixels. Exit code 0 when every check holds.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stb_image.h>
#include <stb_image_write.h>
#include <string>
#include <thread>
#include <vector>

#include "engine/Color.h"
#include "engine/Engine.h"
#include "engine/EngineStats.h"
#include "engine/InputDevice.h"
#include "engine/Math.h"
#include "engine/RenderSurface.h"
#include "engine/Scene.h"
#include "engine/Screen2D.h"
#include "engine/Text2D.h"
#include "engine/TextureFactory.h"

namespace {

// Draws shapes whose colours can be worked out by hand, presents them, and compares the saved
// screenshots with the expected values. The rounds share one engine and a window-sized render
// surface: basic shapes and blends, a glow added in one pass or four, a glow under a knee, real
// input, a scaled-up picture and a kept frame. Each drawing round requests its screenshot before
// presenting and reads the file afterwards. The count of live render targets near the end relies
// on earlier rounds having released their own surface. Failed checks are counted and the run goes
// on, except without a window or first screenshot.
int g_failures = 0;

struct Rgb {
    int r, g, b;
};

// Only counts and reports; a caller that cannot go on without the result has to test it again
// itself.
void Check(bool ok, const std::string& what) {
    std::printf("%s: %s\n", ok ? "ok  " : "FAIL", what.c_str());
    if (!ok) ++g_failures;
}

// The tolerance is inclusive and applies to each channel: with 6, 249 passes for 255 and 248 does
// not. It absorbs rounding, such as 0.5 becoming 127 or 128.
bool Near(Rgb a, Rgb b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

std::string Str(Rgb c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

} // namespace

int main(int argc, char** argv) {
    const std::string shot = argc > 1 ? argv[1] : "engine_window.png";
    // The other output names are also built from the shot path, so runs given different paths do
    // not overwrite each other's files.
    const std::string texturePath = shot + ".texture.png";
    // Two texels: green on the left, blue on the right; a third keyed out by the usual colour key.
    const unsigned char texels[12] = {0, 255, 0, 255, 0, 0, 255, 255, 250, 255, 172, 255};
    stbi_write_png(texturePath.c_str(), 3, 1, 4, texels, 12);

    engine::Engine engine;
    engine.SetVideoBackend(engine::VideoBackend::OpenGL);
    engine.SetLogging(true);
    engine.SetDebugFile(shot + ".log");
    const bool opened = engine.InitWindowed("Blotvale engine check", 640, 480);
    Check(opened, "window opened");
    if (!opened) return 1;
    int w = 0, h = 0, depth = 0;
    engine.GetVideoMode(w, h, depth);
    Check(w == 640 && h == 480 && depth == 32, "video mode 640x480x32");

    engine::TextureFactory factory;
    engine::Screen2D screen;
    engine::Text2D text;
    engine::Scene scene;
    // The key 0xFFFAFFAC reads as alpha 255, red 250, green 255, blue 172, which is exactly the
    // third texel written above.
    const int texture = factory.LoadTexture(texturePath, "Quad", -1, -1, 0xFFFAFFAC);
    // There is no such file, yet the returned id is drawn below, where a magenta checker is
    // expected in its place.
    const int missing = factory.LoadTexture("/nonexistent/missing.dds", "Missing");
    text.CreateFont("f_console", 10, false, false);
    // As large as the window, so that drawing it over the full window maps one texel to one pixel
    // in the glow rounds.
    engine::RenderSurface* surface = scene.CreateRenderSurface(w, h);

    const uint32_t white = engine::RGBA(1, 1, 1, 1), red = engine::RGBA(1, 0, 0, 1);
    const uint32_t yellow = engine::RGBA(1, 1, 0, 1), grey = engine::RGBA(0.5f, 0.5f, 0.5f, 1);

    // Into the surface: a yellow box in its top-left corner.
    surface->StartRender(true);
    // The 2-D batch opens and closes between StartRender and EndRender, so this box goes into the
    // surface and not into the window.
    screen.Begin();
    screen.SetAlphaMode(engine::AlphaMode::Blend);
    screen.DrawFilledBoxGradient(0, 0, 100, 50, yellow, yellow, yellow, yellow);
    screen.End();
    surface->EndRender();

    engine.Clear();
    screen.Begin();
    screen.SetAlphaMode(engine::AlphaMode::OpaqueTextures);
    // The surface at half size in the lower-left quarter: its top-left box lands at (0, 240)-(50, 265).
    screen.DrawTexture(surface->GetTexture(), 0, 240, 320, 480, white, white, white, white);
    screen.SetAlphaMode(engine::AlphaMode::Blend);
    screen.DrawFilledBoxGradient(100, 100, 200, 200, red, red, red, red);
    // Three texels over 300 pixels: green, blue, and the keyed one shows the red box under it.
    screen.DrawFilledBoxGradient(500, 100, 600, 200, red, red, red, red);
    // Each texel covers 100 pixels. The probe at x = 450 is the centre of the middle texel, and
    // those at 320 and 590 lie beyond the outer centres at 350 and 550, where filtering with
    // clamped edges mixes no neighbour in.
    screen.DrawTexture(texture, 300, 100, 600, 200, white, white, white, white);
    // Additive glow of grey over a red box: (1, 0.5, 0.5).
    screen.DrawFilledBoxGradient(400, 300, 500, 400, red, red, red, red);
    screen.SetBlendMode(engine::Blend2D::Glow);
    // Red would reach 1 + 0.5 and is cut off at 1, while green and blue rise from 0 to 0.5, giving
    // the (255, 128, 128) probed below.
    screen.DrawFilledBoxGradient(400, 300, 500, 400, grey, grey, grey, grey);
    // Tint (screen blend) of half-transparent blue over grey: blue rises, red and green stay.
    screen.SetAlphaMode(engine::AlphaMode::Blend);
    screen.DrawFilledBoxGradient(200, 290, 300, 380, grey, grey, grey, grey);
    const uint32_t blueHalf = engine::RGBA(0, 0, 1, 0.5f);
    screen.SetBlendMode(engine::Blend2D::Tint);
    // Screen blending adds the source times what is left up to full: blue becomes 0.5 + 0.5 * (1 -
    // 0.5) = 0.75, about 191, which is within tolerance of the 192 probed below.
    screen.DrawFilledBoxGradient(200, 290, 300, 380, blueHalf, blueHalf, blueHalf, blueHalf);
    // Leaves the tint mode, which would otherwise apply to the textured square as well.
    screen.SetAlphaMode(engine::AlphaMode::Blend);
    screen.DrawTexture(missing, 540, 300, 604, 364, white, white, white, white);
    screen.End();
    text.BeginText();
    text.DrawText("Blotvale 123", 360, 420, white, "f_console");
    text.EndText();
    // The request must come before RenderToScreen, which presents the frame it applies to.
    engine.RequestScreenshot(shot);
    engine.RenderToScreen();
    engine.DoEvents();
    Check(engine.SaveScreenshot(shot + ".again.png"), "SaveScreenshot keeps the last captured frame");

    int sw = 0, sh = 0, channels = 0;
    // Three channels are asked for whatever the file holds, so the pixel offsets below step by 3.
    unsigned char* px = stbi_load(shot.c_str(), &sw, &sh, &channels, 3);
    Check(px != nullptr && sw == 640 && sh == 480, "screenshot written at 640x480");
    if (!px) return 1;
    // Reads through px, so it can be used only until the picture is freed below.
    auto at = [&](int x, int y) {
        const unsigned char* p = px + (y * sw + x) * 3;
        return Rgb{p[0], p[1], p[2]};
    };
    // Window point (20, 250) shows surface point (40, 20), inside the yellow box; upside down it
    // would show a row near 460 and be black. Point (200, 400) shows (400, 320), outside the box.
    // The two checker points lie 4 and 12 pixels into the 64-pixel square, in cells of different
    // colour.
    const struct {
        int x, y;
        Rgb expected;
        const char* what;
    } probes[] = {
        {5, 5, {0, 0, 0}, "cleared background is black"},
        {150, 150, {255, 0, 0}, "red box"},
        {320, 150, {0, 255, 0}, "left texel green"},
        {450, 150, {0, 0, 255}, "middle texel blue"},
        {590, 150, {255, 0, 0}, "keyed texel shows the box beneath"},
        {20, 250, {255, 255, 0}, "render surface keeps its top-left corner up"},
        {200, 400, {0, 0, 0}, "render surface elsewhere black"},
        {450, 350, {255, 128, 128}, "additive glow"},
        {250, 335, {128, 128, 192}, "tint"},
        {544, 304, {255, 0, 255}, "missing texture draws the magenta checker"},
        {544 + 8, 304, {0, 0, 0}, "missing texture checker alternates"},
    };
    for (const auto& p : probes) {
        const Rgb got = at(p.x, p.y);
        Check(Near(got, p.expected), std::string(p.what) + " at " + std::to_string(p.x) + "," +
                                         std::to_string(p.y) + " got " + Str(got));
    }
    // Counts over 100 x 22 pixels around the text's start at (360, 420). No shape drawn above
    // reaches this area, so bright pixels here come from the text. The low limit of 50 does not
    // depend on exact letter shapes.
    int lit = 0;
    for (int y = 418; y < 440; ++y)
        for (int x = 360; x < 460; ++x)
            lit += at(x, y).r > 128 ? 1 : 0;
    Check(lit > 50, "text drew pixels (" + std::to_string(lit) + ")");
    stbi_image_free(px);

    // A surface of one-pixel columns composed 1:1 keeps every column; four shifted, weighted copies of
    // its lower band summed in one pass match the same copies drawn one after another.
    const float shifts[4] = {-3.4f, 3.4f, -6.8f, 6.8f}, weights[4] = {0.7f, 0.55f, 0.4f, 0.25f};
    const uint32_t blue = engine::RGBA(0, 0, 1, 1), clearWhite = engine::RGBA(1, 1, 1, 0);
    // Draws one test picture and saves it under path. Both variants share the columns and the base
    // copy and differ only in how the band from 0.65 of the height down, row 312 of 480, gets its
    // glow.
    const auto glowFrame = [&](const std::string& path, bool onePass) {
        surface->StartRender(true);
        screen.Begin();
        screen.SetAlphaMode(engine::AlphaMode::Blend);
        for (int x = 0; x < w; x += 2) {
            // The pattern repeats every six pixels: red at 0, blue at 2, grey at 4, with the odd
            // columns left black.
            const uint32_t c = (x / 2) % 3 == 0 ? red : (x / 2) % 3 == 1 ? blue : grey;
            screen.DrawFilledBoxGradient(static_cast<float>(x), 0, static_cast<float>(x + 1),
                                         static_cast<float>(h), c, c, c, c);
        }
        screen.End();
        surface->EndRender();
        engine.Clear();
        screen.Begin();
        screen.SetAlphaMode(engine::AlphaMode::OpaqueTextures);
        const float fw = static_cast<float>(w), fh = static_cast<float>(h), top = fh * 0.65f;
        screen.DrawTexture(surface->GetTexture(), 0, 0, fw, fh, white, white, white, white);
        screen.SetBlendMode(engine::Blend2D::Glow);
        if (onePass) {
            // The corner colours raise the glow from nothing at the top of the band to full at its
            // bottom, and the weights scale each copy on top of that.
            screen.DrawTextureShifted(surface->GetTexture(), 0, top, fw, fh, clearWhite, clearWhite, white,
                                      white, 0, 0.65f, 1, 1, shifts, weights, 4);
        } else {
            for (int i = 0; i < 4; ++i) {
                // Here the weight is the alpha of the bottom corners. The top corners are clear as
                // in the single pass, so both variants follow the same ramp.
                const uint32_t bottom = engine::RGBA(1, 1, 1, weights[i]);
                screen.DrawTexture(surface->GetTexture(), shifts[i], top, fw + shifts[i], fh, clearWhite,
                                   clearWhite, bottom, bottom, 0, 0.65f, 1, 1);
            }
        }
        screen.End();
        engine.RequestScreenshot(path);
        engine.RenderToScreen();
    };
    glowFrame(shot + ".glow1.png", true);
    glowFrame(shot + ".glow4.png", false);
    int gw = 0, gh = 0, gc = 0, qw = 0, qh = 0, qc = 0;
    unsigned char* one = stbi_load((shot + ".glow1.png").c_str(), &gw, &gh, &gc, 3);
    unsigned char* four = stbi_load((shot + ".glow4.png").c_str(), &qw, &qh, &qc, 3);
    Check(one && four && gw == qw && gh == qh, "glow screenshots written");
    if (one && four) {
        // Nothing is ever subtracted, so cutting off at full after each pass equals cutting off
        // the total. What remains is rounding, done once or up to four times, which the limit of 3
        // allows for.
        int worst = 0, columnsKept = 0;
        for (int i = 0; i < gw * gh * 3; ++i)
            worst = std::max(worst, std::abs(one[i] - four[i]));
        Check(worst <= 3,
              "one-pass glow matches four passes (largest difference " + std::to_string(worst) + ")");
        for (int x = 0; x < 60; ++x) {
            // Row 100 lies above the band and shows the bare copy. With a tolerance of 2, a shift
            // by even part of a pixel would mix columns with their black neighbours and fail.
            const unsigned char* p = one + (100 * gw + x) * 3;
            const Rgb got{p[0], p[1], p[2]};
            const Rgb expected = x % 2 == 1         ? Rgb{0, 0, 0}
                                 : (x / 2) % 3 == 0 ? Rgb{255, 0, 0}
                                 : (x / 2) % 3 == 1 ? Rgb{0, 0, 255}
                                                    : Rgb{128, 128, 128};
            columnsKept += Near(got, expected, 2) ? 1 : 0;
        }
        Check(columnsKept == 60,
              "surface composed pixel for pixel (" + std::to_string(columnsKept) + "/60 columns)");
    }
    stbi_image_free(one);
    stbi_image_free(four);

    // Under a knee the glow over bright grey fills part of the headroom: no pixel burns to white and
    // two near shades stay apart.
    {
        // These weights add up to 2.4, far more than the headroom of either shade, so plain adding
        // would turn both to white.
        const float knee = 0.6f, shades[2] = {0.8f, 0.9f}, kneeWeights[4] = {0.7f, 0.7f, 0.5f, 0.5f};
        surface->StartRender(true);
        screen.Begin();
        screen.SetAlphaMode(engine::AlphaMode::Blend);
        // Two flat halves, 320 pixels wide each. Shifts of at most 6.8 pixels change nothing
        // inside a flat area, so away from the border the four copies add up to a plain multiple
        // of the shade.
        for (int i = 0; i < 2; ++i) {
            const uint32_t c = engine::RGBA(shades[i], shades[i], shades[i], 1);
            screen.DrawFilledBoxGradient(static_cast<float>(i * w / 2), 0,
                                         static_cast<float>((i + 1) * w / 2), static_cast<float>(h), c, c, c,
                                         c);
        }
        screen.End();
        surface->EndRender();
        const float fw = static_cast<float>(w), fh = static_cast<float>(h);
        // The same picture two ways: the copy and the adding pass over it, and the copy of the upper part
        // with the band drawn glowing in one pass.
        for (const bool onePass : {false, true}) {
            engine.Clear();
            screen.Begin();
            screen.SetAlphaMode(engine::AlphaMode::OpaqueTextures);
            if (onePass) {
                // The copy stops at 0.65 of both the window and the texture, and the glowing draw
                // starts there with no glow yet, so the two parts meet without a step.
                screen.DrawTexture(surface->GetTexture(), 0, 0, fw, fh * 0.65f, white, white, white, white, 0,
                                   0, 1, 0.65f);
                screen.DrawTextureGlowing(surface->GetTexture(), 0, fh * 0.65f, fw, fh, clearWhite,
                                          clearWhite, white, white, 0, 0.65f, 1, 1, shifts, kneeWeights, 4,
                                          knee);
            } else {
                screen.DrawTexture(surface->GetTexture(), 0, 0, fw, fh, white, white, white, white);
                screen.SetBlendMode(engine::Blend2D::Glow);
                screen.DrawTextureShifted(surface->GetTexture(), 0, fh * 0.65f, fw, fh, clearWhite,
                                          clearWhite, white, white, 0, 0.65f, 1, 1, shifts, kneeWeights, 4,
                                          knee);
            }
            screen.End();
            const std::string file = shot + (onePass ? ".knee1.png" : ".knee.png");
            engine.RequestScreenshot(file);
            engine.RenderToScreen();
            int kw = 0, kh = 0, kc = 0;
            unsigned char* kneePx = stbi_load(file.c_str(), &kw, &kh, &kc, 3);
            Check(kneePx != nullptr, "knee screenshot written");
            if (!kneePx) continue;
            const int y = kh - 2;
            // The glow's share at the centre of row 478: (478.5 - 312) / 168, about 0.991.
            const float share = (static_cast<float>(y) + 0.5f - fh * 0.65f) / (fh * 0.35f);
            int got[2] = {}, want[2] = {};
            for (int i = 0; i < 2; ++i) {
                // The value climbs from c towards c + room and cannot pass it. Shade 0.8 has room
                // 0.6 * 0.2 = 0.12 and a sum of about 1.9, so it ends near 0.92, or 235; shade 0.9
                // ends near 0.96, or 245.
                const float c = shades[i], room = knee * (1 - c), sum = 2.4f * share * c;
                want[i] = static_cast<int>(std::lround(255 * (c + room * (1 - std::exp(-sum / room)))));
                // Samples x = 160 and 480, the middles of the two halves. The picture is grey, so
                // one channel is enough.
                got[i] = kneePx[(y * kw + kw / 4 + i * kw / 2) * 3];
            }
            // Above the band the picture is its plain copy.
            const int above = kneePx[((kh / 2) * kw + kw / 4) * 3];
            // The gap of 8 and the limit below 255 are tested besides the formula, because they
            // are what the knee is for: shades that stay apart.
            Check(std::abs(got[0] - want[0]) <= 3 && std::abs(got[1] - want[1]) <= 3 && got[1] < 255 &&
                      got[1] - got[0] >= 8 &&
                      std::abs(above - static_cast<int>(std::lround(255 * shades[0]))) <= 1,
                  std::string(onePass ? "one pass: " : "two passes: ") +
                      "glow under a knee keeps bright shades apart (" + std::to_string(got[0]) + ", " +
                      std::to_string(got[1]) + "; expected " + std::to_string(want[0]) + ", " +
                      std::to_string(want[1]) + "; above the band " + std::to_string(above) + ")");
            stbi_image_free(kneePx);
        }
    }

    // Real X input typed by xdotool reaches the input engine as DirectInput codes and window pixels.
    if (std::system("command -v xdotool >/dev/null 2>&1") == 0) {
        engine::InputDevice input;
        // The check below wants a position inside the window and not movement since the last poll.
        input.SetRelativeMouse(false);
        int cx = 0, cy = 0;
        engine.GetWindowCentre(cx, cy);
        // The pointer is moved in desktop coordinates: the window's centre less half its size
        // gives its top-left corner, to which (200, 150) is added.
        const std::string move = "xdotool mousemove --sync " + std::to_string(cx - w / 2 + 200) + " " +
                                 std::to_string(cy - h / 2 + 150);
        bool sawDown = false, sawUp = false, held = false;
        int mx = -1, my = -1;
        // The space key is pressed and released, but the button is left down so that polling can
        // still find it held; its release is sent after the loop.
        if (std::system((move + " && xdotool key space && xdotool mousedown 1").c_str()) == 0) {
            // Input arrives with a delay, so this polls up to 200 times with 10 ms between, about
            // two seconds, and stops early once all three events have been seen.
            for (int i = 0; i < 200 && !(sawDown && sawUp && held); ++i) {
                engine.DoEvents();
                engine::KeyEvent events[16];
                const int n = input.GetKeyPressedArray(events, 16);
                for (int k = 0; k < n; ++k) {
                    // Code 57 is the space bar. Its release counts only after a press has been
                    // seen.
                    if (events[k].key == 57 && events[k].down) sawDown = true;
                    if (events[k].key == 57 && !events[k].down && sawDown) sawUp = true;
                }
                bool b2, b3;
                // Overwrites the button state and position on each poll, so the checks after the
                // loop see the last values.
                input.GetMouseState(mx, my, held, b2, b3);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            std::system("xdotool mouseup 1");
        }
        Check(sawDown && sawUp, "space pressed and released as scan code 57");
        Check(held, "left button held");
        Check(mx == 200 && my == 150, "pointer at (200, 150) in window pixels, got (" + std::to_string(mx) +
                                          ", " + std::to_string(my) + ")");
    }

    // A picture drawn at half size and scaled up keeps its colours everywhere, also in the tiles a slanted
    // panel is drawn over afterwards (the back end may copy on a fast path that swaps red and blue).
    {
        engine::RenderSurface* half = scene.CreateRenderSurface(w / 2, h / 2);
        const float hw = static_cast<float>(w / 2), hh = static_cast<float>(h / 2);
        // The order is left to right, then down, and must match the expected colours below. Red
        // and blue quarters are what reveal swapped channels; green and grey would look the same.
        const uint32_t green = engine::RGBA(0, 1, 0, 1), quarters[4] = {red, green, blue, grey};
        half->StartRender(true);
        screen.Begin();
        for (int i = 0; i < 4; ++i) {
            const float x = (i % 2) * hw / 2, y = static_cast<float>(i / 2) * hh / 2;
            const uint32_t c = quarters[i];
            screen.DrawFilledBoxGradient(x, y, x + hw / 2, y + hh / 2, c, c, c, c);
        }
        screen.End();
        half->EndRender();
        engine.Clear();
        screen.Begin();
        screen.SetAlphaMode(engine::AlphaMode::OpaqueTextures);
        const float fw = static_cast<float>(w), fh = static_cast<float>(h);
        // Two strips that meet at row 312, each with its matching part of the texture, cover the
        // whole window.
        screen.DrawTexture(half->GetTexture(), 0, 0, fw, fh * 0.65f, white, white, white, white, 0, 0, 1,
                           0.65f);
        screen.DrawTexture(half->GetTexture(), 0, fh * 0.65f, fw, fh, white, white, white, white, 0, 0.65f, 1,
                           1);
        screen.SetAlphaMode(engine::AlphaMode::Blend);
        screen.DrawTextureRotated(texture, fw * 0.3f, fh * 0.3f, 60, 20, 20, white);
        screen.End();
        const std::string file = shot + ".scaled.png";
        engine.RequestScreenshot(file);
        engine.RenderToScreen();
        int pw = 0, ph = 0, pc = 0;
        unsigned char* scaled = stbi_load(file.c_str(), &pw, &ph, &pc, 3);
        Check(scaled != nullptr, "scaled-up screenshot written");
        const Rgb expected[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {128, 128, 128}};
        int wrong = 0;
        // The null test in the loop condition skips the sampling when the file could not be read.
        for (int y = 4; scaled && y < ph; y += 8)
            for (int x = 4; x < pw; x += 8) {
                // Leaves out samples less than 50 pixels from the slanted panel's centre at (192,
                // 144) in both directions, since the panel hides the quarters there.
                const bool panel = std::abs(x - w * 3 / 10) < 50 && std::abs(y - h * 3 / 10) < 50;
                // Scaling may mix colours right at the joins. Sampling every 8 pixels from 4 puts
                // the nearest samples at 316 and 324, four pixels from the join at 320, so they
                // still count.
                const bool seam = std::abs(x - w / 2) < 4 || std::abs(y - h / 2) < 4;
                const unsigned char* q = scaled + (y * pw + x) * 3;
                const Rgb want = expected[(x < w / 2 ? 0 : 1) + (y < h / 2 ? 0 : 2)];
                wrong += !panel && !seam && !Near(Rgb{q[0], q[1], q[2]}, want, 2) ? 1 : 0;
            }
        Check(scaled && wrong == 0,
              "picture scaled up 2x keeps its colours (" + std::to_string(wrong) + " wrong samples)");
        stbi_image_free(scaled);
        // Must go before the count below, which expects the window-sized surface to be the only
        // one left.
        scene.DestroyRenderSurface(half);
    }

    // The draw-call total printed at the end is the one taken here, so it leaves out the
    // kept-frame round.
    const engine::EngineStats stats = engine::GetEngineStats();
    Check(stats.renderTargets == 1, "one render target alive");
    scene.DestroyRenderSurface(surface);
    // The factory's texture ids must not be drawn after this; the last round uses only plain boxes
    // and the kept frame.
    factory.DeleteAll();
    Check(engine::GetEngineStats().renderTargets == 0, "render target freed");

    // A kept frame drawn back darkened over the whole window: the right way up, at half brightness.
    engine.Clear();
    screen.Begin();
    screen.SetAlphaMode(engine::AlphaMode::Blend);
    // Opposite corners get different colours, so a kept frame that came back upside down or
    // mirrored would not show red at (20, 20).
    screen.DrawFilledBoxGradient(0, 0, 100, 50, red, red, red, red);
    screen.DrawFilledBoxGradient(540, 430, 640, 480, blue, blue, blue, blue);
    screen.End();
    // Must be asked for before RenderToScreen, which completes the frame to be kept. KeptFrame
    // then gives the texture to draw, with 0 meaning none.
    engine.KeepNextFrame();
    engine.RenderToScreen();
    const int kept = engine.KeptFrame();
    Check(kept != 0, "the frame was kept");
    engine.Clear();
    screen.Begin();
    screen.SetAlphaMode(engine::AlphaMode::Blend);
    // The grey tint halves each channel: 255 * 0.5 is about 128, expected in red at (20, 20) and
    // in blue at (600, 460).
    screen.DrawTexture(kept, 0, 0, static_cast<float>(w), static_cast<float>(h), grey, grey, grey, grey);
    screen.End();
    const std::string keptShot = shot + ".kept.png";
    engine.RequestScreenshot(keptShot);
    engine.RenderToScreen();
    unsigned char* kp = stbi_load(keptShot.c_str(), &sw, &sh, &channels, 3);
    Check(kp != nullptr, "kept-frame screenshot written");
    if (kp) {
        const struct {
            int x, y;
            Rgb expected;
        } keptProbes[] = {{20, 20, {128, 0, 0}}, {600, 460, {0, 0, 128}}, {320, 240, {0, 0, 0}}};
        for (const auto& p : keptProbes) {
            const unsigned char* q = kp + (p.y * sw + p.x) * 3;
            const Rgb got{q[0], q[1], q[2]};
            Check(Near(got, p.expected, 2),
                  "kept frame at " + std::to_string(p.x) + "," + std::to_string(p.y) + " got " + Str(got));
        }
        stbi_image_free(kp);
    }
    std::printf("draw calls: %lld\n", stats.drawCalls2D);
    return g_failures == 0 ? 0 : 1;
}
