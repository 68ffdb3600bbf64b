/*
 * Keeps the profiles' medals in game.medals in step with their text file. Loading replaces the
 * whole book with what the file yields. A finished run is measured against the level's bars,
 * merged into the kept medals and saved only when the merge changed something; forgetting a
 * profile clears its entries and saves likewise. Each save rewrites the whole book, so LoadMedals
 * has to run before the first award, or older entries in the file would be lost.
 */
#include "game/medals/Medals.h"

#include "game/GameState.h"
#include "game/messages/Say.h"
#include "game/profiles/ProfilesLock.h"
#include "platform/AtomicFile.h"
#include "platform/GamePaths.h"
#include "platform/RegularFile.h"

#include <cerrno>
#include <cstring>

namespace {

constexpr size_t kMaxFileBytes = 64 * 1024; // a full file is about 2 KB

bool InRange(int32_t profile, int32_t level) {
    return profile >= 0 && profile < kProfileCount && level >= 0 && level < kMedalLevels;
}

bool SaveMedals() {
    // Another game holds the profiles' folder: its medals are its own to write.
    if (CurrentProfilesAccess() == ProfilesAccess::ReadOnly) return false;
    const std::string text = FormatMedals(game.medals);
    // The write needs the folder, which may not exist before a first save.
    platform::EnsureDirectory(PlayerFilePath(platform::PlayerFileKind::Saves, "profiles"));
    const bool saved = platform::WriteFileAtomically(MedalsPath(), text.data(), text.size());
    if (!saved) LogLine(Say(MessageId::MedalsUnsavedLog, {MedalsPath() + " - " + std::strerror(errno)}));
    return saved;
}

} // namespace

std::string MedalsPath() {
    return PlayerFilePath(platform::PlayerFileKind::Saves, "profiles\\medals.txt");
}

void LoadMedals() {
    // Cleared first, so the early return below leaves an empty book and not the previous one.
    game.medals = {};
    const std::string path = MedalsPath();
    std::string text;
    platform::FileError error = platform::FileError::None;
    if (!platform::ReadRegularFile(path, kMaxFileBytes, text, error)) {
        if (error != platform::FileError::Missing)
            LogLine(Say(MessageId::MedalsUnreadable, {path, SayFileError(error)}));
        return;
    }
    const MedalsReading reading = ParseMedals(text);
    game.medals = reading.book;
    // The version line is the first one, hence the fixed "1".
    if (reading.badVersion)
        LogLine(Say(MessageId::DataFileDamaged, {path, "1"}));
    else if (reading.badLines > 0)
        LogLine(Say(MessageId::DataFileDamaged, {path, std::to_string(reading.firstBadLine)}));
    int levels = 0;
    // Counts entries, so a level two profiles have medals for counts twice.
    for (const auto& profile : game.medals.levels)
        for (const LevelMedals& m : profile)
            levels += m != LevelMedals{} ? 1 : 0;
    if (levels > 0) LogLine(Say(MessageId::MedalsRead, {std::to_string(levels), path}));
}

void AwardMedalsForFinishedRun() {
    const int32_t profile = game.currentProfile, level = game.currentLevel;
    // Filled in before the checks: a level without bars still reports its number and run, with no
    // medals.
    game.medalAward = {};
    game.medalAward.level = level;
    game.medalAward.run = game.runStats;
    const MedalThresholds* bars = MedalThresholdsFor(level);
    if (!bars || !InRange(profile, level)) return;
    LevelMedals& kept = game.medals.levels[profile][level];
    const LevelMedals earned = MedalsForRun(game.runStats, true, *bars);
    const LevelMedals best = BetterMedals(kept, earned);
    game.medalAward.earned = earned;
    // Must come before kept is overwritten: kept refers into the book, and afterwards nothing
    // would look new.
    game.medalAward.fresh = NewMedals(kept, best);
    if (best == kept) return;
    kept = best;
    SaveMedals();
}

void ForgetMedals(int32_t profile) {
    if (profile < 0 || profile >= kProfileCount) return;
    bool had = false;
    for (LevelMedals& m : game.medals.levels[profile]) {
        // Noted before the entry is wiped, so a profile without medals causes no write.
        had = had || m != LevelMedals{};
        m = {};
    }
    if (had) SaveMedals();
}

const LevelMedals& MedalsOf(int32_t profile, int32_t level) {
    // Static, so the returned reference outlives the call.
    static const LevelMedals kNone;
    return InRange(profile, level) ? game.medals.levels[profile][level] : kNone;
}
