#include "tools/content/audio/AudioContent.h"

#include "gamedata/SoundNames.h"
#include "tools/content/audio/Catalogue.h"
#include "tools/content/audio/SoundList.h"
#include "tools/content/audio/Wav.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace content {

bool GenerateAudio(const std::string& distDir, std::string& error) {
    const std::filesystem::path sfx = std::filesystem::path(distDir) / "sfx";
    std::error_code ec;
    std::filesystem::create_directories(sfx, ec);
    if (ec) {
        error = "cannot create " + sfx.string() + ": " + ec.message();
        return false;
    }

    const std::vector<audio::SoundJob> jobs = audio::BuildCatalogue(error);
    if (jobs.empty()) return false;

    // Files are independent: workers take the next job until none is left; the first failure is kept.
    // The catalogue ends with the long music, so taking it from the back lets the short effects fill the
    // gaps.
    std::atomic<std::size_t> taken{0};
    std::mutex failMutex;
    std::string failure;
    auto worker = [&] {
        for (std::size_t n = taken++; n < jobs.size(); n = taken++) {
            const audio::SoundJob& job = jobs[jobs.size() - 1 - n];
            std::string err;
            const auto bytes = audio::EncodeWav(job.render());
            if (!audio::WriteBytes((sfx / (job.name + ".wav")).string(), bytes, err)) {
                std::lock_guard lock(failMutex);
                if (failure.empty()) failure = err;
            }
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::jthread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back(worker);
    pool.clear();
    if (!failure.empty()) {
        error = failure;
        return false;
    }

    const std::string list = audio::FormatSoundList(gamedata::kSoundList);
    return audio::WriteBytes((sfx / "sound.zqi").string(),
                             std::vector<std::uint8_t>(list.begin(), list.end()), error);
}

} // namespace content
