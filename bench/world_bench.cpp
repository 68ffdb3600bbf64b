// The world's CPU cost outside the GL driver: drawing a dense level's objects, and loading a level.
#include "engine/Engine.h"
#include "engine/Mesh.h"
#include "engine/Scene.h"
#include "game/shell/EngineObjects.h"
#include "game/world/LevelTables.h"
#include "game/world/LevelLoading.h"
#include "game/ui/UiKit.h"
#include "game/profiles/Profiles.h"
#include "game/sound/SoundSystem.h"
#include "game/GameState.h"
#include "game/world/WorldDrawing.h"
#include "platform/MessageBox.h"
#include "scene3d/World3D.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>

namespace {

// The run-long engine objects over the null back end.
struct NullEngine {
    NullEngine() {
        platform::SetMessagesHeadless(true);
        ResetGameState();
        CreateEngineObjects(engine::VideoBackend::Null, 0);
        Engine->InitWindowed("bench", 1280, 1024);
        Engine->GetVideoMode(screenWidth, screenHeight, screenDepth);
        hudScaleX = hudScaleY = 1;
        objectDetail = 4;
    }
    ~NullEngine() { FreeEngineObjects(); }
};

// 20,000 objects of four kinds spread over the level's 1024 units and 100 of depth, drawn from one
// camera position per iteration as the player walks.
void BM_RysujObiekty20000(benchmark::State& state) {
    NullEngine engine;
    for (int kind = 1; kind <= 4; ++kind)
        objectKinds[kind].mesh = Scene->CreateBillboard(0, "obj", 1, 1);
    objectCount = 20000;
    for (int k = 1; k <= objectCount; ++k) {
        TLevelObject& o = LevelObject(k);
        std::memset(&o, 0, sizeof o);
        o.x = static_cast<float>((k * 7919) % 1024);
        o.z = 7 + 100.0f * static_cast<float>(k) / static_cast<float>(objectCount); // nearest first
        o.scale = 2;
        o.kind = static_cast<uint8_t>(1 + k % 4);
        std::strcpy(o.name, k % 3 == 0 ? "grass" : (k % 3 == 1 ? "krzak" : "drzewo"));
        o.swaySpeed = 2;
        o.swayDir = 1;
        o.colour = static_cast<int32_t>(0xFFFFFFFFu);
    }
    p.z = 24.8f;
    ATE = 16;
    float x = 0;
    long long drawn = 0;
    for (auto _ : state) {
        c.x = x;
        p.x = x;
        x = x < 1000 ? x + 0.05f : 0;
        engine::World3D().recorder.Clear();
        RysujObiekty();
        drawn += renderedObjects;
    }
    state.counters["objects_drawn"] =
        benchmark::Counter(static_cast<double>(drawn), benchmark::Counter::kAvgIterations);
    for (int kind = 1; kind <= 4; ++kind)
        Scene->DestroyMesh(objectKinds[kind].mesh);
    objectCount = 0;
}
BENCHMARK(BM_RysujObiekty20000)->Unit(benchmark::kMicrosecond);

// Texture set plus level from the built data tree (image decoding included, no GL upload).
void BM_LoadLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    if (!std::filesystem::exists(std::string(BLOTVALE_DIST_DIR) + "/lvl/level0/info.zqi")) {
        state.SkipWithError("no built data tree");
        return;
    }
    NullEngine engine;
    gameDir = std::string(BLOTVALE_DIST_DIR) + "/";
    InitPaintColors();
    for (auto& prof : ProfileTable)
        prof = TProfile{};
    SoundSystem = new TSoundSystem("libopenal-not-loaded-in-benchmarks.so");
    for (auto _ : state) {
        LoadLevelTex(level);
        LoadLevel(level);
        state.PauseTiming();
        UnLoadLevel();
        UnLoadLevelTex(level);
        state.ResumeTiming();
    }
    delete SoundSystem;
    SoundSystem = nullptr;
}
BENCHMARK(BM_LoadLevel)->Arg(1)->Arg(17)->Arg(18)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
