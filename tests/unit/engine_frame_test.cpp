/*
 * Runs the engine without a display and checks what one frame does to the clock, frame counter,
 * log, screenshot and FPS text. The tests build their own engines, mostly through HeadlessEngine,
 * which picks the Null back end before it opens a 640 x 480 window. Settings go in first,
 * RenderToScreen or AddToLog then acts on them, and the result is read back from the engine, the
 * disk or the recorded vertices.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/EngineStats.h"
#include "engine_test_support.h"

namespace {

TEST(EngineFrame, FixedFrameTimeAdvancesTickExactly) {
    enginetest::HeadlessEngine h;
    h.engine.SetFixedFrameTime(16.5f);
    const double start = h.engine.GetTick();
    EXPECT_EQ(start, 0.0) << "a fixed clock set before the first frame starts at 0, so runs repeat";
    for (int i = 0; i < 10; ++i) {
        h.engine.Clear();
        h.engine.RenderToScreen();
        EXPECT_FLOAT_EQ(h.engine.GetTimeElapsed(), 16.5f);
    }
    // 16.5 is exact in binary, so ten steps add up to 165.0 with no rounding error.
    EXPECT_DOUBLE_EQ(h.engine.GetTick() - start, 165.0);
    // An absolute count, not a difference: it holds only if the counter stood at 0 when the loop
    // began.
    EXPECT_EQ(engine::GetEngineStats().frames, 10);
}

TEST(EngineFrame, FixedTickDoesNotMoveBetweenFrames) {
    enginetest::HeadlessEngine h;
    h.engine.SetFixedFrameTime(10);
    const double a = h.engine.GetTick();
    const double b = h.engine.GetTick();
    EXPECT_EQ(a, b);
}

TEST(EngineFrame, NullVideoModeIsTheRequestedSize) {
    // HeadlessEngine would already have opened its own 640 x 480 mode, so this test opens a bare
    // engine.
    engine::Engine engine;
    engine.SetVideoBackend(engine::VideoBackend::Null);
    EXPECT_EQ(engine.GetVideoBackend(), engine::VideoBackend::Null);
    EXPECT_TRUE(engine.InitFullscreen("Blotvale", 1680, 1050, 1.0f));
    int w, h, d;
    engine.GetVideoMode(w, h, d);
    EXPECT_EQ(w, 1680);
    EXPECT_EQ(h, 1050);
    EXPECT_EQ(d, 32);
}

TEST(EngineFrame, NullBackEndHasNoScreenshot) {
    enginetest::HeadlessEngine h;
    const std::string path = enginetest::TempDir() + "null_shot.png";
    std::filesystem::remove(path);
    h.engine.RequestScreenshot(path);
    h.engine.RenderToScreen();
    EXPECT_FALSE(h.engine.SaveScreenshot(path));
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(EngineFrame, CloseRequestedIsFalseWithoutAWindow) {
    enginetest::HeadlessEngine h;
    h.engine.DoEvents();
    EXPECT_FALSE(h.engine.CloseRequested());
}

TEST(EngineFrame, LogTruncatesOnFirstWriteUnlessAppending) {
    const std::string path = enginetest::TempDir() + "debug.log";
    // Old text is put there first, so that truncation can be told from plain creation.
    enginetest::WriteFile(path, {'o', 'l', 'd', '\n'});
    {
        enginetest::HeadlessEngine h;
        h.engine.SetLogging(true);
        h.engine.SetDebugFile(path);
        h.engine.AddToLog("_xs :640");
        h.engine.AddToLog("_ys :480");
        // Read while the engine is still alive: the lines must reach the disk at each call, not at
        // shutdown.
        EXPECT_EQ(enginetest::ReadText(path), "_xs :640\n_ys :480\n");
    }
    {
        enginetest::HeadlessEngine h;
        h.engine.SetLogging(true, true);
        h.engine.SetDebugFile(path);
        h.engine.AddToLog("więcej");
        EXPECT_EQ(enginetest::ReadText(path), "_xs :640\n_ys :480\nwięcej\n");
    }
}

TEST(EngineFrame, DisabledOrUnwritableLogIsSilent) {
    const std::string path = enginetest::TempDir() + "off.log";
    std::filesystem::remove(path);
    enginetest::HeadlessEngine h;
    h.engine.SetLogging(false);
    h.engine.SetDebugFile(path);
    h.engine.AddToLog("nothing");
    EXPECT_FALSE(std::filesystem::exists(path));
    // Logging is now on, but the directory is missing, so the failed open must pass without an
    // exception.
    h.engine.SetLogging(true);
    h.engine.SetDebugFile("/nonexistent/dir/debug.log");
    h.engine.AddToLog("still nothing");
    EXPECT_FALSE(std::filesystem::exists("/nonexistent/dir/debug.log"));
}

// The bottom-left corner: the games' panels take the top corners.
TEST(EngineFrame, DisplayFpsDrawsInTheBottomLeftCorner) {
    enginetest::HeadlessEngine h(true);
    h.engine.DisplayFPS(true);
    h.engine.RenderToScreen();
    ASSERT_FALSE(h.recorder->batches.empty());
    // The counter is looked for in the frame's last batch. Y grows downwards, so the bottom strip
    // is 450 to 480.
    for (const engine::Vertex2D& v : h.recorder->batches.back().vertices) {
        EXPECT_LT(v.x, 100.0f);
        EXPECT_GT(v.y, 480.0f - 30);
        EXPECT_LT(v.y, 480.0f);
    }
}

} // namespace
