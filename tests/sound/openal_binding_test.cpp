// The binding: loading the library by name, resolving its entries, and the device start-up.
#include "SoundTestEnv.h"

#include "game/sound/AudioObjects.h"
#include "game/sound/OpenAlLibrary.h"

#include <dlfcn.h>

namespace {

using namespace soundtest;

class OpenALBinding : public SoundTest {
  protected:
    // Also runs after a failed assertion, so no test inherits a loaded library. The device is
    // closed first, while the library's functions can still be called.
    void TearDown() override {
        openal::ExitOpenAL();
        openal::UnloadOpenAL();
    }
};

TEST_F(OpenALBinding, ResolvesEveryEntryOfTheRealLibrary) {
    ASSERT_TRUE(openal::LoadOpenAL(openal::kLibraryName));
    EXPECT_EQ(openal::MissingGameEntry(), nullptr);
    int missing = 0;
// Expands once per listed entry and adds one for each null pointer, so the sum covers the whole
// list.
#define COUNT_MISSING(name, type) missing += openal::name == nullptr ? 1 : 0;
    BLOTVALE_OPENAL_ENTRIES(COUNT_MISSING)
#undef COUNT_MISSING
    EXPECT_EQ(missing, 0);
    ASSERT_TRUE(openal::InitOpenAL());
    EXPECT_NE(openal::alcGetCurrentContext(), nullptr);
}

TEST_F(OpenALBinding, LoadingTwiceStartsFromAFreshLibrary) {
    ASSERT_TRUE(openal::LoadOpenAL(openal::kLibraryName));
    // The second load replaces the first without an unload between; the source made below shows
    // that the new pointers work.
    ASSERT_TRUE(openal::LoadOpenAL(openal::kLibraryName));
    EXPECT_TRUE(openal::OpenALLoaded());
    ASSERT_TRUE(openal::InitOpenAL());
    ALuint id = 0;
    openal::alGenSources(1, &id);
    EXPECT_EQ(openal::alGetError(), AL_NO_ERROR);
    openal::alDeleteSources(1, &id);
}

TEST_F(OpenALBinding, AMissingLibraryLeavesEveryEntryEmpty) {
    ASSERT_TRUE(openal::LoadOpenAL(openal::kLibraryName));
    // Loading a good library first matters: the failed load must clear pointers that were already
    // filled, not just leave empty ones empty.
    EXPECT_FALSE(openal::LoadOpenAL("libblotvale-no-such-openal.so.1"));
    EXPECT_FALSE(openal::OpenALLoaded());
    EXPECT_EQ(openal::alGenBuffers, nullptr);
    EXPECT_STREQ(openal::MissingGameEntry(), "alGetError");
    EXPECT_FALSE(openal::InitOpenAL());
    openal::ExitOpenAL(); // harmless with nothing loaded
}

TEST_F(OpenALBinding, ALibraryWithoutTheEntriesLoadsButCannotStart) {
    // The maths library exists but exports no OpenAL functions, so loading succeeds and start-up
    // has to refuse.
    ASSERT_TRUE(openal::LoadOpenAL("libm.so.6"));
    EXPECT_NE(openal::MissingGameEntry(), nullptr);
    EXPECT_FALSE(openal::InitOpenAL());
}

} // namespace
