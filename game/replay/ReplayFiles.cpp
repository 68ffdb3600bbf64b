/*
 * Names the replay files, reads one with its checks turned into a message for the player, and
 * deletes a profile's files. ReplayPath builds each name from ProfilePrefix, and
 * ForgetProfileReplays finds files by that same prefix, so the two must go on agreeing.
 * ReadReplayFile fetches the bytes and leaves judging them to DecodeReplay.
 */
#include "game/replay/ReplayFiles.h"

#include "game/GameState.h"
#include "game/messages/Say.h"
#include "platform/GamePaths.h"
#include "platform/RegularFile.h"

#include <cstdio>
#include <filesystem>

#ifndef BLOTVALE_VERSION
#define BLOTVALE_VERSION "dev"
#endif

namespace {

std::string ProfilePrefix(int profile) {
    return "p" + std::to_string(profile + 1) + "-";
}

} // namespace

const char* ReplayVersion() {
    return BLOTVALE_VERSION;
}

std::string ReplayPath(int profile, int level, ReplayKind kind) {
    char name[64];
    // Profile 0, level 7 and Best give p1-level07-best.bvreplay in the replays folder.
    std::snprintf(name, sizeof name, "replays\\%slevel%02d-%s.bvreplay", ProfilePrefix(profile).c_str(),
                  level, kind == ReplayKind::Best ? "best" : "last");
    return PlayerFilePath(platform::PlayerFileKind::Saves, name);
}

bool ReadReplayFile(const std::string& path, Replay& out, std::string& message) {
    std::string bytes;
    platform::FileError error = platform::FileError::None;
    if (path.empty() || !platform::ReadRegularFile(path, kMaxReplayFileBytes, bytes, error)) {
        // An empty path skips the read and leaves error at None, so it is tested again here to
        // count as missing.
        message = Say(error == platform::FileError::Missing || path.empty() ? MessageId::ReplayMissing
                                                                            : MessageId::ReplayDamaged);
        return false;
    }
    switch (DecodeReplay(bytes, ReplayVersion(), out)) {
    case ReplayReading::Ok:
        return true;
    case ReplayReading::OtherVersion:
        message = Say(MessageId::ReplayOtherVersion, {out.version});
        return false;
    case ReplayReading::NotAReplay:
    case ReplayReading::Damaged:
        break;
    }
    message = Say(MessageId::ReplayDamaged);
    return false;
}

std::string WatchableReplay(int profile, int level) {
    for (ReplayKind kind : {ReplayKind::Best, ReplayKind::Last}) {
        std::string path = ReplayPath(profile, level, kind);
        if (!path.empty() && platform::FileExists(path)) return path;
    }
    return {};
}

void ForgetProfileReplays(int profile) {
    // Level and kind do not matter here; the path only serves to find the folder.
    const std::string anyFile = ReplayPath(profile, 0, ReplayKind::Last);
    if (anyFile.empty()) return;
    const std::filesystem::path folder = std::filesystem::path(anyFile).parent_path();
    const std::string prefix = ProfilePrefix(profile);
    std::error_code ec;
    // With ec given, a folder that cannot be opened makes an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0) std::filesystem::remove(entry.path(), ec);
    }
}
