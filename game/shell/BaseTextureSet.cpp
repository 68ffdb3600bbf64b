/*
 * Loads the textures of kBaseTextures under their own keys, with paths localised to the language
 * setting; the detail and language settings must therefore be in place before the call.
 */
#include "game/shell/BaseTextureSet.h"

#include "engine/TextureFactory.h"
#include "game/GameState.h"
#include "gamedata/BaseTextures.h"

#include <string>

void LoadBaseTextures() {
    game.textures->SetHalfSize(game.display.reducedDetail);
    for (const gamedata::TextureFile& t : gamedata::kBaseTextures) {
        if (t.key == "LightRay") game.textures->SetHalfSize(game.display.reducedDetail);
        game.textures->LoadTexture(DataPath(gamedata::Localise(t.path, game.settings.lang)),
                                   std::string(t.key), -1, -1, t.colourKey);
    }
}
