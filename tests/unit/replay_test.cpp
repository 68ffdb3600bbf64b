// Replay files: what is written reads back as the same run, anything else is refused with the right
// reason; the writer keeps the last run and the quickest win; the watch's commands.
#include "ScratchFolderTest.h"
#include "game/replay/ReplayCodec.h"
#include "game/replay/ReplayWriter.h"
#include "game/replay/WatchControls.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Builds the same run for the same arguments, so a test can compare a decoded copy with it field
// by field. Only timer 3 and hint fade 4 are set; the others keep their defaults. The version
// "0.1" is the one a test must pass to DecodeReplay to get Ok.
Replay SampleRun(int frames, bool finished, float playMs) {
    Replay r;
    r.version = "0.1";
    r.start.level = 7;
    r.start.profile = 2;
    r.start.seed = 123456789;
    r.start.life = 5;
    r.start.playerSize = 3;
    r.start.timers[3] = {.time = 0.25f, .elapsed = 1.5f, .active = true};
    r.start.hintFades[4] = {.state = 2, .alpha = 1};
    r.summary = {.finished = finished, .playMs = playMs};
    // One frame and one pose go in per turn, so both lists have the same length. The fields repeat
    // at different periods: the soldier walks for 30 frames of 50, fires on frames 0, 3, 6 and
    // jumps on the others.
    for (int i = 0; i < frames; ++i) {
        // Frame times that wander like a real machine's, so no column packs to nothing.
        r.frames.push_back({.frameMs = 16.0f + std::sin(static_cast<float>(i)) * 0.731f,
                            .walk = i % 50 < 30 ? 1.0f : 0.0f,
                            .aimX = static_cast<float>(i % 7) * 0.5f,
                            .aimY = -0.25f,
                            .flags = static_cast<uint8_t>(i % 3 == 0 ? kReplayFire : kReplayJump)});
        // x creeps by 0.0371 a frame: frame 0 is at 100, frame 599 at about 122.22.
        r.poses.push_back({.x = 100 + static_cast<float>(i) * 0.0371f,
                           .y = 10.5f,
                           .angle = 12.3f,
                           .speed = 0.8f,
                           .vSpeed = 0,
                           .dir = static_cast<uint8_t>(i % 2),
                           .duck = 0,
                           .parts = {1, 2, 3, static_cast<uint8_t>(i % 8)}});
    }
    return r;
}

// Frame times are compared by their bits, which is stricter than ==: 0.0f and -0.0f would differ
// here, while the other floats would let that pair pass.
bool SameFrame(const ReplayFrame& a, const ReplayFrame& b) {
    return std::bit_cast<uint32_t>(a.frameMs) == std::bit_cast<uint32_t>(b.frameMs) && a.walk == b.walk &&
           a.aimX == b.aimX && a.aimY == b.aimY && a.flags == b.flags;
}

// A file that cannot be opened gives an empty string, which DecodeReplay answers with NotAReplay,
// so a missing file fails the caller's assertion.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

// Goes through the values SampleRun sets away from the defaults, then through each frame and pose.
TEST(ReplayCodec, AWrittenRunReadsBackTheSameRun) {
    const Replay run = SampleRun(600, true, 9600);
    Replay back;
    ASSERT_EQ(DecodeReplay(EncodeReplay(run), "0.1", back), ReplayReading::Ok);
    EXPECT_EQ(back.version, "0.1");
    EXPECT_EQ(back.start.level, 7);
    EXPECT_EQ(back.start.profile, 2);
    EXPECT_EQ(back.start.seed, 123456789u);
    EXPECT_TRUE(back.start.timers[3].active);
    EXPECT_EQ(back.start.timers[3].elapsed, 1.5f);
    EXPECT_EQ(back.start.hintFades[4].state, 2);
    EXPECT_TRUE(back.summary.finished);
    EXPECT_EQ(back.summary.playMs, 9600);
    // These must stop the test on a mismatch, because the loops below index the decoded lists by
    // the original's size.
    ASSERT_EQ(back.frames.size(), run.frames.size());
    ASSERT_EQ(back.poses.size(), run.poses.size());
    // The intents and frame times come back to the bit: a watch plays the same run only then.
    for (size_t i = 0; i < run.frames.size(); ++i)
        EXPECT_TRUE(SameFrame(back.frames[i], run.frames[i])) << "frame " << i;
    for (size_t i = 0; i < run.poses.size(); ++i) {
        // A position may lose a little in the file, up to a thousandth of a unit, unlike the frame
        // times and intents above.
        EXPECT_NEAR(back.poses[i].x, run.poses[i].x, 1e-3f);
        EXPECT_EQ(back.poses[i].dir, run.poses[i].dir);
        // Part 3 is the one SampleRun changes from frame to frame (i % 8), so a column read out of
        // step would show here.
        EXPECT_EQ(back.poses[i].parts[3], run.poses[i].parts[3]);
    }
}

