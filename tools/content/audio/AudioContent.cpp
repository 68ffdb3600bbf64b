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
    std::atomic<std::size_t> next{0};
    std::mutex failMutex;
    std::string failure;
    auto worker = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            std::string err;
            const auto bytes = audio::EncodeWav(jobs[i].render());
            if (!audio::WriteBytes((sfx / (jobs[i].name + ".wav")).string(), bytes, err)) {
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
