// Recording a played frame allocates nothing: the run's frames are reserved when the level starts. Every
// C++ allocation of the program is counted while the frames are recorded (hence a program of its own).
#include <gtest/gtest.h>

#include "CountingNew.h"

#include "game/GameState.h"
#include "game/replay/ReplayRecorder.h"

namespace {

using alloctest::allocations;
using alloctest::counting;

TEST(ReplayFrame, RecordingAPlayedFrameAllocatesNothing) {
    ResetGameState();
    BeginRecording();
    game.frameTime = 16.5f;
    counting = true;
    for (int i = 0; i < 5000; ++i) {
        game.player.intent.walk = static_cast<float>(i % 3) - 1;
        game.player.x = static_cast<float>(i) * 0.01f;
        RecordLevelFrame();
    }
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(game.replay.recorded.frames.size(), 5000u);
    EXPECT_EQ(game.replay.recorded.poses.size(), 5000u);
    EXPECT_FLOAT_EQ(game.replay.recorded.poses.back().x, 49.99f);
}

} // namespace
