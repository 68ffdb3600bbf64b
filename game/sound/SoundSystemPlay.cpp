// SoundSystem: playing by name, fades, and the per-frame update. Nothing here allocates.
#include "game/sound/SoundSystem.h"

namespace {

constexpr float kGainPerMs = 0.001f; // a fade moves gain by 1.0 per second at speed 1
// Sounds of bullet time itself and of dying keep their pitch while everything else slows down.
constexpr std::string_view kFixedPitchSounds[] = {"btenter", "btexit", "serce", "dead"};

// Turns the slow-motion factor into a pitch of 4 / factor, never above 1. Factor 8 gives 0.5,
// while factor 2 would give 2 and is cut to 1. Zero and negative factors count as normal speed,
// which also avoids dividing by zero.
float SlowMotionPitch(float slowMotion) {
    if (slowMotion == 1.0f || slowMotion <= 0.0f) return 1.0f;
    const float pitch = 4.0f / slowMotion;
    return pitch > 1.0f ? 1.0f : pitch;
}

} // namespace

// Emptied entries are skipped, so an index returned from here always has an object and callers use
// it without a further check.
int SoundSystem::IndexOf(std::string_view name) const {
    for (int n = 1; n <= count_; ++n)
        if (sounds_[n].object && sounds_[n].entry.name == name) return n;
    return -1;
}

const AudioSource* SoundSystem::SlotSource(int slot) const {
    if (slot < 1 || slot > poolSize_ || !pool_[slot].source) return nullptr;
    return &*pool_[slot].source;
}

// A paused source counts as busy, otherwise another sound could take it and the paused one could
// not resume.
bool SoundSystem::SlotBusy(int slot) const {
    if (!pool_[slot].source) return false;
    const ALint state = pool_[slot].source->State();
    return state == AL_PLAYING || state == AL_PAUSED;
}

// Asks OpenAL for each source's state, so a slot whose sound has run out becomes free by itself,
// with no bookkeeping at the end of a sound.
int SoundSystem::FindFreeSource() const {
    for (int slot = 1; slot <= poolSize_; ++slot)
        if (pool_[slot].source && !SlotBusy(slot)) return slot;
    return -1;
}

void SoundSystem::Play(std::string_view name) {
    const int n = IndexOf(name);
    if (n >= 0) PlayIndex(n);
}

// A paused sound resumes where it was. Any other call takes an idle slot, even when the sound is
// already playing, so the same sound can overlap itself; its object then follows the newest source
// only.
void SoundSystem::PlayIndex(int n) {
    if (!Valid(n) || ClassVolume(sounds_[n].entry.isMusic) <= 0) return;
    Sound& s = sounds_[n];
    // Resume on its own source; a sound paused by a fade before it ever played has none yet.
    if (s.object->paused && s.object->source) {
        s.object->ApplyParams();
        s.object->Play();
        return;
    }
    const int slot = FindFreeSource();
    // With no idle source the new sound is dropped and those already playing go on.
    if (slot < 0) {
        Log("UWAGA !! BRAK SOURCA dla pliku" + std::to_string(n));
        return;
    }
    AudioSource& source = *pool_[slot].source;
    source.AttachBuffer(s.buffer->id);
    pool_[slot].owner = n;
    s.object->source = &source;
    s.object->buffer = &*s.buffer;
    // Gain and pitch are applied before the start, so the first moment is not heard with what the
    // slot's previous sound left behind.
    s.object->ApplyParams();
    s.object->Play();
}

void SoundSystem::Stop(std::string_view name) {
    const int n = IndexOf(name);
    if (n >= 0) StopIndex(n);
}

void SoundSystem::StopIndex(int n) {
    if (!Valid(n) || ClassVolume(sounds_[n].entry.isMusic) <= 0) return;
    sounds_[n].object->Stop();
}

bool SoundSystem::IsPlaying(std::string_view name) const {
    const int n = IndexOf(name);
    return n >= 0 && sounds_[n].object->playing;
}

bool SoundSystem::IsFadingOut(std::string_view name) const {
    const int n = IndexOf(name);
    return n >= 0 && sounds_[n].entry.fadingOut;
}

// Only marks the fade; UpdateFades lowers the gain frame by frame. The present gain is saved
// because the fade runs it down to 0 and it has to come back for the next play. Clearing fadingIn
// keeps the two fades from working against each other.
void SoundSystem::FadeOut(std::string_view name, bool stopAtEnd) {
    const int n = IndexOf(name);
    if (n < 0) return;
    Sound& s = sounds_[n];
    s.entry.savedGain = s.object->gain;
    s.entry.fadingOut = true;
    s.entry.fadingIn = false;
    s.entry.stopAtEnd = stopAtEnd;
}

