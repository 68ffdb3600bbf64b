/*
 * Draws the parts the level screens share and leaves presenting the frame to the caller.
 * BeginLevelScreen clears the frame and opens the 2-D batch, so it must run before the picture,
 * the description and the footer are drawn.
 */
#include "game/ui/menu/LevelPanel.h"

#include "engine/Color.h"
#include "engine/TextureFactory.h"
#include "game/GameState.h"
#include "game/messages/Say.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/UiKit.h"
#include "game/ui/menu/MenuBackdrop.h"
#include "game/ui/menu/MenuKit.h"

#include <cstdio>

void BeginLevelScreen() {
    // This runs on each frame, so the check keeps the fade from starting over while the track
    // plays.
    if (!game.sound->IsPlaying("music_levelinfo")) game.sound->FadeIn("music_levelinfo", 1.0f);
    BeginMenuFrame();
    const MenuLayout l = CurrentLayout();
    const DotPattern dots[] = {{l.left, l.top + static_cast<float>(l.ih / 2), 1280 / l.s, 0.001f}};
    DrawBackdrop(dots);
}

void DrawLevelScreenFooter() {
    DrawHelpLine("ml_info");
    DrawButtonPair({kLevelScreenStart, "m_wybierz"}, {kLevelScreenBack, "m_anuluj"});
}

void LeaveLevelScreen(int32_t nextState) {
    ChangeState(nextState);
    game.sound->Play("menu_enter");
    game.sound->FadeOut("music_levelinfo", true);
}

void DrawLevelPicture(int32_t level, float cx, float cy, float size) {
    const bool listed = level >= 0 && level < kMaxLevels;
    // The range test guards the index: level -1 or kMaxLevels reads no catalogue entry and takes
    // the same path as an image not found.
    const int picture = listed ? engine::FindTexture(game.levelCatalogue[level].pic) : 0;
    if (picture == 0) {
        char name[16];
        std::snprintf(name, sizeof name, "pic:%d", static_cast<int>(level));
        // insert yields true only the first time, so a picture missing frame after frame logs one
        // line.
        if (game.textImages.missingLogged.insert(name).second)
            LogLine(Say(MessageId::LevelPictureMissing, {std::to_string(level)}));
        return;
    }
    DrawImage(picture, engine::RGBA(1, 1, 1, 1), cx, cy, size, size);
}

void DrawLevelDescription(int32_t level, TextSet set, float x, float y, float scale) {
    char part[16];
    std::snprintf(part, sizeof part, "l%d", static_cast<int>(level));
    DrawTextPart(part, engine::RGBA(1, 1, 1, 1), set, x, y, scale);
}
