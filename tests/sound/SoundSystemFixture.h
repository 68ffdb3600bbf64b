#pragma once
#include "SoundTestEnv.h"

#include "game/sound/SoundSystem.h"

#include <memory>
#include <stdexcept>

namespace soundtest {

class SoundSystemTest : public SoundTest {
  protected:
    void SetUp() override {
        SoundTest::SetUp();
        settings_ = SoundSettings{};
        settings_.gameDir = dir_;
        settings_.log = Log;
    }
    std::unique_ptr<SoundSystem> Start(const std::string& library = openal::kLibraryName) {
        SoundSettings withLibrary = settings_;
        withLibrary.libraryName = library;
        return std::make_unique<SoundSystem>(withLibrary);
    }
    // The accessors answer nullptr for what is not there; a test that meets one fails by exception.
    template <typename T> static const T& Must(const T* item) {
        if (!item) throw std::runtime_error("no such sound, buffer or slot");
        return *item;
    }
    static const SoundEntry& EntryAt(const SoundSystem& s, int n) { return Must(s.Entry(n)); }
    static const AudioSound& ObjectAt(const SoundSystem& s, int n) { return Must(s.Object(n)); }
    static const AudioBuffer& BufferAt(const SoundSystem& s, int n) { return Must(s.Buffer(n)); }
    static const AudioSource& SourceAt(const SoundSystem& s, int slot) { return Must(s.SlotSource(slot)); }
    // Slots whose source is playing or paused.
    static int BusySlots(const SoundSystem& s) {
        int busy = 0;
        for (int slot = 1; slot <= s.PoolSize(); ++slot) {
            const ALint state = SourceAt(s, slot).State();
            busy += state == AL_PLAYING || state == AL_PAUSED ? 1 : 0;
        }
        return busy;
    }
    static ALint SlotState(const SoundSystem& s, int slot) { return SourceAt(s, slot).State(); }
    static float SourcePitch(const SoundSystem& s, const std::string& name) {
        float pitch = 0;
        openal::alGetSourcef(Must(ObjectAt(s, s.IndexOf(name)).source).id, AL_PITCH, &pitch);
        return pitch;
    }
    // What Start hands the sound system; a test changes the volumes before it starts.
    SoundSettings settings_;
};

} // namespace soundtest
