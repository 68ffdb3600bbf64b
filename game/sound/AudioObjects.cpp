/*
 * Wraps OpenAL buffers, sources and sounds so that creating, filling and deleting them report
 * failure as AudioError. Buffers and sources each own one OpenAL id and remember whether it was
 * given back, so it is deleted at most once. A sound owns neither: it keeps parameters and flags
 * and passes them on to the source it points to. OpenAL must be loaded and a context current
 * before a buffer or source is constructed, because the constructors call it at once.
 */
#include "game/sound/AudioObjects.h"

#include "game/sound/WavReader.h"

namespace {

// Discards any earlier error, makes the call, and raises the message when the call failed.
template <typename Call> void Checked(const char* message, Call&& call) {
    // OpenAL keeps an error until it is read, so without this read a failure left by an earlier
    // call would be blamed on this one.
    openal::alGetError();
    call();
    if (openal::alGetError() != AL_NO_ERROR) throw AudioError(message);
}

} // namespace

// When this throws, the object was never constructed, so the destructor does not run and no id is
// deleted.
AudioBuffer::AudioBuffer() {
    Checked("Cannot create Buffer", [&] { openal::alGenBuffers(1, &id); });
}

AudioBuffer::~AudioBuffer() {
    // The entry is tested because UnloadOpenAL empties it: a buffer that outlives the library is
    // then destroyed without a call through a null pointer.
    if (!released_ && openal::alDeleteBuffers) openal::alDeleteBuffers(1, &id);
}

void AudioBuffer::Release() {
    if (released_) return;
    // Set before the call, so if the deletion throws, neither the destructor nor a second Release
    // tries it again.
    released_ = true;
    // OpenAL refuses to delete a buffer that is still attached to a source, so the source has to
    // be released or detached first.
    Checked("Cannot delete Buffer", [&] { openal::alDeleteBuffers(1, &id); });
}

void AudioBuffer::LoadWave(const std::string& fileName) {
    openal::WavData wav;
    wav.format = format;
    wav.size = size;
    const openal::WavError error = openal::LoadWavFile(fileName, wav);
    if (error != openal::WavError::None)
        throw AudioError(std::string("Cannot read wave file: ") + openal::WavErrorText(error));
    // The fields change only after the file was read, so a refused file leaves the old values.
    // When OpenAL refuses the data below, they already describe the new file.
    format = wav.format;
    size = wav.size;
    freq = wav.freq;
    Checked("Cannot assign wave data to buffer",
            [&] { openal::alBufferData(id, format, wav.data.data(), size, freq); });
    // alBufferData copies the samples, so the buffer no longer needs the file's data.
    openal::FreeWavData(wav);
}

AudioSource::AudioSource() {
    Checked("Cannot create Source", [&] { openal::alGenSources(1, &id); });
}

// Follows the buffer's rule: no call after Release or once the library's entries have been
// emptied.
AudioSource::~AudioSource() {
    if (!released_ && openal::alDeleteSources) openal::alDeleteSources(1, &id);
}

void AudioSource::Release() {
    if (released_) return;
    // Marked before the call for the same reason as in AudioBuffer::Release: a failed deletion is
    // reported once and not repeated.
    released_ = true;
    Checked("Cannot delete Source", [&] { openal::alDeleteSources(1, &id); });
}

// An id of 0 detaches whatever buffer the source had, which also frees that buffer to be deleted.
void AudioSource::AttachBuffer(ALuint bufferId) {
    openal::alSourcei(id, AL_BUFFER, static_cast<ALint>(bufferId));
}

ALint AudioSource::State() const {
    // The starting value is the answer when the query fails and writes nothing, so a bad source
    // reads as stopped.
    ALint state = AL_STOPPED;
    openal::alGetSourcei(id, AL_SOURCE_STATE, &state);
    return state;
}

// The fields are only stored values until this runs, so a change to pitch or gain is not heard
// before the next call.
void AudioSound::ApplyParams() {
    if (!source) return;
    openal::alSourcef(source->id, AL_PITCH, pitch);
    openal::alSourcef(source->id, AL_GAIN, gain);
    openal::alSourcefv(source->id, AL_POSITION, position);
    openal::alSourcefv(source->id, AL_VELOCITY, velocity);
    // The loop flag belongs to the buffer, so sounds sharing a buffer loop alike. With no buffer,
    // looping is switched off.
    openal::alSourcei(source->id, AL_LOOPING, buffer ? buffer->loop : 0);
}

// The flags record what was asked for and are set even without a source; AudioSource::State tells
// what OpenAL is really doing. A paused source resumes, while one already playing starts over.
void AudioSound::Play() {
    if (source) openal::alSourcePlay(source->id);
    paused = false;
    playing = true;
}

void AudioSound::Stop() {
    playing = false;
    paused = false;
    if (source) openal::alSourceStop(source->id);
}

// playing is left as it was, so a sound paused after Play has both flags set until Play or Stop
// clears paused.
void AudioSound::Pause() {
    paused = true;
    if (source) openal::alSourcePause(source->id);
}
