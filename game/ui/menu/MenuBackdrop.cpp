#include "game/ui/menu/MenuBackdrop.h"

#include "engine/Color.h"
#include "engine/RenderSurface.h"
#include "engine/Screen2D.h"
#include "game/GameState.h"
#include "game/ui/menu/MenuKit.h"

#include <cstdio>

void DrawShadedImage(int texture, float x1, float y1, float x2, float y2, bool alongX,
                     std::span<const ShadeStop> stops) {
    const float from = alongX ? x1 : y1, length = alongX ? x2 - x1 : y2 - y1;
    for (size_t i = 0; i + 1 < stops.size(); ++i) {
        const ShadeStop a = stops[i], b = stops[i + 1];
        if (b.at <= a.at) continue;
        const uint32_t ca = engine::RGBA(a.keep, a.keep, a.keep, 1),
                       cb = engine::RGBA(b.keep, b.keep, b.keep, 1);
        const float ta = (a.at - from) / length, tb = (b.at - from) / length;
        if (alongX)
            game.screen2D->DrawTexture(texture, a.at, y1, b.at, y2, ca, cb, cb, ca, ta, 0, tb, 1);
        else
            game.screen2D->DrawTexture(texture, x1, a.at, x2, b.at, ca, ca, cb, cb, 0, ta, 1, tb);
    }
}

namespace {

// The picture, covering the screen at its own proportions, under a dark band fading in from an eighth of
// the layout's height to a fifth, a darker middle, and the same band fading out towards the bottom: as
// black boxes of opacity 0 to 0.5, 0.8 to 0.7 and 0.5 to 0 would leave it, drawn in one opaque pass.
void DrawShadedBackdrop(const MenuLayout& l) {
    const float top = l.top + static_cast<float>(l.ih / 8), band = l.top + static_cast<float>(l.ih / 5);
    const float bottom = l.top + l.h;
    const ScreenRect picture = CoverRect(game.menu->images.backdrop, l.screenW, l.screenH);
    const ShadeStop shade[] = {{picture.y1, 1},
                               {top, 1},
                               {band, 0.5f},
                               {band, 0.2f},
                               {bottom - (band - l.top), 0.3f},
                               {bottom - (band - l.top), 0.5f},
                               {bottom - (top - l.top), 1},
                               {picture.y2, 1}};
    DrawShadedImage(game.menu->images.backdrop, picture.x1, picture.y1, picture.x2, picture.y2, false, shade);
}

// The shaded backdrop never changes: it is drawn once into a picture of the screen's size, which each
// frame copies pixel for pixel, far cheaper than scaling the backdrop again. Without that picture (no
// display) it is drawn as it is.
void DrawStillBackdrop(const MenuLayout& l) {
    engine::RenderSurface* still = game.menuBackdrop;
    const int screenW = game.display.screenWidth, screenH = game.display.screenHeight;
    if (!still || still->GetTexture() == 0 || still->GetWidth() != screenW || still->GetHeight() != screenH) {
        DrawShadedBackdrop(l);
        return;
    }
    if (!game.menu->backdropDrawn) {
        still->StartRender(true);
        DrawShadedBackdrop(l);
        still->EndRender();
        game.menu->backdropDrawn = true;
    }
    const uint32_t white = engine::RGBA(1, 1, 1, 1);
    game.screen2D->SetAlphaMode(engine::AlphaMode::OpaqueTextures); // an opaque copy
    game.screen2D->DrawTexture(still->GetTexture(), 0, 0, l.screenW, l.screenH, white, white, white, white);
    game.screen2D->SetAlphaMode(engine::AlphaMode::Blend);
}

} // namespace

void DrawBackdrop(std::span<const DotPattern> patterns) {
    const MenuLayout l = CurrentLayout();
    DrawStillBackdrop(l);
    // The dark dots darken it further.
    const uint32_t dots = engine::RGBA(0, 0, 0, 0.1f);
    for (const DotPattern& p : patterns)
        game.screen2D->DrawTextureRotated(game.menu->images.radialDots, p.x, p.y, p.size, p.size,
                                          static_cast<float>(l.tick * p.degreesPerMs), dots);
}

void DrawBackdropLines() {
    const MenuLayout l = CurrentLayout();
    const uint32_t white = engine::RGBA(1, 1, 1, 1);
    const float band = static_cast<float>(l.ih / 5), thick = 4 / l.s;
    const float upper = l.top + band, lower = l.top + l.h - band;
    game.screen2D->DrawFilledBoxGradient(0, upper, l.screenW, upper + thick, white, white, white, white);
    game.screen2D->DrawFilledBoxGradient(0, lower, l.screenW, lower + thick, white, white, white, white);
}

void DrawHelpLine(std::string_view part) {
    const MenuLayout l = CurrentLayout();
    DrawTextPart(part, engine::RGBA(1, 1, 1, 1), TextSet::MenuText1, l.left + l.w / 2, l.top + l.h - l.h / 14,
                 1 / l.s);
}

void DrawButtonPair(PairButton confirm, PairButton second, float confirmCaptionScale) {
    const MenuLayout l = CurrentLayout();
    const float x = l.left + static_cast<float>(l.iw - l.iw / 10), y = l.top + l.h - l.h / 6, size = 64 / l.s;
    const uint32_t white = engine::RGBA(1, 1, 1, 1);
    MenuButtonSquare(game.menu->images.ok, confirm.item, x, y, size);
    const float scale = confirmCaptionScale > 0 ? confirmCaptionScale : 1 / l.s;
    DrawTextPart(confirm.caption, white, TextSet::MenuText1, x - 100 / l.s, y, scale);
    if (second.caption.empty()) return;
    MenuButtonSquare(game.menu->images.del, second.item, x - 200 / l.s, y, size);
    DrawTextPart(second.caption, white, TextSet::MenuText1, x - 300 / l.s, y, 1 / l.s);
}

namespace {
int BodyImage(const char* part, int style) {
    char key[24];
    std::snprintf(key, sizeof key, "%s%d_0", part, style);
    return ImageId(key);
}
} // namespace

void DrawSoldier(const Profile& shown, uint32_t colour, float cx, float cy, float size) {
    DrawImage(BodyImage("legs", shown.legs), colour, cx, cy, size, size);
    DrawImage(BodyImage("head", shown.head), colour, cx, cy, size, size);
    DrawImage(BodyImage("torso", shown.torso), colour, cx, cy, size, size);
    DrawImage(BodyImage("arms", shown.arms), colour, cx, cy, size, size);
}
