// Every reader of outside files, met with things that are not files where a file belongs: each keeps its
// default or message, logs the refusal and never blocks. A reader that blocked on the FIFO would stop here
// for good: the alarm turns that into a failure.
#include "NullGame.h"
#include "engine/BitmapParts.h"
#include "engine/Landscape.h"
#include "engine/image/ImageFile.h"
#include "game/core/Settings.h"
#include "game/messages/Say.h"
#include "game/profiles/Profiles.h"
#include "game/shell/Harness.h"
#include "game/sound/WavReader.h"
#include "game/world/LevelTables.h"
#include "game/world/LevelTextures.h"
#include "platform/DesktopLocale.h"
#include "platform/MessageBox.h"
#include "platform/RegularFile.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Counted from SetUp, so in the first test it covers all forty rounds of ten readers and four
// kinds together. SIGALRM ends the whole process, not just the test.
constexpr unsigned kWatchdogSeconds = 20;

// Opening a FIFO for reading normally waits for a writer, and /dev/zero never reaches an end. The
// two links make sure that the target is judged and not the link.
enum class BadKind { Directory, Fifo, LinkToDevZero, LinkToDirectory };

// The names serve only the failure messages.
const struct {
    BadKind kind;
    const char* name;
} kBadKinds[] = {{BadKind::Directory, "directory"},
                 {BadKind::Fifo, "FIFO"},
                 {BadKind::LinkToDevZero, "link to /dev/zero"},
                 {BadKind::LinkToDirectory, "link to a directory"}};

// Nothing may exist at the path yet, as mkfifo and the symlink calls fail on an existing name;
// callers use a fresh folder. The ASSERT leaves only this helper, so the calling test goes on
// after it.
void MakeBad(BadKind kind, const fs::path& at) {
    fs::create_directories(at.parent_path());
    switch (kind) {
    case BadKind::Directory:
        fs::create_directories(at);
        break;
    case BadKind::Fifo:
        ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0);
        break;
    case BadKind::LinkToDevZero:
        fs::create_symlink("/dev/zero", at);
        break;
    case BadKind::LinkToDirectory:
        // The target is made first, since a dangling link would count as a missing file and not as
        // a wrong kind.
        fs::create_directories(at.parent_path() / "elsewhere");
        fs::create_directory_symlink(at.parent_path() / "elsewhere", at);
        break;
    }
}

// Each reader returns true when it fell back as it does for a file it cannot use; detail says what it got.
struct Reader {
    const char* file; // below the game folder
    // A plain function pointer, so the lambdas below capture nothing and work through the global
    // game state and DataPath.
    bool (*readAndFallBack)(std::string& detail);
};

const Reader kReaders[] = {
    {"config.ini",
     [](std::string& detail) {
         ReadSettings();
         detail = std::to_string(game.settings.resX) + " " + game.settings.lang;
         // Both values must be the defaults. The language has no fixed one: it falls back to that
         // of the desktop.
         return game.settings.resX == gamedata::settings::kResX.fallback &&
                game.settings.lang == platform::DesktopLanguage();
     }},
    {"lvl/level1/info.zqi",
     [](std::string& detail) {
         const LevelInfo info = ReadLevelInfo(LevelFolder{1});
         detail = info.music + " " + std::to_string(info.endX);
         // Compared with a fresh LevelInfo, so a changed default needs no change here.
         return info.music == LevelInfo{}.music && info.endX == LevelInfo{}.endX;
     }},
    {"lvl/level1/textures",
     [](std::string& detail) {
         // A leftover name is put in first, so an empty list proves that the reader cleared it
         // rather than left it alone.
         game.levelTables.textureList = {"stale.dds"};
         ReadTextureList(LevelFolder{1});
         detail = std::to_string(game.levelTables.textureList.size()) + " names";
         return game.levelTables.textureList.empty();
     }},
    {"lvl/level1/merged.obj",
     [](std::string& detail) {
         // The backslashes must come out of DataPath as the same path that the slashes in the file
         // entry give, or the search for the logged refusal would fail.
         return !ReadObjectTable(DataPath("lvl\\level1\\merged.obj"), detail) &&
                detail == SayFileError(platform::FileError::NotRegular);
     }},
    {"profiles/data.zqf",
     [](std::string& detail) {
         LoadProfiles();
         // LoadProfiles returns nothing, so the text of its dialog is taken from the message box,
         // which SetUp has made headless.
         detail = platform::LastMessage();
         return detail == Say(MessageId::ProfilesUnreadableDialog) && game.profiles[0].lives == 5;
     }},
    {"gfx/picture.png",
     [](std::string& detail) {
         engine::Image image;
         return !engine::LoadImageFile(DataPath("gfx/picture.png"), image, detail) &&
                detail == platform::FileErrorText(platform::FileError::NotRegular);
     }},
    {"lvl/level1/land.zql",
     [](std::string& detail) {
         engine::Landscape land;
         const bool loaded = land.LoadHeightMap(DataPath("lvl/level1/land.zql"));
         detail = loaded ? "loaded" : "flat";
         // An unloaded height map must still answer queries, with flat ground at height 0.
         return !loaded && land.GetHeight(500, 25) == 0.0f;
     }},
    {"gfx/text/text1.xml",
     [](std::string& detail) {
         engine::BitmapParts parts;
         const bool loaded = parts.LoadFromXML(DataPath("gfx/text/text1.xml"));
         detail = loaded ? "loaded" : "no parts";
         // A negative index means that no part has this name.
         return !loaded && parts.GetPartIndex("m1") < 0;
     }},
    {"sfx/shot.wav",
     [](std::string& detail) {
         openal::WavData wav;
         const openal::WavError error = openal::LoadWavFile(DataPath("sfx/shot.wav"), wav);
         detail = openal::WavErrorText(error);
         // This reader answers CannotOpen and does not name the kind of thing it met; the reason
         // is checked in the log by the test.
         return error == openal::WavError::CannotOpen;
     }},
    {"run.script",
     [](std::string& detail) {
         HarnessOptions options;
         options.scriptPath = DataPath("run.script");
         Harness harness(options);
         // The message may hold more than the reason, so it is searched and not compared.
         return !harness.Open(detail) &&
                detail.find(platform::FileErrorText(platform::FileError::NotRegular)) != std::string::npos;
     }},
};

