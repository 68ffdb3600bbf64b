#include "game/combat/Fire.h"

#include "game/GameState.h"
#include "game/combat/Paintballs.h"
#include "game/sound/SoundSystem.h"
#include "game/world/LevelSession.h"

void Fire(const Shot& shot) {
    if (game.session && game.session->paintballs) {
        game.session->paintballs->Fire(shot);
        return;
    }
    // Outside a level there is nothing to fly; the shot is still heard.
    if (shot.playSound && game.sound) game.sound->Play("shoot");
}
