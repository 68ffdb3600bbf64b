/*
 * Loads OpenAL at run time, fills a table of function pointers from it, and opens or closes the
 * default device. The entry list is expanded several times with different macros, so defining,
 * clearing and resolving cover the same names. LoadOpenAL comes first, then InitOpenAL; on the way
 * out ExitOpenAL has to precede UnloadOpenAL, since it works through the pointers that unloading
 * empties. The library handle and the current context are the state these functions share.
 */
#include "game/sound/OpenAlLibrary.h"

#include "game/sound/QuietSoundLibraries.h"
#include "platform/DynamicLibrary.h"

namespace openal {

// Gives each extern pointer of the header its single definition, for example "LPALENABLE alEnable
// = nullptr;".
#define BLOTVALE_OPENAL_DEFINE(name, type) type name = nullptr;
BLOTVALE_OPENAL_ENTRIES(BLOTVALE_OPENAL_DEFINE)
#undef BLOTVALE_OPENAL_DEFINE

namespace {

// The resolved pointers lead into this library's code, so they are valid only while it stays open.
platform::DynamicLibrary library;

// Symbol lookup yields a plain void*. Nothing checks that Fn matches the function found, so the
// type paired with each name in the entry list has to be right.
template <typename Fn> Fn ToFunction(void* symbol) {
    return reinterpret_cast<Fn>(symbol);
}

void ClearEntries() {
#define BLOTVALE_OPENAL_CLEAR(name, type) name = nullptr;
    BLOTVALE_OPENAL_ENTRIES(BLOTVALE_OPENAL_CLEAR)
#undef BLOTVALE_OPENAL_CLEAR
}

} // namespace

bool LoadOpenAL(const std::string& libraryName) {
    // Starting from an empty state means a failed Open leaves every entry null, with no pointers
    // remaining from a previous library.
    UnloadOpenAL();
    QuietOpenAlLog();
    if (!library.Open(libraryName)) return false;
    // Fetched from the symbol table into a local because the namespace's own alGetProcAddress is
    // still null here; it is filled with the rest further down.
    const auto getProcAddress = ToFunction<LPALGETPROCADDRESS>(library.Symbol("alGetProcAddress"));
    // alGetProcAddress first (it may hand out the library's preferred implementation), dlsym as fallback.
    auto resolve = [&](const char* name) -> void* {
        void* found = getProcAddress ? getProcAddress(name) : nullptr;
        return found ? found : library.Symbol(name);
    };
// #name turns the identifier into the text to look up, so alEnable becomes resolve("alEnable")
// cast to LPALENABLE. A name found neither way stays null and does not make the load fail.
#define BLOTVALE_OPENAL_RESOLVE(name, type) name = ToFunction<type>(resolve(#name));
    BLOTVALE_OPENAL_ENTRIES(BLOTVALE_OPENAL_RESOLVE)
#undef BLOTVALE_OPENAL_RESOLVE
    return true;
}

void UnloadOpenAL() {
    // Emptied before closing, so no entry is left pointing into code that has been unloaded.
    ClearEntries();
    library.Close();
}

bool OpenALLoaded() {
    return library.IsOpen();
}

const char* MissingGameEntry() {
// Expands to a test such as "if (!alGetError) return "alGetError";", so the first missing name in
// this order is the one reported. This list is written by hand, apart from the full entry list: a
// newly used OpenAL function must be added here too, or its absence goes unnoticed until it is
// called.
#define BLOTVALE_OPENAL_CHECK(name)                                                                          \
    if (!name) return #name;
    BLOTVALE_OPENAL_CHECK(alGetError)
    BLOTVALE_OPENAL_CHECK(alGenBuffers)
    BLOTVALE_OPENAL_CHECK(alDeleteBuffers)
    BLOTVALE_OPENAL_CHECK(alBufferData)
    BLOTVALE_OPENAL_CHECK(alGenSources)
    BLOTVALE_OPENAL_CHECK(alDeleteSources)
    BLOTVALE_OPENAL_CHECK(alSourcei)
    BLOTVALE_OPENAL_CHECK(alSourcef)
    BLOTVALE_OPENAL_CHECK(alSourcefv)
    BLOTVALE_OPENAL_CHECK(alGetSourcei)
    BLOTVALE_OPENAL_CHECK(alSourcePlay)
    BLOTVALE_OPENAL_CHECK(alSourcePause)
    BLOTVALE_OPENAL_CHECK(alSourceStop)
    BLOTVALE_OPENAL_CHECK(alListenerfv)
    BLOTVALE_OPENAL_CHECK(alcOpenDevice)
    BLOTVALE_OPENAL_CHECK(alcCreateContext)
    BLOTVALE_OPENAL_CHECK(alcMakeContextCurrent)
    BLOTVALE_OPENAL_CHECK(alcGetCurrentContext)
    BLOTVALE_OPENAL_CHECK(alcGetContextsDevice)
    BLOTVALE_OPENAL_CHECK(alcDestroyContext)
    BLOTVALE_OPENAL_CHECK(alcCloseDevice)
#undef BLOTVALE_OPENAL_CHECK
    return nullptr;
}

bool InitOpenAL() {
    // Also covers the case where no library was loaded: all entries are null then, and the
    // function returns before calling one.
    if (MissingGameEntry()) return false;
    ALCdevice* device = nullptr;
    {
        // The inner braces end this object's life right after the device is opened, so its effect
        // does not extend to the rest of the setup.
        const QuietAlsaErrors quiet;
        device = alcOpenDevice(nullptr);
    }
    if (!device) return false;
    ALCcontext* context = alcCreateContext(device, nullptr);
    // From here on each failure undoes the earlier steps in reverse: the context, if there is one,
    // then the device.
    if (!context) {
        alcCloseDevice(device);
        return false;
    }
    if (alcMakeContextCurrent(context) != ALC_TRUE) {
        alcDestroyContext(context);
        alcCloseDevice(device);
        return false;
    }
    return true;
}

void ExitOpenAL() {
    // After UnloadOpenAL this returns at once, leaving the context and device as they are, which
    // is why it must be called before unloading.
    if (MissingGameEntry()) return;
    ALCcontext* context = alcGetCurrentContext();
    if (!context) return;
    // Asked for while the context still exists; once it is destroyed there is no way left to reach
    // the device from it.
    ALCdevice* device = alcGetContextsDevice(context);
    // A context is destroyed only when it is no longer current.
    alcMakeContextCurrent(nullptr);
    // The context goes before its device because OpenAL will not close a device that still has
    // contexts.
    alcDestroyContext(context);
    if (device) alcCloseDevice(device);
}

} // namespace openal