// The alarm is set before anything else, dialogs are made headless so that none waits for a click,
// and refusals are sent to the game's log. The reporter is shared by the whole process.
class FileKindsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ::alarm(kWatchdogSeconds);
        platform::SetMessagesHeadless(true);
        LogRefusedFiles();
    }
    void TearDown() override {
        // Without these two steps, later tests would report refusals through this test's callback
        // or be ended by its alarm.
        platform::SetFileRefusalReporter(nullptr);
        ::alarm(0);
    }
};

// Gives an empty string when the file cannot be opened, so a missing log shows up as a failed
// search.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(FileKindsTest, EveryReaderRefusesWhatIsNoRegularFile) {
    for (const Reader& reader : kReaders) {
        for (const auto& bad : kBadKinds) {
            // A new game and folder for each pair, so no bad file and no log line carries over
            // from the round before.
            NullGame world;
            const fs::path log = world.dir.File("debug.log");
            // The log has to be running before the reader is called, as the refusal is written
            // during that call.
            game.engine->SetLogging(true);
            game.engine->SetDebugFile(log.string());
            MakeBad(bad.kind, world.dir.File(reader.file));
            std::string detail;
            EXPECT_TRUE(reader.readAndFallBack(detail))
                << reader.file << " as " << bad.name << ": " << detail;
            // Built with the same Say calls as the game's text, so the test does not depend on the
            // wording or the language.
            const std::string refusal =
                Say(MessageId::FileRefused,
                    {DataPath(reader.file), SayFileError(platform::FileError::NotRegular)});
            EXPECT_NE(ReadText(log).find(refusal), std::string::npos)
                << reader.file << " as " << bad.name << ": no \"" << refusal << "\" in\n"
                << ReadText(log);
        }
    }
}

// The shared reader itself, over the kinds of thing a path can name.
TEST_F(FileKindsTest, RegularFilesAloneAreReadAndRefusalsAreReported) {
    // Static because the reporter lambda below captures nothing and could not reach an ordinary
    // local. That lambda replaces the logging one from SetUp for this test.
    static std::vector<std::string> reported;
    platform::SetFileRefusalReporter(
        [](const std::string& path, platform::FileError) { reported.push_back(path); });
    TestGameDir dir;
    dir.Write("plain", "abc");
    dir.Write("empty", "");
    // A link to a regular file is accepted: what counts is the target.
    fs::create_symlink(dir.File("plain"), dir.File("link"));
    MakeBad(BadKind::Directory, dir.File("folder"));
    MakeBad(BadKind::Fifo, dir.File("fifo"));
    MakeBad(BadKind::LinkToDevZero, dir.File("zero"));
    const struct {
        const char* name;
        // The limit is inclusive: "plain" holds 3 bytes, so 3 reads it and 2 gives TooLarge.
        size_t maxBytes;
        platform::FileError error;
        const char* content;
    } cases[] = {
        {"plain", 3, platform::FileError::None, "abc"},
        {"empty", 3, platform::FileError::None, ""},
        {"link", 3, platform::FileError::None, "abc"},
        {"plain", 2, platform::FileError::TooLarge, ""},
        {"missing", 3, platform::FileError::Missing, ""},
        {"missing/below", 3, platform::FileError::Missing, ""},
        {"folder", 3, platform::FileError::NotRegular, ""},
        {"fifo", 3, platform::FileError::NotRegular, ""},
        {"zero", 3, platform::FileError::NotRegular, ""},
    };
    for (const auto& c : cases) {
        reported.clear();
        // Starts filled so that each failing case proves the old text was emptied and not left for
        // the caller to take as content.
        std::string text = "stale";
        platform::FileError error = platform::FileError::None;
        const std::string path = dir.File(c.name).string();
        EXPECT_EQ(platform::ReadRegularFile(path, c.maxBytes, text, error),
                  c.error == platform::FileError::None)
            << c.name;
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_EQ(text, c.content) << c.name;
        // A missing file is an error to the caller but not a refusal, so it is not reported.
        const bool refused = c.error != platform::FileError::None && c.error != platform::FileError::Missing;
        // Compares the whole list, so a refusal reported twice fails as well.
        EXPECT_EQ(reported, refused ? std::vector<std::string>{path} : std::vector<std::string>{}) << c.name;
    }
}

} // namespace
