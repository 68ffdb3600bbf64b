#include "game/shell/BaseTextureSet.h"

#include "engine/TextureFactory.h"
#include "game/GameState.h"
#include "gamedata/BaseTextures.h"

#include <string>

void LoadBaseTextures() {
    const int mode = game.display.reducedDetail ? 2 : 1;
    game.textures->SetTextureMode(mode);
    for (const gamedata::TextureFile& t : gamedata::kBaseTextures) {
        if (t.key == "LightRay") game.textures->SetTextureMode(mode);
        game.textures->LoadTexture(DataPath(gamedata::Localise(t.path, game.settings.lang)),
                                   std::string(t.key), -1, -1, t.colourKey, -1, -1);
    }
}
