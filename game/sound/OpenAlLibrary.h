/*
 * Declares OpenAL as a table of pointers generated from one list of names and types, together with
 * the functions that fill, check and empty it. Adding a line to the list is enough to have an
 * entry declared, defined, resolved and cleared; MissingGameEntry keeps its own shorter list of
 * what the game cannot do without. A caller loads the library, opens the device with InitOpenAL,
 * and only then uses the entries. Shutdown runs the other way, ExitOpenAL before UnloadOpenAL. The
 * entries share their names with the functions of the AL headers, so code outside the namespace
 * writes openal:: before them.
 */
#pragma once
// Binding to OpenAL, loaded at run time by name so the game starts (silently) on a machine without it.
// Every entry point is a function pointer in this namespace; an entry the library lacks stays empty.
#include "game/sound/WavReader.h" // the WAV reader belongs to this unit: LoadWavFile, LoadWavStream, FreeWavData

#include <AL/al.h>
#include <AL/alc.h>
#include <string>

namespace openal {

// The whole OpenAL 1.1 core and context set: X(name, pointer type).
#define BLOTVALE_OPENAL_ENTRIES(X)                                                                           \
    X(alEnable, LPALENABLE)                                                                                  \
    X(alDisable, LPALDISABLE)                                                                                \
    X(alIsEnabled, LPALISENABLED)                                                                            \
    X(alGetString, LPALGETSTRING)                                                                            \
    X(alGetBooleanv, LPALGETBOOLEANV)                                                                        \
    X(alGetIntegerv, LPALGETINTEGERV)                                                                        \
    X(alGetFloatv, LPALGETFLOATV)                                                                            \
    X(alGetDoublev, LPALGETDOUBLEV)                                                                          \
    X(alGetBoolean, LPALGETBOOLEAN)                                                                          \
    X(alGetInteger, LPALGETINTEGER)                                                                          \
    X(alGetFloat, LPALGETFLOAT)                                                                              \
    X(alGetDouble, LPALGETDOUBLE)                                                                            \
    X(alGetError, LPALGETERROR)                                                                              \
    X(alIsExtensionPresent, LPALISEXTENSIONPRESENT)                                                          \
    X(alGetProcAddress, LPALGETPROCADDRESS)                                                                  \
    X(alGetEnumValue, LPALGETENUMVALUE)                                                                      \
    X(alListenerf, LPALLISTENERF)                                                                            \
    X(alListener3f, LPALLISTENER3F)                                                                          \
    X(alListenerfv, LPALLISTENERFV)                                                                          \
    X(alListeneri, LPALLISTENERI)                                                                            \
    X(alListener3i, LPALLISTENER3I)                                                                          \
    X(alListeneriv, LPALLISTENERIV)                                                                          \
    X(alGetListenerf, LPALGETLISTENERF)                                                                      \
    X(alGetListener3f, LPALGETLISTENER3F)                                                                    \
    X(alGetListenerfv, LPALGETLISTENERFV)                                                                    \
    X(alGetListeneri, LPALGETLISTENERI)                                                                      \
    X(alGetListener3i, LPALGETLISTENER3I)                                                                    \
    X(alGetListeneriv, LPALGETLISTENERIV)                                                                    \
    X(alGenSources, LPALGENSOURCES)                                                                          \
    X(alDeleteSources, LPALDELETESOURCES)                                                                    \
    X(alIsSource, LPALISSOURCE)                                                                              \
    X(alSourcef, LPALSOURCEF)                                                                                \
    X(alSource3f, LPALSOURCE3F)                                                                              \
    X(alSourcefv, LPALSOURCEFV)                                                                              \
    X(alSourcei, LPALSOURCEI)                                                                                \
    X(alSource3i, LPALSOURCE3I)                                                                              \
    X(alSourceiv, LPALSOURCEIV)                                                                              \
    X(alGetSourcef, LPALGETSOURCEF)                                                                          \
    X(alGetSource3f, LPALGETSOURCE3F)                                                                        \
    X(alGetSourcefv, LPALGETSOURCEFV)                                                                        \
    X(alGetSourcei, LPALGETSOURCEI)                                                                          \
    X(alGetSource3i, LPALGETSOURCE3I)                                                                        \
    X(alGetSourceiv, LPALGETSOURCEIV)                                                                        \
    X(alSourcePlayv, LPALSOURCEPLAYV)                                                                        \
    X(alSourceStopv, LPALSOURCESTOPV)                                                                        \
    X(alSourceRewindv, LPALSOURCEREWINDV)                                                                    \
    X(alSourcePausev, LPALSOURCEPAUSEV)                                                                      \
    X(alSourcePlay, LPALSOURCEPLAY)                                                                          \
    X(alSourceStop, LPALSOURCESTOP)                                                                          \
    X(alSourceRewind, LPALSOURCEREWIND)                                                                      \
    X(alSourcePause, LPALSOURCEPAUSE)                                                                        \
    X(alSourceQueueBuffers, LPALSOURCEQUEUEBUFFERS)                                                          \
    X(alSourceUnqueueBuffers, LPALSOURCEUNQUEUEBUFFERS)                                                      \
    X(alGenBuffers, LPALGENBUFFERS)                                                                          \
    X(alDeleteBuffers, LPALDELETEBUFFERS)                                                                    \
    X(alIsBuffer, LPALISBUFFER)                                                                              \
    X(alBufferData, LPALBUFFERDATA)                                                                          \
    X(alBufferf, LPALBUFFERF)                                                                                \
    X(alBuffer3f, LPALBUFFER3F)                                                                              \
    X(alBufferfv, LPALBUFFERFV)                                                                              \
    X(alBufferi, LPALBUFFERI)                                                                                \
    X(alBuffer3i, LPALBUFFER3I)                                                                              \
    X(alBufferiv, LPALBUFFERIV)                                                                              \
    X(alGetBufferf, LPALGETBUFFERF)                                                                          \
    X(alGetBuffer3f, LPALGETBUFFER3F)                                                                        \
    X(alGetBufferfv, LPALGETBUFFERFV)                                                                        \
    X(alGetBufferi, LPALGETBUFFERI)                                                                          \
    X(alGetBuffer3i, LPALGETBUFFER3I)                                                                        \
    X(alGetBufferiv, LPALGETBUFFERIV)                                                                        \
    X(alDopplerFactor, LPALDOPPLERFACTOR)                                                                    \
    X(alDopplerVelocity, LPALDOPPLERVELOCITY)                                                                \
    X(alSpeedOfSound, LPALSPEEDOFSOUND)                                                                      \
    X(alDistanceModel, LPALDISTANCEMODEL)                                                                    \
    X(alcCreateContext, LPALCCREATECONTEXT)                                                                  \
    X(alcMakeContextCurrent, LPALCMAKECONTEXTCURRENT)                                                        \
    X(alcProcessContext, LPALCPROCESSCONTEXT)                                                                \
    X(alcSuspendContext, LPALCSUSPENDCONTEXT)                                                                \
    X(alcDestroyContext, LPALCDESTROYCONTEXT)                                                                \
    X(alcGetCurrentContext, LPALCGETCURRENTCONTEXT)                                                          \
    X(alcGetContextsDevice, LPALCGETCONTEXTSDEVICE)                                                          \
    X(alcOpenDevice, LPALCOPENDEVICE)                                                                        \
    X(alcCloseDevice, LPALCCLOSEDEVICE)                                                                      \
    X(alcGetError, LPALCGETERROR)                                                                            \
    X(alcIsExtensionPresent, LPALCISEXTENSIONPRESENT)                                                        \
    X(alcGetProcAddress, LPALCGETPROCADDRESS)                                                                \
    X(alcGetEnumValue, LPALCGETENUMVALUE)                                                                    \
    X(alcGetString, LPALCGETSTRING)                                                                          \
    X(alcGetIntegerv, LPALCGETINTEGERV)                                                                      \
    X(alcCaptureOpenDevice, LPALCCAPTUREOPENDEVICE)                                                          \
    X(alcCaptureCloseDevice, LPALCCAPTURECLOSEDEVICE)                                                        \
    X(alcCaptureStart, LPALCCAPTURESTART)                                                                    \
    X(alcCaptureStop, LPALCCAPTURESTOP)                                                                      \
    X(alcCaptureSamples, LPALCCAPTURESAMPLES)

// extern makes this a declaration only, so all files that include the header share the one pointer
// defined in OpenAlLibrary.cpp; without it each of them would define its own and the link would
// fail on duplicates. The type has to be the pointer type the AL headers give for that function,
// because the resolved address is cast to it unchecked and arguments are passed accordingly.
#define BLOTVALE_OPENAL_DECLARE(name, type) extern type name;
BLOTVALE_OPENAL_ENTRIES(BLOTVALE_OPENAL_DECLARE)
#undef BLOTVALE_OPENAL_DECLARE

inline constexpr const char* kLibraryName = "libopenal.so.1";

// Frees a library loaded before, loads the named one and resolves every entry: through alGetProcAddress
// when the library has it, else through the symbol table. True once the library is loaded.
bool LoadOpenAL(const std::string& libraryName);
// Closes the library and empties every entry.
void UnloadOpenAL();
// Tells only that the library is open. It can be true while entries are missing and before any
// device or context exists, so it does not show that sound can be played: InitOpenAL's result
// answers that, and MissingGameEntry names an entry that is absent.
bool OpenALLoaded();
// The name of the first entry the game calls that the library left empty, or nullptr when all are there.
const char* MissingGameEntry();

// Opens the default device, a context on it and makes it current. Unlike a bare binding it reports
// failure (and leaves nothing open), so the caller can run silently instead of calling into nothing.
bool InitOpenAL();
// Destroys the current context and closes its device; harmless when none is current.
void ExitOpenAL();

} // namespace openal