// Each row must get its own reason, not just a refusal: bytes that do not begin like a replay, a
// replay for another version or layout, and one whose content is spoilt.
TEST(ReplayCodec, RefusesWhatIsNotAWholeReplayOfThisVersion) {
    const std::string good = EncodeReplay(SampleRun(300, false, 4800));
    std::string flipped = good;
    // XOR with a nonzero value changes the byte whatever it was, so this copy is sure to differ
    // from the good one.
    flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x5A);
    std::string otherLayout = good;
    // This byte alone turns the answer into OtherVersion, so a changed layout number has to be
    // told apart from damage such as the flipped byte above.
    otherLayout[8] = 9;
    const struct {
        const char* what;
        std::string bytes;
        const char* version;
        ReplayReading expected;
    } cases[] = {
        {"empty", "", "0.1", ReplayReading::NotAReplay},
        {"another file", "PK\x03\x04 not a replay at all", "0.1", ReplayReading::NotAReplay},
        {"another version", good, "0.2", ReplayReading::OtherVersion},
        {"another layout", otherLayout, "0.1", ReplayReading::OtherVersion},
        {"a byte changed", flipped, "0.1", ReplayReading::Damaged},
        {"cut short", good.substr(0, good.size() - 10), "0.1", ReplayReading::Damaged},
        {"header only", good.substr(0, 14), "0.1", ReplayReading::Damaged},
        {"trailing bytes", good + "xyz", "0.1", ReplayReading::Damaged},
    };
    for (const auto& c : cases) {
        Replay out;
        // SampleRun writes level 7, so a 55 that survives shows that a refused replay leaves the
        // caller's object alone, even when the damage lies late in the bytes.
        out.start.level = 55;
        EXPECT_EQ(DecodeReplay(c.bytes, c.version, out), c.expected) << c.what;
        EXPECT_EQ(out.start.level, 55) << c.what << ": filled anyway";
    }
}

TEST(ReplayCodec, AMinuteOfPlayPacksSmall) {
    // 3600 frames of wandering frame times and a walking soldier.
    const size_t bytes = EncodeReplay(SampleRun(3600, true, 60000)).size();
    // The bound is 102400 bytes for 3600 frames, about 28 bytes for a frame together with its
    // pose.
    EXPECT_LT(bytes, 100u * 1024) << bytes;
}

class ReplayWriterTest : public ScratchFolderTest {};

// The rows share the two files, so their order matters: 9000 becomes the best, 9500 leaves it, and
// 8000 replaces it. The lost run of 1000 ms is shorter than any win and still must not count,
// though it does become the last run.
TEST_F(ReplayWriterTest, KeepsTheLastRunAndTheQuickestWin) {
    const std::string last = (dir_ / "sub" / "last").string(), best = (dir_ / "sub" / "best").string();
    const struct {
        const char* what;
        bool finished;
        float playMs;
        float bestAfter; // 0: no best file yet
    } runs[] = {
        {"a run lost", false, 5000, 0},      {"a first win", true, 9000, 9000},
        {"a slower win", true, 9500, 9000},  {"a run lost again", false, 1000, 9000},
        {"a quicker win", true, 8000, 8000},
    };
    for (const auto& run : runs) {
        {
            // A new writer for each run means the time to beat has to come from the best file, not
            // from what an earlier writer remembers.
            ReplayWriter writer;
            writer.Save(
                {.replay = SampleRun(120, run.finished, run.playMs), .lastPath = last, .bestPath = best});
        } // the writer's end waits for its saves
        Replay read;
        ASSERT_EQ(DecodeReplay(ReadAll(last), "0.1", read), ReplayReading::Ok) << run.what;
        EXPECT_EQ(read.summary.playMs, run.playMs) << run.what;
        // Before the first win there must be no best file at all, so there is nothing to decode
        // for this row.
        if (run.bestAfter == 0) {
            EXPECT_FALSE(std::filesystem::exists(best)) << run.what;
            continue;
        }
        ASSERT_EQ(DecodeReplay(ReadAll(best), "0.1", read), ReplayReading::Ok) << run.what;
        EXPECT_EQ(read.summary.playMs, run.bestAfter) << run.what;
    }
}

