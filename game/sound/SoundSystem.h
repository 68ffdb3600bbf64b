#pragma once
// The game's one source of sound: a table of named sounds (WAV files under sfx/, one OpenAL buffer
// each) and a fixed pool of sources; playing a name binds its buffer to an idle source. Fades, the two
// volume classes and the bullet-time pitch are applied once per frame by Update. It reads nothing of the
// game's state: the settings come with the constructor, the frame's step and pitch with Update.
// When OpenAL is missing or no device opens, the system runs silently: the table stays empty, so every
// operation finds no sound and does nothing, and OpenAL is never called.
#include "game/messages/Messages.h"
#include "game/sound/AudioObjects.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct SoundSettings {
    // Game folder ending in '/'; the list is sfx\sound.zqi below it, the WAVs sfx\<name>.wav.
    std::string gameDir;
    float sfxVolume = 1;   // config setup/vol_sfx (0 switches effects off)
    float musicVolume = 1; // config setup/vol_music (0 switches music off)
    std::string libraryName = openal::kLibraryName;
    std::function<void(const std::string&)> log; // where log lines go; empty: nowhere
    Language language = Language::Polish;        // of the sound system's own log lines
};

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

class SoundSystem {
  public:
    static constexpr int kMaxSounds = 100;
    static constexpr int kMaxSources = 64;

    // Loads OpenAL, opens the default device, builds the source pool and loads sfx\sound.zqi.
    explicit SoundSystem(const SoundSettings& settings);
    ~SoundSystem();
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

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
    // Once per frame: frameMs moves the fades, slowMotion (1 = normal speed) sets the pitch, levelMusic
    // (the running level's music, empty outside a level) keeps its pitch.
    void Update(float frameMs, float slowMotion, std::string_view levelMusic);
    // The level unload's last step: gives back the last table entry once UnloadSound has emptied it
    // (the level music). A list sound still loaded there is kept.
    void DropLastEntry();

    // False when the game runs silently.
    bool Ready() const { return ready_; }
    int Count() const { return count_; }
    int PoolSize() const { return poolSize_; }
    // Entry n (1..Count) or nullptr; the object is nullptr for an entry UnloadSound emptied.
    const SoundEntry* Entry(int n) const { return Valid(n) ? &sounds_[n].entry : nullptr; }
    const AudioSound* Object(int n) const { return Valid(n) ? &*sounds_[n].object : nullptr; }
    const AudioBuffer* Buffer(int n) const { return Valid(n) ? &*sounds_[n].buffer : nullptr; }
    int SlotOwner(int slot) const { return slot >= 1 && slot <= poolSize_ ? pool_[slot].owner : 0; }
    const AudioSource* SlotSource(int slot) const;

  private:
    struct Sound {
        std::optional<AudioSound> object;
        std::optional<AudioBuffer> buffer;
        SoundEntry entry;
    };
    struct Slot {
        std::optional<AudioSource> source;
        int owner = 0; // last table entry that took the slot
    };

    void StartOpenAL();
    void BuildPool();
    void SetListener();
    bool Valid(int n) const { return n >= 1 && n <= count_ && sounds_[n].object.has_value(); }
    float ClassVolume(bool isMusic) const { return isMusic ? settings_.musicVolume : settings_.sfxVolume; }
    bool SlotBusy(int slot) const;
    void Release(AudioSource& source);
    void Release(AudioBuffer& buffer);
    std::string Text(MessageId id, std::initializer_list<std::string_view> args = {}) const;
    void Log(const std::string& line) const;
    void UpdatePitch(float slowMotion, std::string_view levelMusic);
    void UpdateFades(float frameMs);
    void ApplyToBusySlots();

    SoundSettings settings_;
    bool ready_ = false;
    int count_ = 0;
    int poolSize_ = 0;
    std::array<Sound, kMaxSounds + 1> sounds_{}; // numbered from 1
    std::array<Slot, kMaxSources + 1> pool_{};   // numbered from 1
};
