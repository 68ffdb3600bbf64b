/*
 * Reads the command line and input scripts, then feeds scripted input into the game and gathers
 * traces and frame times around its frames. ParseHarnessOptions fills the options a Harness is
 * built from, and Open must succeed before the first frame. BeforeFrame plays the events that are
 * due and AfterFrame records the outcome. Events wait in script_, with nextEvent_ marking the
 * first one not yet played; a file fills the list in advance, a live script while the game runs.
 */
#include "game/shell/Harness.h"

#include "engine/Engine.h"
#include "engine/InputDevice.h"
#include "engine/Math.h"
#include "game/core/Settings.h"
#include "game/shell/PadScript.h"
#include "platform/FileLimits.h"
#include "platform/RegularFile.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <limits>
#include <sstream>

namespace {

// The whole text must be the number: "12x" fails although from_chars reads the 12, and so does an
// empty text.
template <typename T> bool ParseNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// A pointer coordinate or movement: any whole number, held at the int limits (a script may well ask for
// a movement far beyond the screen, and wrapping would turn it round).
bool ReadPointerNumber(std::istream& words, int& out) {
    std::string word;
    if (!(words >> word)) return false;
    const bool negative = word[0] == '-';
    // from_chars does not accept a leading plus, so it is stepped over; a minus is left for it to
    // read.
    const char* begin = word.data() + (word[0] == '+' ? 1 : 0);
    long long value = 0;
    auto [end, ec] = std::from_chars(begin, word.data() + word.size(), value);
    // On overflow from_chars still moves end past the digits, so trailing letters are caught even
    // after a number that is too large.
    if (end != word.data() + word.size() || (ec != std::errc() && ec != std::errc::result_out_of_range))
        return false;
    // An overflow leaves value unchanged, so the sign picks the limit: 99999999999999999999
    // becomes the largest long long, and then the largest int.
    if (ec == std::errc::result_out_of_range)
        value = negative ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
    out = engine::SaturateToInt(value);
    return true;
}

} // namespace

// Stops at the first bad option, with out holding what came before it. The error string must be
// empty on entry, because several branches keep a text they find there. A repeated single-value
// option keeps its last value.
bool ParseHarnessOptions(int argc, const char* const* argv, HarnessOptions& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i onto the value so the loop does not read it as an option. The next word is taken
        // whatever it looks like, even if it starts with dashes.
        auto value = [&](std::string& v) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--game-dir") {
            if (!value(out.gameDir)) return false;
        } else if (arg == "--video") {
            if (!value(v)) return false;
            if (v != "null" && v != "gl") {
                error = "--video takes null or gl";
                return false;
            }
            out.nullVideo = v == "null";
        } else if (arg == "--frames") {
            if (!value(v) || !ParseNumber(v, out.frames) || out.frames < 0) {
                // A missing value has already set its own message, which is kept; otherwise the
                // number itself was wrong.
                error = error.empty() ? "--frames takes a whole number" : error;
                return false;
            }
        } else if (arg == "--frame-ms") {
            if (!value(v) || !ParseNumber(v, out.frameMs) || out.frameMs <= 0) {
                error = error.empty() ? "--frame-ms takes a positive number" : error;
                return false;
            }
        } else if (arg == "--seed") {
            // Being unsigned, the target makes from_chars refuse a minus sign, so -1 is an error
            // and does not wrap.
            uint32_t s = 0;
            if (!value(v) || !ParseNumber(v, s)) {
                error = error.empty() ? "--seed takes a whole number" : error;
                return false;
            }
            out.seed = s;
        } else if (arg == "--level") {
            int n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 0 || n > 100) {
                error = error.empty() ? "--level takes a level number 0..100" : error;
                return false;
            }
            out.level = n;
        } else if (arg == "--campaign") {
            int n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 1 || n > 4) {
                error = error.empty() ? "--campaign takes a profile slot 1..4" : error;
                return false;
            }
            // Slots count from 1 on the command line and from 0 in the options: slot 4 is stored
            // as 3.
            out.campaignProfile = n - 1;
        } else if (arg == "--script") {
            if (!value(out.scriptPath)) return false;
        } else if (arg == "--screenshot") {
            if (!value(v)) return false;
            const auto colon = v.find(':');
            long frame = 0;
            // The first colon splits, so the file name may hold others: 120:a:b.png is frame 120
            // and file a:b.png. The option may be repeated, each use adding a picture.
            if (colon == std::string::npos || !ParseNumber(std::string_view(v).substr(0, colon), frame) ||
                colon + 1 >= v.size()) {
                error = "--screenshot takes FRAME:FILE.png";
                return false;
            }
            out.screenshots.emplace_back(frame, v.substr(colon + 1));
        } else if (arg == "--trace") {
            if (!value(out.tracePath)) return false;
        } else if (arg == "--bench") {
            out.bench = true;
        } else if (arg == "--bench-from") {
            if (!value(v) || !ParseNumber(v, out.benchFrom) || out.benchFrom < 0) {
                error = error.empty() ? "--bench-from takes a frame number" : error;
                return false;
            }
        } else if (arg == "--bench-empty") {
            out.benchEmpty = true;
        } else if (arg == "--size") {
            if (!value(v)) return false;
            const size_t at = v.find('x');
            int w = 0, h = 0;
            // 1280x720 splits at the first x; a second x would stay in the height's text and make
            // its parse fail.
            if (at == std::string::npos || !ParseNumber(std::string_view(v).substr(0, at), w) ||
                !ParseNumber(std::string_view(v).substr(at + 1), h) || w < 320 || h < 200 || w > 16384 ||
                h > 16384) {
                error = "--size takes WIDTHxHEIGHT (320x200 .. 16384x16384)";
                return false;
            }
            out.width = w;
            out.height = h;
        } else if (arg == "--render-scale") {
            if (!value(v)) return false;
            bool held = false;
            const float scale = ParseRenderScale(v, held);
            if (v != "auto" && (scale <= 0 || held)) {
                error = "--render-scale takes a number 0.5 .. 1 or auto";
                return false;
            }
            // Storing the scale also marks the option as given, even for auto; start-up treats
            // that differently from leaving it out.
            out.renderScale = scale;
        } else if (arg == "--god-mode") {
            out.godMode = true;
        } else if (arg == "--watch") {
            if (!value(out.watchPath)) return false;
        } else if (arg == "--no-record") {
            out.noRecord = true;
        } else if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--version") {
            out.version = true;
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    // Tests whether the options are present, not their values, so --level 0 still counts as a
    // start.
    if ((out.level ? 1 : 0) + (out.campaignProfile ? 1 : 0) + (out.watchPath.empty() ? 0 : 1) > 1) {
        error = "--level, --campaign and --watch each start a level; give one";
        return false;
    }
    return true;
}

