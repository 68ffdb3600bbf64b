#include "game/ui/menu/LevelPanel.h"

#include "engine/Color.h"
#include "engine/TextureFactory.h"
#include "game/GameState.h"
#include "game/ui/UiKit.h"

#include <cstdio>

void DrawLevelPicture(int32_t level, float cx, float cy, float size) {
    const bool listed = level >= 0 && level < kMaxLevels;
    const int picture = listed ? engine::FindTexture(game.levelCatalogue[level].pic) : 0;
    if (picture == 0) {
        char name[16];
        std::snprintf(name, sizeof name, "pic:%d", static_cast<int>(level));
        if (game.textImages.missingLogged.insert(name).second)
            LogLine("brak obrazka poziomu " + std::to_string(level));
        return;
    }
    DrawImage(picture, engine::RGBA(1, 1, 1, 1), cx, cy, size, size);
}

void DrawLevelDescription(int32_t level, TextSet set, float x, float y, float scale) {
    char part[16];
    std::snprintf(part, sizeof part, "l%d", static_cast<int>(level));
    DrawTextPart(part, engine::RGBA(1, 1, 1, 1), set, x, y, scale);
}
