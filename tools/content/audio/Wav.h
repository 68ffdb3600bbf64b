#pragma once
// 16-bit PCM WAV encoding of a mono sound.

#include "tools/content/audio/Sound.h"

#include <cstdint>
#include <string>
#include <vector>

namespace content::audio {

// The complete file: RIFF header, "fmt " chunk (PCM, 1 channel, 16 bits) and "data" chunk.
std::vector<std::uint8_t> EncodeWav(const Sound& sound);

// Writes bytes to path; on failure fills error and returns false.
bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error);

} // namespace content::audio
