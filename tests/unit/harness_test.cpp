/*
 * Checks how scripts and command lines are read and what the harness does with them. ParseScript
 * turns lines of text into events sorted by frame, and ParseHarnessOptions fills the
 * HarnessOptions from which a Harness is built; the harness is opened before frame times are
 * reported to it. TraceLine reads the global game state, so its test resets that state before and
 * after. Tests of bad input check the error text as well as the false result.
 */
#include "engine/PadControls.h"
#include "game/GameState.h"
#include "game/shell/Harness.h"
#include "game/shell/Usage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <sstream>

namespace {

// The one event a line makes; a failure (and an empty event) when it makes none or more.
ScriptEvent OneEvent(const char* line) {
    std::vector<ScriptEvent> events;
    std::string error;
    EXPECT_TRUE(ParseScript(line, events, error)) << line << ": " << error;
    EXPECT_EQ(events.size(), 1u) << line;
    // The EXPECT above does not stop the test, so an empty event is returned rather than indexing
    // a vector that may have no elements.
    return events.size() == 1 ? events[0] : ScriptEvent{};
}

TEST(HarnessTest, ScriptEventsAreReadAndOrderedByFrame) {
    std::vector<ScriptEvent> events;
    std::string error;
    // The comment and the blank line make no event, which leaves seven. Sorted by frame they run
    // 2, 3, 5, 6, 10, 10, 11, so the key pair of frame 10 lands at indexes 4 and 5.
    ASSERT_TRUE(ParseScript("# walk right\n10 key down 205\n\n3 mouse move -4 7\n10 key up 205\n"
                            "2 mouse at 100 200\n5 mouse down 1\n6 mouse up 3\n11 sync\n",
                            events, error))
        << error;
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(events[0].frame, 2);
    EXPECT_EQ(events[0].kind, ScriptEvent::Kind::MouseAt);
    EXPECT_EQ(events[1].kind, ScriptEvent::Kind::MouseMove);
    EXPECT_EQ(events[1].a, -4);
    EXPECT_EQ(events[1].b, 7);
    // A sort that swapped equal frames would release the key before pressing it and leave it held
    // down.
    EXPECT_EQ(events[4].kind, ScriptEvent::Kind::KeyDown); // same frame keeps the file's order
    EXPECT_EQ(events[5].kind, ScriptEvent::Kind::KeyUp);
    EXPECT_EQ(events[5].a, 205);
    EXPECT_EQ(events[6].kind, ScriptEvent::Kind::Sync);
}

// A pointer number of any size is taken, held at the int limits.
TEST(HarnessTest, HugePointerNumbersSaturate) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    // The rows go from the exact int limits to one step past them, then beyond 64 bits, then to
    // the 64-bit limits. A plain narrowing cast would turn 9223372036854775807 into -1 instead of
    // the largest int.
    const struct {
        const char* line;
        int a, b;
    } cases[] = {
        {"1 mouse move 2147483647 -2147483648", kMax, kMin},
        {"1 mouse move 2147483648 -2147483649", kMax, kMin},
        {"1 mouse move 99999999999999999999999 -99999999999999999999999", kMax, kMin},
        {"1 mouse at -9223372036854775808 9223372036854775807", kMin, kMax},
        {"1 mouse move +12 -0", 12, 0},
    };
    for (const auto& c : cases) {
        const ScriptEvent e = OneEvent(c.line);
        EXPECT_EQ(e.a, c.a) << c.line;
        EXPECT_EQ(e.b, c.b) << c.line;
    }
}

TEST(HarnessTest, BadScriptLinesAreRejectedWithTheLine) {
    // Besides unknown words and wrong counts, this covers a mouse button above 3, a negative
    // frame, and numbers that are only partly digits, such as 1e9, 5x and a lone minus.
    const char* bad[] = {"x key down 1",       "1 key press 1",   "1 mouse down 4",   "1 key down",
                         "1 mouse move 1",     "-1 key down 1",   "1 key down 2 3",   "1 sync 2",
                         "1 mouse move 1e9 0", "1 mouse at 5x 1", "1 mouse move - 1", "1 mouse at 1 2 3"};
    for (const char* line : bad) {
        std::vector<ScriptEvent> events;
        std::string error;
        EXPECT_FALSE(ParseScript(line, events, error)) << line;
        EXPECT_NE(error.find("line 1"), std::string::npos) << line;
    }
}

