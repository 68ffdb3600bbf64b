#include "game/sound/QuietSoundLibraries.h"

#include "platform/DynamicLibrary.h"

#include <cstdlib>

namespace openal {

namespace {

// snd_lib_error_handler_t of <alsa/error.h>, declared here: the game does not link ALSA.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt,
                                  ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void DropAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The same copy OpenAL Soft opens later, so the handler set here is the one it meets.
platform::DynamicLibrary alsa;

SetAlsaErrorHandler AlsaSetter() {
    if (!alsa.IsOpen() && !alsa.Open("libasound.so.2")) return nullptr;
    return reinterpret_cast<SetAlsaErrorHandler>(alsa.Symbol("snd_lib_error_set_handler"));
}

} // namespace

void QuietOpenAlLog() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
}

QuietAlsaErrors::QuietAlsaErrors() {
    if (const SetAlsaErrorHandler set = AlsaSetter()) set(DropAlsaError);
}

QuietAlsaErrors::~QuietAlsaErrors() {
    // nullptr puts ALSA's own handler back for whoever uses the library after us.
    if (const SetAlsaErrorHandler set = AlsaSetter()) set(nullptr);
}

} // namespace openal
