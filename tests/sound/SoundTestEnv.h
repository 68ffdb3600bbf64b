#pragma once
// What every sound test shares: one OpenAL configuration per test process (the wave writer into a
// temporary file, chosen before OpenAL is first loaded), a captured log, and a fresh game folder.
#include "WavFiles.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace soundtest {

extern std::vector<std::string> logLines;
void Log(const std::string& line);
bool Logged(std::string_view line);
int CountLogged(std::string_view prefix);

// Folder of this test process, and the file the wave writer records into.
const std::string& ProcessDir();
std::string RecordingPath();
// Points ALSOFT_CONF at a wave-writer configuration; called by main before any test.
void ConfigureOpenAL();

// A fresh game folder per test with an sfx/ folder, and an empty log.
class SoundTest : public ::testing::Test {
  protected:
    void SetUp() override;
    std::string SfxPath(const std::string& file) const { return dir_ + "sfx/" + file; }
    void AddSound(const std::string& name, const Bytes& wav) const;
    // A short 16-bit mono tone named name.wav.
    void AddTone(const std::string& name, double hz = 440, double seconds = 1.0) const;
    void WriteList(const std::string& text) const;
    std::string dir_;
};

} // namespace soundtest
