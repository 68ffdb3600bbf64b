// SoundSystem: start-up, the sound table (loading and unloading) and shut-down.
#include "game/sound/SoundSystem.h"

#include "platform/GamePaths.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"

// Start-up runs in a fixed order. StartOpenAL sets ready_, BuildPool needs the open device, and
// the list is loaded into an empty table. If OpenAL did not start, the constructor leaves count_
// and poolSize_ at 0, so lookups by name find nothing and loops over the slots do not run.
SoundSystem::SoundSystem(const SoundSettings& settings) : settings_(settings) {
    StartOpenAL();
    if (!ready_) return;
    BuildPool();
    count_ = 0;
    LoadSoundList(platform::GameFile(settings_.gameDir, "sfx\\sound.zqi"));
    SetListener();
}

// The order of the loops matters. OpenAL refuses to delete a buffer that is still attached to a
// source, so sounds are stopped first, then the sources released, then the buffers. The sound
// objects go before the sources and buffers they point to, and the library is closed last, when
// nothing is left that would call it.
SoundSystem::~SoundSystem() {
    if (!ready_) return;
    for (int n = 1; n <= count_; ++n) {
        Sound& s = sounds_[n];
        // An entry emptied by UnloadSound still counts towards count_ but has no object, hence the
        // test before each use.
        if (s.object && (s.object->playing || s.entry.fadingOut || s.entry.fadingIn)) s.object->Stop();
    }
    for (int slot = 1; slot <= poolSize_; ++slot)
        if (pool_[slot].source) Release(*pool_[slot].source);
    for (int n = 1; n <= count_; ++n)
        if (sounds_[n].buffer) Release(*sounds_[n].buffer);
    for (int n = 1; n <= count_; ++n)
        sounds_[n].object.reset();
    for (int slot = 1; slot <= poolSize_; ++slot)
        pool_[slot].source.reset();
    for (int n = 1; n <= count_; ++n)
        sounds_[n].buffer.reset();
    openal::ExitOpenAL();
}

// Each step depends on the one before: the library must load before its entry points can be
// checked, and those must exist before a device is opened. ready_ becomes true only after all
// three succeed, and the destructor calls ExitOpenAL only in that case.
void SoundSystem::StartOpenAL() {
    const std::string& libraryName = settings_.libraryName;
    // One line says why the game is silent; after it nothing touches OpenAL.
    if (!openal::LoadOpenAL(libraryName)) {
        Log(Text(MessageId::SoundLibraryMissing, {libraryName}));
        return;
    }
    if (const char* missing = openal::MissingGameEntry()) {
        Log(Text(MessageId::SoundLibraryIncomplete, {libraryName, missing}));
        return;
    }
    if (!openal::InitOpenAL()) {
        Log(Text(MessageId::SoundDeviceMissing));
        return;
    }
    ready_ = true;
}

// Asks for sources until OpenAL refuses one, since the number a device offers varies. If the 33rd
// fails, poolSize_ stays at 32 and slots 1 to 32 form the pool. Running short is not an error
// here, it only limits how many sounds play at once.
void SoundSystem::BuildPool() {
    poolSize_ = 0;
    for (int n = 1; n <= kMaxSources; ++n) {
        Log("tworze sourca" + std::to_string(n));
        try {
            pool_[n].source.emplace();
        } catch (const AudioError&) {
            Log("blad!!");
            break;
        }
        // Entries are numbered from 1, so owner 0 means that no entry has taken the slot.
        pool_[n].owner = 0;
        poolSize_ = n;
    }
    Log("source max" + std::to_string(poolSize_));
}

void SoundSystem::SetListener() {
    const float origin[3] = {0, 0, 0};
    // The first three numbers are the direction the listener faces (along -z), the last three the
    // direction that is up (+y).
    const float orientation[6] = {0, 0, -1, 0, 1, 0};
    openal::alListenerfv(AL_POSITION, origin);
    openal::alListenerfv(AL_VELOCITY, origin);
    openal::alListenerfv(AL_ORIENTATION, orientation);
}

// Sections are named "1" to "100" and gaps are allowed. Entries are packed in the order they load,
// so a section number is not a table index: with sections 1, 2 and 5 present and loaded into an
// empty table, section 5 becomes entry 3.
void SoundSystem::LoadSoundList(const std::string& filePath) {
    if (!ready_) return;
    platform::IniFile list;
    if (!list.Load(filePath)) {
        if (list.LoadError() == platform::FileError::Missing) {
            platform::ShowMessage("Blotvale", "brak pliku z listą dzwięków");
        } else {
            // There but unusable: saying it is missing would send the player looking for the wrong fault.
            const std::string text =
                Text(MessageId::SoundListUnreadable, {filePath, Text(FileErrorMessage(list.LoadError()))});
            Log(text);
            platform::ShowMessage("Blotvale", text);
        }
        return;
    }
    // A damaged line is only logged. The sections that can still be read are loaded all the same.
    if (const int line = list.FirstDamagedLine())
        Log(Text(MessageId::DataFileDamaged, {filePath, std::to_string(line)}));
    for (int section = 1; section <= kMaxSounds; ++section) {
        const std::string key = std::to_string(section);
        if (!list.HasSection(key.c_str())) continue;
        const std::string name = list.ReadString(key.c_str(), "name", "");
        const float vol = list.ReadFloat(key.c_str(), "vol", 1.0f);
        const int pitch = list.ReadInteger(key.c_str(), "pitch", 1);
        const bool loop = list.ReadInteger(key.c_str(), "loop", 0) == 1;
        LoadSound(name, loop, vol, static_cast<float>(pitch), false);
    }
}

