#pragma once
// The bytes and texts of a level folder's files.
#include "LevelSource.h"
#include "gamedata/LevelFormat.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace content::levels {

// merged.obj: the count at byte 124, object k at 124 k + 2, zero-padded to the 2,480,124-byte block.
std::vector<uint8_t> EncodeObjects(const std::vector<gamedata::level::Object>& objects);
// collision.obj: the count at byte 36, box k at 36 k + 4, zero-padded to the 36,036-byte block.
std::vector<uint8_t> EncodeBoxes(const std::vector<gamedata::level::Box>& boxes);

// INI texts ("\r\n"-free, '.' decimals).
std::string FormatInfo(const std::vector<std::pair<std::string, std::string>>& info);
std::string FormatBots(const std::vector<BotSource>& bots);           // cpu.zqi, cpu2.zqi
std::string FormatPickups(const std::vector<PickupSource>& items);    // goodies.zqi
std::string FormatPopups(const std::vector<PopupSource>& popups);     // popup.zqi
std::string FormatTextureList(const std::vector<std::string>& files); // textures

} // namespace content::levels
