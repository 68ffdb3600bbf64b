#include "game/combat/Fire.h"

#include "game/sound/SoundSystem.h"

// Balls in flight come with the paintball unit; until then a shot is only heard.
void Fire(uint32_t, int, bool playSound, float, float, float, float, float) {
    if (playSound && SoundSystem) SoundSystem->Play("shoot");
}
