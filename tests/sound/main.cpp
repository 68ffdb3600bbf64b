#include "SoundTestEnv.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // OpenAL reads its configuration once, when first loaded: set it before any test runs.
    soundtest::ConfigureOpenAL();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
