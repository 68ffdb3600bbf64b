/*
 * Small helpers for drawing images around a centre, placing pictures at their own proportions, and
 * handling two-image buttons. The placing functions only compute rectangles; the drawing ones go
 * through game.screen2D, which must exist by then.
 */
#include "game/ui/UiKit.h"

#include "engine/Screen2D.h"
#include "engine/TextureFactory.h"
#include "game/GameState.h"

#include <algorithm>
#include <cstdio>
#include <string>

int ImageId(std::string_view key) {
    return engine::FindTexture(std::string(key));
}

void DrawImage(int texture, uint32_t color, float cx, float cy, float w, float h) {
    game.screen2D->DrawTexture(texture, cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, color, color, color,
                               color, 0, 0, 1, 1);
}

void DrawImageRotated(int texture, uint32_t color, float x, float y, float angle, float w, float h) {
    game.screen2D->DrawTextureRotated(texture, x, y, w, h, angle, color);
}

namespace {
// The picture's width over its height; 1 when it is unknown.
float Proportion(int texture) {
    int w = 0, h = 0;
    // The height is tested before dividing, and an unknown size counts as square, so callers can
    // divide by the result.
    return engine::TextureImageSize(texture, w, h) && h > 0 ? static_cast<float>(w) / static_cast<float>(h)
                                                            : 1.0f;
}
} // namespace

// The larger of the two candidate heights leaves no side bare. A 2:1 picture on 1280 x 1024 gets
// max(1024, 640) = 1024 high and 2048 wide, running from x = -384 to 1664.
ScreenRect CoverRect(int texture, float w, float h, float grow) {
    const float p = Proportion(texture);
    const float ch = std::max(h, w / p) + grow, cw = ch * p;
    return {w / 2 - cw / 2, h / 2 - ch / 2, w / 2 + cw / 2, h / 2 + ch / 2};
}

// The smaller width wins here: a 2:1 picture in an 800 x 600 room gets min(800, 1200) = 800 by
// 400, with 100 pixels free above and below.
ScreenRect FitRect(int texture, ScreenRect room) {
    const float p = Proportion(texture), rw = room.x2 - room.x1, rh = room.y2 - room.y1;
    const float w = std::min(rw, rh * p), h = w / p;
    const float cx = (room.x1 + room.x2) / 2, cy = (room.y1 + room.y2) / 2;
    return {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
}

ButtonImages FindButtonImages(std::string_view key) {
    std::string name(key);
    const int hover = ImageId(name + "1");
    return {hover, ImageId(name + "0")};
}

ImageButton MakeButton(std::string_view hoverKey, std::string_view normalKey, int x1, int y1, int x2,
                       int y2) {
    return {ImageId(hoverKey), ImageId(normalKey), x1, y1, x2, y2};
}

// A forced look passes the same image for both states, so the pointer cannot change the picture,
// yet the result still tells whether the pointer is over the button.
bool DrawImageButton(const ImageButton& button, uint32_t color, ButtonLook look) {
    const int hover = look == ButtonLook::Unlit ? button.normalTexture : button.hoverTexture;
    const int normal = look == ButtonLook::Lit ? button.hoverTexture : button.normalTexture;
    return game.screen2D->DrawButton(hover, normal, button.x1, button.y1, button.x2, button.y2, color) != 0;
}

void FormatMinutesSeconds(int seconds, char* out, size_t size) {
    seconds = std::max(seconds, 0);
    // Minutes do not roll over into hours: 75 gives "1:15" and 3661 gives "61:01". Text longer
    // than size is cut short.
    std::snprintf(out, size, "%d:%02d", seconds / 60, seconds % 60);
}