TEST(HarnessTest, PadLinesNameSdlControlsInAnyCaseAndBadOnesAreRejected) {
    using K = ScriptEvent::Kind;
    // What a holds depends on the kind: the pad's make for an attach, the number of the button or
    // axis for the others, and 0 for a detach. A line that names no pad means pad 1, and an attach
    // without a make means Xbox.
    struct Good {
        const char* line;
        K kind;
        int pad, a;
        // Only axis lines carry a value, so the other rows leave it at 0.
        float value = 0;
    };
    const Good good[] = {
        {"5 pad attach", K::PadAttach, 1, static_cast<int>(engine::PadKind::Xbox)},
        {"5 pad 2 attach playstation", K::PadAttach, 2, static_cast<int>(engine::PadKind::PlayStation)},
        {"5 pad detach", K::PadDetach, 1, 0},
        {"5 pad button down A", K::PadButtonDown, 1, engine::kPadA},
        {"5 pad 3 button up dpleft", K::PadButtonUp, 3, engine::kPadDpadLeft},
        {"5 pad axis RIGHTX 0.8", K::PadAxis, 1, engine::kPadRightX, 0.8f},
        {"5 pad axis leftx -1", K::PadAxis, 1, engine::kPadLeftX, -1},
        {"5 pad 4 axis RightTrigger 1", K::PadAxis, 4, engine::kPadRightTrigger, 1},
    };
    for (const Good& g : good) {
        const ScriptEvent e = OneEvent(g.line);
        EXPECT_EQ(e.kind, g.kind) << g.line;
        EXPECT_EQ(e.pad, g.pad) << g.line;
        EXPECT_EQ(e.a, g.a) << g.line;
        EXPECT_FLOAT_EQ(e.value, g.value) << g.line;
    }
    // Pads run from 1 to 4. A trigger refuses values below 0, while a stick goes down to -1, and
    // 1.5 is too much for an axis. Buttons and axes have separate names, so leftx is no button and
    // a is no axis. "nan" needs its own case because common float parsers accept it.
    const char* bad[] = {"5 pad",
                         "5 pad plug",
                         "5 pad 5 attach",
                         "5 pad 0 detach",
                         "5 pad attach sega",
                         "5 pad detach now",
                         "5 pad button down",
                         "5 pad button press a",
                         "5 pad button down z",
                         "5 pad button down leftx",
                         "5 pad axis a 0.5",
                         "5 pad axis leftx",
                         "5 pad axis leftx 1.5",
                         "5 pad axis lefttrigger -0.5",
                         "5 pad axis -leftx 0.5",
                         "5 pad axis rightx nan",
                         "5 pad axis rightx 0.5x",
                         "5 pad button up a b"};
    for (const char* line : bad) {
        std::vector<ScriptEvent> events;
        std::string error;
        EXPECT_FALSE(ParseScript(line, events, error)) << line;
        // The message must repeat the line in full, so that it can be found in a long script.
        EXPECT_NE(error.find(std::string("line 1 not understood: ") + line), std::string::npos) << error;
    }
}

