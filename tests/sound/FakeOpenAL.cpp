// A stand-in OpenAL library for faults a real one cannot be made to show on demand:
// - FAKE_NO_DEVICE: no device opens;
// - FAKE_NO_CONTEXT: the device opens but its context fails;
// - neither: a working device whose source names run out after FAKE_OPENAL_SOURCE_LIMIT (environment).
// It exports every entry the game calls. After a failed start-up any call but the start-up's own is
// counted as forbidden.
#include <AL/al.h>
#include <AL/alc.h>
#include <cstdlib>

namespace {

// Source names run from 1 to this number; state has one element more because name 0 is never given
// out.
constexpr int kMaxNames = 256;
int forbiddenCalls = 0;
int openDevices = 0;
// True only while a context is current, so calls made after the context is cleared are counted as
// well as those before start-up.
bool started = false;
ALenum error = AL_NO_ERROR;
int sourceLimit = 0;
ALuint sourcesMade = 0;
ALuint buffersMade = 0;
ALint state[kMaxNames + 1] = {};
// Only the addresses of these two are used, as non-null handles. A build with FAKE_NO_CONTEXT
// never refers to the second.
[[maybe_unused]] char deviceStorage;
[[maybe_unused]] char contextStorage;
ALCcontext* current = nullptr;

void Touch() {
    if (!started) ++forbiddenCalls;
}

ALint* StateOf(ALuint source) {
    return source >= 1 && source <= kMaxNames ? &state[source] : nullptr;
}

void SetState(ALuint source, ALint value) {
    Touch();
    if (ALint* s = StateOf(source)) *s = value;
}

} // namespace

extern "C" {
__attribute__((visibility("default"))) int FakeOpenALForbiddenCalls() {
    return forbiddenCalls;
}
__attribute__((visibility("default"))) int FakeOpenALOpenDevices() {
    return openDevices;
}

// Reading the error clears it, as in OpenAL. It does not call Touch, so it is never counted as
// forbidden.
ALenum alGetError() {
    const ALenum e = error;
    error = AL_NO_ERROR;
    return e;
}
void alGenBuffers(ALsizei n, ALuint* ids) {
    Touch();
    for (ALsizei i = 0; i < n; ++i)
        ids[i] = ++buffersMade;
}
void alDeleteBuffers(ALsizei, const ALuint*) {
    Touch();
}
void alBufferData(ALuint, ALenum, const ALvoid*, ALsizei, ALsizei) {
    Touch();
}
// Checks the limit before each name: with a limit of 3, a request for 5 fills ids[0] to ids[2],
// then sets the error and leaves the rest untouched. Deleting gives no names back, so the limit
// covers all sources ever made.
void alGenSources(ALsizei n, ALuint* ids) {
    Touch();
    for (ALsizei i = 0; i < n; ++i) {
        if (static_cast<int>(sourcesMade) >= sourceLimit || sourcesMade >= kMaxNames) {
            error = AL_OUT_OF_MEMORY;
            return;
        }
        ids[i] = ++sourcesMade;
        state[ids[i]] = AL_INITIAL;
    }
}
void alDeleteSources(ALsizei, const ALuint*) {
    Touch();
}
void alSourcei(ALuint, ALenum, ALint) {
    Touch();
}
void alSourcef(ALuint, ALenum, ALfloat) {
    Touch();
}
void alSourcefv(ALuint, ALenum, const ALfloat*) {
    Touch();
}
// Answers every query with the play state, whichever property is asked for. No time passes here: a
// playing source stays so until it is paused or stopped.
void alGetSourcei(ALuint source, ALenum, ALint* value) {
    Touch();
    const ALint* s = StateOf(source);
    *value = s ? *s : AL_STOPPED;
}
void alSourcePlay(ALuint source) {
    SetState(source, AL_PLAYING);
}
void alSourcePause(ALuint source) {
    SetState(source, AL_PAUSED);
}
void alSourceStop(ALuint source) {
    SetState(source, AL_STOPPED);
}
void alListenerfv(ALenum, const ALfloat*) {
    Touch();
}

ALCdevice* alcOpenDevice(const ALCchar*) {
#ifdef FAKE_NO_DEVICE
    return nullptr;
#else
    const char* limit = std::getenv("FAKE_OPENAL_SOURCE_LIMIT");
    // Without the variable the limit is 0, and the first request for a source fails.
    sourceLimit = limit ? std::atoi(limit) : 0;
    ++openDevices;
    return reinterpret_cast<ALCdevice*>(&deviceStorage);
#endif
}
ALCcontext* alcCreateContext(ALCdevice*, const ALCint*) {
#ifdef FAKE_NO_CONTEXT
    return nullptr;
#else
    return reinterpret_cast<ALCcontext*>(&contextStorage);
#endif
}
ALCboolean alcMakeContextCurrent(ALCcontext* context) {
    current = context;
    started = context != nullptr;
    return ALC_TRUE;
}
ALCcontext* alcGetCurrentContext() {
    return current;
}
ALCdevice* alcGetContextsDevice(ALCcontext* context) {
    return context ? reinterpret_cast<ALCdevice*>(&deviceStorage) : nullptr;
}
void alcDestroyContext(ALCcontext*) {}
ALCboolean alcCloseDevice(ALCdevice*) {
    // Balances the count from alcOpenDevice, so a device left open after a failed context shows as
    // 1.
    --openDevices;
    return ALC_TRUE;
}
}
