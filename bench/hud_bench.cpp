// The HUD's CPU cost per frame with the shipped images and text: the status panels with two power-ups
// running, a hint on screen, and (separately) the debug console.
#include "NullEngineBench.h"
#include "engine/Screen2D.h"
#include "engine/Text2D.h"
#include "game/shell/BaseTextureSet.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/Fonts.h"
#include "game/ui/Popups.h"
#include "game/ui/hud/DebugOverlay.h"
#include "game/ui/hud/StatusPanels.h"
#include "game/world/LevelSession.h"

#include <benchmark/benchmark.h>

namespace {

struct HudWorld : NullEngine {
    HudWorld() {
        game.gameDir = std::string(BLOTVALE_DIST_DIR) + "/";
        SoundSettings silent;
        silent.libraryName = "libblotvale-no-openal.so";
        sound = std::make_unique<SoundSystem>(silent);
        game.sound = sound.get();
        LoadBaseTextures();
        LoadFonts();
        game.text2D->CreateFont("f_console", 10, false, false);
        game.stepMs = game.frameTime = 16;
        game.player.life = 5;
        game.player.clips = 3;
        game.player.bulletTimeEnergy = 6;
        game.player.rapidFire = game.player.tripleShot = true;
        game.profiles[0].score = 12340;
        game.session = std::make_unique<LevelSession>();
        game.session->popups = std::make_unique<Popups>(LevelFolder{0}); // the tutorial's hints
    }
    ~HudWorld() {
        game.session.reset();
        UnloadFonts();
        game.sound = nullptr;
    }
    std::unique_ptr<SoundSystem> sound;
};

void BM_StatusPanelsAndHint(benchmark::State& state) {
    HudWorld world;
    for (auto _ : state) {
        DrawStatusPanels();
        game.screen2D->SetAlphaMode(engine::AlphaMode::Blend);
        game.session->popups->Update(140); // inside the first hint's stretch
    }
}
BENCHMARK(BM_StatusPanelsAndHint);

void BM_DebugConsole(benchmark::State& state) {
    HudWorld world;
    for (auto _ : state)
        DrawDebugConsole();
}
BENCHMARK(BM_DebugConsole);

} // namespace
