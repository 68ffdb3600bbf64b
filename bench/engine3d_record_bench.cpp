// CPU cost of the 3-D frame on the null back end: recording the draws of 20,000 objects the way the
// world drawing issues them (tint, scale, position, rotation, Render on one shared mesh), and turning a
// recorded frame into vertices and runs for the back end.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/Mesh.h"
#include "engine/Scene.h"
#include "engine/scene3d/World3D.h"

namespace {

constexpr int kObjects = 20000;

void Issue(engine::Mesh* m, int frame) {
    for (int k = 0; k < kObjects; ++k) {
        const float x = static_cast<float>(k % 1024), z = 7.0f + static_cast<float>(k % 90);
        m->SetColor(0xFFFFFFFFu - static_cast<uint32_t>(k & 0xFF));
        m->SetScale(2, 2, 2);
        m->SetPosition(x, 3, z);
        m->SetRotation(0, 0, static_cast<float>((k + frame) % 5) * 0.3f);
        m->Render();
    }
}

// A null engine with one alpha-blended, alpha-tested billboard shared by every object.
struct BenchScene {
    BenchScene() {
        engine.SetVideoBackend(engine::VideoBackend::Null);
        engine.InitWindowed("bench", 1280, 1024);
        mesh = scene.CreateBillboard(1, 1, 2);
        mesh->SetBlendingMode(engine::MeshBlend::Alpha);
        mesh->SetAlphaTest(true, 1, true);
    }
    engine::Engine engine;
    engine::Scene scene;
    engine::Mesh* mesh = nullptr;
};

void BM_Record20000Billboards(benchmark::State& state) {
    BenchScene b;
    int frame = 0;
    for (auto _ : state) {
        Issue(b.mesh, ++frame);
        benchmark::DoNotOptimize(engine::World3D().recorder.Count());
        engine::World3D().recorder.Clear();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_Record20000Billboards)->Unit(benchmark::kMicrosecond);

void BM_RecordAndSubmit20000Billboards(benchmark::State& state) {
    BenchScene b;
    int frame = 0;
    for (auto _ : state) {
        Issue(b.mesh, ++frame);
        engine::SubmitPending3D(); // corners, colours, runs: everything but the GL driver
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_RecordAndSubmit20000Billboards)->Unit(benchmark::kMicrosecond);

} // namespace
