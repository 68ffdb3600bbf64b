#include "game/profiles/Profiles.h"

#include "game/GameState.h"
#include "game/messages/Say.h"
#include "game/profiles/PaintColors.h"
#include "game/profiles/ProfileRanges.h"
#include "game/profiles/ProfilesLock.h"
#include "game/profiles/SaveFailureNotice.h"
#include "platform/AtomicFile.h"
#include "platform/GamePaths.h"
#include "platform/MessageBox.h"
#include "platform/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

void Put32(uint8_t* out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t Get32(const uint8_t* in) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(in[i]) << (8 * i);
    return v;
}

void SetDefaults(Profile& prof) {
    // Padding bytes are left as they are.
    prof.head = prof.arms = prof.torso = prof.legs = 0;
    prof.levelReached = 0;
    prof.bestLevel = 0;
    prof.score = 0;
    prof.lives = 5;
    prof.difficulty = 2;
    prof.paintColor = kPaintColors[0];
    prof.created = 0;
}

void MakeDefaultTable() {
    for (Profile& prof : game.profiles)
        SetDefaults(prof);
}

enum class FileVerdict { Missing, Whole, Damaged, Unreadable };

// A link may stand for the file only within the profiles folder: one leading elsewhere (to a system
// file, say) is no profiles file of ours.
bool LeadsOutOfFolder(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) return false;
    const fs::path target = fs::weakly_canonical(path, error);
    const fs::path folder = fs::weakly_canonical(fs::path(path).parent_path(), error);
    return error || target.parent_path() != folder;
}

// Only a whole table is a profiles file: shorter, longer (a table followed by anything, a disk image of
// zeros) or a link out of the folder is damaged.
FileVerdict ReadProfileFile(const std::string& path, uint8_t (&buf)[kProfileFileSize]) {
    std::vector<uint8_t> bytes;
    platform::FileError error = platform::FileError::None;
    if (!platform::ReadRegularFile(path, kProfileFileSize, bytes, error) &&
        error != platform::FileError::TooLarge)
        return error == platform::FileError::Missing ? FileVerdict::Missing : FileVerdict::Unreadable;
    if (error == platform::FileError::TooLarge || bytes.size() != kProfileFileSize || LeadsOutOfFolder(path))
        return FileVerdict::Damaged;
    std::memcpy(buf, bytes.data(), kProfileFileSize);
    return FileVerdict::Whole;
}

// The first of data.zqf.bad, data.zqf.bad2, ... that is free: an earlier damaged file is never overwritten.
std::string FreeBadCopyName(const std::string& path) {
    std::string name = path + ".bad";
    for (int n = 2; platform::FileExists(name); ++n)
        name = path + ".bad" + std::to_string(n);
    return name;
}

// False when the file could not be moved: it then stays where it is until the next save replaces it.
bool SetDamagedFileAside(const std::string& path) {
    const std::string copy = FreeBadCopyName(path);
    const std::string shown = "profiles\\" + std::filesystem::path(copy).filename().string();
    std::error_code ec;
    std::filesystem::rename(path, copy, ec);
    if (ec) {
        platform::ShowMessage("Blotvale", Say(MessageId::ProfilesDamagedStuckDialog, {shown, ec.message()}));
        LogLine(Say(MessageId::ProfilesDamagedStuckLog, {ec.message()}));
        return false;
    }
    platform::ShowMessage("Blotvale", Say(MessageId::ProfilesDamagedKeptDialog, {shown}));
    LogLine(Say(MessageId::ProfilesDamagedKeptLog, {shown}));
    return true;
}

// A file of the right size may still hold values no game wrote; they are brought into range in memory
// only, the file changes with the next save.
void ClampLoadedProfiles() {
    for (int i = 0; i < kProfileCount; ++i)
        for (const std::string& change : ClampProfileFields(game.profiles[i]))
            LogLine(Say(MessageId::ProfileValueClamped, {std::to_string(i), change}));
}

} // namespace

std::string ProfilesPath() {
    return PlayerFilePath(platform::PlayerFileKind::Saves, "profiles\\data.zqf");
}

