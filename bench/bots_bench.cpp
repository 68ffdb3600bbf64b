// The bots' CPU cost per frame on the null back end: 100 bots, all on screen and thinking, with every
// paintball slot in flight (the dodge scan's worst case) and the level's boxes around them. The step
// puffs they emit are the particle system's cost, measured with it, so no particle system runs here.
#include "bench/NullEngineBench.h"
#include "engine/scene3d/World3D.h"
#include "game/GameState.h"
#include "game/combat/ComputerBots.h"
#include "game/player/Animation.h"
#include "game/player/Timers.h"
#include "game/sound/SoundSystem.h"
#include "game/world/LevelSession.h"
#include "game/world/LevelTables.h"

#include <benchmark/benchmark.h>

namespace {

bool FarBall(int slot, float& x, float& y) {
    x = static_cast<float>(slot);
    y = 50;
    return true;
}

struct HundredBots {
    NullEngine engine;
    SoundSystem sound{
        {.gameDir = "", .libraryName = "libopenal-not-loaded-in-benchmarks.so", .log = nullptr}};
    HundredBots() {
        game.sound = &sound;
        InitAnimations();
        game.state = StatePlaying;
        game.stepMs = game.frameTime = 16;
        game.player.x = game.camera.x = 100;
        game.player.y = 1.47f;
        game.session = std::make_unique<LevelSession>();
        game.session->info.minX = 0;
        game.session->info.maxX = 1024;
        game.session->bots = std::make_unique<Bots>();
        // A box every 4 units, alternately solid and a platform.
        game.levelTables.boxCount = 250;
        for (int k = 1; k <= game.levelTables.boxCount; ++k) {
            CollisionBox& b = game.levelTables.Box(k);
            b = CollisionBox{};
            b.x = static_cast<float>(k * 4);
            b.leftReach = b.rightReach = 0.5f;
            b.height = 1;
            b.platform = k % 2;
        }
        Bots& bots = *game.session->bots;
        bots.SetBallProbe(FarBall);
        for (int i = 1; i <= Bots::kSlots; ++i)
            bots.AddBot(i % 2, 1 + i % 5, 0, 100, 0, 0, 90 + static_cast<float>(i) * 0.2f);
    }
    ~HundredBots() {
        game.session.reset();
        game.levelTables.boxCount = 0;
        game.sound = nullptr;
    }
};

void BM_ThinkAndMove100Bots(benchmark::State& state) {
    HundredBots world;
    Bots& bots = *game.session->bots;
    for (auto _ : state) {
        bots.ThinkBots();
        bots.MoveBots();
        UpdateTimers();
        game.player.hit = false;
    }
    state.counters["living"] = bots.LiveCount();
}
BENCHMARK(BM_ThinkAndMove100Bots)->Unit(benchmark::kMicrosecond);

// DrawBots: posing and recording the four billboards of each of 100 bots.
void BM_Draw100Bots(benchmark::State& state) {
    HundredBots world;
    Bots& bots = *game.session->bots;
    for (auto _ : state) {
        engine::World3D().recorder.Clear();
        bots.DrawBots();
        UpdateTimers();
    }
}
BENCHMARK(BM_Draw100Bots)->Unit(benchmark::kMicrosecond);

} // namespace
