#include "game/shell/BaseTextureSet.h"

#include "engine/TextureFactory.h"
#include "game/GameState.h"
#include "gamedata/BaseTextures.h"

#include <string>

void LoadBaseTex() {
    const int mode = reducedDetail ? 2 : 1;
    TexFactory->SetTextureMode(mode);
    for (const gamedata::TextureFile& t : gamedata::kBaseTextures) {
        if (t.key == "LightRay") TexFactory->SetTextureMode(mode);
        TexFactory->LoadTexture(GamePath(gamedata::Localise(t.path, lang)), std::string(t.key), -1, -1,
                                t.colourKey, -1, -1);
    }
}