void SoundSystem::FadeIn(std::string_view name, float speed) {
    const int n = IndexOf(name);
    if (n < 0) return;
    Sound& s = sounds_[n];
    s.entry.fadeSpeed = speed;
    // Set before PlayIndex, so that a sound started here begins silent. One that is already
    // playing drops to 0 and climbs again on the source it has.
    s.object->gain = 0;
    s.entry.fadingIn = true;
    s.entry.fadingOut = false;
    if (s.object->paused || !s.object->playing) PlayIndex(n);
}

void SoundSystem::StopAll() {
    for (int slot = 1; slot <= poolSize_; ++slot) {
        if (!SlotBusy(slot)) continue;
        const int owner = pool_[slot].owner;
        // The owner may have been unloaded since it took the slot, so its index is checked before
        // use.
        if (Valid(owner)) sounds_[owner].object->Stop();
        // A sound played twice plays on its earlier slot too; silence the slot itself as well.
        openal::alSourceStop(pool_[slot].source->id);
    }
    for (int n = 1; n <= count_; ++n) {
        Sound& s = sounds_[n];
        if (!s.object) continue;
        if (s.entry.fadingOut) {
            // A fade cut short would otherwise leave the sound at its half-faded gain the next
            // time it plays.
            s.object->gain = s.entry.savedGain;
            s.entry.fadingOut = false;
        }
        s.object->pitch = 1.0f;
        s.entry.fadingIn = false;
    }
}

// Pitch and gain are first worked out in the sound objects and then sent to the sources, so both
// take effect in the same frame.
void SoundSystem::Update(float frameMs, float slowMotion, std::string_view levelMusic) {
    UpdatePitch(slowMotion, levelMusic);
    UpdateFades(frameMs);
    ApplyToBusySlots();
}

void SoundSystem::UpdatePitch(float slowMotion, std::string_view levelMusic) {
    const float pitch = SlowMotionPitch(slowMotion);
    for (int n = 1; n <= count_; ++n)
        if (sounds_[n].object && sounds_[n].object->playing) sounds_[n].object->pitch = pitch;
    // Runs after the loop that gives every playing sound the slowed pitch, and puts the exceptions
    // back to 1. Names that are not loaded are ignored.
    auto keepPitch = [&](std::string_view name) {
        const int n = IndexOf(name);
        if (n >= 0) sounds_[n].object->pitch = 1.0f;
    };
    if (!levelMusic.empty() && settings_.musicVolume > 0) keepPitch(levelMusic);
    for (std::string_view name : kFixedPitchSounds)
        keepPitch(name);
}

void SoundSystem::UpdateFades(float frameMs) {
    for (int n = 1; n <= count_; ++n) {
        Sound& s = sounds_[n];
        if (!s.object || !s.entry.fadingOut) continue;
        // With 16 ms frames the gain falls by 0.016 each time, so a sound at 0.5 is silent after
        // 32 frames. The cut at 0 in the next line makes the exact comparison with 0 work.
        const float g = s.object->gain - kGainPerMs * frameMs;
        s.object->gain = g < 0 ? 0 : g;
        if (s.object->gain == 0) {
            s.object->Pause();
            if (s.entry.stopAtEnd) s.object->Stop();
            // Restored only after the pause or stop, so the full gain is not heard at the end of
            // the fade.
            s.object->gain = s.entry.savedGain;
            s.entry.fadingOut = false;
        }
    }
    for (int n = 1; n <= count_; ++n) {
        Sound& s = sounds_[n];
        if (!s.object || !s.entry.fadingIn) continue;
        // Speed scales the step: at speed 2 a 16 ms frame adds 0.032. The gain is held at
        // targetGain, and reaching it ends the fade.
        const float g = s.object->gain + kGainPerMs * frameMs * s.entry.fadeSpeed;
        s.object->gain = g > s.entry.targetGain ? s.entry.targetGain : g;
        if (s.object->gain >= s.entry.targetGain) s.entry.fadingIn = false;
    }
}

void SoundSystem::ApplyToBusySlots() {
    for (int slot = 1; slot <= poolSize_; ++slot) {
        if (!SlotBusy(slot)) continue;
        const int owner = pool_[slot].owner;
        if (Valid(owner)) sounds_[owner].object->ApplyParams();
    }
}
