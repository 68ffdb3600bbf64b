#include "game/ui/menu/MenuBackdrop.h"

#include "engine/Color.h"
#include "engine/Screen2D.h"
#include "game/GameState.h"
#include "game/ui/menu/MenuKit.h"

#include <cstdio>

void DrawBackdrop(std::span<const DotPattern> patterns) {
    const MenuLayout l = CurrentLayout();
    const uint32_t black = engine::RGBA(0, 0, 0, 1);
    const uint32_t clear = engine::RGBA(0, 0, 0, 0);
    const uint32_t half = engine::RGBA(0, 0, 0, 0.5f);
    engine::Screen2D& s = *game.screen2D;
    s.DrawFilledBoxGradient(0, 0, l.w, l.h, black, black, black, black);
    DrawImage(game.menu.images.backdrop, engine::RGBA(1, 1, 1, 1), static_cast<float>(l.iw / 2),
              static_cast<float>(l.ih / 2), l.w, l.h);
    const uint32_t dots = engine::RGBA(0, 0, 0, 0.1f);
    for (const DotPattern& p : patterns)
        s.DrawTextureRotated(game.menu.images.radialDots, p.x, p.y, p.size, p.size,
                             static_cast<float>(l.tick * p.degreesPerMs), dots);
    const float top = static_cast<float>(l.ih / 8), band = static_cast<float>(l.ih / 5);
    s.DrawFilledBoxGradient(0, top, l.w, band, clear, clear, half, half);
    s.DrawFilledBoxGradient(0, l.h - top, l.w, l.h - band, clear, clear, half, half);
    const uint32_t deep = engine::RGBA(0, 0, 0, 0.8f), lighter = engine::RGBA(0, 0, 0, 0.7f);
    s.DrawFilledBoxGradient(0, band, l.w, l.h - band, deep, deep, lighter, lighter);
}

void DrawBackdropLines() {
    const MenuLayout l = CurrentLayout();
    const uint32_t white = engine::RGBA(1, 1, 1, 1);
    const float band = static_cast<float>(l.ih / 5), thick = 4 / l.sy;
    game.screen2D->DrawFilledBoxGradient(0, band, l.w, band + thick, white, white, white, white);
    game.screen2D->DrawFilledBoxGradient(0, l.h - band, l.w, l.h - band + thick, white, white, white, white);
}

void DrawButtonPair(PairButton confirm, PairButton second, float confirmCaptionScale) {
    const MenuLayout l = CurrentLayout();
    const float x = static_cast<float>(l.iw - l.iw / 10), y = l.h - l.h / 6, size = 64 / l.sy;
    const uint32_t white = engine::RGBA(1, 1, 1, 1);
    MenuButtonSquare(game.menu.images.ok, confirm.item, x, y, size);
    const float scale = confirmCaptionScale > 0 ? confirmCaptionScale : 1 / l.sx;
    DrawTextPart(confirm.caption, white, TextSet::MenuText1, x - 80 / l.sx, y, scale);
    if (second.caption.empty()) return;
    MenuButtonSquare(game.menu.images.del, second.item, x - 160 / l.sx, y, size);
    DrawTextPart(second.caption, white, TextSet::MenuText1, x - 240 / l.sx, y, 1 / l.sx);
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
