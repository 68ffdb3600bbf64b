// CPU cost of the 2-D batch: 1,000 textured quads per iteration into the null back end, with and without
// texture changes, and the bitmap-font path.
#include <benchmark/benchmark.h>

#include "engine/BitmapParts.h"
#include "engine/Engine.h"
#include "engine/Screen2D.h"
#include "engine/TextureFactory.h"

namespace {

// The engine is declared first, so its constructor resets the shared context before the factory,
// screen and parts are built, and its destructor does so only after they are gone.
struct Setup {
    Setup() {
        engine.SetVideoBackend(engine::VideoBackend::Null);
        engine.InitWindowed("bench", 1280, 1024);
        a = factory.LoadTexture("/nonexistent/a.dds", "a");
        b = factory.LoadTexture("/nonexistent/b.dds", "b");
        parts.SetTexture(a);
        // Digit glyphs stand side by side, 20 wide: '3' starts at x = 60.
        for (char c = '0'; c <= '9'; ++c)
            parts.AddPart(std::string(1, c), (c - '0') * 20, 0, 20, 30);
    }
    engine::Engine engine;
    engine::TextureFactory factory;
    engine::Screen2D screen;
    engine::BitmapParts parts;
    int a = 0, b = 0;
};

void BM_DrawTexture1000SameTexture(benchmark::State& state) {
    Setup s;
    for (auto _ : state) {
        s.screen.Begin();
        s.screen.SetAlphaMode(engine::AlphaMode::Blend);
        for (int i = 0; i < 1000; ++i) {
            // Quads fill a grid of 40 columns by 25 rows in steps of 30. The last one, i = 999,
            // starts at (1170, 720) and ends at (1198, 748), inside the 1280 by 1024 window.
            const float x = static_cast<float>(i % 40) * 30, y = static_cast<float>(i / 40) * 30;
            s.screen.DrawTexture(s.a, x, y, x + 28, y + 28, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF);
        }
        s.screen.End();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_DrawTexture1000SameTexture);

void BM_DrawTexture1000AlternatingTextures(benchmark::State& state) {
    Setup s;
    for (auto _ : state) {
        s.screen.Begin();
        for (int i = 0; i < 1000; ++i) {
            const float x = static_cast<float>(i % 40) * 30, y = static_cast<float>(i / 40) * 30;
            // Odd quads take one handle and even quads the other, so neighbours never name the
            // same variable and runs of one texture cannot build up.
            s.screen.DrawTexture(i % 2 ? s.a : s.b, x, y, x + 28, y + 28, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
                                 0xFFFFFFFF);
        }
        s.screen.End();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_DrawTexture1000AlternatingTextures);

void BM_DrawBitmapText100Numbers(benchmark::State& state) {
    Setup s;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            s.screen.DrawBitmapText(s.parts, "1234567", 10, 10, 1, 1, 0.9f, -1.5f, 0, 1);
        s.screen.End();
    }
    // One item is one glyph: 100 strings of 7 digits make 700 per iteration.
    state.SetItemsProcessed(state.iterations() * 700);
}
BENCHMARK(BM_DrawBitmapText100Numbers);

} // namespace