TEST(HarnessTest, OptionsAreParsedAndBadOnesRefused) {
    const char* argv[] = {"blotvale",    "--video", "null",    "--frames", "60",        "--frame-ms",
                          "16",          "--seed",  "7",       "--level",  "3",         "--screenshot",
                          "59:shot.png", "--trace", "t.jsonl", "--bench",  "--god-mode"};
    HarnessOptions o;
    std::string error;
    // The 17 is the number of entries in argv and has to be changed along with the list.
    ASSERT_TRUE(ParseHarnessOptions(17, argv, o, error)) << error;
    EXPECT_TRUE(o.nullVideo);
    EXPECT_EQ(o.frames, 60);
    EXPECT_FLOAT_EQ(o.frameMs, 16);
    EXPECT_EQ(o.seed.value_or(0), 7u);
    EXPECT_EQ(o.level.value_or(-1), 3);
    ASSERT_EQ(o.screenshots.size(), 1u);
    // The value splits at the colon: "59:shot.png" is frame 59 and the file shot.png.
    EXPECT_EQ(o.screenshots[0].first, 59);
    EXPECT_EQ(o.screenshots[0].second, "shot.png");
    EXPECT_TRUE(o.bench);
    EXPECT_TRUE(o.godMode);
    EXPECT_FALSE(o.campaignProfile);

    const char* campaign[] = {"blotvale", "--campaign", "4"};
    HarnessOptions c;
    ASSERT_TRUE(ParseHarnessOptions(3, campaign, c, error)) << error;
    // Profiles count from 1 on the command line and from 0 inside, so 4 is stored as 3. That is
    // why 0 and 5 are refused below.
    EXPECT_EQ(c.campaignProfile.value_or(-1), 3);

    // Covers a missing value, numbers out of range, an unknown video name, a screenshot without a
    // frame, an unknown option, and --campaign together with --level, which exclude each other.
    const std::vector<std::vector<const char*>> bad = {
        {"blotvale", "--frames"},
        {"blotvale", "--frames", "-1"},
        {"blotvale", "--level", "101"},
        {"blotvale", "--video", "vulkan"},
        {"blotvale", "--screenshot", "shot.png"},
        {"blotvale", "--fly"},
        {"blotvale", "--campaign", "0"},
        {"blotvale", "--campaign", "5"},
        {"blotvale", "--campaign", "1", "--level", "2"},
    };
    for (const auto& args : bad) {
        HarnessOptions other;
        std::string err;
        EXPECT_FALSE(ParseHarnessOptions(static_cast<int>(args.size()), args.data(), other, err)) << args[1];
        EXPECT_FALSE(err.empty());
    }
}

TEST(HarnessTest, HelpAndVersionAreAskedForAndTheUsageNamesOnlyKnownOptions) {
    const char* argv[] = {"blotvale", "--help", "--version"};
    HarnessOptions o;
    std::string error;
    ASSERT_TRUE(ParseHarnessOptions(3, argv, o, error)) << error;
    // Both flags are only recorded: the parser succeeds and leaves it to the caller to print
    // anything.
    EXPECT_TRUE(o.help);
    EXPECT_TRUE(o.version);
    // Every option line of the usage starts with an option the parser takes.
    std::istringstream usage(UsageText());
    // Counted so that the test cannot pass by finding no option lines at all, for instance after a
    // change of indentation.
    int options = 0;
    for (std::string line; std::getline(usage, line);) {
        if (line.rfind("  --", 0) != 0) continue;
        // Takes the word after the two leading spaces. In a line such as "  --frames N" the next
        // space is at index 10, so 8 characters are cut out: "--frames". A line without a further
        // space is taken to its end.
        const std::string option = line.substr(2, line.find(' ', 2) - 2);
        const char* args[] = {"blotvale", option.c_str()};
        HarnessOptions parsed;
        std::string err;
        // The result is ignored: an option that needs a value fails here for lack of one, and that
        // is fine. Only the "unknown option" error would mean that the usage names something the
        // parser does not take.
        ParseHarnessOptions(2, args, parsed, err);
        EXPECT_EQ(err.find("unknown option"), std::string::npos) << option;
        ++options;
    }
    EXPECT_GE(options, 18);
}

