/*
 * Opens the harness, starts the game and steps it frame by frame until it quits or the frame limit
 * is reached. Each frame's input is injected before it runs, and its time is handed over
 * afterwards.
 */
#include "game/shell/RunGame.h"

#include "engine/Engine.h"
#include "engine/InputDevice.h"
#include "game/GameState.h"
#include "game/shell/Game.h"

#include <chrono>
#include <cstdio>

int RunGame(const HarnessOptions& options) {
    Harness harness(options);
    std::string error;
    if (!harness.Open(error)) {
        std::fprintf(stderr, "blotvale: %s\n", error.c_str());
        // A harness that fails to open ends the run before any Game exists.
        return 2;
    }
    Game shell(options);
    shell.Start();
    long frame = 0;
    while (!shell.QuitRequested() && (options.frames < 0 || frame < options.frames)) {
        harness.BeforeFrame(frame, *game.input, *game.engine);
        const auto start = std::chrono::steady_clock::now();
        shell.RunFrame();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // The clock covers RunFrame alone, not the harness's own work.
        harness.AfterFrame(frame, ms);
        ++frame;
    }
    // The scale the world was drawn at last (the one chosen, under render_scale=auto).
    const float scale = game.display.sceneScale;
    shell.Shutdown();
    if (options.bench) std::printf("render_scale %.2f\n%s\n", scale, harness.BenchLine().c_str());
    return shell.ExitStatus();
}
