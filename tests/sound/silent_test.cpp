// Without OpenAL, a device or a context the game runs silently: one log line, and every operation
// is a no-op that never calls into the library.
#include "SoundSystemFixture.h"

#include <cstdlib>

#include <dlfcn.h>

namespace {

using namespace soundtest;

// Reads a counter from a fake library already in the process. RTLD_NOLOAD prevents loading a new
// copy, whose untouched counters would pass the test for nothing. A missing library or function
// gives -1, which fails the comparison with 0.
int FakeCounter(const char* library, const char* counter) {
    void* handle = ::dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    if (!handle) return -1;
    auto* read = reinterpret_cast<int (*)()>(::dlsym(handle, counter));
    // Called before the handle is closed, since the function pointer may not outlive it.
    const int value = read ? read() : -1;
    ::dlclose(handle);
    return value;
}

TEST_F(SoundSystemTest, WithoutOpenALEveryOperationIsANoOp) {
    AddTone("shoot");
    AddTone("music_level1");
    WriteList("[1]\nname=shoot\n");
    struct Case {
        const char* library;
        const char* reason;
        bool fake;
    };
    // Four ways to fail, in start-up order: no library, a library without the functions, no
    // device, no context. The last two share one message.
    const Case cases[] = {
        {"libblotvale-no-such-openal.so.1",
         "brak biblioteki libblotvale-no-such-openal.so.1 - gra bez dzwieku", false},
        {"libm.so.6", "biblioteka libm.so.6 bez funkcji alGetError - gra bez dzwieku", false},
        {FAKE_OPENAL_NODEVICE, "OpenAL: brak urzadzenia lub kontekstu dzwieku - gra bez dzwieku", true},
        {FAKE_OPENAL_NOCONTEXT, "OpenAL: brak urzadzenia lub kontekstu dzwieku - gra bez dzwieku", true},
    };
    for (const Case& c : cases) {
        // The log is shared by all cases, and each one expects exactly one line.
        logLines.clear();
        {
            // The inner block destroys the sound system before the counters are read, so they
            // include its shutdown and a device left open would show.
            auto sound = Start(c.library);
            EXPECT_FALSE(sound->Ready()) << c.library;
            ASSERT_EQ(logLines.size(), 1u) << c.library;
            EXPECT_EQ(logLines[0], c.reason);
            sound->LoadSound("music_level1", true, 0.7f, 1.0f, true);
            sound->Play("shoot");
            sound->PlayIndex(1);
            sound->FadeIn("music_level1", 1.0f);
            sound->FadeOut("shoot", true);
            sound->Stop("shoot");
            sound->StopIndex(1);
            sound->Update(16, 8, "music_level1");
            sound->StopAll();
            sound->UnloadSound("music_level1");
            sound->DropLastEntry();
            EXPECT_FALSE(sound->IsPlaying("shoot"));
            EXPECT_FALSE(sound->IsFadingOut("shoot"));
            EXPECT_EQ(sound->FindFreeSource(), -1);
            // The list names a sound whose file exists, so zero entries means loading was never
            // attempted, not that it failed.
            EXPECT_EQ(sound->Count(), 0);
            EXPECT_EQ(sound->PoolSize(), 0);
        }
        // Only the fake libraries export these counters.
        if (c.fake) {
            EXPECT_EQ(FakeCounter(c.library, "FakeOpenALForbiddenCalls"), 0) << c.library;
            EXPECT_EQ(FakeCounter(c.library, "FakeOpenALOpenDevices"), 0) << c.library;
        }
    }
}

} // namespace

namespace {

using namespace soundtest;

// The pool stops at the first source OpenAL refuses; the game plays on with what it has.
TEST_F(SoundSystemTest, APoolThatRunsShortKeepsTheSourcesItMade) {
    for (const char* name : {"a", "b", "c", "d"})
        AddTone(name);
    WriteList("[1]\nname=a\n[2]\nname=b\n[3]\nname=c\n[4]\nname=d\n");
    struct Case {
        int limit;
        const char* poolLine;
    };
    // Four sounds against three sources lose one request; against none they lose all four.
    const Case cases[] = {{3, "source max3"}, {0, "source max0"}};
    for (const Case& c : cases) {
        ::setenv("FAKE_OPENAL_SOURCE_LIMIT", std::to_string(c.limit).c_str(), 1);
        logLines.clear();
        auto sound = Start(FAKE_OPENAL_FEWSOURCES);
        ASSERT_TRUE(sound->Ready());
        EXPECT_EQ(sound->PoolSize(), c.limit);
        // With limit 3 the fourth attempt is logged and refused, and a fifth must not follow.
        EXPECT_TRUE(Logged("tworze sourca" + std::to_string(c.limit + 1)));
        EXPECT_FALSE(Logged("tworze sourca" + std::to_string(c.limit + 2)));
        EXPECT_EQ(CountLogged("blad!!"), 1);
        EXPECT_TRUE(Logged(c.poolLine));
        ASSERT_EQ(sound->Count(), 4);
        for (const char* name : {"a", "b", "c", "d"})
            sound->Play(name);
        EXPECT_EQ(BusySlots(*sound), c.limit);
        EXPECT_EQ(CountLogged("UWAGA !! BRAK SOURCA dla pliku"), 4 - c.limit);
        // The number is the sound's entry, not a slot. Entry 4 is played last, so it is dropped
        // under both limits.
        EXPECT_TRUE(Logged("UWAGA !! BRAK SOURCA dla pliku4"));
        sound->Update(0, 1, "");
        sound->StopAll();
        EXPECT_EQ(BusySlots(*sound), 0);
    }
    ::unsetenv("FAKE_OPENAL_SOURCE_LIMIT");
}

} // namespace
