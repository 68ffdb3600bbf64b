#pragma once
// The replay file: a small header naming the game's version, then the run packed and compressed. Reading
// checks everything before it hands a replay over, so a damaged or foreign file is refused, never played.
#include "game/replay/Replay.h"

#include <cstddef>
#include <string>
#include <string_view>

// An hour of frames packs into well under this; a bigger file is no replay.
constexpr std::size_t kMaxReplayFileBytes = 32u << 20;

enum class ReplayReading { Ok, NotAReplay, OtherVersion, Damaged };

std::string EncodeReplay(const Replay& replay);
// Fills `out` only when the bytes are a whole replay recorded by `version`; out.version holds the version
// the file names whenever its header could be read.
ReplayReading DecodeReplay(std::string_view bytes, std::string_view version, Replay& out);
