/*
 * Gives the sound tests a scratch directory, an OpenAL that records to a file and a log they can
 * search. ProcessDir is the root for the configuration, the recording and each test's own folder.
 * ConfigureOpenAL has to run before OpenAL Soft starts, since the library reads these variables
 * then. SetUp empties the test's folder and the shared log, so sounds and lists must be added
 * after it.
 */
#include "SoundTestEnv.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace soundtest {

std::vector<std::string> logLines;

void Log(const std::string& line) {
    logLines.push_back(line);
}

bool Logged(std::string_view line) {
    for (const auto& l : logLines)
        if (l == line) return true;
    return false;
}

// A line shorter than the prefix does not count, since substr stops at its end and the comparison
// fails.
int CountLogged(std::string_view prefix) {
    int n = 0;
    for (const auto& l : logLines)
        if (std::string_view(l).substr(0, prefix.size()) == prefix) ++n;
    return n;
}

// Built once, on first use. The process id keeps parallel runs apart, and remove_all clears what
// an earlier process with the same id left behind.
const std::string& ProcessDir() {
    static const std::string dir = [] {
        const auto base = std::filesystem::temp_directory_path() / "blotvale-sound";
        std::filesystem::create_directories(base);
        const auto d = base / std::to_string(::getpid());
        std::filesystem::remove_all(d);
        std::filesystem::create_directories(d);
        return d.string() + "/";
    }();
    return dir;
}

std::string RecordingPath() {
    return ProcessDir() + "recorded.wav";
}

void ConfigureOpenAL() {
    const std::string conf = ProcessDir() + "alsoft.conf";
    std::ofstream f(conf);
    // Mono 16-bit without dither or limiter, so the recording holds exactly what was mixed.
    f << "[general]\ndrivers = wave\nchannels = mono\nsample-type = int16\nfrequency = 44100\n"
         "output-limiter = false\ndither = false\nhrtf = false\n"
         "[wave]\nfile = "
      << RecordingPath() << "\n";
    // Closing flushes the text to disk before the path is published to the library.
    f.close();
    ::setenv("ALSOFT_CONF", conf.c_str(), 1);
    ::unsetenv("ALSOFT_DRIVERS");
    ::setenv("ALSOFT_LOGLEVEL", "0", 1);
    ::setenv("BLOTVALE_HEADLESS_MESSAGES", "1", 1);
}

void SoundTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = ProcessDir() + info->test_suite_name() + "." + info->name() + "/";
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ + "sfx");
    logLines.clear();
}

void SoundTest::AddSound(const std::string& name, const Bytes& wav) const {
    WriteFile(SfxPath(name + ".wav"), wav);
}

void SoundTest::AddTone(const std::string& name, double hz, double seconds) const {
    AddSound(name, Wav(1, 16, 22050, Sine16(hz, 22050, seconds, 0.5)));
}

void SoundTest::WriteList(const std::string& text) const {
    std::ofstream f(SfxPath("sound.zqi"));
    f << text;
}

} // namespace soundtest
