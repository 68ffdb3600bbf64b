#include "game/combat/Fire.h"

#include "game/GameState.h"
#include "game/sound/SoundSystem.h"

// Balls in flight come with the paintball unit; until then a shot is only heard.
void Fire(const Shot& shot) {
    if (shot.playSound && game.sound) game.sound->Play("shoot");
}
