#include "SoundTestEnv.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // OpenAL reads its configuration once, when first loaded: set it before any test runs.
    soundtest::ConfigureOpenAL();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Recordings and generated sounds are kept only when asked for, to look at a failure.
    if (!std::getenv("BLOTVALE_KEEP_SOUND_FILES")) {
        std::error_code ec;
        std::filesystem::remove_all(soundtest::ProcessDir(), ec);
    }
    return result;
}