void EncodeProfiles(const Profile (&table)[kProfileCount], uint8_t (&out)[kProfileFileSize]) {
    for (int i = 0; i < kProfileCount; ++i) {
        const Profile& prof = table[i];
        uint8_t* r = out + i * kProfileRecordSize;
        Put32(r + 0, static_cast<uint32_t>(prof.head));
        Put32(r + 4, static_cast<uint32_t>(prof.arms));
        Put32(r + 8, static_cast<uint32_t>(prof.torso));
        Put32(r + 12, static_cast<uint32_t>(prof.legs));
        Put32(r + 16, prof.paintColor);
        r[20] = prof.created;
        std::memcpy(r + 21, prof.padding1, 3);
        Put32(r + 24, static_cast<uint32_t>(prof.levelReached));
        Put32(r + 28, static_cast<uint32_t>(prof.score));
        r[32] = prof.lives;
        std::memcpy(r + 33, prof.padding2, 3);
        Put32(r + 36, static_cast<uint32_t>(prof.difficulty));
        Put32(r + 40, static_cast<uint32_t>(prof.bestLevel));
    }
}

void DecodeProfiles(const uint8_t (&in)[kProfileFileSize], Profile (&table)[kProfileCount]) {
    for (int i = 0; i < kProfileCount; ++i) {
        Profile& prof = table[i];
        const uint8_t* r = in + i * kProfileRecordSize;
        prof.head = static_cast<int32_t>(Get32(r + 0));
        prof.arms = static_cast<int32_t>(Get32(r + 4));
        prof.torso = static_cast<int32_t>(Get32(r + 8));
        prof.legs = static_cast<int32_t>(Get32(r + 12));
        prof.paintColor = Get32(r + 16);
        prof.created = r[20];
        std::memcpy(prof.padding1, r + 21, 3);
        prof.levelReached = static_cast<int32_t>(Get32(r + 24));
        prof.score = static_cast<int32_t>(Get32(r + 28));
        prof.lives = r[32];
        std::memcpy(prof.padding2, r + 33, 3);
        prof.difficulty = static_cast<int32_t>(Get32(r + 36));
        prof.bestLevel = static_cast<int32_t>(Get32(r + 40));
    }
}

void LoadProfiles() {
    const std::string path = ProfilesPath();
    platform::EnsureDirectory(PlayerFilePath(platform::PlayerFileKind::Saves, "profiles"));
    uint8_t buf[kProfileFileSize] = {};
    const FileVerdict verdict = ReadProfileFile(path, buf);
    if (verdict == FileVerdict::Whole) {
        DecodeProfiles(buf, game.profiles);
        ClampLoadedProfiles();
        return;
    }
    // A game that may not save leaves the other game's file where it is.
    const bool mayWrite = CurrentProfilesAccess() != ProfilesAccess::ReadOnly;
    if (verdict == FileVerdict::Unreadable || (verdict == FileVerdict::Damaged && !mayWrite)) {
        // Permissions, or no regular file: keep it untouched and play with defaults in memory.
        LogLine(Say(MessageId::ProfilesUnreadableLog, {path}));
        platform::ShowMessage("Blotvale", Say(MessageId::ProfilesUnreadableDialog));
        MakeDefaultTable();
        return;
    }
    if (verdict == FileVerdict::Damaged && !SetDamagedFileAside(path)) {
        MakeDefaultTable();
        return;
    }
    MakeDefaultTable();
    SaveProfiles();
}

bool SaveProfiles() {
    // The player was told at start-up that this game does not save.
    if (CurrentProfilesAccess() == ProfilesAccess::ReadOnly) return false;
    uint8_t buf[kProfileFileSize];
    EncodeProfiles(game.profiles, buf);
    platform::EnsureDirectory(PlayerFilePath(platform::PlayerFileKind::Saves, "profiles"));
    const bool saved = platform::WriteFileAtomically(ProfilesPath(), buf, sizeof buf);
    const int cause = errno;
    if (!saved) LogLine(Say(MessageId::ProfilesUnsavedLog, {ProfilesPath() + " - " + std::strerror(cause)}));
    NoteSaveResult(saved, cause);
    return saved;
}

void ResetProfile(int index) {
    if (index < 0 || index >= kProfileCount) return;
    SetDefaults(game.profiles[index]);
    SaveProfiles();
}
