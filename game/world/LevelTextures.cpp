#include "game/world/LevelTextures.h"

#include "engine/TextureFactory.h"
#include "game/GameState.h"
#include "game/messages/Say.h"
#include "game/ui/LoadingScreen.h"
#include "game/world/LevelTables.h"
#include "game/world/TextureList.h"
#include "platform/FileLimits.h"
#include "platform/GamePaths.h"
#include "platform/IniFile.h"
#include "platform/RegularFile.h"

namespace {

constexpr uint32_t kKeyAlpha = 0xFFFAFFACu;
constexpr uint32_t kKeyBlack = 0xFF000000u;

// Pixels one level may decode, pictures and pop-ups together: the shipped levels use at most about 7 million
// (level 0), so this leaves a level maker four times that while a level of giant pictures stops loading them
// after a second or two instead of after half a minute.
constexpr long long kLevelPixelBudget = 32ll << 20;

const char* const kFixedKinds[] = {"ObjTex151", "ObjTex152", "ObjTex153", "ObjTex161", "ObjTex162",
                                   "ObjTex163", "ObjTex171", "ObjTex172", "ObjTex173"};

void Load(const std::string& relative, const std::string& key, uint32_t colourKey) {
    game.levelTextures->LoadTexture(DataPath(relative), key, -1, -1, colourKey);
}

void Delete(const std::string& key) {
    // Deleting a key that is not loaded does nothing.
    const int index = engine::FindTexture(key);
    if (index != 0) game.levelTextures->DeleteTexture(index);
}

// Image j of the plant set that starts at first; counted in 64 bits, any number in info.zqi is a file name.
std::string PlantSetFile(const char* prefix, int32_t first, int j) {
    return "gfx\\" + std::string(prefix) + std::to_string(static_cast<int64_t>(first) + j) + ".dds";
}

} // namespace

void ReadTextureList(const LevelFolder& level) {
    // A missing or refused list is an empty one: the level then has no listed kinds.
    std::string text;
    platform::FileError error = platform::FileError::None;
    platform::ReadRegularFile(level.File("textures"), platform::kMaxTextureListBytes, text, error);
    game.levelTables.textureList =
        ParseTextureList(text, static_cast<size_t>(gamedata::level::kMaxListedKinds));
}

void ReadKindSize(const platform::IniFile& ratio, const std::string& fileName, float& width, float& height) {
    width = 1.0f;
    height = 1.0f;
    if (!ratio.HasSection(fileName.c_str())) return;
    width = ratio.ReadFloat(fileName.c_str(), "x", 1.0f);
    height = ratio.ReadFloat(fileName.c_str(), "y", 1.0f);
}

bool LoadLevelTextures(const LevelFolder& level) {
    const LevelInfo info = ReadLevelInfo(level);
    game.levelTextures->SetHalfSize(game.display.reducedDetail);
    game.levelTextures->SetPixelBudget(kLevelPixelBudget);
    ReadTextureList(level);
    // Read once for the whole list rather than once per image.
    const platform::IniFile ratio(DataPath("gfx\\ratio.zqi"));
    for (size_t i = 1; i <= game.levelTables.textureList.size(); ++i) {
        const std::string& line = game.levelTables.textureList[i - 1];
        if (line == "+") continue;
        const std::string key = "ObjTex" + std::to_string(i);
        if (platform::IsConfinedRelativePath(line)) {
            Load("gfx\\" + line, key, kKeyAlpha);
        } else {
            // A name that would leave gfx/ is not opened; the kind draws as a missing image.
            LogLine(Say(MessageId::TextureNameRefused, {line}));
            game.levelTextures->LoadTexture("", key, -1, -1, kKeyAlpha);
        }
        ReadKindSize(ratio, line, game.levelTables.kinds[i].width, game.levelTables.kinds[i].height);
        DrawLoadingFrame();
    }
    Load("gfx\\cien.jpg", "CienTex", kKeyBlack);
    if (info.waterEnabled != 0) Load(level.Name("water.dds"), "WaterTex", kKeyAlpha);
    Load(level.Name("tex.bmp"), "HugeLandTex", kKeyAlpha);
    Load(level.Name("detail_land.jpg"), "DetailLandTex", 0);
    for (int j = 0; j < 3; ++j) {
        Load(PlantSetFile("drzewo_", info.treeTexNo, j), kFixedKinds[j], kKeyAlpha);
        Load(PlantSetFile("trawa_", info.grassTexNo, j), kFixedKinds[3 + j], kKeyAlpha);
        Load(PlantSetFile("other_", info.otherTexNo, j), kFixedKinds[6 + j], kKeyAlpha);
    }
    Load(level.Name("sky.jpg"), "Skybox", 0);
    return true;
}

void UnloadLevelTextures(const LevelFolder& level) {
    ReadTextureList(level);
    for (size_t i = 1; i <= game.levelTables.textureList.size(); ++i) {
        if (game.levelTables.textureList[i - 1] == "+") continue;
        Delete("ObjTex" + std::to_string(i));
        DrawLoadingFrame();
    }
    for (const char* key : {"WaterTex", "HugeLandTex", "DetailLandTex"})
        Delete(key);
    for (const char* key : kFixedKinds)
        Delete(key);
    Delete("Skybox");
    game.levelTables.textureList.clear();
}
