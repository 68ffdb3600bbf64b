// libFuzzer target over every INI-style file of the game through its typed reader. The input's first
// byte picks the file, the rest is its text; the file is written into a scratch game folder and read
// the way the game reads it: config.ini and lvl\global.zqi (settings and level catalogue), a level's
// info.zqi, cpu.zqi (bots), goodies.zqi (pickups) and popup.zqi (hints), gfx\ratio.zqi (object sizes)
// and sfx\sound.zqi (the sound list, over OpenAL's null output when the library is there).
#include "FuzzFile.h"
#include "engine/Engine.h"
#include "game/GameState.h"
#include "game/combat/ComputerBots.h"
#include "game/core/Settings.h"
#include "game/player/Pickups.h"
#include "game/shell/EngineObjects.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/Popups.h"
#include "game/world/LevelTables.h"
#include "game/world/LevelTextures.h"
#include "platform/GameFolders.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

void StartGame() {
    static bool started = false;
    if (started) return;
    started = true;
    platform::SetMessagesHeadless(true);
    setenv("ALSOFT_DRIVERS", "null", 1);
    ResetGameState();
    game.gameDir = fuzzing::ScratchDir().string() + "/";
    game.playerFolders = platform::PortablePlayerFolders(game.gameDir);
    CreateEngineObjects(engine::VideoBackend::Null, 16);
    game.engine->InitWindowed("fuzz", 800, 600);
    // One tiny sound for the lists to name.
    const std::uint8_t wav[] = {'R',  'I', 'F', 'F',  40,   0, 0, 0, 'W', 'A', 'V', 'E', 'f',
                                'm',  't', ' ', 16,   0,    0, 0, 1, 0,   1,   0,   0,   0x56,
                                0x22, 0,   0,   0xAC, 0x44, 0, 0, 2, 0,   16,  0,   'd', 'a',
                                't',  'a', 4,   0,    0,    0, 1, 2, 3,   4};
    fuzzing::WriteInput("sfx/a.wav", wav, sizeof wav);
}

void CheckFinite(float v) {
    if (!std::isfinite(v)) __builtin_trap();
}

void ReadSoundList(const std::string& path) {
    static std::unique_ptr<SoundSystem> sound;
    // A table nearly full of earlier inputs' sounds is replaced by an empty one.
    if (!sound || sound->Count() > SoundSystem::kMaxSounds - 10)
        sound = std::make_unique<SoundSystem>(SoundSettings{.gameDir = game.gameDir, .log = {}});
    sound->LoadSoundList(path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    StartGame();
    const std::uint8_t* text = data + 1;
    const std::size_t length = size - 1;
    switch (data[0] % 8) {
    case 0:
        fuzzing::WriteInput("config.ini", text, length);
        ReadSettings();
        CheckFinite(game.settings.gamma);
        CheckFinite(game.settings.playerSize);
        break;
    case 1:
        fuzzing::WriteInput("lvl/global.zqi", text, length);
        ReadSettings();
        break;
    case 2: {
        fuzzing::WriteInput("lvl/level0/info.zqi", text, length);
        const LevelInfo info = ReadLevelInfo(LevelFolder{0});
        CheckFinite(info.startX);
        CheckFinite(info.waterHeight);
        break;
    }
    case 3: {
        const std::string path = fuzzing::WriteInput("gfx/ratio.zqi", text, length);
        const platform::IniFile ratio(path);
        float width = 0, height = 0;
        for (const std::string& section : ratio.Sections())
            ReadKindSize(ratio, section, width, height);
        break;
    }
    case 4: {
        fuzzing::WriteInput("lvl/level0/cpu.zqi", text, length);
        Bots bots;
        bots.LoadBots(LevelFolder{0}, false);
        break;
    }
    case 5: {
        fuzzing::WriteInput("lvl/level0/goodies.zqi", text, length);
        Pickups pickups;
        pickups.LoadGoodies(LevelFolder{0});
        break;
    }
    case 6:
        ReadSoundList(fuzzing::WriteInput("sfx/sound.zqi", text, length));
        break;
    default: {
        fuzzing::WriteInput("lvl/level0/popup.zqi", text, length);
        const Popups hints(LevelFolder{0});
        if (hints.Count() > kPopupSlots) __builtin_trap();
        break;
    }
    }
    return 0;
}
