#pragma once
// Thin objects over OpenAL: one buffer filled from a WAV file, one source, and one playable sound
// that refers to a buffer and the source it plays on. Failing OpenAL calls raise AudioError with a fixed
// message; destruction cannot raise in C++, so deletion is the explicit Release() and the destructor
// only cleans up quietly what was not released.
#include "game/sound/OpenAlLibrary.h"

#include <cstdint>
#include <stdexcept>
#include <string>

class AudioError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class AudioBuffer {
  public:
    AudioBuffer(); // "Cannot create Buffer"
    ~AudioBuffer();
    AudioBuffer(const AudioBuffer&) = delete;
    AudioBuffer& operator=(const AudioBuffer&) = delete;

    void Release(); // "Cannot delete Buffer"
    // Fills the buffer from a WAV file (loop untouched). A file the reader refuses raises
    // "Cannot read wave file: <reason>"; data OpenAL refuses, "Cannot assign wave data to buffer".
    void LoadWave(const std::string& fileName);

    ALuint id = 0;
    std::int32_t format = 0;
    std::int32_t size = 0;
    std::int32_t freq = 0;
    std::int32_t loop = 0;

  private:
    bool released_ = false;
};

class AudioSource {
  public:
    AudioSource(); // "Cannot create Source"
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    void Release(); // "Cannot delete Source"
    void AttachBuffer(ALuint bufferId);
    // AL_PLAYING, AL_PAUSED, AL_STOPPED or AL_INITIAL.
    ALint State() const;

    ALuint id = 0;

  private:
    bool released_ = false;
};

class AudioSound {
  public:
    // Applies pitch, gain, position, velocity and the buffer's loop flag to the source.
    void ApplyParams();
    void Play();
    void Stop();
    void Pause();

    float position[3] = {0, 0, 0};
    float velocity[3] = {0, 0, 0};
    AudioBuffer* buffer = nullptr; // not owned
    AudioSource* source = nullptr; // not owned
    float pitch = 1.0f;
    float gain = 1.0f;
    // Set from Play until Stop; a sound that ends by itself keeps it.
    bool playing = false;
    bool paused = false;
};