// Reads one line: a frame number, a device and what that device needs. A blank line or a # comment
// succeeds with out left empty, so callers must test out as well as the result.
static bool ParseScriptLine(const std::string& line, std::optional<ScriptEvent>& out, std::string& error) {
    out.reset();
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first[0] == '#') return true;
    ScriptEvent e;
    std::string device, action;
    bool ok = ParseNumber(first, e.frame) && e.frame >= 0 && (words >> device);
    if (ok && device == "sync") {
        // A sync line carries only its frame number and injects nothing; in a live script it lets
        // the frames before it run.
        e.kind = ScriptEvent::Kind::Sync;
    } else if (ok && device == "pad") {
        // Pad lines branch off before the next test, which would read a word that
        // ReadPadScriptWords needs.
        ok = ReadPadScriptWords(words, e);
    } else if (ok && (words >> action) && device == "key" && (action == "down" || action == "up")) {
        e.kind = action == "down" ? ScriptEvent::Kind::KeyDown : ScriptEvent::Kind::KeyUp;
        ok = static_cast<bool>(words >> e.a);
    } else if (ok && device == "mouse" && (action == "move" || action == "at")) {
        e.kind = action == "move" ? ScriptEvent::Kind::MouseMove : ScriptEvent::Kind::MouseAt;
        ok = ReadPointerNumber(words, e.a) && ReadPointerNumber(words, e.b);
    } else if (ok && device == "mouse" && (action == "down" || action == "up")) {
        e.kind = action == "down" ? ScriptEvent::Kind::MouseDown : ScriptEvent::Kind::MouseUp;
        ok = (words >> e.a) && e.a >= 1 && e.a <= 3;
    } else {
        ok = false;
    }
    std::string extra;
    // Leftover words fail the line, so "10 key down 57 58" is refused and not cut short.
    if (!ok || (words >> extra)) {
        error = "not understood: " + line;
        return false;
    }
    out = e;
    return true;
}

// Reads a whole script or fails at the first bad line, with its number in the error; out then
// still holds the events of the lines before it.
bool ParseScript(const std::string& text, std::vector<ScriptEvent>& out, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        std::optional<ScriptEvent> e;
        if (!ParseScriptLine(line, e, error)) {
            error = "script line " + std::to_string(lineNo) + " " + error;
            return false;
        }
        if (e) out.push_back(*e);
    }
    // BeforeFrame stops at the first event of a later frame, so the list must ascend. The stable
    // sort keeps a down before its up when both share a frame.
    std::stable_sort(out.begin(), out.end(),
                     [](const ScriptEvent& x, const ScriptEvent& y) { return x.frame < y.frame; });
    return true;
}

Harness::Harness(const HarnessOptions& options) : options_(options) {}

Harness::~Harness() {
    if (trace_) std::fclose(trace_);
}

