#pragma once
// Command-line options for repeatable runs (tests, benchmarks, level makers) and their per-frame work:
// scripted input, screenshots, the trace and the frame-time summary.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class InputDevice;
}
namespace engine {
class Engine;
}

struct ScriptEvent {
    enum class Kind {
        KeyDown,
        KeyUp,
        MouseMove,
        MouseAt,
        MouseDown,
        MouseUp,
        Sync,
        PadAttach, // a: engine::PadKind
        PadDetach,
        PadButtonDown, // a: the button
        PadButtonUp,
        PadAxis // a: the axis, value its position
    };
    long frame = 0;
    Kind kind = Kind::KeyDown;
    int a = 0;
    int b = 0;
    int pad = 1; // the harness's pad 1..4
    float value = 0;
};

struct HarnessOptions {
    std::string gameDir; // empty: the executable's folder
    bool nullVideo = false;
    long frames = -1;  // < 0: run until the game quits
    float frameMs = 0; // 0: real time
    std::optional<uint32_t> seed;
    std::optional<int> level;
    std::optional<int> campaignProfile; // 0..3: that profile's campaign from the level it has reached
    std::string scriptPath;             // "-": a live script on standard input
    std::vector<std::pair<long, std::string>> screenshots;
    std::string tracePath;
    bool bench = false;
    long benchFrom = 0; // --bench counts the frames from this one (a level's loading and settling left out)
    bool benchEmpty = false;          // every frame only clears and presents: the display's floor
    int width = 0, height = 0;        // > 0: a window of this size whatever config.ini says
    std::optional<float> renderScale; // 0: auto (even under --frame-ms)
    bool godMode = false;  // the player cannot be hurt (scripted walks through levels full of bots)
    std::string watchPath; // a replay file to watch at once; the game ends with the watch
    bool noRecord = false; // play without recording replays (to measure what recording costs)
    bool help = false;     // print the usage and exit
    bool version = false;  // print the version and exit
};

// Parses argv; false with a message for an unknown option or a bad value.
bool ParseHarnessOptions(int argc, const char* const* argv, HarnessOptions& out, std::string& error);
// One event per line: "F key down CODE", "F key up CODE", "F mouse move DX DY", "F mouse at X Y",
// "F mouse down B", "F mouse up B", "F sync" (no input: a live script sends it to let the frames
// before F run), the pad lines of PadScript.h; blank lines and lines starting with '#' are skipped.
bool ParseScript(const std::string& text, std::vector<ScriptEvent>& out, std::string& error);

class Harness {
  public:
    explicit Harness(const HarnessOptions& options);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    bool Open(std::string& error); // reads the script, opens the trace
    // Before frame `frame` runs: inject its scripted input and ask for its screenshot.
    void BeforeFrame(long frame, engine::InputDevice& input, engine::Engine& engine);
    // After the frame: trace line and frame time.
    void AfterFrame(long frame, double frameMsReal);
    // The closing summary line for --bench ("frames N avg_ms A p50_ms B p99_ms C").
    std::string BenchLine() const;
    const HarnessOptions& Options() const { return options_; }

  private:
    HarnessOptions options_;
    std::vector<ScriptEvent> script_;
    size_t nextEvent_ = 0;
    bool liveScript_ = false;
    bool liveScriptEnded_ = false;
    void ReadLiveScript(long frame);
    std::FILE* trace_ = nullptr;
    std::vector<double> frameTimes_;
};

// One JSON object (no newline) with the state the tests read.
std::string TraceLine(long frame);