// Builds the new entry just past the end of the table and raises count_ as the last step, so a
// return on the way leaves the table as it was. Names are not checked for duplicates; a second
// entry of the same name is hidden behind the first, because IndexOf returns the lowest match.
void SoundSystem::LoadSound(const std::string& name, bool loop, float volume, float pitch, bool isMusic) {
    if (!ready_) return;
    const float classVolume = ClassVolume(isMusic);
    // Sounds of a class that is switched off take no table entry and no buffer, so later calls by
    // name do not find them.
    if (classVolume <= 0) return;
    Log("Loading sound : " + name);
    if (count_ >= kMaxSounds) {
        Log(Text(MessageId::SoundTableFull, {name}));
        return;
    }
    const std::string fileName = "sfx\\" + name + ".wav";
    // The name comes from a data file: it may only pick a file below sfx/.
    const std::optional<std::string> path = platform::ConfinedPath(settings_.gameDir, fileName);
    if (!path) {
        Log(Text(MessageId::SoundNameRefused, {fileName}));
        return;
    }
    if (!platform::FileExists(*path)) {
        Log("brak pliku " + fileName);
        return;
    }
    Sound& s = sounds_[count_ + 1];
    try {
        s.buffer.emplace();
        s.buffer->LoadWave(*path);
    } catch (const AudioError& error) {
        // A bad file costs this one sound, not the start-up or the level load.
        Log(Text(MessageId::SoundFileDamaged, {fileName, error.what()}));
        // The buffer exists here only if LoadWave threw; if creating it threw, the optional is
        // empty and there is nothing to release.
        if (s.buffer) Release(*s.buffer);
        s.buffer.reset();
        return;
    }
    s.buffer->loop = loop ? 1 : 0;
    s.object.emplace();
    // The volume setting is multiplied in once, at load time: volume 0.5 with a class volume of
    // 0.8 gives gain 0.4. The same value becomes targetGain, the level a fade-in climbs to.
    s.object->gain = volume * classVolume;
    s.object->pitch = pitch;
    s.entry = SoundEntry{};
    s.entry.name = name;
    s.entry.targetGain = s.object->gain;
    s.entry.isMusic = isMusic;
    ++count_;
}

// Frees the sound but keeps its place in the table, so the indices of later entries and the owners
// stored in the pool stay right. Only DropLastEntry can shorten the table afterwards.
void SoundSystem::UnloadSound(const std::string& name) {
    Log("UnLoading sound : " + name);
    const int n = IndexOf(name);
    if (n < 0) return;
    Log("UnLoading sound : " + name + " found on " + std::to_string(n));
    int owned = 0;
    for (int slot = 1; slot <= poolSize_; ++slot)
        if (pool_[slot].owner == n) owned = slot;
    Log("UnLoading sound : " + name + " source on " + std::to_string(owned));
    Sound& s = sounds_[n];
    // Earlier copies of the sound (played twice) let go of the buffer too, or it could not be deleted.
    for (int slot = 1; slot < owned; ++slot) {
        if (pool_[slot].owner != n || !pool_[slot].source) continue;
        // Stopping comes first because OpenAL does not allow the buffer of a playing source to be
        // changed.
        openal::alSourceStop(pool_[slot].source->id);
        pool_[slot].source->AttachBuffer(0);
    }
    if (owned > 0) {
        s.object->Stop();
        if (pool_[owned].source) Release(*pool_[owned].source);
        pool_[owned].source.reset();
        try {
            // The slot gets a fresh source to keep the pool at its size. If that fails the slot
            // stays without one, and FindFreeSource and SlotBusy pass over it.
            pool_[owned].source.emplace();
        } catch (const AudioError& error) {
            Log(error.what());
        }
    }
    Release(*s.buffer);
    s.buffer.reset();
    s.object.reset();
    s.entry = SoundEntry{};
}

void SoundSystem::DropLastEntry() {
    // Steps back by one entry at most. With 12 entries and the 12th emptied, count_ becomes 11 and
    // the next LoadSound fills entry 12 again.
    if (count_ > 0 && !sounds_[count_].object) --count_;
}

std::string SoundSystem::Text(MessageId id, std::initializer_list<std::string_view> args) const {
    return MessageText(settings_.language, id, args);
}

void SoundSystem::Log(const std::string& line) const {
    // Calling an empty std::function throws, so a missing log target is tested for here, once for
    // all callers.
    if (settings_.log) settings_.log(line);
}

// Errors end here as log lines. The destructor calls this, and an exception leaving a destructor
// would end the program; it would also skip the releases still to come.
void SoundSystem::Release(AudioSource& source) {
    try {
        source.Release();
    } catch (const AudioError& error) {
        Log(error.what());
    }
}

void SoundSystem::Release(AudioBuffer& buffer) {
    try {
        buffer.Release();
    } catch (const AudioError& error) {
        Log(error.what());
    }
}
