#pragma once
// Keeps the sound libraries' own lines off the terminal: on a machine without a sound device OpenAL Soft
// and the ALSA library each print several lines while the device is looked for, where the game has one.

namespace openal {

// Lowers OpenAL Soft's log level before the library is loaded, unless the user set one.
void QuietOpenAlLog();

// While it lives, the ALSA library's error lines are dropped (when the library is there at all).
class QuietAlsaErrors {
  public:
    QuietAlsaErrors();
    ~QuietAlsaErrors();
    QuietAlsaErrors(const QuietAlsaErrors&) = delete;
    QuietAlsaErrors& operator=(const QuietAlsaErrors&) = delete;
};

} // namespace openal