// The run is a win, so both the last and the best file are due, and each failed save leaves its
// own message.
TEST_F(ReplayWriterTest, ASaveThatFailsIsToldNotLost) {
    // A file where the folder should be.
    std::ofstream(dir_ / "blocked") << "x";
    ReplayWriter writer;
    writer.Save({.replay = SampleRun(10, true, 100),
                 .lastPath = (dir_ / "blocked" / "last").string(),
                 .bestPath = (dir_ / "blocked" / "best").string()});
    // Saving goes on after Save returns, so messages taken before this wait could still be
    // incomplete.
    writer.WaitUntilDone();
    const std::vector<std::string> told = writer.TakeMessages();
    // Stops the test on a wrong count, since told[0] is read next.
    ASSERT_EQ(told.size(), 2u);
    EXPECT_NE(told[0].find("blocked"), std::string::npos) << told[0];
}

// Opening a pipe to read normally blocks until someone opens it to write, and nobody does here, so
// a writer that simply opened the best file would never finish.
TEST_F(ReplayWriterTest, APipeWhereTheBestRunLiesHoldsNothingUp) {
    const std::string best = (dir_ / "best").string();
    ASSERT_EQ(mkfifo(best.c_str(), 0600), 0);
    ReplayWriter writer;
    writer.Save({.replay = SampleRun(10, true, 100), .lastPath = (dir_ / "last").string(), .bestPath = best});
    writer.WaitUntilDone();
    // No best run could be read there, so the win takes its place as a file.
    Replay read;
    // ReadAll would itself block if the pipe were still there, so getting past this line also
    // shows that a plain file replaced it.
    ASSERT_EQ(DecodeReplay(ReadAll(best), "0.1", read), ReplayReading::Ok);
    EXPECT_EQ(read.summary.playMs, 100);
}

// Speeds go 1, 2, 4 and stop at either end. Pausing takes two steps: the command only sets
// pauseAsked and leaves paused false, while playing on clears paused at once. Rows that do not
// pause also check that speed and pause stay as they were.
TEST(WatchControls, CommandsStepThroughSpeedsPauseAndLeave) {
    const struct {
        const char* what;
        WatchCommand command;
        int speedBefore;
        bool pausedBefore, endedBefore;
        int speedAfter;
        bool pausedAfter, pauseAskedAfter, leaves;
    } cases[] = {
        {"faster from 1", WatchCommand::Faster, 1, false, false, 2, false, false, false},
        {"faster from 2", WatchCommand::Faster, 2, false, false, 4, false, false, false},
        {"faster at the top", WatchCommand::Faster, 4, false, false, 4, false, false, false},
        {"slower from 4", WatchCommand::Slower, 4, false, false, 2, false, false, false},
        {"slower at the bottom", WatchCommand::Slower, 1, false, false, 1, false, false, false},
        {"speed key 4", WatchCommand::Speed4, 1, false, false, 4, false, false, false},
        {"pause asks for a still first", WatchCommand::TogglePause, 2, false, false, 2, false, true, false},
        {"pause again plays on", WatchCommand::TogglePause, 2, true, false, 2, false, false, false},
        {"nothing to play on at the end", WatchCommand::TogglePause, 1, false, true, 1, false, false, false},
        {"leave", WatchCommand::Leave, 2, true, false, 2, true, false, true},
    };
    for (const auto& c : cases) {
        WatchState w;
        w.speed = c.speedBefore;
        w.paused = c.pausedBefore;
        w.ended = c.endedBefore;
        // The return value says whether to leave the watch; the other effects are written into the
        // state.
        EXPECT_EQ(ApplyWatchCommand(c.command, w), c.leaves) << c.what;
        EXPECT_EQ(w.speed, c.speedAfter) << c.what;
        EXPECT_EQ(w.paused, c.pausedAfter) << c.what;
        EXPECT_EQ(w.pauseAsked, c.pauseAskedAfter) << c.what;
    }
}

// The state remembers what was held at the previous call, so the calls below form one sequence and
// cannot be reordered: press acts, hold gives None, release gives None and arms the control again,
// the next press acts.
TEST(WatchControls, AHeldControlActsOnce) {
    WatchState w;
    const WatchControlsHeld pause{.pause = true};
    EXPECT_EQ(WatchCommandOf(pause, w), WatchCommand::TogglePause);
    EXPECT_EQ(WatchCommandOf(pause, w), WatchCommand::None);
    EXPECT_EQ(WatchCommandOf({}, w), WatchCommand::None);
    EXPECT_EQ(WatchCommandOf(pause, w), WatchCommand::TogglePause);
    // Leave wins over anything pressed with it.
    EXPECT_EQ(WatchCommandOf({.faster = true, .leave = true}, w), WatchCommand::Leave);
    // The speed keys follow the same rule: the first call with 2 acts, the second sees it still
    // held.
    EXPECT_EQ(WatchCommandOf({.speed = 2}, w), WatchCommand::Speed2);
    EXPECT_EQ(WatchCommandOf({.speed = 2}, w), WatchCommand::None);
}
