#include "game/ui/UiKit.h"

#include "engine/Screen2D.h"
#include "engine/TextureFactory.h"
#include "game/GameState.h"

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

ButtonImages FindButtonImages(std::string_view key) {
    std::string name(key);
    const int hover = ImageId(name + "1");
    return {hover, ImageId(name + "0")};
}

ImageButton MakeButton(std::string_view hoverKey, std::string_view normalKey, int x1, int y1, int x2,
                       int y2) {
    return {ImageId(hoverKey), ImageId(normalKey), x1, y1, x2, y2};
}

bool DrawImageButton(const ImageButton& button, uint32_t color) {
    return game.screen2D->DrawButton(button.hoverTexture, button.normalTexture, button.x1, button.y1,
                                     button.x2, button.y2, color) != 0;
}
