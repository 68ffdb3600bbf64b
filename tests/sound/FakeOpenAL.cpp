// A stand-in OpenAL library for the start-up faults a real one cannot be made to show on demand:
// no device (FAKE_NO_DEVICE) or a device whose context fails (FAKE_NO_CONTEXT). It exports every
// entry the game calls and counts the calls that must never come once start-up has failed.
#include <AL/al.h>
#include <AL/alc.h>

namespace {
int forbiddenCalls = 0;
int openDevices = 0;
[[maybe_unused]] char deviceStorage;
} // namespace

#define FAKE_FORBIDDEN ++forbiddenCalls

extern "C" {
__attribute__((visibility("default"))) int FakeOpenALForbiddenCalls() {
    return forbiddenCalls;
}
__attribute__((visibility("default"))) int FakeOpenALOpenDevices() {
    return openDevices;
}

ALenum alGetError() {
    return AL_NO_ERROR;
}
void alGenBuffers(ALsizei, ALuint*) {
    FAKE_FORBIDDEN;
}
void alDeleteBuffers(ALsizei, const ALuint*) {
    FAKE_FORBIDDEN;
}
void alBufferData(ALuint, ALenum, const ALvoid*, ALsizei, ALsizei) {
    FAKE_FORBIDDEN;
}
void alGenSources(ALsizei, ALuint*) {
    FAKE_FORBIDDEN;
}
void alDeleteSources(ALsizei, const ALuint*) {
    FAKE_FORBIDDEN;
}
void alSourcei(ALuint, ALenum, ALint) {
    FAKE_FORBIDDEN;
}
void alSourcef(ALuint, ALenum, ALfloat) {
    FAKE_FORBIDDEN;
}
void alSourcefv(ALuint, ALenum, const ALfloat*) {
    FAKE_FORBIDDEN;
}
void alGetSourcei(ALuint, ALenum, ALint*) {
    FAKE_FORBIDDEN;
}
void alSourcePlay(ALuint) {
    FAKE_FORBIDDEN;
}
void alSourcePause(ALuint) {
    FAKE_FORBIDDEN;
}
void alSourceStop(ALuint) {
    FAKE_FORBIDDEN;
}
void alListenerfv(ALenum, const ALfloat*) {
    FAKE_FORBIDDEN;
}

ALCdevice* alcOpenDevice(const ALCchar*) {
#ifdef FAKE_NO_DEVICE
    return nullptr;
#else
    ++openDevices;
    return reinterpret_cast<ALCdevice*>(&deviceStorage);
#endif
}
ALCcontext* alcCreateContext(ALCdevice*, const ALCint*) {
    return nullptr;
}
ALCboolean alcMakeContextCurrent(ALCcontext*) {
    return ALC_FALSE;
}
ALCcontext* alcGetCurrentContext() {
    return nullptr;
}
ALCdevice* alcGetContextsDevice(ALCcontext*) {
    return nullptr;
}
void alcDestroyContext(ALCcontext*) {}
ALCboolean alcCloseDevice(ALCdevice*) {
    --openDevices;
    return ALC_TRUE;
}
}
