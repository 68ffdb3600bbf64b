// The world's CPU cost outside the GL driver: drawing a dense level's objects, and loading a level.
#include "bench/NullEngineBench.h"
#include "engine/Engine.h"
#include "engine/Mesh.h"
#include "engine/Scene.h"
#include "engine/scene3d/World3D.h"
#include "game/GameState.h"
#include "game/profiles/PaintColors.h"
#include "game/profiles/Profiles.h"
#include "game/shell/EngineObjects.h"
#include "game/sound/SoundSystem.h"
#include "game/world/LevelLoading.h"
#include "game/world/LevelSession.h"
#include "game/world/LevelTables.h"
#include "game/world/WorldDrawing.h"
#include "platform/MessageBox.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>

namespace {

// 20,000 objects of four kinds spread over the level's 1024 units and 100 of depth, drawn from one
// camera position per iteration as the player walks.
void BM_DrawLevelObjects20000(benchmark::State& state) {
    NullEngine engine;
    game.session = std::make_unique<LevelSession>();
    // Kinds count from 1, matching the 1 + k % 4 given to the objects below, so each object finds
    // a mesh.
    for (int kind = 1; kind <= 4; ++kind)
        game.session->kindMeshes[kind] = game.scene->CreateBillboard(0, 1, 1);
    game.levelTables.objectCount = 20000;
    for (int k = 1; k <= game.levelTables.objectCount; ++k) {
        LevelObject& o = game.levelTables.Object(k);
        std::memset(&o, 0, sizeof o);
        // 7919 shares no factor with 1024, so any 1024 consecutive objects land on different whole
        // x positions: k = 1 gives 751, k = 2 gives 478. Neighbours in the table are therefore far
        // apart in x.
        o.x = static_cast<float>((k * 7919) % 1024);
        o.z = 7 + 100.0f * static_cast<float>(k) /
                      static_cast<float>(game.levelTables.objectCount); // nearest first
        o.scale = 2;
        o.kind = static_cast<uint8_t>(1 + k % 4);
        // The name cycles by 3 and the kind by 4, so all twelve pairings occur.
        std::strcpy(o.name, k % 3 == 0 ? "grass" : (k % 3 == 1 ? "krzak" : "drzewo"));
        o.swaySpeed = 2;
        o.swayDir = 1;
        o.colour = static_cast<int32_t>(0xFFFFFFFFu);
    }
    game.player.z = 24.8f;
    game.stepMs = 16;
    float x = 0;
    long long drawn = 0;
    for (auto _ : state) {
        game.camera.x = x;
        game.player.x = x;
        // The walk advances 0.05 a frame and starts over at 1000, about 20,000 frames a pass, so
        // the average covers dense and sparse views alike.
        x = x < 1000 ? x + 0.05f : 0;
        // Nothing submits the recorded draws here, so without this they would pile up from one
        // iteration to the next.
        engine::World3D().recorder.Clear();
        DrawLevelObjects();
        drawn += game.renderedObjects;
    }
    state.counters["objects_drawn"] =
        benchmark::Counter(static_cast<double>(drawn), benchmark::Counter::kAvgIterations);
    // The session must go while the engine objects still exist; NullEngine frees those when the
    // function returns. The table count is global and would otherwise carry over into the next
    // benchmark.
    game.session.reset();
    game.levelTables.objectCount = 0;
}
BENCHMARK(BM_DrawLevelObjects20000)->Unit(benchmark::kMicrosecond);

// Texture set plus level from the built data tree (image decoding included, no GL upload).
void BM_LoadLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    // Without the data tree the run is reported as skipped instead of timing failed loads.
    if (!std::filesystem::exists(std::string(BLOTVALE_DIST_DIR) + "/lvl/level0/info.zqi")) {
        state.SkipWithError("no built data tree");
        return;
    }
    NullEngine engine;
    game.gameDir = std::string(BLOTVALE_DIST_DIR) + "/";
    for (auto& prof : game.profiles)
        prof = Profile{};
    game.sound = new SoundSystem(
        {.gameDir = game.gameDir, .libraryName = "libopenal-not-loaded-in-benchmarks.so", .log = LogLine});
    for (auto _ : state) {
        LoadLevelTextures(LevelFolder{level});
        LoadLevel(LevelFolder{level});
        // Unloading is not timed, but it has to happen each round so that the next load starts
        // without the level.
        state.PauseTiming();
        UnloadLevel();
        UnloadLevelTextures(LevelFolder{level});
        state.ResumeTiming();
    }
    delete game.sound;
    game.sound = nullptr;
}
BENCHMARK(BM_LoadLevel)->Arg(1)->Arg(17)->Arg(18)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
