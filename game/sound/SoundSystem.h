#pragma once
// The game's one source of sound: a table of named sounds (WAV files under sfx/, one OpenAL buffer
// each) and a fixed pool of sources; playing a name binds its buffer to an idle source. Fades, the two
// volume classes and the bullet-time pitch are applied once per frame by Update.
// When OpenAL is missing or no device opens, the system runs silently: the table stays empty, so every
// operation finds no sound and does nothing, and OpenAL is never called.
#include "game/GameState.h"
#include "game/sound/AudioObjects.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

struct SoundEntry {
    std::string name;
    bool fadingOut = false;
    float savedGain = 0;
    bool stopAtEnd = false;
    bool fadingIn = false;
    float targetGain = 0;
    float fadeSpeed = 0;
    bool isMusic = false;
};

class TSoundSystem {
  public:
    static constexpr int kMaxSounds = 100;
    static constexpr int kMaxSources = 64;
    using LogFunction = void (*)(const std::string&);

    // Loads OpenAL, opens the default device, builds the source pool and loads sfx\sound.zqi.
    explicit TSoundSystem(const std::string& libraryName = openal::kLibraryName, LogFunction log = LogLine);
    ~TSoundSystem();
    TSoundSystem(const TSoundSystem&) = delete;
    TSoundSystem& operator=(const TSoundSystem&) = delete;

    void LoadSoundList(const std::string& filePath);
    void LoadSound(const std::string& name, bool loop, float volume, float pitch, bool isMusic);
    int IndexOf(std::string_view name) const;
    void Play(std::string_view name);
    void PlayIndex(int n);
    int FindFreeSource() const;
    void Stop(std::string_view name);
    void StopIndex(int n);
    bool IsPlaying(std::string_view name) const;
    bool IsFadingOut(std::string_view name) const;
    void FadeOut(std::string_view name, bool stopAtEnd);
    void FadeIn(std::string_view name, float speed);
    void StopAll();
    void UnloadSound(const std::string& name);
    void Update();
    // The level unload's last step: gives back the last table entry once UnloadSound has emptied it
    // (the level music). A list sound still loaded there is kept.
    void DropLastEntry();

    // False when the game runs silently.
    bool Ready() const { return ready_; }
    int Count() const { return count_; }
    int PoolSize() const { return poolSize_; }
    // Entry n (1..Count) or nullptr; the object is nullptr for an entry UnloadSound emptied.
    const SoundEntry* Entry(int n) const { return Valid(n) ? &sounds_[n].entry : nullptr; }
    const TAlObject* Object(int n) const { return Valid(n) ? &*sounds_[n].object : nullptr; }
    const TAlBuffer* Buffer(int n) const { return Valid(n) ? &*sounds_[n].buffer : nullptr; }
    int SlotOwner(int slot) const { return slot >= 1 && slot <= poolSize_ ? pool_[slot].owner : 0; }
    const TAlSource* SlotSource(int slot) const;

  private:
    struct Sound {
        std::optional<TAlObject> object;
        std::optional<TAlBuffer> buffer;
        SoundEntry entry;
    };
    struct Slot {
        std::optional<TAlSource> source;
        int owner = 0; // last table entry that took the slot
    };

    void StartOpenAL(const std::string& libraryName);
    void BuildPool();
    void SetListener();
    bool Valid(int n) const { return n >= 1 && n <= count_ && sounds_[n].object.has_value(); }
    float ClassVolume(int n) const;
    bool SlotBusy(int slot) const;
    void Release(TAlSource& source);
    void Release(TAlBuffer& buffer);
    void UpdatePitch();
    void UpdateFades();
    void ApplyToBusySlots();

    LogFunction log_;
    bool ready_ = false;
    int count_ = 0;
    int poolSize_ = 0;
    std::array<Sound, kMaxSounds + 1> sounds_{}; // numbered from 1
    std::array<Slot, kMaxSources + 1> pool_{};   // numbered from 1
};
