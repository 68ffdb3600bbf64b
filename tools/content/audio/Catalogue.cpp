#include "tools/content/audio/Catalogue.h"

#include "gamedata/SoundNames.h"

#include <cmath>

namespace content::audio {
namespace {

Sound Beep(double hz) {
    Sound s;
    s.samples.resize(4410);
    for (std::size_t i = 0; i < s.samples.size(); ++i)
        s.samples[i] = 0.3f * static_cast<float>(std::sin(2.0 * 3.14159265358979 * hz * i / s.sampleRate));
    return s;
}

} // namespace

std::vector<SoundJob> BuildCatalogue(std::string& /*error*/) {
    std::vector<SoundJob> jobs;
    for (const auto& e : gamedata::kSoundList)
        jobs.push_back({std::string(e.name), [] { return Beep(440.0); }});
    for (int level = 0; level < gamedata::kLevelMusicCount; ++level)
        jobs.push_back(
            {std::string(gamedata::kLevelMusicPrefix) + std::to_string(level), [] { return Beep(220.0); }});
    return jobs;
}

} // namespace content::audio
