#pragma once
// The run-long engine objects (game.engine, game.input, game.scene, the two texture factories, game.screen2D,
// game.text2D, game.materials), made and freed in one place for the game, its tests and its benchmarks.
#include "engine/Engine.h"

// Creates them in start-up order; the engine gets its back end and frame time (0: real time) first.
void CreateEngineObjects(engine::VideoBackend backend, float fixedFrameMs);
// Frees the render surface and then the objects in shutdown order; every global ends as nullptr.
void FreeEngineObjects();
