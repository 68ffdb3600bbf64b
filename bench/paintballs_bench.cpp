// The paintballs' cost per frame at the worst the game allows: every slot in flight near boxes, and a
// burst of splat marks.
#include "NullEngineBench.h"
#include "game/combat/Paintballs.h"
#include "game/world/LevelSession.h"
#include "game/world/LevelTables.h"
#include "game/world/ParticleSystem.h"

#include <benchmark/benchmark.h>

namespace {

struct BallsWorld : NullEngine {
    BallsWorld() {
        game.session = std::make_unique<LevelSession>();
        game.session->particles = std::make_unique<ParticleSystem>();
        game.session->paintballs = std::make_unique<Paintballs>();
        game.camera.x = 100;
        game.player.x = 100;
        game.player.y = 1.5f;
        game.player.feet = 1.47f;
        game.stepMs = game.frameTime = 16;
        // Forty boxes across the camera window, all above the balls' line.
        game.levelTables.boxCount = 40;
        for (int k = 1; k <= game.levelTables.boxCount; ++k) {
            CollisionBox& b = game.levelTables.Box(k);
            b = CollisionBox{};
            b.x = 88 + 0.6f * static_cast<float>(k);
            b.leftReach = b.rightReach = 0.2f;
            b.y = 10;
            b.height = 2;
        }
    }
    ~BallsWorld() {
        game.session.reset();
        game.levelTables.boxCount = 0;
    }
};

// 100 balls crossing the window at 5 above the ground: each frame moves them and tests 5 samples against
// the boxes, the ground and the player; a ball that leaves is fired again, so all 100 stay in flight.
void BM_UpdateBullets100(benchmark::State& state) {
    BallsWorld world;
    Paintballs& balls = *game.session->paintballs;
    const auto refill = [&balls] {
        for (int i = balls.InFlight(); i < Paintballs::kSlots; ++i)
            balls.Fire({.x = 88 + 0.2f * static_cast<float>(i % 100),
                        .y = 5,
                        .angle = 0,
                        .speed = 0.6f,
                        .muzzle = 0,
                        .colour = 0xFFFF0000u,
                        .playSound = false});
    };
    refill();
    long long tested = 0;
    for (auto _ : state) {
        balls.UpdateBullets();
        state.PauseTiming();
        tested += balls.InFlight();
        refill();
        game.session->particles->Update(); // as the frame does: old smoke goes
        state.ResumeTiming();
    }
    state.counters["balls_in_flight"] =
        benchmark::Counter(static_cast<double>(tested), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UpdateBullets100)->Unit(benchmark::kMicrosecond);

// A hundred splats in one go: sound lookups without a sound system, smoke and the marks.
void BM_AddSplat100(benchmark::State& state) {
    BallsWorld world;
    Paintballs& balls = *game.session->paintballs;
    for (auto _ : state) {
        for (int i = 1; i <= Paintballs::kMarks; ++i)
            balls.AddSplat(0xFFFF0000u, 0, 3, 90 + 0.2f * static_cast<float>(i));
        state.PauseTiming();
        game.session->particles->Update();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(balls.MarkCount());
}
BENCHMARK(BM_AddSplat100)->Unit(benchmark::kMicrosecond);

} // namespace