TEST(HarnessTest, BenchSizeAndScaleOptions) {
    const struct {
        // Each row needs at least two arguments, because the failure messages print args[1].
        std::vector<const char*> args;
        bool ok;
        int width = 0, height = 0;
        float scale = -1; // -1: none given, 0: auto
        long benchFrom = 0;
        bool empty = false;
    } cases[] = {
        {{"--size", "1920x1080", "--render-scale", "auto", "--bench-from", "300"},
         true,
         1920,
         1080,
         0,
         300,
         false},
        {{"--size", "800x600", "--render-scale", "0.75", "--bench-empty"}, true, 800, 600, 0.75f, 0, true},
        {{"--render-scale", "1"}, true, 0, 0, 1, 0, false},
        {{"--size", "800"}, false},
        {{"--size", "100x100"}, false},
        {{"--size", "800x600x2"}, false},
        {{"--render-scale", "0.4"}, false},
        {{"--render-scale", "fast"}, false},
        {{"--bench-from", "-5"}, false},
    };
    for (const auto& c : cases) {
        // The program's name comes first, as on a real command line.
        std::vector<const char*> argv{"blotvale"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        HarnessOptions o;
        std::string error;
        const bool ok = ParseHarnessOptions(static_cast<int>(argv.size()), argv.data(), o, error);
        ASSERT_EQ(ok, c.ok) << c.args[1] << " " << error;
        // A refused row says nothing about the fields, so they are not compared.
        if (!ok) continue;
        EXPECT_EQ(o.width, c.width) << c.args[1];
        EXPECT_EQ(o.height, c.height) << c.args[1];
        // An absent scale reads as -1, which keeps it apart from the 0 that stands for auto.
        EXPECT_FLOAT_EQ(o.renderScale.value_or(-1), c.scale) << c.args[1];
        EXPECT_EQ(o.benchFrom, c.benchFrom) << c.args[1];
        EXPECT_EQ(o.benchEmpty, c.empty) << c.args[1];
    }
}

TEST(HarnessTest, BenchLineSummarisesFrameTimes) {
    HarnessOptions o;
    o.bench = true;
    Harness h(o);
    std::string error;
    ASSERT_TRUE(h.Open(error));
    // Frame i takes i milliseconds, so the sum is 5050 and the average 50.5. The median is
    // expected as 50, and p99 as the longest frame, 100.
    for (int i = 1; i <= 100; ++i)
        h.AfterFrame(i, i);
    EXPECT_EQ(h.BenchLine(), "frames 100 avg_ms 50.500 p50_ms 50.000 p99_ms 100.000");
}

TEST(HarnessTest, AGameFolderThatDoesNotExistIsRefusedAndNotMade) {
    const std::filesystem::path missing = std::filesystem::temp_directory_path() / "blotvale-no-such-folder";
    // Clears what an earlier run may have left, or the folder would exist and the refusal could
    // not be seen.
    std::filesystem::remove_all(missing);
    HarnessOptions o;
    o.gameDir = missing.string();
    Harness h(o);
    std::string error;
    EXPECT_FALSE(h.Open(error));
    EXPECT_NE(error.find("does not exist"), std::string::npos);
    // Open must not create the folder on its way to failing.
    EXPECT_FALSE(std::filesystem::exists(missing));
    // The same options with a folder that exists are accepted, so the refusal above was due to the
    // folder alone.
    o.gameDir = std::filesystem::temp_directory_path().string();
    Harness existing(o);
    EXPECT_TRUE(existing.Open(error));
}

TEST(HarnessTest, TraceWritesNullForNumbersThatAreNotFinite) {
    // TraceLine takes its numbers from the global game, so the fields not set below need known
    // values.
    ResetGameState();
    game.player.x = std::numeric_limits<float>::quiet_NaN();
    game.player.y = -std::numeric_limits<float>::infinity();
    game.camera.x = std::numeric_limits<float>::max(); // the widest number there is: nothing is cut off
    game.camera.z = std::numeric_limits<float>::infinity();
    const std::string line = TraceLine(7);
    EXPECT_EQ(line.find("nan"), std::string::npos) << line;
    EXPECT_EQ(line.find("inf"), std::string::npos) << line;
    // JSON has no way to write NaN or infinity, and a single one would make the line unreadable to
    // a parser.
    EXPECT_NE(line.find("\"player\":{\"x\":null,\"y\":null,"), std::string::npos) << line;
    EXPECT_NE(line.find("\"z\":null}"), std::string::npos) << line;
    // The closing brace shows that the line is complete even with the longest number in it.
    EXPECT_EQ(line.back(), '}');
    // Keeps the NaN and the infinities away from later tests. The checks above are all EXPECT, so
    // this step is reached even when one of them fails.
    ResetGameState();
}

} // namespace