bool Harness::Open(std::string& error) {
    // A mistyped folder would otherwise be filled with a fresh profiles folder and log.
    if (!options_.gameDir.empty() && !std::filesystem::is_directory(options_.gameDir)) {
        error = "the game folder " + options_.gameDir + " does not exist";
        return false;
    }
    // Nothing is read yet for a live script; BeforeFrame pulls its lines in as frames need them.
    if (options_.scriptPath == "-") {
        liveScript_ = true;
    } else if (!options_.scriptPath.empty()) {
        // A pipe is refused rather than waited on: "--script -" is the way to feed one.
        std::string text;
        platform::FileError fileError = platform::FileError::None;
        if (!platform::ReadRegularFile(options_.scriptPath, platform::kMaxScriptBytes, text, fileError)) {
            error = "cannot read the script " + options_.scriptPath + " (" +
                    platform::FileErrorText(fileError) + ")";
            return false;
        }
        if (!ParseScript(text, script_, error)) return false;
    }
    if (!options_.tracePath.empty()) {
        trace_ = std::fopen(options_.tracePath.c_str(), "w");
        if (!trace_) {
            error = "cannot write the trace " + options_.tracePath;
            return false;
        }
    }
    // Reserving now keeps the list from reallocating during the measured frames; without a frame
    // count, 4096 is only a starting size.
    if (options_.bench)
        frameTimes_.reserve(options_.frames > 0 ? static_cast<size_t>(options_.frames) : 4096);
    return true;
}

// A live script arrives on standard input while the game runs: the frame waits until a line for a later
// frame has come (or the input ends), so a driver can read the trace and answer frame by frame.
void Harness::ReadLiveScript(long frame) {
    std::string line, error;
    // Reads on while all events are played or the newest is not past this frame: frame 10 waits
    // until a line for 11 or later arrives. An empty script meets the first test, so back() is not
    // called on it.
    while (!liveScriptEnded_ && (nextEvent_ == script_.size() || script_.back().frame <= frame)) {
        if (!std::getline(std::cin, line)) {
            liveScriptEnded_ = true;
            break;
        }
        std::optional<ScriptEvent> e;
        // A bad live line is reported and skipped, while a bad line in a script file makes Open
        // fail.
        if (!ParseScriptLine(line, e, error)) {
            std::fprintf(stderr, "live script %s\n", error.c_str());
            continue;
        }
        // Live events are not sorted; they play in the order they arrive.
        if (e) script_.push_back(*e);
    }
}

void Harness::BeforeFrame(long frame, engine::InputDevice& input, engine::Engine& engine) {
    if (liveScript_) ReadLiveScript(frame);
    // Events for frames already past are played too, so a live line that comes late takes effect
    // at the next chance.
    while (nextEvent_ < script_.size() && script_[nextEvent_].frame <= frame) {
        const ScriptEvent& e = script_[nextEvent_++];
        switch (e.kind) {
        case ScriptEvent::Kind::KeyDown:
            input.InjectKey(e.a, true);
            break;
        case ScriptEvent::Kind::KeyUp:
            input.InjectKey(e.a, false);
            break;
        case ScriptEvent::Kind::MouseMove:
            input.InjectMouseMove(e.a, e.b);
            break;
        case ScriptEvent::Kind::MouseAt:
            input.InjectMouseAt(e.a, e.b);
            break;
        case ScriptEvent::Kind::MouseDown:
            input.InjectButton(e.a, true);
            break;
        case ScriptEvent::Kind::MouseUp:
            input.InjectButton(e.a, false);
            break;
        case ScriptEvent::Kind::Sync:
            break;
        // The kinds not listed above are left to PlayPadScriptEvent; a failure is reported and the
        // run goes on.
        default:
            if (std::string error; !PlayPadScriptEvent(e, input, error))
                std::fprintf(stderr, "script %s\n", error.c_str());
            break;
        }
    }
    // Goes through the whole list, since it is in command-line order and one frame may have
    // several pictures.
    for (const auto& [shotFrame, file] : options_.screenshots)
        if (shotFrame == frame) engine.RequestScreenshot(file);
}

void Harness::AfterFrame(long frame, double frameMsReal) {
    if (trace_) {
        const std::string line = TraceLine(frame);
        std::fputs(line.c_str(), trace_);
        std::fputc('\n', trace_);
        // Each frame's line is complete on disk at once: a live script and a test driving the window
        // with real events both wait on it.
        std::fflush(trace_);
    }
    // Frames before benchFrom are left out, so slow first frames need not count in the figures.
    if (options_.bench && frame >= options_.benchFrom) frameTimes_.push_back(frameMsReal);
}

std::string Harness::BenchLine() const {
    // Sorts a copy, leaving the recorded times in frame order; with no times recorded the line
    // shows zeros.
    std::vector<double> t = frameTimes_;
    double avg = 0, p50 = 0, p99 = 0;
    if (!t.empty()) {
        for (double v : t)
            avg += v;
        avg /= static_cast<double>(t.size());
        std::sort(t.begin(), t.end());
        // An even count takes the lower middle: 4 times give index 1.
        p50 = t[(t.size() - 1) / 2];
        // The index is cut to a whole number: 150 times give 148, and 10 times give 9, the
        // slowest. The min keeps it inside the list.
        p99 = t[std::min(t.size() - 1, static_cast<size_t>(static_cast<double>(t.size()) * 0.99))];
    }
    char buf[160];
    std::snprintf(buf, sizeof buf, "frames %zu avg_ms %.3f p50_ms %.3f p99_ms %.3f", t.size(), avg, p50, p99);
    return buf;
}
